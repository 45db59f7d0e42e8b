#include "app/screen_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app/game_probe.h"
#include "engine/core/object_path.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/image.h"
#include "engine/ui/label_fit.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"
#include "framework/modal_view_controller.h"

namespace Kiln::App::ScreenCheck {

namespace {

using Engine::CanvasViewport;

bool WithinCanvas(const Engine::RectF& rect) {
    return rect.x >= -CanvasTolerance && rect.y >= -CanvasTolerance &&
           rect.x + rect.w <= CanvasViewport::ReferenceWidth + CanvasTolerance &&
           rect.y + rect.h <= CanvasViewport::ReferenceHeight + CanvasTolerance;
}

// The button that a tap at the point reaches: the first object up from the topmost hit graphic
// that handles clicks, as the event system finds it, when that object is a button.
const Engine::SceneObject* ButtonTakingTap(const std::vector<Engine::VisibleGraphic>& graphics,
                                           Engine::Vector2 point) {
    Engine::Graphic* hit = Engine::UiScene::HitTest(graphics, point);
    for (const Engine::SceneObject* at = hit ? &hit->Owner() : nullptr; at; at = at->Parent()) {
        if (at->GetComponent<Engine::PointerClickHandler>())
            return at->GetComponent<Engine::Button>() ? at : nullptr;
    }
    return nullptr;
}

// The dialog an object is part of; none for the pages and the header.
const Engine::SceneObject* DialogOf(const Engine::SceneObject& object) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at->GetComponent<ModalViewController>())
            return at;
    }
    return nullptr;
}

// Where a finger can get at the button: a button in a scrolling list is brought into reach by
// scrolling, so its list's rect is what must lie on the canvas.
Engine::RectF ReachRect(const Engine::Button& button, const Engine::RectF& rect) {
    for (const Engine::SceneObject* at = &button.Owner(); at; at = at->Parent()) {
        if (at->GetComponent<Engine::ScrollRect>())
            return Engine::UiGeometry::WorldRect(*at);
    }
    return rect;
}

// A tap-to-close shade holds the window drawn over it and still takes the taps around it.
bool Holds(const Engine::RectF& outer, const Engine::RectF& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Whether two buttons would fight over taps: neither holds the other (a shade, a cell with a
// button on it), they belong to the same dialog, and they overlap by more than the tolerance.
bool Collide(const GameProbe::ReachableButton& a, const GameProbe::ReachableButton& b) {
    if (Holds(a.rect, b.rect) || Holds(b.rect, a.rect) ||
        DialogOf(a.button->Owner()) != DialogOf(b.button->Owner()))
        return false;
    const float w =
        std::min(a.rect.x + a.rect.w, b.rect.x + b.rect.w) - std::max(a.rect.x, b.rect.x);
    const float h =
        std::min(a.rect.y + a.rect.h, b.rect.y + b.rect.h) - std::max(a.rect.y, b.rect.y);
    return w > OverlapTolerance && h > OverlapTolerance;
}

void CheckOverlaps(const std::vector<GameProbe::ReachableButton>& buttons,
                   std::vector<std::string>& findings) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!GameProbe::OnCanvas(buttons[i].rect))
            continue;
        for (size_t k = i + 1; k < buttons.size(); ++k) {
            if (GameProbe::OnCanvas(buttons[k].rect) && Collide(buttons[i], buttons[k])) {
                findings.push_back(fmt::format("{}: button overlaps {}",
                                               Engine::ObjectPath(buttons[i].button->Owner()),
                                               Engine::ObjectPath(buttons[k].button->Owner())));
            }
        }
    }
}

// A dialog's buttons over the page beneath are the dialog doing its job, so only buttons of the
// same dialog (or both of none) count against each other.
void CheckButtons(Engine::World& world, std::vector<std::string>& findings) {
    const auto graphics = Engine::UiScene::Collect(world, CanvasViewport());
    const auto buttons = GameProbe::ReachableButtons(world);
    for (const auto& [button, rect] : buttons) {
        // Wholly off the canvas is a pager's other page, which no finger reaches on purpose.
        if (!GameProbe::OnCanvas(rect))
            continue;
        const std::string path = Engine::ObjectPath(button->Owner());
        if (!WithinCanvas(ReachRect(*button, rect))) {
            findings.push_back(
                fmt::format("{}: button lies partly outside the canvas ({:.0f}, "
                            "{:.0f}, {:.0f} x {:.0f})",
                            path, rect.x, rect.y, rect.w, rect.h));
        }
        const Engine::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        const auto* taker = ButtonTakingTap(graphics, centre);
        if (taker && taker != &button->Owner() && DialogOf(*taker) == DialogOf(button->Owner()) &&
            !Holds(rect, Engine::UiGeometry::WorldRect(*taker))) {
            findings.push_back(fmt::format("{}: button's centre is under {}, which takes the tap",
                                           path, Engine::ObjectPath(*taker)));
        }
    }
    CheckOverlaps(buttons, findings);
}

bool HoldsFigure(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The main font's figures are all as wide as a zero, so a number in it shows holes around a
// narrow one ("1. 7億"); every figure a player reads is set in the figures font.
void CheckFigures(Engine::World& world, std::vector<std::string>& findings) {
    for (const auto& visible : Engine::UiScene::Collect(world, CanvasViewport())) {
        const auto* label = dynamic_cast<const Engine::Text*>(visible.graphic);
        if (!label || label->font.Get() == FiguresFont)
            continue;
        const std::string shown = GameProbe::ShownText(*label);
        if (HoldsFigure(shown)) {
            findings.push_back(fmt::format("{}: {} shows figures in {}, not in {}",
                                           Engine::ObjectPath(label->Owner()), shown,
                                           label->font.Get(), FiguresFont));
        }
    }
}

// Where the label's glyphs are drawn on the canvas: its laid-out text placed in its box as its
// alignment places it.
std::optional<Engine::RectF> GlyphRect(const Engine::Text& label,
                                       const Engine::GraphicContext& context) {
    const auto size = Engine::LaidOutSize(label, context.placement.LocalRect().w);
    if (!size)
        return std::nullopt;
    const Engine::RectF box = context.placement.Rect();
    const float w = size->x * std::abs(context.placement.scale.x);
    const float h = size->y * std::abs(context.placement.scale.y);
    const int column = static_cast<int>(label.alignment.Get()) % 3;
    const int row = static_cast<int>(label.alignment.Get()) / 3;
    const float x = box.x + (box.w - w) * static_cast<float>(column) / 2;
    const float y = box.y + (box.h - h) * static_cast<float>(2 - row) / 2;
    return Engine::RectF{x, y, w, h};
}

Engine::RectF Intersection(const Engine::RectF& a, const Engine::RectF& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - x),
            std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - y)};
}

float OverlapArea(const Engine::RectF& a, const Engine::RectF& b) {
    const Engine::RectF both = Intersection(a, b);
    return both.w * both.h;
}

// What of a rect shows: a scrolling list's mask cuts it.
Engine::RectF Shown(const Engine::RectF& rect, const Engine::GraphicContext& context) {
    return context.clip ? Intersection(rect, *context.clip) : rect;
}

bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

// A picture drawn over a label's glyphs in the same dialog or page (a badge, a ribbon, a star)
// hides what the label says. A dialog over the page is meant to; the label's own children (a
// caret, an underline) and the label's ancestors' backgrounds are part of it.
void CheckCoveredLabels(Engine::World& world, std::vector<std::string>& findings) {
    const auto graphics = Engine::UiScene::Collect(world, CanvasViewport());
    for (size_t i = 0; i < graphics.size(); ++i) {
        const auto* label = dynamic_cast<const Engine::Text*>(graphics[i].graphic);
        if (!label || GameProbe::ShownText(*label).empty())
            continue;
        const auto laidOut = GlyphRect(*label, graphics[i].context);
        if (!laidOut)
            continue;
        const Engine::RectF glyphs = Shown(*laidOut, graphics[i].context);
        if (glyphs.IsEmpty())
            continue;
        for (size_t k = i + 1; k < graphics.size(); ++k) {
            const auto* picture = dynamic_cast<const Engine::Image*>(graphics[k].graphic);
            if (!picture || !picture->sprite.Get() ||
                picture->DrawnColor().a * graphics[k].context.alpha < CoverAlpha ||
                IsWithin(picture->Owner(), label->Owner()) ||
                DialogOf(picture->Owner()) != DialogOf(label->Owner()))
                continue;
            Engine::RectF drawn, source;
            if (!picture->DrawnArea(graphics[k].context, drawn, source))
                continue;
            const float covered =
                OverlapArea(glyphs, Shown(drawn, graphics[k].context)) / (glyphs.w * glyphs.h);
            if (covered > CoveredGlyphShare) {
                findings.push_back(
                    fmt::format("{}: {} is drawn over by {} ({:.0f}% of its text)",
                                Engine::ObjectPath(label->Owner()), GameProbe::ShownText(*label),
                                Engine::ObjectPath(picture->Owner()), covered * 100));
            }
        }
    }
}

// A dialog opened over another that leaves the other's window showing around its own reads as
// one dialog peeking out from under the next.
void CheckStackedDialogs(Engine::World& world, std::vector<std::string>& findings) {
    struct Open {
        const Engine::SceneObject* window;
        size_t order;
    };
    const auto graphics = Engine::UiScene::Collect(world, CanvasViewport());
    std::vector<Open> open;
    for (auto* dialog : world.FindAll<ModalViewController>()) {
        const Engine::SceneObject* window = dialog->DialogWindow();
        if (!dialog->IsActiveAndEnabled() || !window || !window->ActiveInHierarchy())
            continue;
        const auto drawn = std::find_if(graphics.begin(), graphics.end(), [&](const auto& g) {
            return IsWithin(g.graphic->Owner(), *window);
        });
        if (drawn != graphics.end())
            open.push_back({window, static_cast<size_t>(drawn - graphics.begin())});
    }
    std::sort(open.begin(), open.end(),
              [](const Open& a, const Open& b) { return a.order < b.order; });
    for (size_t i = 0; i + 1 < open.size(); ++i) {
        const Engine::RectF lower = Engine::UiGeometry::WorldRect(*open[i].window);
        const Engine::RectF upper = Engine::UiGeometry::WorldRect(*open[i + 1].window);
        const Engine::RectF reach{upper.x - CanvasTolerance, upper.y - CanvasTolerance,
                                  upper.w + 2 * CanvasTolerance, upper.h + 2 * CanvasTolerance};
        if (OverlapArea(lower, upper) > 0 && !Holds(reach, lower)) {
            findings.push_back(fmt::format("{}: shows around {}, opened over it",
                                           Engine::ObjectPath(*open[i].window),
                                           Engine::ObjectPath(*open[i + 1].window)));
        }
    }
}

}  // namespace

std::vector<std::string> Findings(Engine::World& world,
                                  const std::vector<std::string>& loggedErrors) {
    std::vector<std::string> findings;
    for (const auto& label : Engine::LabelsThatDoNotFit(world, CanvasViewport()))
        findings.push_back(label);
    for (const auto& error : loggedErrors)
        findings.push_back("logged: " + error);
    CheckButtons(world, findings);
    CheckFigures(world, findings);
    CheckCoveredLabels(world, findings);
    CheckStackedDialogs(world, findings);
    return findings;
}

}  // namespace Kiln::App::ScreenCheck

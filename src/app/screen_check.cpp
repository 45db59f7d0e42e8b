#include "app/screen_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/game_probe.h"
#include "engine/core/object_path.h"
#include "engine/render/canvas_viewport.h"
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
    return findings;
}

}  // namespace Kiln::App::ScreenCheck

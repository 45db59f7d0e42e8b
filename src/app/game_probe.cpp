/*
 * Answers questions about the running game by searching its world afresh on each call, and keeps
 * nothing between calls. Buttons are found by joining the interface's hit information with their
 * own state, labels by the text they show, and pages and dialogs by their registered class name.
 * Returned pointers and rects describe the moment of the call, so ask again after frames have run.
 */
#include "app/game_probe.h"

#include <algorithm>

#include "engine/reflect/class_registry.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"
#include "framework/modal_view_controller.h"
#include "screens/shell/header.h"
#include "screens/shell/navigation.h"

namespace Kiln::App::GameProbe {

// The cells of a pager's other pages lie beside the canvas: no finger reaches them.
bool OnCanvas(const Engine::RectF& rect) {
    using Engine::CanvasViewport;
    // The comparisons are strict, so a rect that merely touches an edge is off: x = -100 with a
    // width of 100 ends at 0 and does not count.
    return rect.x < CanvasViewport::ReferenceWidth && rect.x + rect.w > 0 &&
           rect.y < CanvasViewport::ReferenceHeight && rect.y + rect.h > 0;
}

// Works in two passes: first the objects whose graphic takes the pointer, then the buttons sitting
// on one of those same objects. A button whose hittable graphic is on a child object is therefore
// not listed. Position is not tested here; ButtonsBoundTo adds that.
std::vector<ReachableButton> ReachableButtons(Engine::World& world) {
    // A button counts when a finger could reach it: its graphic takes the pointer (no frozen
    // page, no cover, no blocking canvas group above it).
    std::vector<const Engine::SceneObject*> reachable;
    for (const auto& visible : Engine::UiScene::Collect(world, Engine::CanvasViewport())) {
        if (visible.hittable)
            reachable.push_back(&visible.graphic->Owner());
    }
    std::vector<ReachableButton> buttons;
    for (auto* button : world.FindAll<Engine::Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable() ||
            std::find(reachable.begin(), reachable.end(), &button->Owner()) == reachable.end())
            continue;
        buttons.push_back({button, Engine::UiGeometry::WorldRect(button->Owner())});
    }
    return buttons;
}

std::vector<Engine::Vector2> ButtonsBoundTo(Engine::World& world, std::string_view handler) {
    std::vector<Engine::Vector2> centres;
    for (const auto& [button, rect] : ReachableButtons(world)) {
        // A rect at x = 100 with a width of 50 gives a centre at x = 125.
        if (button->onClick.IsBoundTo(handler) && OnCanvas(rect))
            centres.push_back({rect.x + rect.w / 2, rect.y + rect.h / 2});
    }
    return centres;
}

// With rich text off the string is shown literally, so tags in it are kept as text and not parsed
// away.
std::string ShownText(const Engine::Text& label) {
    if (!label.richText)
        return label.text;
    std::string shown;
    for (const auto& run : Engine::ParseRichText(label.text.Get()))
        shown += run.text;
    return shown;
}

namespace {
// Breaks are removed without a space in their place: "Good\nmorning" becomes "Goodmorning", which
// does not equal "Good morning".
std::string WithoutLineBreaks(std::string_view text) {
    std::string joined(text);
    std::erase(joined, '\n');
    return joined;
}

// The object counts as being under itself. A null scope would give false, so FindLabel tests for
// one before calling.
bool IsUnder(const Engine::SceneObject& object, const Engine::SceneObject* scope) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == scope)
            return true;
    }
    return false;
}
}  // namespace

// Returns the first match in the world's order. With Part, an empty text is found in whichever
// active label comes first, since an empty string is part of any other.
const Engine::Text* FindLabel(Engine::World& world, std::string_view text,
                              const Engine::SceneObject* scope, TextMatch match) {
    const std::string wanted = WithoutLineBreaks(text);
    for (auto* label : world.FindAll<Engine::Text>()) {
        if (!label->IsActiveAndEnabled() || (scope && !IsUnder(label->Owner(), scope)))
            continue;
        const std::string shown = WithoutLineBreaks(ShownText(*label));
        if (match == TextMatch::Whole ? shown == wanted : shown.find(wanted) != std::string::npos)
            return label;
    }
    return nullptr;
}

bool ShowsText(Engine::World& world, std::string_view text, const Engine::SceneObject* scope,
               TextMatch match) {
    return FindLabel(world, text, scope, match) != nullptr;
}

namespace {
std::string ClassName(const Engine::Component& component) {
    const auto* info = Engine::ClassRegistry::ClassOf(component);
    return info ? std::string(info->ShortName()) : std::string("(unregistered)");
}
}  // namespace

// Without a shell the answer is false, so a caller that waits on this also waits for the shell to
// appear.
bool ShellIsSettled(Engine::World& world) {
    auto* shell = world.FindAny<Controllers::Main::Navigation>();
    return shell && !shell->IsLoadingPage();
}

// Looks through components of all kinds and compares names for equality. Rects off the canvas are
// included; OnCanvas can sort them out.
std::vector<Engine::RectF> ShownRectsOf(Engine::World& world, std::string_view className) {
    std::vector<Engine::RectF> rects;
    for (auto* component : world.FindAll<Engine::Component>()) {
        if (component->IsActiveAndEnabled() && ClassName(*component) == className)
            rects.push_back(Engine::UiGeometry::WorldRect(component->Owner()));
    }
    return rects;
}

std::optional<std::string> ShownRank() {
    const auto* header = Views::Header::Instance();
    return header ? std::optional(header->Rank()) : std::nullopt;
}

// Gives none at three stages: no shell, a shell without its navigation, or a navigation without a
// page yet.
std::optional<std::string> CurrentPage(Engine::World& world) {
    auto* shell = world.FindAny<Controllers::Main::Navigation>();
    if (!shell || !shell->nav)
        return std::nullopt;
    auto* page = shell->nav->currentPage.Get();
    if (!page)
        return std::nullopt;
    return ClassName(*page);
}

// Dialogs are searched before the page, so an open dialog wins if both have the name. The result
// can serve as the scope for FindLabel.
const Engine::SceneObject* ScreenObject(Engine::World& world, std::string_view className) {
    for (auto* dialog : world.FindAll<ModalViewController>()) {
        if (dialog->IsActiveAndEnabled() && ClassName(*dialog) == className)
            return &dialog->Owner();
    }
    auto* shell = world.FindAny<Controllers::Main::Navigation>();
    auto* page = shell && shell->nav ? shell->nav->currentPage.Get() : nullptr;
    return page && ClassName(*page) == className ? &page->Owner() : nullptr;
}

// Two open dialogs of one class give the same name twice.
std::vector<std::string> OpenDialogs(Engine::World& world) {
    std::vector<std::string> names;
    for (auto* dialog : world.FindAll<ModalViewController>()) {
        if (dialog->IsActiveAndEnabled())
            names.push_back(ClassName(*dialog));
    }
    return names;
}

}  // namespace Kiln::App::GameProbe

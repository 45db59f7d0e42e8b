#include "app/game_probe.h"

#include <algorithm>

#include "engine/reflect/class_registry.h"
#include "engine/render/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"
#include "framework/modal_view_controller.h"
#include "screens/shell/navigation.h"

namespace Kiln::App::GameProbe {

std::vector<Engine::Vector2> ButtonsBoundTo(Engine::World& world, std::string_view handler) {
    // A button counts when a finger could reach it: its graphic takes the pointer (no frozen
    // page, no cover, no blocking canvas group above it).
    std::vector<const Engine::SceneObject*> reachable;
    for (const auto& visible : Engine::UiScene::Collect(world, Engine::CanvasViewport())) {
        if (visible.hittable)
            reachable.push_back(&visible.graphic->Owner());
    }
    std::vector<Engine::Vector2> centres;
    for (auto* button : world.FindAll<Engine::Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable() ||
            !button->onClick.IsBoundTo(handler) ||
            std::find(reachable.begin(), reachable.end(), &button->Owner()) == reachable.end())
            continue;
        const auto rect = Engine::UiGeometry::WorldRect(button->Owner());
        centres.push_back({rect.x + rect.w / 2, rect.y + rect.h / 2});
    }
    return centres;
}

namespace {
// The text a label shows: its runs joined, markup gone, as the rich-text parser reads it.
std::string ShownText(const Engine::Text& label) {
    if (!label.richText)
        return label.text;
    std::string shown;
    for (const auto& run : Engine::ParseRichText(label.text))
        shown += run.text;
    return shown;
}
}  // namespace

bool ShowsText(Engine::World& world, std::string_view text, TextMatch match) {
    for (auto* label : world.FindAll<Engine::Text>()) {
        if (!label->IsActiveAndEnabled())
            continue;
        const std::string shown = ShownText(*label);
        if (match == TextMatch::Whole ? shown == text : shown.find(text) != std::string::npos)
            return true;
    }
    return false;
}

namespace {
std::string ClassName(const Engine::Component& component) {
    const auto* info = Engine::ClassRegistry::ClassOf(component);
    return info ? std::string(info->ShortName()) : std::string("(unregistered)");
}
}  // namespace

std::optional<std::string> CurrentPage(Engine::World& world) {
    auto* shell = world.FindAny<Controllers::Main::Navigation>();
    if (!shell || !shell->nav)
        return std::nullopt;
    auto* page = shell->nav->currentPage.Get();
    if (!page)
        return std::nullopt;
    return ClassName(*page);
}

std::vector<std::string> OpenDialogs(Engine::World& world) {
    std::vector<std::string> names;
    for (auto* dialog : world.FindAll<ModalViewController>()) {
        if (dialog->IsActiveAndEnabled())
            names.push_back(ClassName(*dialog));
    }
    return names;
}

}  // namespace Kiln::App::GameProbe

#include "app/screen_check.h"

#include <fmt/format.h>

#include "app/game_probe.h"
#include "engine/core/object_path.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/label_fit.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_scene.h"

namespace Kiln::App::ScreenCheck {

namespace {

using Engine::CanvasViewport;

bool WithinCanvas(const Engine::RectF& rect) {
    return rect.x >= -CanvasTolerance && rect.y >= -CanvasTolerance &&
           rect.x + rect.w <= CanvasViewport::ReferenceWidth + CanvasTolerance &&
           rect.y + rect.h <= CanvasViewport::ReferenceHeight + CanvasTolerance;
}

// The object that a tap at the point reaches: the first one up from the topmost hit graphic that
// handles clicks, as the event system finds it.
const Engine::SceneObject* TapTaker(const std::vector<Engine::VisibleGraphic>& graphics,
                                    Engine::Vector2 point) {
    Engine::Graphic* hit = Engine::UiScene::HitTest(graphics, point);
    for (const Engine::SceneObject* at = hit ? &hit->Owner() : nullptr; at; at = at->Parent()) {
        if (at->GetComponent<Engine::PointerClickHandler>())
            return at;
    }
    return nullptr;
}

void CheckButtons(Engine::World& world, std::vector<std::string>& findings) {
    const auto graphics = Engine::UiScene::Collect(world, CanvasViewport());
    for (const auto& [button, rect] : GameProbe::ReachableButtons(world)) {
        // Wholly off the canvas is a pager's other page, which no finger reaches on purpose.
        if (!GameProbe::OnCanvas(rect))
            continue;
        const std::string path = Engine::ObjectPath(button->Owner());
        if (!WithinCanvas(rect)) {
            findings.push_back(
                fmt::format("{}: button lies partly outside the canvas ({:.0f}, "
                            "{:.0f}, {:.0f} x {:.0f})",
                            path, rect.x, rect.y, rect.w, rect.h));
        }
        const Engine::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        const auto* taker = TapTaker(graphics, centre);
        if (taker && taker != &button->Owner()) {
            findings.push_back(fmt::format("{}: button's centre is under {}, which takes the tap",
                                           path, Engine::ObjectPath(*taker)));
        }
    }
}

}  // namespace

std::vector<std::string> Findings(Engine::World& world,
                                  const std::vector<std::string>& loggedErrors) {
    std::vector<std::string> findings;
    for (const auto& label : Engine::LabelsThatDoNotFit(world, CanvasViewport()))
        findings.push_back(label + " does not fit");
    for (const auto& error : loggedErrors)
        findings.push_back("logged: " + error);
    CheckButtons(world, findings);
    return findings;
}

}  // namespace Kiln::App::ScreenCheck

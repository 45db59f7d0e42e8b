/*
 * Decides which pager should answer the wheel and the paging keys, and by how many pages. Both
 * lookups collect the visible graphics, hit-test a point and climb from the graphic that was hit
 * to its pager, so whatever covers a pager at that point also blocks it. Under tests a given
 * point; Topmost tests the centre of each active pager and compares draw indexes. Steps only reads
 * input and knows nothing of pagers.
 */
#include "widgets/pager_input.h"

#include <cmath>

#include "engine/render/canvas_viewport.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"
#include "widgets/scroll_page.h"

namespace Kiln::Utility::UI::PagerInput {

namespace {

using Graphics = std::vector<Engine::VisibleGraphic>;

// The pager a press at the point would reach, and the draw index of what it would hit.
ScrollPage* Reached(const Graphics& graphics, Engine::Vector2 point, size_t& drawIndex) {
    Engine::Graphic* hit = Engine::UiScene::HitTest(graphics, point);
    if (!hit)
        return nullptr;
    for (size_t i = 0; i < graphics.size(); ++i) {
        // Written only on a hit, so callers start drawIndex at 0 and use it only when a pager
        // comes back.
        if (graphics[i].graphic == hit)
            drawIndex = i;
    }
    return hit->Owner().GetComponentInParent<ScrollPage>();
}

Engine::Vector2 Centre(const Engine::SceneObject& object) {
    const auto rect = Engine::UiGeometry::WorldRect(object);
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

}  // namespace

ScrollPage* Under(Engine::World& world, Engine::Vector2 point) {
    const Graphics graphics = Engine::UiScene::Collect(world, Engine::CanvasViewport());
    size_t drawIndex = 0;
    return Reached(graphics, point, drawIndex);
}

ScrollPage* Topmost(Engine::World& world) {
    const Graphics graphics = Engine::UiScene::Collect(world, Engine::CanvasViewport());
    ScrollPage* best = nullptr;
    size_t bestIndex = 0;
    for (ScrollPage* pager : world.FindAll<ScrollPage>()) {
        if (!pager->IsActiveAndEnabled())
            continue;
        size_t drawIndex = 0;
        // A pager counts only if the hit at its own centre leads back to it; a dialog or another
        // pager lying there rules it out.
        if (Reached(graphics, Centre(pager->Owner()), drawIndex) != pager)
            continue;
        // Of two reachable pagers with draw indexes 12 and 40, the second wins.
        if (!best || drawIndex > bestIndex) {
            best = pager;
            bestIndex = drawIndex;
        }
    }
    return best;
}

int Steps(const Engine::InputState& input, bool horizontal) {
    using Key = Engine::InputState::Key;
    int steps = 0;
    // Rolling the wheel towards the player reads on, as in a document.
    const float wheel = input.WheelSteps();
    // Rounds away from zero, so a partial notch still turns a whole page: 0.3 gives -1 and -0.3
    // gives +1.
    if (wheel != 0)
        steps -= static_cast<int>(wheel > 0 ? std::ceil(wheel) : std::floor(wheel));
    // Two forward keys in the same frame count as one step, and a forward and a back key cancel
    // out.
    if (input.KeyWentDown(horizontal ? Key::Right : Key::Down) || input.KeyWentDown(Key::PageDown))
        ++steps;
    if (input.KeyWentDown(horizontal ? Key::Left : Key::Up) || input.KeyWentDown(Key::PageUp))
        --steps;
    return steps;
}

}  // namespace Kiln::Utility::UI::PagerInput

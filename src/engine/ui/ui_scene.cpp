/*
 * Flattens the live scenes into a list of visible graphics in drawing order, and answers hit tests
 * on that list. Collect starts a Walk at each root, and Visit passes it down the tree, gathering
 * placement, alpha, clip, depth and raycast settings on the way. HitTest reads the list backwards,
 * so it depends on the order Collect gives. GroupsAllowInteraction works separately, going up from
 * one object.
 */
#include "engine/ui/ui_scene.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_mask.h"

namespace Engine::UiScene {

namespace {

// What a subtree inherits from above. It is passed by value, so changes made for one child do not
// reach its siblings.
struct Walk {
    UiPlacement placement;
    float alpha = 1;
    std::optional<RectF> clip;
    int depth = 0;
    bool inCanvas = false;
    bool blocks = true;
    bool raycasts = true;
};

void Visit(SceneObject& object, Walk walk, const CanvasViewport& viewport,
           std::vector<VisibleGraphic>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroying())
        return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        // Must come before inCanvas is set, as the depth depends on whether this canvas lies
        // inside another.
        walk.depth = canvas->DepthWithin(walk.depth, walk.inCanvas);
        walk.inCanvas = true;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        walk.alpha *= group->alpha;
        walk.blocks = walk.blocks && group->blocksRaycasts;
    }
    // The nearest raycaster decides, so an enabled one can turn raycasts back on below a disabled
    // one. `blocks` differs: once a group clears it, it stays off for the whole subtree.
    if (const GraphicRaycaster* raycaster = object.GetComponent<GraphicRaycaster>()) {
        walk.raycasts = raycaster->Enabled();
    }
    if (walk.inCanvas) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            if (!graphic || !graphic->IsActiveAndEnabled())
                continue;
            // Keeps a pointer to the viewport, which must therefore outlive the collected list.
            out.push_back({graphic,
                           {walk.placement, walk.alpha, walk.clip, &viewport},
                           walk.depth,
                           graphic->raycastTarget && walk.blocks && walk.raycasts});
        }
    }
    // Applied after the object's own graphics were added, so a mask clips its descendants but not
    // itself.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        walk.clip = UiGeometry::Clip(walk.clip, walk.placement.Rect());
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        Walk next = walk;
        next.placement = UiGeometry::Child(walk.placement, child.Rect());
        Visit(child, next, viewport, out);
    }
}

}  // namespace

std::vector<VisibleGraphic> Collect(World& world, const CanvasViewport& viewport) {
    std::vector<VisibleGraphic> out;
    world.Scenes().ForEachLiveScene([&](Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            SceneObject& root = scene.Root(i);
            Walk walk;
            walk.placement = UiGeometry::CanvasRoot(root.Rect());
            Visit(root, walk, viewport, out);
        }
    });
    // The sort has to be stable: at equal depth it keeps the order of the walk, with parents below
    // their children and later siblings on top.
    std::stable_sort(out.begin(), out.end(), [](const VisibleGraphic& a, const VisibleGraphic& b) {
        return a.depth < b.depth;
    });
    return out;
}

// Goes from the topmost graphic down and returns the first that accepts the point. The rectangle
// and clip tests come first, so HitsAt is asked only about points inside both.
Graphic* HitTest(const std::vector<VisibleGraphic>& graphics, Vector2 point) {
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->hittable)
            continue;
        if (!it->context.placement.Rect().Contains(point.x, point.y))
            continue;
        if (it->context.clip && !it->context.clip->Contains(point.x, point.y))
            continue;
        if (it->graphic->HitsAt(point, it->context))
            return it->graphic;
    }
    return nullptr;
}

// One enabled group that forbids interaction is enough, at any level including the object itself;
// a group further down cannot allow it again.
bool GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable)
            return false;
    }
    return true;
}

}  // namespace Engine::UiScene

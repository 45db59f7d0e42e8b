/*
 * Keeps the draw commands of each canvas between builds and joins them into one list ordered by
 * depth. Build walks down from the scene roots: VisitAbove looks for the first enabled canvas on
 * each branch, Flatten reuses that canvas's part or has Collect refill it, and then cuts it into
 * runs around the canvases nested in it. The sorted runs are copied into _merged. Stale compares
 * the revisions noted by the last Build with the current ones, while CanvasAt and
 * CheckAgainstFullCollection read what that Build left behind.
 */
#include "engine/ui/canvas_draw_cache.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/object_path.h"
#include "engine/log/log.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_marks.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

namespace {

// A disabled canvas counts as absent, so what lies under it is drawn as part of the canvas around
// it.
Canvas* EnabledCanvas(const SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

std::string Describe(const DrawList& list, size_t index) {
    if (index >= list.size())
        return "none";
    const DrawCommand& c = list[index];
    return fmt::format("{} at ({}, {}, {} x {}) tint ({}, {}, {}, {})",
                       c.texture ? "picture" : "fill", c.dest.x, c.dest.y, c.dest.w, c.dest.h,
                       c.tint.r, c.tint.g, c.tint.b, c.tint.a);
}

}  // namespace

CanvasDrawCache::CanvasDrawCache() {
    DrawMarks::Install();
}

bool CanvasDrawCache::CheckingAskedFor() {
    const char* value = std::getenv("KILN_CHECK_DRAW_LIST");
    return value && std::string_view(value) == "1";
}

// Draws everything afresh and compares it with the last merged list, so it has meaning only after
// a Build for the same world and viewport.
bool CanvasDrawCache::CheckAgainstFullCollection(World& world,
                                                 const CanvasViewport& viewport) const {
    DrawList full;
    for (const VisibleGraphic& visible : UiScene::Collect(world, viewport))
        visible.graphic->Draw(full, visible.context);
    if (full == _merged)
        return true;
    size_t index = 0;
    // If one list is the beginning of the other, index stops at the shorter length and Describe
    // reports "none" for that side.
    while (index < full.size() && index < _merged.size() && full[index] == _merged[index])
        ++index;
    const Canvas* canvas = CanvasAt(index);
    Log::Error(fmt::format("draw list missed a change: canvas '{}', command {}: kept {}, full {}",
                           canvas ? ObjectPath(canvas->Owner()) : std::string("(none)"), index,
                           Describe(_merged, index), Describe(full, index)));
    return false;
}

bool CanvasDrawCache::Stale() const {
    return !_built || _builtAtRevision != DrawMarks::Revision() ||
           _pictureGeneration != Pictures::CacheGeneration();
}

void CanvasDrawCache::Clear() {
    // Parts stay in the map, but their clearing number no longer matches, so each is refilled when
    // Flatten next reaches it and its rebuild count carries on.
    ++_clearing;
    _built = false;
}

const DrawList& CanvasDrawCache::Build(World& world, const CanvasViewport& viewport) {
    // The viewport's address is part of the context the kept commands were drawn with, so they
    // cannot serve another viewport.
    if (_viewport != &viewport || _pictureGeneration != Pictures::CacheGeneration())
        Clear();
    _viewport = &viewport;
    _pictureGeneration = Pictures::CacheGeneration();
    // Noted before the walk, so a revision that moves during drawing leaves the cache stale
    // instead of being missed.
    _builtAtRevision = DrawMarks::Revision();
    ++_buildNumber;
    _runs.clear();
    world.Scenes().ForEachLiveScene([&](Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            SceneObject& root = scene.Root(i);
            Inherited walk;
            walk.placement = UiGeometry::CanvasRoot(root.Rect());
            VisitAbove(root, walk);
        }
    });
    // Drops the parts of canvases this walk did not reach. The runs point only to parts marked
    // with the current build number, so their pointers survive this.
    std::erase_if(_parts,
                  [this](const auto& entry) { return entry.second.usedInBuild != _buildNumber; });
    // The sort must be stable: runs of equal depth keep the order of the walk, so depths 0, 5, 0
    // become first 0, second 0, 5.
    std::stable_sort(_runs.begin(), _runs.end(),
                     [](const Run& a, const Run& b) { return a.depth < b.depth; });
    _merged.clear();
    for (const Run& run : _runs) {
        const auto& commands = run.part->commands;
        _merged.insert(_merged.end(), commands.begin() + static_cast<std::ptrdiff_t>(run.begin),
                       commands.begin() + static_cast<std::ptrdiff_t>(run.end));
    }
    _built = true;
    return _merged;
}

// Above the first canvas nothing is drawn, but placement, opacity and clips pass down.
void CanvasDrawCache::VisitAbove(SceneObject& object, Inherited walk) {
    if (!object.ActiveInHierarchy() || object.IsDestroying())
        return;
    // This comes before the group and mask of the same object because Collect starts again at the
    // canvas's object and applies them itself; doing both would apply the opacity twice.
    if (Canvas* canvas = EnabledCanvas(object)) {
        Flatten(*canvas, walk);
        return;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        walk.alpha *= group->alpha;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        walk.clip = UiGeometry::Clip(walk.clip, walk.placement.Rect());
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        Inherited next = walk;
        next.placement = UiGeometry::Child(walk.placement, child.Rect());
        VisitAbove(child, next);
    }
}

void CanvasDrawCache::Flatten(Canvas& canvas, const Inherited& inherited) {
    // This reference and the pointers in _runs are held while nested calls add more parts, so the
    // map must not move its elements on insertion.
    Part& part = _parts[&canvas];
    // Placement, opacity and clip are worked into the commands, so a change in what is inherited
    // calls for a refill just as a new revision does.
    if (part.canvas.Get() != &canvas || part.revision != canvas.DrawRevision() ||
        part.clearing != _clearing || !(part.inherited == inherited)) {
        // Read before the part is reset below. An entry left at this address by another canvas
        // does not pass on its count.
        const uint64_t rebuilds = part.canvas.Get() == &canvas ? part.rebuilds : 0;
        part = Part{};
        part.canvas = &canvas;
        part.revision = canvas.DrawRevision();
        part.clearing = _clearing;
        part.inherited = inherited;
        part.rebuilds = rebuilds + 1;
        ++_rebuilds;
        Collect(part, canvas.Owner(), inherited, true);
    }
    part.usedInBuild = _buildNumber;
    const int depth = canvas.DepthWithin(inherited.depth, inherited.nested);
    size_t from = 0;
    // With ten commands and a nested canvas at 4, this gives the run 0 to 4, the runs of the
    // nested canvas, then 4 to 10. Nested canvases are visited even when this part was reused, so
    // a change inside one does not need a refill here.
    for (const NestedCanvas& nested : part.nested) {
        if (nested.at > from)
            _runs.push_back({depth, &part, from, nested.at});
        from = nested.at;
        if (Canvas* inner = nested.canvas.Get())
            Flatten(*inner, nested.inherited);
    }
    if (part.commands.size() > from)
        _runs.push_back({depth, &part, from, part.commands.size()});
}

void CanvasDrawCache::Collect(Part& part, SceneObject& object, Inherited walk, bool isRoot) {
    if (!object.ActiveInHierarchy() || object.IsDestroying())
        return;
    if (Canvas* canvas = EnabledCanvas(object)) {
        if (!isRoot) {
            // Only the position and the inherited state are kept; the commands of the nested
            // canvas go into its own part.
            part.nested.push_back({part.commands.size(), canvas, walk});
            return;
        }
        // The depth must be worked out before nested is set, since it depends on whether this
        // canvas itself is nested.
        walk.depth = canvas->DepthWithin(walk.depth, walk.nested);
        walk.nested = true;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        walk.alpha *= group->alpha;
    // Built after the group but before the mask, so a group fades its own object's graphics while
    // a mask clips only the children.
    const GraphicContext context{walk.placement, walk.alpha, walk.clip, _viewport};
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->IsActiveAndEnabled())
            graphic->Draw(part.commands, context);
    }
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        walk.clip = UiGeometry::Clip(walk.clip, walk.placement.Rect());
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // Each child gets its own copy, so siblings do not affect one another.
        Inherited next = walk;
        next.placement = UiGeometry::Child(walk.placement, child.Rect());
        Collect(part, child, next, false);
    }
}

uint64_t CanvasDrawCache::RebuildCount(const Canvas& canvas) const {
    // Uses find so that asking about an unknown canvas adds no part.
    const auto found = _parts.find(&canvas);
    return found == _parts.end() ? 0 : found->second.rebuilds;
}

const Canvas* CanvasDrawCache::CanvasAt(size_t index) const {
    // The runs are in the order in which _merged was joined, so lengths can be counted off: with
    // runs of 4 and 6 commands, index 7 becomes 3 in the second.
    for (const Run& run : _runs) {
        const size_t length = run.end - run.begin;
        if (index < length)
            return run.part->canvas.Get();
        index -= length;
    }
    return nullptr;
}

}  // namespace Engine

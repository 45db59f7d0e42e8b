#pragma once
// The draw list kept per canvas: a frame collects again only the canvases marked as changed
// (DrawMarks) or whose inherited placement, opacity or clip moved, and merges every canvas's
// commands by depth as a full collection would. A nested canvas is a part of its own, so a
// change inside it leaves the canvas around it alone.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/weak.h"
#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

class CanvasDrawCache {
public:
    CanvasDrawCache();

    // True when something was marked since the last build (or nothing was built yet).
    bool Stale() const;
    // The frame's draw list, from the kept commands of unchanged canvases.
    const DrawList& Build(World& world, const CanvasViewport& viewport);
    const DrawList& Current() const { return _merged; }
    // Everything is collected anew at the next build (a new output size, new pictures).
    void Clear();

    // The checking mode: collects everything as if nothing were kept and logs an error naming
    // the canvas and the first command that differ from the current list. True when they agree.
    bool CheckAgainstFullCollection(World& world, const CanvasViewport& viewport) const;
    // KILN_CHECK_DRAW_LIST=1 in the environment.
    static bool CheckingAskedFor();

    // How often canvases were collected anew, in all and one by one.
    uint64_t RebuildCount() const { return _rebuilds; }
    uint64_t RebuildCount(const Canvas& canvas) const;
    // The canvas whose content gave the command at `index` of the current list.
    const Canvas* CanvasAt(size_t index) const;

private:
    // What a canvas takes from above it.
    struct Inherited {
        UiPlacement placement;
        float alpha = 1;
        std::optional<RectF> clip;
        int depth = 0;
        bool nested = false;
        bool operator==(const Inherited&) const = default;
    };
    struct NestedCanvas {
        size_t at;  // where among the outer canvas's commands it draws
        Weak<Canvas> canvas;
        Inherited inherited;
    };
    struct Part {
        Weak<Canvas> canvas;
        uint64_t revision = 0;
        Inherited inherited;
        DrawList commands;
        std::vector<NestedCanvas> nested;
        uint64_t clearing = 0;
        uint64_t rebuilds = 0;
        uint64_t usedInBuild = 0;
    };
    struct Run {
        int depth;
        const Part* part;
        size_t begin;
        size_t end;
    };

    void VisitAbove(SceneObject& object, Inherited walk);
    void Flatten(Canvas& canvas, const Inherited& inherited);
    void Collect(Part& part, SceneObject& object, Inherited walk, bool isRoot);

    const CanvasViewport* _viewport = nullptr;
    std::unordered_map<const Canvas*, Part> _parts;
    std::vector<Run> _runs;
    DrawList _merged;
    uint64_t _builtAtRevision = 0;
    unsigned _pictureGeneration = 0;
    bool _built = false;
    uint64_t _clearing = 0;
    uint64_t _buildNumber = 0;
    uint64_t _rebuilds = 0;
};

}  // namespace Engine

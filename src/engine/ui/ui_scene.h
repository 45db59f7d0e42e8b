#pragma once
// Everything drawn this frame, in drawing order: the graphics of every canvas of every loaded
// scene, hierarchy order within a depth, lower depths first. Drawing walks it forwards, hit
// testing backwards (the topmost graphic is drawn last).

#include <vector>

#include "engine/core/world.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct VisibleGraphic {
    Graphic* graphic;
    GraphicContext context;
    int depth;
    // Takes the pointer: a hit target, its canvas groups block, its raycaster is enabled.
    bool hittable;
};

namespace UiScene {

std::vector<VisibleGraphic> Collect(World& world, const CanvasViewport& viewport);
// The topmost hittable graphic at a canvas point, none when the pointer hits nothing.
Graphic* HitTest(const std::vector<VisibleGraphic>& graphics, Vector2 canvasPoint);
// True when the chain of canvas groups above the object lets its controls be used.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace UiScene

}  // namespace Engine

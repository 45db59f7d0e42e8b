/*
 * Carries change notes from scene objects up to the enabled canvases that draw them, and counts
 * them in two revisions. Install connects OnDrawChanged, which walks up from the changed object
 * and marks the canvases concerned.
 */
#include "engine/ui/draw_marks.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

namespace {

uint64_t revision = 0;
uint64_t interactionRevision = 0;

Canvas* EnabledCanvasOf(SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

void OnDrawChanged(SceneObject& object, bool placement) {
    ++revision;
    if (placement)
        ++interactionRevision;
    for (SceneObject* at = &object; at; at = at->Parent()) {
        Canvas* canvas = EnabledCanvasOf(*at);
        if (!canvas)
            continue;
        canvas->MarkContentChanged();
        // A canvas's own place and presence are held by the canvas it sits in.
        if (!placement || at != &object)
            return;
    }
}

}  // namespace

void Canvas::MarkContentChanged() {
    // Takes a fresh number, so a single change can raise `revision` by more than one; compare
    // revisions for equality, not distance.
    _drawRevision = ++revision;
}

namespace DrawMarks {

void Install() {
    SceneObject::SetDrawChangeHandler(&OnDrawChanged);
}

uint64_t Revision() {
    return revision;
}

uint64_t InteractionRevision() {
    return interactionRevision;
}

}  // namespace DrawMarks

}  // namespace Engine

/*
 * Blocks and restores pointer input for the controller's own object, and manages its single
 * loading cover.
 */
#include "framework/sub_canvas_controller.h"

#include "engine/ui/event_system.h"
#include "framework/hit_testing.h"

void SubCanvasController::Freeze() {
    Engine::EventSystem::Current().SetSelectedObject(nullptr);
    SetPointerHitTesting(Owner(), false);
}

void SubCanvasController::Unfreeze() {
    SetPointerHitTesting(Owner(), true);
}

void SubCanvasController::ShowBlackCoverView() {
    // Calls do not nest: however often the cover was requested, one HideBlackCoverView removes it.
    if (blackCoverView)
        return;
    blackCoverView = BlackCoverView::ShowLimited(Owner());
}

void SubCanvasController::HideBlackCoverView() {
    if (BlackCoverView* cover = blackCoverView.Get())
        cover->Hide();
    blackCoverView.Reset();
}

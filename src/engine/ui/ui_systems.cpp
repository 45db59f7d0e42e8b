/*
 * Connects the UI to the world's frame steps. Pointer dispatch is added in every case; the render
 * step either draws through a CanvasRenderer, only checks the draw list, or is left out when there
 * is neither a renderer nor checking.
 */
#include "engine/ui/ui_systems.h"

#include "engine/input/input_state.h"
#include "engine/ui/draw_marks.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/ui_classes.h"

namespace Engine {

UiSystems::UiSystems(World& world, Renderer* renderer, bool checkDrawList) {
    RegisterUiClasses();
    DrawMarks::Install();
    _pointer = world.AddSystem(FrameStep::PointerDispatch, [&world] {
        EventSystem::Current().Process(world, Input::Current());
        FocusNavigator::Current().Process(world, Input::Current());
    });
    if (!renderer) {
        if (!checkDrawList)
            return;
        _checked = std::make_unique<CanvasDrawCache>();
        // Captures `this` and the world by reference, so both must stay in place while the step is
        // connected.
        _render = world.AddSystem(FrameStep::Render, [this, &world] {
            if (_checked->Stale())
                _checked->Build(world, _checkedViewport);
            // Runs each frame, whether or not the list was just rebuilt.
            _checked->CheckAgainstFullCollection(world, _checkedViewport);
        });
        return;
    }
    _canvas = std::make_unique<CanvasRenderer>(world, *renderer);
    _canvas->checkDrawList = checkDrawList;
    _render = world.AddSystem(FrameStep::Render, [this] { _presented = _canvas->RenderFrame(); });
}

}  // namespace Engine

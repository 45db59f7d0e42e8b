#include "engine/ui/ui_systems.h"

#include "engine/input/input_state.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_classes.h"

namespace Engine {

UiSystems::UiSystems(World& world, Renderer* renderer) {
    RegisterUiClasses();
    _pointer = world.AddSystem(FrameStep::PointerDispatch, [&world] {
        EventSystem::Current().Process(world, Input::Current());
    });
    if (!renderer)
        return;
    _canvas = std::make_unique<CanvasRenderer>(world, *renderer);
    _render = world.AddSystem(FrameStep::Render, [this] { _presented = _canvas->RenderFrame(); });
}

}  // namespace Engine

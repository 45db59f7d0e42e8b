/*
 * Registers the page wrapper's base, its prefab path and the `camera` and `content` references
 * that the shared OnLoad works with.
 */
#include "framework/sub_canvas_controller_normal_style_wrapper.h"

using NormalWrapper = SubCanvasControllerNormalStyleWrapper;

void NormalWrapper::Bind(Engine::ClassBuilder<NormalWrapper>& c) {
    c.Base<Controller>()
        .Field<Engine::Weak<Engine::Canvas>>("camera", &NormalWrapper::camera)
        .Field<Engine::Weak<Engine::SceneObject>>("content", &NormalWrapper::content)
        .PrefabPath("Prefabs/SubCanvasControllerNormalStyleWrapper");
}

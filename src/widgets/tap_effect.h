#pragma once
// Plays a short effect wherever the screen is tapped. Effects are reused: at most five exist at
// once, and a sixth tap restarts the oldest one at the new place. Switched off, it removes them.

#include <cstddef>
#include <deque>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/math/vectors.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/canvas.h"

namespace Kiln::Utility::UI {

class TapEffect final : public Engine::Component {
public:
    static constexpr size_t MaxEffectCount = 5;

    // None until one exists.
    static TapEffect* Instance() { return _instance.Get(); }

    size_t EffectCount() const { return _effects.size(); }
    // The queued effects, oldest first.
    const std::deque<Engine::Weak<Engine::SceneObject>>& Effects() const { return _effects; }

    static void Bind(Engine::ClassBuilder<TapEffect>& c) {
        c.Field("_effectPath", &TapEffect::_effectPath)
            .Asset(Engine::Resources::ResourceKind::Layout);
    }

protected:
    void OnCreated() override;
    void Update() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Engine::SceneObject* GetEffect(Engine::Vector2 position);
    Engine::SceneObject* CreateEffect(Engine::Vector2 position);
    static void Place(Engine::SceneObject& effect, Engine::Vector2 position);

    static inline Engine::Weak<TapEffect> _instance;

    // The layout of one effect; its root is placed with its pivot on the tap.
    std::string _effectPath;
    // Its own canvas draws it above everything else.
    Engine::Weak<Engine::Canvas> _camera;
    std::deque<Engine::Weak<Engine::SceneObject>> _effects;
};

}  // namespace Kiln::Utility::UI

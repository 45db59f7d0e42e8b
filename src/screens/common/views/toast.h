#pragma once
// A short message at the bottom of the screen that goes away by itself, above every page and
// dialog. Any screen may show one; a new message replaces the one shown.

#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Views {

class Toast final : public Engine::Component {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Common/Toast";

    // Shows `message`, creating the toast from its layout the first time.
    static void Show(const std::string& message);
    // None until one was shown.
    static Toast* Instance() { return _instance.Get(); }

    const std::string& Message() const;
    bool IsShowing() const;

    static void Bind(Engine::ClassBuilder<Toast>& c) {
        c.Field("_panel", &Toast::_panel)
            .Field("_message", &Toast::_message)
            .Field("_seconds", &Toast::_seconds);
    }

protected:
    void OnCreated() override { _instance = this; }
    void OnDestroyed() override;

private:
    void Present(const std::string& message);
    Engine::Task<> HideLater(double seconds);

    static inline Engine::Weak<Toast> _instance;

    Engine::Weak<Engine::SceneObject> _panel;
    Engine::Weak<Engine::Text> _message;
    double _seconds = 4;
    Engine::RoutineId _hiding = 0;
};

}  // namespace Kiln::Views

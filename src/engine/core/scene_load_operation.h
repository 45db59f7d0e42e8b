#pragma once
// The progress of one scene load or unload, polled by whoever started it. A load reaches 0.9
// once the scene is built and waits there while activation is held back; it is done (1.0) once
// the scene is loaded, or once it failed.

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/weak.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && !_failed; }
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    // The scene it loaded or unloaded, while that scene exists.
    Scene* GetScene() const { return _scene.Get(); }

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };

    Kind _kind = Kind::Load;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    std::unique_ptr<Scene> _building;
    Weak<Scene> _scene;
    float _progress = 0;
    bool _allowActivation = true;
    bool _done = false;
    bool _failed = false;
};

}  // namespace Engine

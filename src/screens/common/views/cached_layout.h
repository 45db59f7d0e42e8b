#pragma once
// A reusable view's layout, read from the packaged resources once per run and then only
// instantiated (through the app's container, so that injected fields are filled). It follows
// the engine's layout cache, so a layout edited in the viewer or replaced by a test is read
// again.

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/layout/layout.h"

namespace Kiln::Views {

class CachedLayout {
public:
    explicit CachedLayout(std::string path) : _path(std::move(path)) {}

    // Reads the layout into the cache, whether or not it was there; false when it cannot.
    Engine::Task<bool> Load();
    // Reads it only when the engine's cache does not hold it (any more).
    Engine::Task<bool> EnsureLoaded();
    bool IsLoaded() const { return _layout.has_value(); }
    // A new copy under `parent`, keeping its local placement; none when not loaded.
    Engine::SceneObject* Instantiate(Engine::SceneObject& parent) const;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::optional<Engine::Layout> _layout;
};

}  // namespace Kiln::Views

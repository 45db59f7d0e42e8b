#include "screens/common/views/cached_layout.h"

#include "engine/di/container.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace Kiln::Views {

Engine::Task<bool> CachedLayout::Load() {
    auto layout = co_await Engine::Resources::LoadAsync<Engine::Layout>(_path);
    if (!layout) {
        Engine::Log::Error("cannot load the view layout " + _path);
        co_return false;
    }
    _layout = std::move(layout);
    co_return true;
}

Engine::Task<bool> CachedLayout::EnsureLoaded() {
    // The engine's cache decides what is current (an edited file, a test's class override);
    // this copy only saves the frame of an asynchronous load while that one still holds.
    if (_layout) {
        if (auto current = Engine::LayoutCache::Find(_path, Engine::LayoutKind::Layout)) {
            _layout = std::move(current);
            co_return true;
        }
    }
    const bool loaded = co_await Load();
    co_return loaded;
}

Engine::SceneObject* CachedLayout::Instantiate(Engine::SceneObject& parent) const {
    if (!_layout)
        return nullptr;
    Engine::InstantiateOptions options;
    options.parent = &parent;
    return &Engine::Container::App().Instantiate(*_layout, options);
}

}  // namespace Kiln::Views

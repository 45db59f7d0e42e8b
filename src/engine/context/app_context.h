#pragma once
// Everything one run of the app holds, owned in one place and built and torn down in one order:
// the clock, the scheduler, input, the preference store, the renderer and the sound device, the
// mounted resources and the kept layouts, the platform services, the container, the world and
// its UI and animation systems, then the services of the game's own layers (the player's
// document, the saves' health, ...). The modules' accessors (Time::Current(), World::Current(),
// Container::App(), ...) answer from the current context and are defined beside it, so that no
// module keeps a part of its own.
//
// Making a context makes it current; destroying it makes the one before current again. A
// program that never makes one gets a default context on first use, kept to the end of the
// process. A test starts from a new context and so from nothing the one before left.
//
// The class registry is not part of it: classes register once per process from their own
// definitions, like types, and a test changes one only through a scoped override.

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class AnimationSystem;
class AudioDevice;
class Clock;
class Container;
class EventSystem;
class FocusNavigator;
class InputState;
class PreferenceStore;
class Renderer;
class Scheduler;
class World;
struct TextInputState;
template <class... Args>
class Signal;
namespace Resources {
class MountTable;
}
namespace ScreenCapture {
struct Queue;
}
namespace LayoutCache {
struct Table;
}
namespace Platform {
class AdService;
class ITwitterShare;
class NotificationPlugin;
class SystemBar;
}  // namespace Platform

class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    static AppContext& Current();

    // Destroys every scene object, the container's managers first; the services stay.
    void DestroyObjects();

    // In the order built; torn down in the reverse order, after the world has been emptied and
    // the game's services are gone. The platform services and the renderer are installed by the
    // program (or made as desktop defaults on first use); the rest is made here.
    std::shared_ptr<Clock> clock;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<InputState> input;
    std::unique_ptr<TextInputState> textInput;
    std::unique_ptr<PreferenceStore> preferences;
    std::shared_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Resources::MountTable> mounts;
    // Kept layouts hold pictures of the renderer and the mounts' files.
    std::unique_ptr<LayoutCache::Table> layouts;
    std::shared_ptr<Platform::NotificationPlugin> notifications;
    std::shared_ptr<Platform::ITwitterShare> share;
    std::shared_ptr<Platform::SystemBar> systemBar;
    // Its sponsor break holds pictures and sounds: gone before the renderer and the device.
    std::shared_ptr<Platform::AdService> ads;
    std::unique_ptr<Signal<bool>> pauseChanged;
    // The container's managers are scene objects: emptied before the world is.
    std::unique_ptr<Container> container;
    std::unique_ptr<World> world;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<FocusNavigator> focus;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<ScreenCapture::Queue> captures;

    // A service of the layers above the engine, made on first use and destroyed with the
    // context, the last made first, before any of the engine's.
    template <class T>
    T& Service() {
        for (const auto& [type, service] : _services) {
            if (type == typeid(T))
                return *static_cast<T*>(service.get());
        }
        auto made = std::make_shared<T>();
        T& service = *made;
        _services.emplace_back(typeid(T), std::move(made));
        return service;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
    AppContext* _before = nullptr;
};

}  // namespace Engine

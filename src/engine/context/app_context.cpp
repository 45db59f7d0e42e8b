/*
 * Holds the pointer to the current context and answers the modules' static accessors from it.
 * Constructing a context saves the previous pointer and takes its place; destroying one empties
 * the container and the world, drops the services and then the parts, and puts a context back.
 * Most accessors dereference a part the constructor made. The preference store, the renderer and
 * the platform services start out null, and their accessors each deal with that in their own way.
 */
#include "engine/context/app_context.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/animation_system.h"
#include "engine/assets/mount_table.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_cache.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/ad_service_desktop.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/notification_plugin.h"
#include "engine/platform/system_bar.h"
#include "engine/platform/twitter_share.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/text_input.h"

namespace Engine {

namespace {
AppContext* current = nullptr;

// A platform service nobody installed: the desktop's, made when first asked for.
template <class Default, class Service>
std::shared_ptr<Service>& MadeOnFirstUse(std::shared_ptr<Service>& slot) {
    // The slot is the context's own, passed by reference: the default made here stays there, and
    // later calls get the same object until another is installed.
    if (!slot)
        slot = std::make_shared<Default>();
    return slot;
}
}  // namespace

// The accessors of the parts, each answering from the current context.

Clock& Time::Current() {
    return *AppContext::Current().clock;
}
void Time::Install(std::shared_ptr<Clock> clock) {
    AppContext::Current().clock = std::move(clock);
}

Scheduler& Scheduler::Current() {
    return *AppContext::Current().scheduler;
}

InputState& Input::Current() {
    return *AppContext::Current().input;
}

TextInputState& TextInput::Current() {
    return *AppContext::Current().textInput;
}

PreferenceStore& Preferences::Current() {
    auto& store = AppContext::Current().preferences;
    // There is no fallback here, unlike the platform services: without a store the process ends,
    // so a reference is returned only to a real one.
    if (!store) {
        Log::Error(
            "No preference store is installed: the app installs the player's one at start-up "
            "(Preferences::Install), a test an in-memory one (PreferenceStore::OpenInMemory).");
        std::abort();
    }
    return *store;
}
void Preferences::Install(std::unique_ptr<PreferenceStore> store) {
    AppContext::Current().preferences = std::move(store);
}

Renderer* Graphics::Current() {
    return AppContext::Current().renderer.get();
}
void Graphics::Install(std::shared_ptr<Renderer> renderer) {
    // The caches hold textures of the old renderer: they are emptied while it is still installed,
    // before the assignment may destroy it.
    Pictures::ClearCache();
    Fonts::ClearCache();
    AppContext::Current().renderer = std::move(renderer);
}

AudioDevice& AudioOutput::Device() {
    return *AppContext::Current().audio;
}
void AudioOutput::Install(std::unique_ptr<AudioDevice> device) {
    auto& installed = AppContext::Current().audio;
    // A null device becomes the silent one, so Device() has something to dereference.
    installed = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    installed->SetVolume(std::clamp(AudioListener::Volume(), 0.0f, 1.0f));
}

Resources::MountTable& Resources::Mounts() {
    return *AppContext::Current().mounts;
}

LayoutCache::Table& LayoutCache::CurrentTable() {
    return *AppContext::Current().layouts;
}

Platform::NotificationPlugin& Platform::Notifications::Current() {
    auto& plugin = AppContext::Current().notifications;
    if (!plugin) {
        Log::Warning("No notification service was installed; notifications are only recorded.");
        // Kept in the context, so the warning is not repeated on the next call; installing null
        // brings both back.
        plugin = std::make_shared<RecordingNotificationPlugin>();
    }
    return *plugin;
}
void Platform::Notifications::Install(std::shared_ptr<NotificationPlugin> plugin) {
    AppContext::Current().notifications = std::move(plugin);
}

std::shared_ptr<Platform::ITwitterShare> Platform::Share::Current() {
    return MadeOnFirstUse<TwitterShareOther>(AppContext::Current().share);
}
void Platform::Share::Install(std::shared_ptr<ITwitterShare> share) {
    AppContext::Current().share = std::move(share);
}

Platform::SystemBar& Platform::SystemBars::Current() {
    return *MadeOnFirstUse<DesktopSystemBar>(AppContext::Current().systemBar);
}
void Platform::SystemBars::Install(std::shared_ptr<SystemBar> bar) {
    AppContext::Current().systemBar = std::move(bar);
}

Platform::AdService& Platform::Ads::Current() {
    return *MadeOnFirstUse<DesktopAdService>(AppContext::Current().ads);
}
void Platform::Ads::Install(std::shared_ptr<AdService> service) {
    AppContext::Current().ads = std::move(service);
}

Signal<bool>& Platform::AppLifecycle::PauseChanged() {
    return *AppContext::Current().pauseChanged;
}

Container& Container::App() {
    return *AppContext::Current().container;
}

World& World::Current() {
    return *AppContext::Current().world;
}

EventSystem& EventSystem::Current() {
    return *AppContext::Current().events;
}

FocusNavigator& FocusNavigator::Current() {
    return *AppContext::Current().focus;
}

AnimationSystem& AnimationSystem::Current() {
    return *AppContext::Current().animation;
}

ScreenCapture::Queue& ScreenCapture::CurrentQueue() {
    return *AppContext::Current().captures;
}

// Makes a default context when there is none; its constructor sets the pointer, so what new
// returns needs no storing.
AppContext& AppContext::Current() {
    // Never destroyed: a process ended by exit() must not tear scenes down from its exit
    // handlers, after the services they reach are gone.
    if (!current)
        new AppContext();
    return *current;
}

AppContext::AppContext() : _before(current) {
    // Current while it is built: the world and the systems reach for what was built before them.
    current = this;
    // The order counts: a part's constructor may use the accessors only for parts made above it,
    // as the later ones are still null.
    clock = std::make_shared<RealClock>();
    scheduler = std::make_unique<Scheduler>();
    input = std::make_unique<InputState>();
    textInput = std::make_unique<TextInputState>();
    audio = std::make_unique<SilentAudioDevice>();
    mounts = std::make_unique<Resources::MountTable>();
    layouts = std::make_unique<LayoutCache::Table>();
    pauseChanged = std::make_unique<Signal<bool>>();
    container = std::make_unique<Container>();
    world = std::make_unique<World>();
    events = std::make_unique<EventSystem>();
    focus = std::make_unique<FocusNavigator>();
    animation = std::make_unique<AnimationSystem>();
    captures = std::make_unique<ScreenCapture::Queue>();
}

void AppContext::DestroyObjects() {
    container->Clear();
    world->Reset();
}

AppContext::~AppContext() {
    // The context being destroyed need not be the current one. It is made current for the
    // teardown, so that destructors which use the accessors reach its parts and not another
    // context's.
    AppContext* const outer = current;
    current = this;
    DestroyObjects();
    // Popped one by one from the back because clear() promises no order; a service may use those
    // made before it.
    while (!_services.empty())
        _services.pop_back();
    // Reset by hand, not left to the members' own destructors: those run after this body, when the
    // pointer has already moved on. From here on a destructor may reach only parts that are reset
    // further down.
    captures.reset();
    animation.reset();
    focus.reset();
    events.reset();
    world.reset();
    container.reset();
    pauseChanged.reset();
    ads.reset();
    systemBar.reset();
    share.reset();
    notifications.reset();
    layouts.reset();
    // The caches hold the renderer's textures.
    Pictures::ClearCache();
    Fonts::ClearCache();
    mounts.reset();
    audio.reset();
    renderer.reset();
    preferences.reset();
    textInput.reset();
    input.reset();
    scheduler.reset();
    clock.reset();
    // With A made and then B, destroying B gives A back. Destroying one that was not current
    // leaves the current one in place. If this ends up null, the next Current() builds a default
    // context.
    current = outer == this ? _before : outer;
}

}  // namespace Engine

/*
 * Takes the process-wide state down one piece at a time, ordered so that holders go before what
 * they hold: container, world, interface and input, mounts, kept layouts, then the renderer.
 */
#include "support/global_reset.h"

#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_cache.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/notification_plugin.h"
#include "engine/platform/twitter_share.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "state/game_data.h"

namespace Testing {

void ResetGlobals() {
    Engine::Log::SetStderrEnabled(false);
    // The container's managers live on scene objects: gone before the world is.
    Engine::Container::App().Clear();
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::FocusNavigator::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Resources::UnmountAll();
    // Kept layouts hold textures of the renderer that goes next.
    Engine::LayoutCache::Invalidate();
    Engine::Graphics::Install(nullptr);
    // These services are left with nothing installed, so a test that needs one installs its own
    // after this call.
    Engine::Platform::Ads::Install(nullptr);
    Engine::Platform::Share::Install(nullptr);
    Engine::Platform::Notifications::Install(nullptr);
    // Unlike the services above, preferences get a working replacement at once, an empty store
    // with no file behind it.
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
}

}  // namespace Testing

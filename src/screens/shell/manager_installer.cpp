/*
 * Fills the container with the shared managers and sets when each comes to life. Binding creates
 * nothing here: some managers wait until something asks for them, the others are made when the
 * container starts.
 */
#include "screens/shell/manager_installer.h"

#include "framework/controller_loader.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"
#include "services/twitter_share_manager.h"
#include "sound/music_manager.h"
#include "sound/sound_fx_manager.h"

namespace Kiln::Installers {

void ManagerInstaller::InstallBindings(Engine::Container& container) {
    using Engine::Creation;
    container.Bind<Kiln::Master::ResourceManagerComponent>(Creation::OnFirstRequest);
    container.Bind<Kiln::Master::MasterManagerComponent>(Creation::OnFirstRequest);
    container.Bind<Kiln::Services::PushNotificationManagerComponent>(Creation::OnFirstRequest);
    // The sound managers and the share manager are created with the container, so they exist even
    // if no class ever requests them.
    container.Bind<Kiln::Sound::MusicManager>(Creation::AtStart);
    container.Bind<Kiln::Sound::SoundFxManager>(Creation::AtStart);
    container.Bind<Kiln::Services::TwitterShareManager>(Creation::AtStart);
    container.Bind<ControllerLoader>(Creation::OnFirstRequest);
}

}  // namespace Kiln::Installers

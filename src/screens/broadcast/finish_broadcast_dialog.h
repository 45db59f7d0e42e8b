#pragma once
// Says the broadcast is over; its only button opens the result screen. The back key cannot
// close it, so an ended broadcast always leads to its result. A stored broadcast whose pair no
// longer exists has nothing to collect: it is ended and the studio opens instead.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class FinishBroadcastDialog final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<FinishBroadcastDialog>& c) {
        c.Base<ModalViewController>()
            .Inject("_masterManager", &FinishBroadcastDialog::_masterManager)
            .Inject("_pushManager", &FinishBroadcastDialog::_pushManager)
            .Handler("OnClickWatch", &FinishBroadcastDialog::OnClickWatch)
            .PrefabPath("Prefabs/Main/FinishBroadcastDialogController");
    }

    void OnClickWatch();
    void OnEscapeKey() override {}

private:
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _pushManager;
    bool _watched = false;
};

}  // namespace Kiln::Controllers::Main

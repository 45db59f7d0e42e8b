#pragma once
// Asks before a running broadcast is given up: cancelling ends it with nothing granted and opens
// the studio; closing keeps it running.

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class CancelBroadcastDialog final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<CancelBroadcastDialog>& c) {
        c.Base<ModalViewController>()
            .Inject("_pushManager", &CancelBroadcastDialog::_pushManager)
            .Handler("OnClickCancel", &CancelBroadcastDialog::OnClickCancel)
            .Handler("OnClickClose", &CancelBroadcastDialog::OnClickClose)
            .PrefabPath("Prefabs/Main/CancelBroadcastDialogController");
    }

    void OnClickCancel();
    void OnClickClose();

private:
    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _pushManager;
    bool _cancelled = false;
};

}  // namespace Kiln::Controllers::Main

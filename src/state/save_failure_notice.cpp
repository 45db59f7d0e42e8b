#include "state/save_failure_notice.h"

#include "engine/platform/notification_plugin.h"

namespace Kiln::SaveData::SaveFailureNotice {

void Show() {
    // A second from now: a notification that is already due is not shown.
    Engine::Platform::Notifications::Current().SetLocalNotification(Title, "", Message,
                                                                    NotificationId, 1);
}

}  // namespace Kiln::SaveData::SaveFailureNotice

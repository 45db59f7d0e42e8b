/*
 * Enters three screens in the screen registry under their list entries; the initialiser of a
 * function-local static runs once, so later calls of RegisterSettingClasses change nothing.
 */
#include "screens/settings/setting_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/screen_registry.h"
#include "screens/settings/channel_name_confirm.h"
#include "screens/settings/faq.h"
#include "screens/settings/setting.h"

namespace Kiln::Controllers::Main {

void RegisterSettingClasses() {
    static const bool registered = [] {
        Screens::RegisterScreen<Setting>(Screens::Setting);
        Screens::RegisterScreen<ChannelNameConfirm>(Screens::ChannelNameConfirm);
        Screens::RegisterScreen<FAQ>(Screens::FAQ);
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main

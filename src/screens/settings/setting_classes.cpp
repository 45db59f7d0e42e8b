/*
 * Ties each settings class to the full name by which screens are looked up; the names must match
 * what Entry::QualifiedName builds.
 */
#include "screens/settings/setting_classes.h"

#include "engine/reflect/class_builder.h"
#include "screens/settings/channel_name_confirm.h"
#include "screens/settings/faq.h"
#include "screens/settings/setting.h"

namespace Kiln::Controllers::Main {

void RegisterSettingClasses() {
    // The static's initializer runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        Engine::RegisterClass<Setting>("Kiln.Controllers.Main.Setting");
        Engine::RegisterClass<ChannelNameConfirm>("Kiln.Controllers.Main.ChannelNameConfirm");
        Engine::RegisterClass<FAQ>("Kiln.Controllers.Main.FAQ");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Controllers::Main

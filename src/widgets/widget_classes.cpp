#include "widgets/widget_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "widgets/long_touch_button.h"
#include "widgets/page_navi_number.h"
#include "widgets/page_navi_point.h"
#include "widgets/scroll_page.h"
#include "widgets/tab.h"
#include "widgets/tap_effect.h"
#include "widgets/tap_ripple.h"

namespace Kiln::Utility::UI {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterWidgetClasses() {
    static const bool registered = [] {
        // The widgets stand on the engine's controls.
        Engine::RegisterUiClasses();
        Engine::RegisterClass<TapEffect>("Kiln.Utility.UI.TapEffect");
        Engine::RegisterClass<TapRipple>("Kiln.Utility.UI.TapRipple");
        Engine::RegisterClass<ScrollPage>("Kiln.Utility.UI.ScrollPage");
        Engine::RegisterClass<PageNaviPoint>("Kiln.Utility.UI.PageNaviPoint");
        Engine::RegisterClass<PageNaviNumber>("Kiln.Utility.UI.PageNaviNumber");
        Engine::RegisterClass<Tab>("Kiln.Utility.UI.Tab");
        Engine::RegisterClass<LongTouchButton>("Kiln.Utility.UI.LongTouchButton");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Utility::UI

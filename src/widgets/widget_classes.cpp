#include "widgets/widget_classes.h"

#include "engine/reflect/class_builder.h"
#include "widgets/page_navi_number.h"
#include "widgets/page_navi_point.h"
#include "widgets/scroll_page.h"
#include "widgets/tap_effect.h"
#include "widgets/tap_ripple.h"

namespace Kiln::Utility::UI {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterWidgetClasses() {
    static const bool registered = [] {
        Engine::RegisterClass<TapEffect>("Kiln.Utility.UI.TapEffect");
        Engine::RegisterClass<TapRipple>("Kiln.Utility.UI.TapRipple");
        Engine::RegisterClass<ScrollPage>("Kiln.Utility.UI.ScrollPage");
        Engine::RegisterClass<PageNaviPoint>("Kiln.Utility.UI.PageNaviPoint");
        Engine::RegisterClass<PageNaviNumber>("Kiln.Utility.UI.PageNaviNumber");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Utility::UI

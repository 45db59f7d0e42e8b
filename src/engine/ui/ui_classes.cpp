/*
 * Registers the UI component classes under their names. The whole list runs in the initialiser of
 * a function-local static, so the first call does the work and later calls pass straight through.
 * A class added to the list needs its header included above, because RegisterClass takes the type
 * itself.
 */
#include "engine/ui/ui_classes.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/menu_shortcut.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {

// One list, called from the UI's start-up, because a class registered only by a static
// initialiser in a static library vanishes when nothing else links its object file.
void RegisterUiClasses() {
    // The language runs this initialiser once even if several threads arrive together; the others
    // wait until it is done. If it throws, the next call runs the list again from the start.
    static const bool registered = [] {
        RegisterClass<Canvas>("Engine.UI.Canvas");
        RegisterClass<CanvasGroup>("Engine.UI.CanvasGroup");
        RegisterClass<GraphicRaycaster>("Engine.UI.GraphicRaycaster");
        RegisterClass<RectMask>("Engine.UI.RectMask");
        // Text names Graphic as its base in its Bind, as Toggle does Selectable; both bases stand
        // ahead of them in this list.
        RegisterClass<Graphic>("Engine.UI.Graphic");
        RegisterClass<Image>("Engine.UI.Image");
        RegisterClass<Text>("Engine.UI.Text");
        RegisterClass<Selectable>("Engine.UI.Selectable");
        RegisterClass<Button>("Engine.UI.Button");
        RegisterClass<Toggle>("Engine.UI.Toggle");
        RegisterClass<InputField>("Engine.UI.InputField");
        RegisterClass<ScrollRect>("Engine.UI.ScrollRect");
        RegisterClass<LayoutGroup>("Engine.UI.LayoutGroup");
        RegisterClass<HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup");
        RegisterClass<VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup");
        RegisterClass<GridLayoutGroup>("Engine.UI.GridLayoutGroup");
        RegisterClass<FocusRing>("Engine.UI.FocusRing");
        RegisterClass<MenuShortcut>("Engine.UI.MenuShortcut");
        return true;
    }();
    (void)registered;
}

}  // namespace Engine

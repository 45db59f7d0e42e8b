/*
 * Fills the class registry with the framework's and the widgets' classes and then the example's
 * six.
 */
#include "example_classes.h"

#include "card_list.h"
#include "engine/reflect/class_builder.h"
#include "example_shell.h"
#include "framework/framework_classes.h"
#include "message_dialog.h"
#include "row_cell.h"
#include "unit_edit.h"
#include "unit_list.h"
#include "widgets/widget_classes.h"

namespace UIExample {

void RegisterExampleClasses() {
    // A function-local static is initialised on the first call only, and C++ makes concurrent
    // first callers wait, so later calls skip the lambda and register nothing twice.
    static const bool registered = [] {
        RegisterFrameworkClasses();
        Kiln::Utility::UI::RegisterWidgetClasses();
        Engine::RegisterClass<ExampleShell>("UIExample.ExampleShell");
        Engine::RegisterClass<CardList>("UIExample.CardList");
        Engine::RegisterClass<UnitList>("UIExample.UnitList");
        Engine::RegisterClass<UnitEdit>("UIExample.UnitEdit");
        Engine::RegisterClass<MessageDialog>("UIExample.MessageDialog");
        Engine::RegisterClass<RowCell>("UIExample.RowCell");
        return true;
    }();
    (void)registered;
}

}  // namespace UIExample

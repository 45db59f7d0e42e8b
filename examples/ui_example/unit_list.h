#pragma once
// The units on a pager: a tap opens the unit's edit page (one step of history, so back returns
// here), a held press lists the unit's cards in a message dialog.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "row_cell.h"
#include "widgets/scroll_page.h"

namespace UIExample {

class UnitList final : public Base {
public:
    static void Bind(Engine::ClassBuilder<UnitList>& c) {
        c.Base<Base>()
            .Field("_pages", &UnitList::_pages)
            .PrefabPath("Prefabs/UIExample/UnitListController");
    }

    void OnLoad(Completion completion) override;
    void OnPressUnit(RowCell& cell);
    void OnLongPressUnit(RowCell& cell);

private:
    Engine::Task<> Build(Completion completion);

    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
};

}  // namespace UIExample

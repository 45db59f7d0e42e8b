#pragma once
// Every card on a pager, three to a page; a tap on a card shows its text in a message dialog.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "row_cell.h"
#include "widgets/scroll_page.h"

namespace UIExample {

class CardList final : public Base {
public:
    static void Bind(Engine::ClassBuilder<CardList>& c) {
        c.Base<Base>()
            .Field("_pages", &CardList::_pages)
            .PrefabPath("Prefabs/UIExample/CardListController");
    }

    void OnLoad(Completion completion) override;
    void OnPressCard(RowCell& cell);

private:
    Engine::Task<> Build(Completion completion);

    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
};

}  // namespace UIExample

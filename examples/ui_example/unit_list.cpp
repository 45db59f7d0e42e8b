/*
 * Turns the roster's units into pager rows, in roster order, and leads a press on a row back to
 * the roster by the cell's index alone.
 */
#include "unit_list.h"

#include <fmt/format.h>

#include "message_dialog.h"
#include "paged_rows.h"
#include "roster.h"
#include "unit_edit.h"

namespace UIExample {

void UnitList::OnLoad(Completion completion) {
    // The completion is called only at the end of Build, so the routine must keep running while
    // the page is disabled.
    StartRoutine(Build(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> UnitList::Build(Completion completion) {
    Rows rows;
    for (const Unit& unit : Roster::Current().Units())
        rows.emplace_back(unit.name,
                          fmt::format("Lv.{}　カード {}枚", unit.level, unit.cards.size()));
    auto event = std::make_shared<Kiln::Utility::UI::UIEvent<RowCell>>();
    // The handlers hold the page weakly: a press that comes after it is gone does nothing.
    const Engine::Weak<UnitList> self = this;
    event->onPress = [self](RowCell& cell) {
        if (self)
            self->OnPressUnit(cell);
    };
    event->onLongPress = [self](RowCell& cell) {
        if (self)
            self->OnLongPressUnit(cell);
    };
    auto build = BuildPagedRows(_pages, std::move(rows), std::move(event));
    completion(co_await build);
}

void UnitList::OnPressUnit(RowCell& cell) {
    PresentViewController<UnitEdit>({.parameters = UnitEdit::With(cell.Index())});
}

void UnitList::OnLongPressUnit(RowCell& cell) {
    const Unit* unit = Roster::Current().FindUnit(cell.Index());
    if (!unit)
        return;
    const auto& cards = Roster::Current().Cards();
    std::string names;
    for (size_t card : unit->cards) {
        // A unit's cards are positions in the roster's card list; with 3 cards, positions 0 and 5
        // give one name, though the row counted two.
        if (card < cards.size())
            names += cards[card].name + "\n";
    }
    ModalViewController::ShowModal<MessageDialog>(
        {.parent = this, .parameters = MessageDialog::With(unit->name, names)});
}

}  // namespace UIExample

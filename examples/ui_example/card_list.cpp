/*
 * Turns the roster's cards into pager rows and answers a tap with a dialog: OnLoad starts Build,
 * which awaits BuildPagedRows and passes its result to `completion`.
 */
#include "card_list.h"

#include <fmt/format.h>

#include "message_dialog.h"
#include "paged_rows.h"
#include "roster.h"

namespace UIExample {

void CardList::OnLoad(Completion completion) {
    StartRoutine(Build(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> CardList::Build(Completion completion) {
    Rows rows;
    // Rows keep the roster's order, because OnPressCard uses a cell's index to find its card.
    for (const Card& card : Roster::Current().Cards())
        rows.emplace_back(card.name, fmt::format("コスト {}", card.cost));
    auto event = std::make_shared<Kiln::Utility::UI::UIEvent<RowCell>>();
    // Held weakly, so a press after the list is gone does nothing.
    event->onPress = [self = Engine::Weak<CardList>(this)](RowCell& cell) {
        if (self)
            self->OnPressCard(cell);
    };
    auto build = BuildPagedRows(_pages, std::move(rows), std::move(event));
    completion(co_await build);
}

void CardList::OnPressCard(RowCell& cell) {
    const auto& cards = Roster::Current().Cards();
    // The roster is read anew at each tap; an index beyond it is ignored.
    if (cell.Index() >= cards.size())
        return;
    const Card& card = cards[cell.Index()];
    ModalViewController::ShowModal<MessageDialog>(
        {.parent = this,
         .parameters =
             MessageDialog::With(card.name, fmt::format("コスト {}\n{}", card.cost, card.text))});
}

}  // namespace UIExample

/*
 * Fills an item cell through the step shared with other cells, then turns off the controls that
 * have no event.
 */
#include "screens/browsing/item_content.h"

namespace Kiln::Views {

Engine::Task<> ItemContent::Set(std::shared_ptr<const Record> itemForm, Event detailEvent,
                                Event clickEvent) {
    auto shared = SetNameIconAndEvents(std::move(itemForm), std::move(detailEvent),
                                       std::move(clickEvent), _name, _icon);
    const bool kept = co_await shared;
    if (!kept)
        co_return;
    // The members are tested, not the parameters, which were moved from above.
    if (auto* panel = _panel.Get(); panel && !_clickEvent)
        panel->SetInteractable(false);
    if (auto* detail = _detail.Get(); detail && !_detailEvent)
        detail->Owner().SetActive(false);
}

}  // namespace Kiln::Views

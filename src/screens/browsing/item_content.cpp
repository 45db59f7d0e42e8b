#include "screens/browsing/item_content.h"

namespace Kiln::Views {

Engine::Task<> ItemContent::Set(std::shared_ptr<const Record> itemForm, Event detailEvent,
                                Event clickEvent) {
    _form = std::move(itemForm);
    if (auto* name = _name.Get())
        name->text = _form ? _form->Name.value_or("") : "";
    Engine::Weak<ItemContent> self = this;
    if (auto* icon = _icon.Get()) {
        auto set = icon->Set(_form);
        co_await set;
    }
    if (!self)
        co_return;
    _detailEvent = std::move(detailEvent);
    _clickEvent = std::move(clickEvent);
    if (auto* panel = _panel.Get(); panel && !_clickEvent)
        panel->SetInteractable(false);
    if (auto* detail = _detail.Get(); detail && !_detailEvent)
        detail->Owner().SetActive(false);
}

}  // namespace Kiln::Views

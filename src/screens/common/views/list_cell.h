#pragma once
// The base of a paged list's cells: the cell layout cached for the run, a record, and the two
// events its screen hands it (a tap on the cell, its detail button). `Derived` names its
// layout (`PrefabPath`), its record type (`Record`) and fills itself in `Set`.

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/ui/text.h"
#include "screens/common/views/cached_layout.h"
#include "widgets/ui_event.h"

namespace Kiln::Views {

template <class Derived, class RecordType>
class ListCell : public Engine::Component {
public:
    using Record = RecordType;
    using Event = std::shared_ptr<const Kiln::Utility::UI::UIEvent<Derived>>;

    static CachedLayout& Layout() {
        static CachedLayout layout{std::string(Derived::PrefabPath)};
        return layout;
    }
    static Engine::Task<bool> LoadLayout() { return Layout().Load(); }

    // A new cell under `parent`; none when the layout cannot be had.
    static Engine::Task<Engine::Weak<Derived>> Load(Engine::Weak<Engine::SceneObject> parent) {
        const bool loaded = co_await Layout().EnsureLoaded();
        if (!loaded || !parent)
            co_return nullptr;
        Engine::SceneObject* object = Layout().Instantiate(*parent);
        co_return object ? object->GetComponent<Derived>() : nullptr;
    }

    static Engine::Task<Engine::Weak<Derived>> Create(std::shared_ptr<const Record> record,
                                                      Event detailEvent, Event clickEvent,
                                                      Engine::Weak<Engine::SceneObject> parent) {
        auto load = Load(parent);
        Engine::Weak<Derived> cell = co_await load;
        if (cell) {
            auto set = cell->Set(std::move(record), std::move(detailEvent), std::move(clickEvent));
            co_await set;
        }
        co_return cell;
    }

    const std::shared_ptr<const Record>& Form() const { return _form; }

    // Shows another record with the events this cell was made with.
    Engine::Task<> Refill(std::shared_ptr<const Record> record) {
        return Self().Set(std::move(record), _detailEvent, _clickEvent);
    }

    void OnPressDetail() { Kiln::Utility::UI::Invoke(_detailEvent, &EventType::onPress, Self()); }
    void OnPress() { Kiln::Utility::UI::Invoke(_clickEvent, &EventType::onPress, Self()); }

protected:
    using EventType = Kiln::Utility::UI::UIEvent<Derived>;
    Derived& Self() { return static_cast<Derived&>(*this); }

    // The record and both events, kept at once by cells that fill the rest themselves.
    void Keep(std::shared_ptr<const Record> record, Event detailEvent, Event clickEvent) {
        _form = std::move(record);
        _detailEvent = std::move(detailEvent);
        _clickEvent = std::move(clickEvent);
    }

    // What the cells whose icon fills itself from the record share: the record and its name at
    // once, the icon awaited, then the events. False when the cell went while its icon loaded.
    template <class Icon>
    Engine::Task<bool> SetNameIconAndEvents(std::shared_ptr<const Record> record, Event detailEvent,
                                            Event clickEvent, Engine::Weak<Engine::Text> name,
                                            Engine::Weak<Icon> icon) {
        _form = std::move(record);
        if (auto* label = name.Get())
            label->text = _form ? _form->Name.value_or("") : "";
        Engine::Weak<Derived> self = &Self();
        if (auto* shown = icon.Get()) {
            auto set = shown->Set(_form);
            co_await set;
        }
        if (!self)
            co_return false;
        _detailEvent = std::move(detailEvent);
        _clickEvent = std::move(clickEvent);
        co_return true;
    }

    std::shared_ptr<const Record> _form;
    Event _detailEvent;
    Event _clickEvent;
};

}  // namespace Kiln::Views

#pragma once
// The paged lists' one way of building pages: four cells to a page, pages made one after the
// other in order under the parent, cells filled side by side and awaited together. Every list
// screen's page class is a thin type over ListPage with its own page layout and cell type.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "screens/common/views/cached_layout.h"

namespace Kiln::Views {

template <class Derived, class CellClass>
class ListPage : public Engine::Component {
public:
    using Cell = CellClass;
    static constexpr size_t MaxIconCount = 4;
    using Record = typename Cell::Record;
    using Event = typename Cell::Event;

    static CachedLayout& Layout() {
        static CachedLayout layout{std::string(Derived::PrefabPath)};
        return layout;
    }

    // One page per started group of four records, and at least one (empty) page.
    static Engine::Task<std::vector<Engine::Weak<Derived>>> Create(
        std::vector<std::shared_ptr<const Record>> records, Event detailEvent, Event clickEvent,
        Engine::Weak<Engine::SceneObject> parent) {
        std::vector<Engine::Weak<Derived>> pages;
        // The cell layout is in the cache before any cell is made.
        auto cellLayout = Cell::LoadLayout();
        co_await cellLayout;
        std::vector<Engine::Task<Engine::Weak<Cell>>> pending;
        for (size_t i = 0; i < records.size(); ++i) {
            const size_t index = i / MaxIconCount;
            if (index == pages.size()) {
                auto make = Create(parent);
                pages.push_back(co_await make);
            }
            if (Derived* page = pages[index].Get())
                pending.push_back(page->AddCell(records[i], detailEvent, clickEvent));
        }
        if (records.empty()) {
            auto make = Create(parent);
            pages.push_back(co_await make);
        }
        auto cells = Engine::WhenAll(std::move(pending));
        co_await cells;
        co_return pages;
    }

    // One new empty page under `parent`.
    static Engine::Task<Engine::Weak<Derived>> Create(Engine::Weak<Engine::SceneObject> parent) {
        const bool loaded = co_await Layout().EnsureLoaded();
        if (!loaded || !parent)
            co_return nullptr;
        Engine::SceneObject* object = Layout().Instantiate(*parent);
        co_return object ? object->GetComponent<Derived>() : nullptr;
    }

    // One cell of this page, made when the task runs.
    Engine::Task<Engine::Weak<Cell>> AddCell(std::shared_ptr<const Record> record,
                                             Event detailEvent, Event clickEvent) {
        return Cell::Create(std::move(record), std::move(detailEvent), std::move(clickEvent),
                            &Owner());
    }
};

}  // namespace Kiln::Views

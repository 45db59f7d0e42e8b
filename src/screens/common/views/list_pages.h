#pragma once
// The paged lists' one way of building pages: four cells to a page, pages made one after the
// other in order under the parent, cells filled side by side and awaited together. Every list
// screen's page class is a thin type over ListPage with its own page layout and cell type. A
// page knows its place and its cells, so a filtered list refills the pages it has (Refill)
// instead of making new ones.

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
                if (Derived* page = pages.back().Get())
                    page->_pageIndex = index;
            }
            if (Derived* page = pages[index].Get())
                pending.push_back(page->AddCell(records[i], detailEvent, clickEvent));
        }
        if (records.empty()) {
            auto make = Create(parent);
            pages.push_back(co_await make);
        }
        auto cells = Engine::WhenAll(std::move(pending));
        const std::vector<Engine::Weak<Cell>> made = co_await cells;
        // Handed out in placement order, however the fills finished.
        for (size_t i = 0; i < made.size(); ++i) {
            if (Derived* page = pages[i / MaxIconCount].Get())
                page->_cells.push_back(made[i]);
        }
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

    // Shows this page's share of `records` in the cells it has, with the events they were made
    // with: a page past the end hides, a cell past the end hides. Awaits the fills.
    Engine::Task<> Refill(std::vector<std::shared_ptr<const Record>> records) {
        const size_t start = _pageIndex * MaxIconCount;
        Owner().SetActive(start < records.size());
        std::vector<Engine::Task<>> fills;
        for (size_t j = 0; j < _cells.size(); ++j) {
            Cell* cell = _cells[j].Get();
            if (!cell)
                continue;
            const bool shown = start + j < records.size();
            cell->Owner().SetActive(shown);
            if (shown)
                fills.push_back(cell->Refill(records[start + j]));
        }
        auto all = Engine::WhenAll(std::move(fills));
        co_await all;
    }

    // From 0, in the order the pages were made.
    size_t PageIndex() const { return _pageIndex; }
    // In placement order.
    const std::vector<Engine::Weak<Cell>>& Cells() const { return _cells; }

private:
    size_t _pageIndex = 0;
    std::vector<Engine::Weak<Cell>> _cells;
};

}  // namespace Kiln::Views

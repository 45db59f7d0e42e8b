/*
 * Loads the page layout once, then creates the rows one after another, opening a new page whenever
 * the last is full, and resizes the pager once all are in place.
 */
#include "paged_rows.h"

#include "engine/di/container.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace UIExample {

// The arguments are taken by value so that the coroutine keeps its own copies across its waits.
Engine::Task<bool> BuildPagedRows(Engine::Weak<Kiln::Utility::UI::ScrollPage> pager, Rows rows,
                                  RowCell::Event event) {
    const std::string path(RowPagePrefabPath);
    auto pageLayout = co_await Engine::Resources::LoadAsync<Engine::Layout>(path);
    if (!pageLayout) {
        Engine::Log::Error("cannot load the page layout " + path);
        co_return false;
    }
    Engine::Weak<Engine::SceneObject> page;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Looked up again for each row, because the pager may be destroyed during a wait.
        Engine::SceneObject* content = pager ? pager->Content() : nullptr;
        if (!content)
            co_return false;
        // With three rows to a page, seven rows start pages at indexes 0, 3 and 6, and the last
        // page holds one row.
        if (i % RowsPerPage == 0) {
            Engine::InstantiateOptions options;
            options.parent = content;
            page = &Engine::Container::App().Instantiate(*pageLayout, options);
        }
        auto make = RowCell::Create(page, i, rows[i].first, rows[i].second, event);
        if (!(co_await make))
            co_return false;
    }
    if (auto* scroll = pager.Get())
        scroll->Resize();
    co_return true;
}

}  // namespace UIExample

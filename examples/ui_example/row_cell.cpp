/*
 * Creates a row from its layout, gives it its index, texts and event, and forwards its taps and
 * held presses to that event with the row itself as the argument.
 */
#include "row_cell.h"

#include "engine/di/container.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace UIExample {

Engine::Task<Engine::Weak<RowCell>> RowCell::Create(Engine::Weak<Engine::SceneObject> parent,
                                                    size_t index, std::string title,
                                                    std::string detail, Event event) {
    const std::string path(PrefabPath);
    auto layout = co_await Engine::Resources::LoadAsync<Engine::Layout>(path);
    // The parent is tested after the wait because it may have been destroyed while the layout
    // loaded; either case logs the same message and gives no row.
    if (!layout || !parent) {
        Engine::Log::Error("cannot load the row layout " + path);
        co_return nullptr;
    }
    Engine::InstantiateOptions options;
    options.parent = parent.Get();
    auto* cell = Engine::Container::App().Instantiate(*layout, options).GetComponent<RowCell>();
    if (!cell)
        co_return nullptr;
    cell->_index = index;
    // A missing event is replaced by the shared null one, so the calls below and in the press
    // handlers need no check of their own.
    cell->_event = event ? std::move(event) : Kiln::Utility::UI::UIEvent<RowCell>::Null();
    if (auto* label = cell->_title.Get())
        label->text = std::move(title);
    if (auto* label = cell->_detail.Get())
        label->text = std::move(detail);
    // Called last, so that onCreate sees the row with its index, event and texts already set.
    Kiln::Utility::UI::Invoke(cell->_event, &Kiln::Utility::UI::UIEvent<RowCell>::onCreate, *cell);
    co_return cell;
}

void RowCell::OnPress() {
    Kiln::Utility::UI::Invoke(_event, &Kiln::Utility::UI::UIEvent<RowCell>::onPress, *this);
}

void RowCell::OnLongPress() {
    Kiln::Utility::UI::Invoke(_event, &Kiln::Utility::UI::UIEvent<RowCell>::onLongPress, *this);
}

}  // namespace UIExample

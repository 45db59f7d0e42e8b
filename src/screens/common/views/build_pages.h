#pragma once
// A list screen's load step: builds its pages under the pages root and reports success once
// every cell has its picture. A list reports nothing but success; an empty one shows its
// `emptyNotice` so that a blank page does not read as a broken one.

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "framework/callbacks.h"
#include "widgets/ui_event.h"

namespace Kiln::Controllers::Main {

template <class Page>
Engine::Task<> BuildPages(std::vector<std::shared_ptr<const typename Page::Record>> records,
                          typename Page::Event detailEvent, typename Page::Event clickEvent,
                          Engine::Weak<Engine::SceneObject> pagesRoot,
                          Engine::Weak<Engine::SceneObject> emptyNotice, Completion completion) {
    if (auto* notice = emptyNotice.Get())
        notice->SetActive(records.empty());
    // Made first and then awaited: no temporary of the call outlives it across the wait.
    auto build =
        Page::Create(std::move(records), std::move(detailEvent), std::move(clickEvent), pagesRoot);
    co_await build;
    completion(true);
}

// A bundle whose onPress calls `handler` on the screen while the screen lives.
template <class Cell, class Screen>
std::shared_ptr<const Kiln::Utility::UI::UIEvent<Cell>> PressEvent(Screen& screen,
                                                                   void (Screen::*handler)(Cell&)) {
    auto event = std::make_shared<Kiln::Utility::UI::UIEvent<Cell>>();
    event->onPress = [self = Engine::Weak<Screen>(&screen), handler](Cell& cell) {
        if (self)
            (self.Get()->*handler)(cell);
    };
    return event;
}

}  // namespace Kiln::Controllers::Main

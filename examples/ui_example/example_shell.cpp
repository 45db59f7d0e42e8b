/*
 * Runs the root screen: loading starts a simulated fetch, and its end opens the first tab's page,
 * while later tab clicks reach OpenTab through the handler set in OnLoad. Both paths need the
 * navigator that OnLoad makes first; without it OpenTab does nothing. SetFetching keeps the flag,
 * the loading hooks and the notice in step. The escape key is passed on to the current page.
 */
#include "example_shell.h"

#include "card_list.h"
#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "framework/hit_testing.h"
#include "framework/modal_view_controller.h"
#include "message_dialog.h"
#include "unit_list.h"

namespace UIExample {

void ExampleShell::OnLoad(Completion completion) {
    Engine::SceneObject* pages = _pages.Get();
    if (!pages) {
        completion(false);
        return;
    }
    _nav = std::make_unique<ReplacingNavigator>(*this, *pages);
    _nav->onFailure = [] { Engine::Log::Warning("UI example: a page failed to load"); };
    if (auto* tab = _tab.Get()) {
        // Holds the shell weakly, so a click that arrives after the shell is gone is ignored. The
        // position of the clicked tab in the pairs becomes the page index.
        tab->OnChanged = [self = Engine::Weak<ExampleShell>(this)](Engine::Button& clicked) {
            if (!self || !self->_tab)
                return;
            const auto& pairs = self->_tab->tabContentsPairs;
            for (size_t i = 0; i < pairs.size(); ++i) {
                if (pairs[i].tab.Get() == &clicked)
                    self->OpenTab(i);
            }
        };
    }
    StartRoutine(FetchAndOpen(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> ExampleShell::FetchAndOpen(Completion completion) {
    // Reports the load as done before the wait, so whoever loads the shell is not held up by the
    // fetch; the page follows 1.2 seconds later.
    completion(true);
    // What a real app would fetch from its server before its first page.
    SetFetching(true);
    co_await Engine::Delay(FetchSeconds);
    SetFetching(false);
    OpenTab(0);
}

void ExampleShell::SetFetching(bool fetching) {
    _fetching = fetching;
    if (fetching)
        OnWillLoadResources();
    else
        OnDidLoadResources();
    if (auto* notice = _fetchingNotice.Get())
        notice->SetActive(fetching);
}

void ExampleShell::OpenTab(size_t index) {
    if (!_nav)
        return;
    // Index 0 is the card list and any other index the unit list, so the order of the tab pairs
    // matters.
    const ControllerClass page =
        index == 0 ? ControllerClass::Of<CardList>() : ControllerClass::Of<UnitList>();
    _nav->PresentNewViewController(page, {.canEscape = false});
}

void ExampleShell::OnEscapeKey() {
    if (Controller* page = CurrentPage())
        page->OnEscapeKey();
}

void ExampleShell::Freeze() {
    SetPointerHitTesting(Owner(), false);
}

void ExampleShell::Unfreeze() {
    SetPointerHitTesting(Owner(), true);
}

void ExampleShell::ShowBlackCoverView() {
    // A cover already held is kept, so repeated calls don't stack covers.
    if (!_cover)
        _cover = BlackCoverView::ShowFullScreen(Owner(), BlackCoverDepth);
}

void ExampleShell::HideBlackCoverView() {
    if (auto* cover = _cover.Get())
        cover->Hide();
    // Dropped at once, so the next show makes a new cover instead of keeping the one just told to
    // hide.
    _cover.Reset();
}

void ExampleShell::OnClickAbout() {
    ModalViewController::ShowModal<MessageDialog>(
        {.parent = this,
         .parameters =
             MessageDialog::With("この見本について",
                                 "カードとユニットで画面の部品を見せる小さな見本です。\n"
                                 "タブ、ページ送り、長押し、ダイアログ、読み込み中の覆いを\n"
                                 "ひととおり触ってみてください。")});
}

}  // namespace UIExample

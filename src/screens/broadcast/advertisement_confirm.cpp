/*
 * Runs the rewarded video that ends a broadcast early. A tap on the watch button begins a sponsor
 * break on the page's session, waits for a video, shows it and feeds the outcome back into the
 * session. The session's sponsor break state is the single source for both the button and the
 * refusal to close, so the dialog keeps no flag of its own.
 */
#include "screens/broadcast/advertisement_confirm.h"

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "screens/broadcast/broadcast.h"
#include "screens/broadcast/broadcast_result.h"

namespace Kiln::Controllers::Main {

using Engine::Platform::ShowResult;

namespace {
constexpr double kReadyPollSeconds = 0.1;

bool IsVideoReady() {
    return Engine::Platform::Ads::Current().IsReady(std::string(Broadcast::AdPlacement));
}
}  // namespace

// The pointer leads into the page, which the dialog does not own. Fetch it anew after a wait or in
// a callback, as the page may have gone by then.
Game::BroadcastSession* AdvertisementConfirm::Session() const {
    auto* page = _page.Get();
    return page ? &page->Session() : nullptr;
}

// Without a page this is false, so a dialog whose page has gone can still be closed.
bool AdvertisementConfirm::LoadingAdvertisement() const {
    const auto* session = Session();
    return session && session->IsSponsorBreakRunning();
}

void AdvertisementConfirm::OnWillAppear() {
    ShowWatchInteractable();
}

void AdvertisementConfirm::OnClickWatch() {
    auto* session = Session();
    if (!session) {
        Engine::Log::Error("AdvertisementConfirm: there is no broadcast on air to end");
        return;
    }
    // When the session declines to begin a break, the tap ends here and no second Watch routine is
    // started.
    if (!session->BeginSponsorBreak())
        return;
    // This has to come after BeginSponsorBreak, because the button's state is read back from the
    // session.
    ShowWatchInteractable();
    StartRoutine(Watch());
}

Engine::Task<> AdvertisementConfirm::Watch() {
    co_await Engine::WaitUntil(IsVideoReady, kReadyPollSeconds);
    // The ad service calls back later, when the dialog may no longer exist. The lambda therefore
    // holds a weak reference and drops the result if the dialog is gone.
    Engine::Weak<AdvertisementConfirm> self = this;
    Engine::Platform::Ads::Current().Show(std::string(Broadcast::AdPlacement),
                                          [self](ShowResult result) {
                                              if (auto* dialog = self.Get())
                                                  dialog->HandleShowResult(result);
                                          });
}

void AdvertisementConfirm::HandleShowResult(ShowResult result) {
    const bool watched = result == ShowResult::Finished;
    // The session is told first, since ShowWatchInteractable below reads its state to decide
    // whether the button can be used again.
    if (auto* session = Session())
        session->EndSponsorBreak(watched);
    if (!watched) {
        Engine::Log::Info(result == ShowResult::Skipped
                              ? "AdvertisementConfirm: the video was skipped; nothing is granted"
                              : "AdvertisementConfirm: the video failed; nothing is granted");
        ShowWatchInteractable();
        return;
    }
    PresentViewController<BroadcastResult>(false);
    // The base closes the dialog past the loading guard.
    ModalViewController::Dismiss();
}

void AdvertisementConfirm::OnClickClose() {
    Dismiss();
}

// Overriding Dismiss puts the guard on closes that come through this virtual method, not just on
// the close button.
void AdvertisementConfirm::Dismiss() {
    if (LoadingAdvertisement())
        return;
    ModalViewController::Dismiss();
}

void AdvertisementConfirm::ShowWatchInteractable() {
    _watchAdvertisement->SetInteractable(!LoadingAdvertisement());
}

}  // namespace Kiln::Controllers::Main

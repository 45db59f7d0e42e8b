/*
 * Takes a rewarded video from the tap to its result. The watch button's interactable state doubles
 * as the busy flag: OnClickWatch turns it off, and both the close path and a second tap are
 * refused while it is off. HandleShowResult ends that state by enabling the button again, or,
 * after a finished video, by opening the result screen and closing the dialog.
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

bool AdvertisementConfirm::LoadingAdvertisement() const {
    const auto* watch = _watchAdvertisement.Get();
    // Without a button the dialog counts as idle, so it can still be closed.
    return watch && !watch->Interactable();
}

void AdvertisementConfirm::OnWillAppear() {
    SetWatchInteractable(true);
}

void AdvertisementConfirm::OnClickWatch() {
    if (LoadingAdvertisement())
        return;
    SetWatchInteractable(false);
    StartRoutine(Watch());
}

Engine::Task<> AdvertisementConfirm::Watch() {
    // Asks about every 0.1 seconds, some ten times a second, and goes on to Show only once a video
    // is ready.
    co_await Engine::WaitUntil(IsVideoReady, kReadyPollSeconds);
    // The ad service may call back after the dialog is gone; the weak handle then turns the
    // callback into a no-op.
    Engine::Weak<AdvertisementConfirm> self = this;
    Engine::Platform::Ads::Current().Show(std::string(Broadcast::AdPlacement),
                                          [self](ShowResult result) {
                                              if (auto* dialog = self.Get())
                                                  dialog->HandleShowResult(result);
                                          });
}

void AdvertisementConfirm::HandleShowResult(ShowResult result) {
    if (result != ShowResult::Finished) {
        Engine::Log::Info(result == ShowResult::Skipped
                              ? "AdvertisementConfirm: the video was skipped; nothing is granted"
                              : "AdvertisementConfirm: the video failed; nothing is granted");
        SetWatchInteractable(true);
        return;
    }
    // Set before the result screen is presented, so that a countdown ending now finds the flag and
    // FinishBroadcast does not open its dialog as well.
    if (auto* page = Broadcast::Live())
        page->IsFinishedAdvertisement(true);
    PresentViewController<BroadcastResult>(false);
    // The watch button stays off while the dialog closes, so that the reward cannot be asked
    // for a second time; the base closes it past the loading guard.
    ModalViewController::Dismiss();
}

void AdvertisementConfirm::OnClickClose() {
    Dismiss();
}

void AdvertisementConfirm::Dismiss() {
    if (LoadingAdvertisement())
        return;
    ModalViewController::Dismiss();
}

void AdvertisementConfirm::SetWatchInteractable(bool interactable) {
    if (auto* watch = _watchAdvertisement.Get())
        watch->SetInteractable(interactable);
}

}  // namespace Kiln::Controllers::Main

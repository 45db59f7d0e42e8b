#pragma once
// Offers to end the broadcast at once by watching a rewarded video. While the video loads and
// plays the dialog refuses to close; a video watched to the end opens the result screen, a
// skipped or failed one changes nothing and leaves the dialog usable.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/platform/ad_service.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "framework/modal_view_controller.h"
#include "game/broadcast_session.h"
#include "screens/broadcast/broadcast.h"

namespace Kiln::Controllers::Main {

class AdvertisementConfirm final : public ModalViewController {
public:
    static void Bind(Engine::ClassBuilder<AdvertisementConfirm>& c) {
        c.Base<ModalViewController>()
            .Field("_watchAdvertisement", &AdvertisementConfirm::_watchAdvertisement)
            .Handler("OnClickWatch", &AdvertisementConfirm::OnClickWatch)
            .Handler("OnClickClose", &AdvertisementConfirm::OnClickClose)
            .PrefabPath("Prefabs/Main/AdvertisementConfirmController");
    }

    // The page whose broadcast a watched video ends; set by the page as it opens the dialog.
    void Over(Engine::Weak<Broadcast> page) { _page = page; }
    // From the tap until the video's result, and for good once one was watched to the end.
    bool LoadingAdvertisement() const;

    void OnWillAppear() override;
    void OnClickWatch();
    void OnClickClose();
    void Dismiss() override;
    void HandleShowResult(Engine::Platform::ShowResult result);

private:
    Engine::Task<> Watch();
    // The session of the broadcast page below, while it lives.
    Game::BroadcastSession* Session() const;
    void ShowWatchInteractable();

    Engine::Weak<Engine::Button> _watchAdvertisement;
    Engine::Weak<Broadcast> _page;
};

}  // namespace Kiln::Controllers::Main

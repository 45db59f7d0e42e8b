/*
 * Drives the page shown while a broadcast is on air. Loading fetches the pictures of the saved
 * character and item one after the other, then lets the base class finish. The end of the time
 * travels in two steps: the RemainingTime view signals the session, and the session's own signal
 * opens the finish dialog. The advertisement button follows the ad service on each update, and the
 * other buttons open dialogs or move to another screen.
 */
#include "screens/broadcast/broadcast.h"

#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "framework/modal_view_controller.h"
#include "screens/broadcast/advertisement_confirm.h"
#include "screens/broadcast/cancel_broadcast_dialog.h"
#include "screens/broadcast/finish_broadcast_dialog.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/screen_list.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Utility::IconHelper;
using Kiln::Utility::ImageHelper;
using Kiln::Utility::PictureLoader;

void Broadcast::Bind(Engine::ClassBuilder<Broadcast>& c) {
    c.Base<Base>()
        .Field("_adsButton", &Broadcast::_adsButton)
        .Field("_character", &Broadcast::_character)
        .Field("_item", &Broadcast::_item)
        .Field("_remainingTime", &Broadcast::_remainingTime)
        .Inject("_pushManager", &Broadcast::_pushManager)
        .Inject("_resource", &Broadcast::_resource)
        .Handler("OnClickCancel", &Broadcast::OnClickCancel)
        .Handler("OnClickAdvertisement", &Broadcast::OnClickAdvertisement)
        .Handler("OnClickHome", &Broadcast::OnClickHome)
        .Handler("OnClickShop", &Broadcast::OnClickShop)
        .PrefabPath("Prefabs/Main/BroadcastController");
}

void Broadcast::OnCreated() {
    SetTicks(Engine::Ticks::Update);
    // The session's signal is connected before the clock's, so the finish dialog is already
    // listening when the clock can first report. Both connections are kept in members because they
    // have to last as long as the page.
    _timeUp =
        _session.timeUp.Connect([] { ModalViewController::ShowModal<FinishBroadcastDialog>(); });
    _clockRanOut = _remainingTime->timeUp.Connect([this] { _session.ReportTimeUp(); });
}

void Broadcast::OnLoad(Completion completion) {
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

// The base OnLoad receives the completion at the very end, so the page is not reported as loaded
// until both pictures have been tried. Item() is read after the character's picture has arrived,
// so the broadcast's saved data must still be there at that point.
Engine::Task<> Broadcast::Load(Completion completion) {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    // A picture that is missing leaves its image empty; the page opens all the same.
    auto character =
        co_await PictureLoader::LoadAsync(ImageHelper::CharacterDetailPath(broadcast.Character()));
    _character->sprite = std::move(character);
    auto item = co_await PictureLoader::LoadAsync(IconHelper::ItemPath(broadcast.Item()));
    _item->sprite = std::move(item);
    Base::OnLoad(std::move(completion));
}

// The button starts hidden so that it does not flash up before Update has asked whether a video is
// ready.
void Broadcast::OnWillAppear() {
    _adsButton->Owner().SetActive(false);
}

void Broadcast::Update() {
    // Readiness can change in both directions, so the button is hidden again when the video is no
    // longer available. The placement is the same constant that the dialog uses to show the video.
    _adsButton->Owner().SetActive(
        Engine::Platform::Ads::Current().IsReady(std::string(AdPlacement)));
}

// Nothing is cancelled here; the broadcast stays as it is until the dialog decides.
void Broadcast::OnClickCancel() {
    ModalViewController::ShowModal<CancelBroadcastDialog>();
}

void Broadcast::OnClickAdvertisement() {
    // The dialog needs the page to reach its session, and the last argument hands it over on the
    // new dialog. Without it AdvertisementConfirm has no session and a tap on watch just logs an
    // error. The reference is weak, so the dialog does not keep the page alive.
    Engine::Weak<Broadcast> page = this;
    ModalViewController::ShowModal<AdvertisementConfirm>(
        nullptr, nullptr, nullptr, [page](AdvertisementConfirm* dialog) { dialog->Over(page); });
}

// Leaving touches neither the session nor the saved broadcast. The same goes for the shop below.
void Broadcast::OnClickHome() {
    PresentViewController(Screens::ClassOf(Screens::Home), true, nullptr, nullptr);
}

void Broadcast::OnClickShop() {
    PresentViewController(Screens::ClassOf(Screens::Shop), true, nullptr, nullptr);
}

}  // namespace Kiln::Controllers::Main

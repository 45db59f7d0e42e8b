#include "screens/broadcast/broadcast.h"

#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "framework/modal_view_controller.h"
#include "screens/broadcast/advertisement_confirm.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/open_screen.h"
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
    _timeUp = _session.timeUp.Connect([] { Screens::Open(Screens::FinishBroadcastDialog); });
    _clockRanOut = _remainingTime->timeUp.Connect([this] { _session.ReportTimeUp(); });
}

Engine::Task<bool> Broadcast::Load() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    // A picture that is missing leaves its image empty; the page opens all the same.
    auto character =
        co_await PictureLoader::LoadAsync(ImageHelper::CharacterDetailPath(broadcast.Character()));
    _character->sprite = std::move(character);
    auto item = co_await PictureLoader::LoadAsync(IconHelper::ItemPath(broadcast.Item()));
    _item->sprite = std::move(item);
    co_return true;
}

void Broadcast::OnWillAppear() {
    _adsButton->Owner().SetActive(false);
}

void Broadcast::Update() {
    _adsButton->Owner().SetActive(
        Engine::Platform::Ads::Current().IsReady(std::string(AdPlacement)));
}

void Broadcast::OnClickCancel() {
    Screens::Open(Screens::CancelBroadcastDialog);
}

void Broadcast::OnClickAdvertisement() {
    Engine::Weak<Broadcast> page = this;
    Screens::Open(Screens::AdvertisementConfirm, {},
                  {.onLoad = [page](ModalViewController* dialog) {
                      if (auto* confirm = dynamic_cast<AdvertisementConfirm*>(dialog))
                          confirm->Over(page);
                  }});
}

void Broadcast::OnClickHome() {
    Screens::Open(Screens::Home);
}

void Broadcast::OnClickShop() {
    Screens::Open(Screens::Shop);
}

}  // namespace Kiln::Controllers::Main

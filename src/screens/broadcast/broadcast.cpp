#include "screens/broadcast/broadcast.h"

#include "engine/core/world.h"
#include "engine/platform/ad_service.h"
#include "framework/modal_view_controller.h"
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
        .Inject("_pushManager", &Broadcast::_pushManager)
        .Inject("_resource", &Broadcast::_resource)
        .Handler("OnClickCancel", &Broadcast::OnClickCancel)
        .Handler("OnClickAdvertisement", &Broadcast::OnClickAdvertisement)
        .Handler("OnClickHome", &Broadcast::OnClickHome)
        .Handler("OnClickShop", &Broadcast::OnClickShop)
        .PrefabPath("Prefabs/Main/BroadcastController");
}

Broadcast* Broadcast::Live() {
    for (Broadcast* page : Engine::World::Current().FindAll<Broadcast>()) {
        if (!page->IsDestroying())
            return page;
    }
    return nullptr;
}

void Broadcast::OnCreated() {
    SetTicks(Engine::Ticks::Update);
    _timeUp = _session.timeUp.Connect([] { Screens::Open(Screens::FinishBroadcastDialog); });
}

Engine::Task<bool> Broadcast::Load() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    // A picture that is missing leaves its image empty; the page opens all the same.
    auto character =
        co_await PictureLoader::LoadAsync(ImageHelper::CharacterDetailPath(broadcast.Character()));
    if (auto* image = _character.Get())
        image->sprite = std::move(character);
    auto item = co_await PictureLoader::LoadAsync(IconHelper::ItemPath(broadcast.Item()));
    if (auto* image = _item.Get())
        image->sprite = std::move(item);
    co_return true;
}

void Broadcast::OnWillAppear() {
    if (auto* button = _adsButton.Get())
        button->Owner().SetActive(false);
}

void Broadcast::Update() {
    if (auto* button = _adsButton.Get())
        button->Owner().SetActive(
            Engine::Platform::Ads::Current().IsReady(std::string(AdPlacement)));
}

void Broadcast::OnClickCancel() {
    Screens::Open(Screens::CancelBroadcastDialog);
}

void Broadcast::OnClickAdvertisement() {
    Screens::Open(Screens::AdvertisementConfirm);
}

void Broadcast::OnClickHome() {
    Screens::Open(Screens::Home);
}

void Broadcast::OnClickShop() {
    Screens::Open(Screens::Shop);
}

}  // namespace Kiln::Controllers::Main

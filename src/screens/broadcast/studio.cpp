#include "screens/broadcast/studio.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/open_screen.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::ItemForm;
using Kiln::Utility::IconHelper;
using Kiln::Utility::ImageHelper;
using Kiln::Utility::PictureLoader;

namespace {

void ShowChoice(Engine::Image* placeholder, Engine::Image* image, Engine::Text* label,
                std::shared_ptr<const Engine::Sprite> sprite,
                const std::optional<std::string>& name) {
    if (placeholder)
        placeholder->Owner().SetActive(false);
    if (image) {
        image->sprite = std::move(sprite);
        image->Owner().SetActive(true);
    }
    if (label)
        label->text = name.value_or("");
}
}  // namespace

void Studio::Bind(Engine::ClassBuilder<Studio>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Studio::_masterManager)
        .Inject("_resourceManager", &Studio::_resourceManager)
        .Inject("_pushManager", &Studio::_pushManager)
        .Field("_characterDefaultImage", &Studio::_characterDefaultImage)
        .Field("_characterImage", &Studio::_characterImage)
        .Field("_characterName", &Studio::_characterName)
        .Field("_itemDefaultImage", &Studio::_itemDefaultImage)
        .Field("_itemImage", &Studio::_itemImage)
        .Field("_itemName", &Studio::_itemName)
        .Field("_defaultButton", &Studio::_defaultButton)
        .Field("_startButton", &Studio::_startButton)
        .Field("_startBroadcastEffect", &Studio::_startBroadcastEffect)
        .Field("_defaultWaitTime", &Studio::_defaultWaitTime)
        .Handler("OnClickCharacter", &Studio::OnClickCharacter)
        .Handler("OnClickItem", &Studio::OnClickItem)
        .Handler("OnClickStart", &Studio::OnClickStart)
        .Handler("OnClickHome", &Studio::OnClickHome)
        .Handler("OnClickShop", &Studio::OnClickShop)
        .PrefabPath("Prefabs/Main/StudioController");
}

Engine::Task<bool> Studio::Load() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    auto* master = _masterManager.Get();
    bool characterDone = broadcast.Character() == 0;
    bool itemDone = broadcast.Item() == 0;
    if (!characterDone && master) {
        _characterForm = master->Get<int, CharacterForm>(broadcast.Character());
        if (_characterForm) {
            _characterSprite = co_await PictureLoader::LoadAsync(
                ImageHelper::CharacterDetailPath(broadcast.Character()));
            characterDone = _characterSprite != nullptr;
        }
    }
    if (!itemDone && master) {
        _itemForm = master->Get<int, ItemForm>(broadcast.Item());
        if (_itemForm) {
            _itemSprite = co_await PictureLoader::LoadAsync(IconHelper::ItemPath(broadcast.Item()));
            itemDone = _itemSprite != nullptr;
        }
    }
    if (!characterDone || !itemDone) {
        Engine::Log::Warning(
            fmt::format("Studio: the chosen character {} or item {} cannot be shown",
                        broadcast.Character(), broadcast.Item()));
    }
    co_return characterDone&& itemDone;
}

void Studio::OnWillAppear() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    const bool hasCharacter = broadcast.Character() != 0;
    if (hasCharacter && _characterForm) {
        ShowChoice(_characterDefaultImage.Get(), _characterImage.Get(), _characterName.Get(),
                   _characterSprite, _characterForm->Name);
    }
    if (broadcast.Item() == 0 || !_itemForm)
        return;
    ShowChoice(_itemDefaultImage.Get(), _itemImage.Get(), _itemName.Get(), _itemSprite,
               _itemForm->Name);
    if (!hasCharacter)
        return;
    _defaultButton->SetActive(false);
    _startButton->SetActive(true);
}

void Studio::Dismiss() {
    if (_starting)
        return;
    Base::Dismiss();
}

void Studio::OnClickCharacter() {
    Screens::Open(Screens::SelectCharacter);
}

void Studio::OnClickItem() {
    Screens::Open(Screens::SelectItem);
}

void Studio::OnClickHome() {
    Screens::Open(Screens::Home);
}

void Studio::OnClickShop() {
    Screens::Open(Screens::Shop);
}

void Studio::OnClickStart() {
    // A second tap while the animation plays would start the sequence twice.
    if (_starting)
        return;
    _starting = true;
    StartRoutine(Start());
}

Engine::Task<> Studio::Start() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    if (!database || !master || !_pushManager) {
        Engine::Log::Error(
            "Studio: the master data or the notifications are missing; the "
            "broadcast does not start");
        _starting = false;
        co_return;
    }
    const int waitTime =
        Game::BroadcastRules::WaitTime(Game::BroadcastCatalog::FromCache(*master, *database),
                                       broadcast.Character(), broadcast.Item(), _defaultWaitTime);
    auto& effect = *_startBroadcastEffect;
    effect.Owner().SetActive(true);
    co_await Engine::UntilPlayedThrough(_startBroadcastEffect, StartAnimationState);
    auto* push = _pushManager.Get();
    if (!push) {
        _starting = false;
        co_return;
    }
    Game::BroadcastRules::Start(Kiln::SaveData::GameData::Instance(), waitTime, *push);
    Screens::Open(Screens::Broadcast, {}, {.canEscape = false});
    _starting = false;
}

}  // namespace Kiln::Controllers::Main

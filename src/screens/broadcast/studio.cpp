/*
 * Shows the chosen character and item and starts a broadcast with them. Loading reads the stored
 * choice, looks up its forms and fetches the pictures; OnWillAppear then fills the screen from
 * what loading left in the fields. Start works out the waiting time, plays the start animation
 * through, begins the broadcast by the rules and opens its screen. The _starting flag spans that
 * whole sequence: it blocks a second start and keeps the screen from being dismissed.
 */
#include "screens/broadcast/studio.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "screens/broadcast/broadcast.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/screen_list.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::ItemForm;
using Kiln::Utility::IconHelper;
using Kiln::Utility::ImageHelper;
using Kiln::Utility::PictureLoader;

namespace {
// The animation is looked at once and then after each pause of this many seconds.
constexpr double kStartAnimationPollSeconds = 0.01;

// Swaps the placeholder for the chosen picture and writes the name. Parts that are null are
// skipped, and a missing name leaves the label empty.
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

void Studio::OnLoad(Completion completion) {
    StartRoutine(Load(std::move(completion)), Engine::WhileDisabled::Run);
}

Engine::Task<> Studio::Load(Completion completion) {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    auto* master = _masterManager.Get();
    // An id of 0 means nothing is chosen and counts as done, so a studio without a choice still
    // loads. A chosen id is done only when both its form and its picture were found.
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
    // If the character was found but the item's picture was not, this is true && false, so the
    // load reports false.
    completion(characterDone && itemDone);
}

void Studio::OnWillAppear() {
    const auto& broadcast = Kiln::SaveData::GameData::Instance().BroadcastParameter();
    const bool hasCharacter = broadcast.Character() != 0;
    if (hasCharacter && _characterForm) {
        ShowChoice(_characterDefaultImage.Get(), _characterImage.Get(), _characterName.Get(),
                   _characterSprite, _characterForm->Name);
    }
    // Without an item to show, the buttons stay as they are, even if a character was filled in
    // above.
    if (broadcast.Item() == 0 || !_itemForm)
        return;
    ShowChoice(_itemDefaultImage.Get(), _itemImage.Get(), _itemName.Get(), _itemSprite,
               _itemForm->Name);
    if (!hasCharacter)
        return;
    // Reached only with an item form loaded and a character stored, so half a pair never brings up
    // the start button.
    _defaultButton->SetActive(false);
    _startButton->SetActive(true);
}

void Studio::Dismiss() {
    // The start routine still needs this screen for its animation and for opening the next one, so
    // closing is ignored until it ends.
    if (_starting)
        return;
    Base::Dismiss();
}

void Studio::OnClickCharacter() {
    PresentViewController(Screens::ClassOf(Screens::SelectCharacter), true, nullptr, nullptr);
}

void Studio::OnClickItem() {
    PresentViewController(Screens::ClassOf(Screens::SelectItem), true, nullptr, nullptr);
}

void Studio::OnClickHome() {
    PresentViewController(Screens::ClassOf(Screens::Home), true, nullptr, nullptr);
}

void Studio::OnClickShop() {
    PresentViewController(Screens::ClassOf(Screens::Shop), true, nullptr, nullptr);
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
    // Tested before the animation, so a start that cannot succeed shows no effect; clearing the
    // flag lets the button be pressed again.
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
    // The effect's object is switched on first, and the wait below then watches its animation
    // state.
    effect.Owner().SetActive(true);
    auto played =
        Engine::WaitUntil([this] { return HasStartAnimationPlayed(); }, kStartAnimationPollSeconds);
    co_await played;
    // Fetched again because the manager is held weakly and may have gone while the animation
    // played. Without it no broadcast is started and the screen can be used again.
    auto* push = _pushManager.Get();
    if (!push) {
        _starting = false;
        co_return;
    }
    // Comes before the broadcast screen is opened, because the clock there reads its start and end
    // times from the saved data.
    Game::BroadcastRules::Start(Kiln::SaveData::GameData::Instance(), waitTime, *push);
    PresentViewController<Broadcast>(false);
    _starting = false;
}

bool Studio::HasStartAnimationPlayed() const {
    const auto* effect = _startBroadcastEffect.Get();
    // A missing effect counts as played, so the wait in Start ends instead of going on for ever.
    if (!effect)
        return true;
    return effect->GetCurrentAnimatorStateInfo(0).HasPlayedThrough(StartAnimationState);
}

}  // namespace Kiln::Controllers::Main

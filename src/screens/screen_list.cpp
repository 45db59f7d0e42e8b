#include "screens/screen_list.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "framework/controller.h"
#include "screens/archive/still.h"
#include "screens/details/character_detail.h"
#include "screens/details/item_detail.h"
#include "screens/home/home.h"
#include "screens/shop/shop_item_bought.h"
#include "screens/shop/shop_item_confirm.h"

namespace Kiln::Controllers::Main::Screens {

namespace {
constexpr std::string_view HomeKeys[] = {Main::Home::ParameterKey::MainForm};
constexpr std::string_view ItemDetailKeys[] = {Main::ItemDetail::ParameterKey::ItemForm};
constexpr std::string_view CharacterDetailKeys[] = {
    Main::CharacterDetail::ParameterKey::CharacterForm,
    Main::CharacterDetail::ParameterKey::IsHome};
constexpr std::string_view ArchiveKeys[] = {ArchiveKey::CharacterForm};
constexpr std::string_view AddCharacterEffectKeys[] = {AddCharacterEffectKey::MainForm};
constexpr std::string_view ShopItemConfirmKeys[] = {Main::ShopItemConfirm::ParameterKey::ItemForm};
constexpr std::string_view ShopItemBoughtKeys[] = {Main::ShopItemBought::ParameterKey::ItemForm};
constexpr std::string_view StillKeys[] = {Main::Still::ParameterKey::Form,
                                          Main::Still::ParameterKey::IsMain};
}  // namespace

const Entry Splash{"Splash", "Prefabs/Main/SplashController", true, {}};
const Entry Title{"Title", "Prefabs/Main/TitleController", true, {}};
const Entry Home{"Home", "Prefabs/Main/HomeController", true, HomeKeys};
const Entry Menu{"Menu", "Prefabs/Main/MenuController", true, {}};
const Entry GiftDialog{"GiftDialog", "Prefabs/Main/GiftDialogController", true, {}};
const Entry ItemDetail{"ItemDetail", "Prefabs/Main/ItemDetailController", true, ItemDetailKeys};
const Entry CharacterDetail{"CharacterDetail", "Prefabs/Main/CharacterDetailController", true,
                            CharacterDetailKeys};
const Entry MasterGeneratorTest{
    "MasterGeneratorTest", "Prefabs/Main/MasterGeneratorTestController", true, {}};
const Entry GameDataTest{"GameDataTest", "Prefabs/Main/GameDataTestController", true, {}};

const Entry Studio{"Studio", "Prefabs/Main/StudioController", false, {}};
const Entry Broadcast{"Broadcast", "Prefabs/Main/BroadcastController", false, {}};
const Entry Shop{"Shop", "Prefabs/Main/ShopController", false, {}};
const Entry ItemList{"ItemList", "Prefabs/Main/ItemListController", false, {}};
const Entry Archive{"Archive", "Prefabs/Main/ArchiveController", false, ArchiveKeys};
const Entry Diary{"Diary", "Prefabs/Main/DiaryController", false, {}};
const Entry Setting{"Setting", "Prefabs/Main/SettingController", false, {}};
const Entry HelpDialog{"HelpDialog", "Prefabs/Main/HelpDialogController", false, {}};
const Entry FAQ{"FAQ", "Prefabs/Main/FAQController", false, {}};
const Entry TutorialDialog{"TutorialDialog", "Prefabs/Main/TutorialDialogController", false, {}};
const Entry FinishBroadcastDialog{
    "FinishBroadcastDialog", "Prefabs/Main/FinishBroadcastDialogController", false, {}};
const Entry AddCharacterEffect{"AddCharacterEffect", "Prefabs/Main/AddCharacterEffectController",
                               false, AddCharacterEffectKeys};
const Entry OpenDiaryDialog{"OpenDiaryDialog", "Prefabs/Main/OpenDiaryDialogController", false, {}};
const Entry ShopItemConfirm{"ShopItemConfirm", "Prefabs/Main/ShopItemConfirmController", true,
                            ShopItemConfirmKeys};
const Entry ShopItemBought{"ShopItemBought", "Prefabs/Main/ShopItemBoughtController", true,
                           ShopItemBoughtKeys};
const Entry Still{"Still", "Prefabs/Main/StillController", true, StillKeys};

std::string Entry::QualifiedName() const {
    return "Kiln.Controllers.Main." + std::string(name);
}

std::span<const Entry* const> All() {
    static const std::array all = {
        &Splash,
        &Title,
        &Home,
        &Menu,
        &GiftDialog,
        &ItemDetail,
        &CharacterDetail,
        &MasterGeneratorTest,
        &GameDataTest,
        &Studio,
        &Broadcast,
        &Shop,
        &ItemList,
        &Archive,
        &Diary,
        &Setting,
        &HelpDialog,
        &FAQ,
        &TutorialDialog,
        &FinishBroadcastDialog,
        &AddCharacterEffect,
        &OpenDiaryDialog,
        &ShopItemConfirm,
        &ShopItemBought,
        &Still,
    };
    return all;
}

const Entry* Find(std::string_view name) {
    const auto all = All();
    const auto it =
        std::find_if(all.begin(), all.end(), [name](const Entry* e) { return e->name == name; });
    return it == all.end() ? nullptr : *it;
}

ControllerClass ClassOf(const Entry& screen) {
    return ControllerClass::Named(screen.QualifiedName());
}

bool IsActive(const Entry& screen) {
    const std::string name = screen.QualifiedName();
    for (Controller* controller : Engine::World::Current().FindAll<Controller>()) {
        if (!controller->IsDestroying() && controller->Class().FullName() == name)
            return true;
    }
    return false;
}

void ShowDialog(const Entry& dialog, Parameters parameters) {
    ModalViewController::Options options;
    options.parameters = std::move(parameters);
    ModalViewController::ShowModal(dialog.QualifiedName(), std::move(options));
}

}  // namespace Kiln::Controllers::Main::Screens

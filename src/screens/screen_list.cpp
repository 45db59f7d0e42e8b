/*
 * Defines the entries for the game's screens and dialogs and the calls that turn an entry into
 * something usable. The short name becomes a class name through QualifiedName, and ClassOf,
 * IsActive and ShowDialog work from that name. Each entry is a separate object that must also
 * stand in the list inside All, which is what Find searches. A new screen therefore needs an
 * extern declaration in the header, a definition here and a line in All.
 */
#include "screens/screen_list.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "framework/controller.h"
#include "screens/details/character_detail.h"
#include "screens/details/item_detail.h"
#include "screens/home/home.h"
#include "screens/readers/add_character_effect.h"
#include "screens/readers/main_story.h"
#include "screens/readers/main_story_start_animation.h"
#include "screens/shop/shop_item_bought.h"
#include "screens/shop/shop_item_confirm.h"

namespace Kiln::Controllers::Main::Screens {

namespace {
// An entry keeps only a span over its key array, so these arrays must live as long as the entries
// do; at namespace scope they last for the whole program. Main::Home is the controller class, not
// the entry of the same name below.
constexpr std::string_view HomeKeys[] = {Main::Home::ParameterKey::MainForm};
constexpr std::string_view ItemDetailKeys[] = {Main::ItemDetail::ParameterKey::ItemForm};
// Taking the constants from the screen's class keeps the two in step: a renamed key stops the
// build here.
constexpr std::string_view CharacterDetailKeys[] = {
    Main::CharacterDetail::ParameterKey::CharacterForm,
    Main::CharacterDetail::ParameterKey::IsHome};
// These two sets come from the key structs in the header, so the class headers of the archive and
// the still viewer are not included here.
constexpr std::string_view ArchiveKeys[] = {ArchiveKey::CharacterForm};
constexpr std::string_view StillKeys[] = {StillKey::Form, StillKey::IsMain};
constexpr std::string_view AddCharacterEffectKeys[] = {
    Main::AddCharacterEffect::ParameterKey::MainForm};
constexpr std::string_view MainStoryKeys[] = {Main::MainStory::ParameterKey::MainForm};
constexpr std::string_view MainStoryStartAnimationKeys[] = {
    Main::MainStoryStartAnimation::ParameterKey::MainForm};
constexpr std::string_view ShopItemConfirmKeys[] = {Main::ShopItemConfirm::ParameterKey::ItemForm};
constexpr std::string_view ShopItemBoughtKeys[] = {Main::ShopItemBought::ParameterKey::ItemForm};
}  // namespace

// The values follow the order of Entry's fields: name, layout, built, parameter keys. Name and
// layout are both string views, so swapping them would still compile. An empty last value gives an
// empty span of keys.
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
const Entry ItemList{"ItemList", "Prefabs/Main/ItemListController", true, {}};
const Entry SelectCharacter{"SelectCharacter", "Prefabs/Main/SelectCharacterController", true, {}};
const Entry SelectItem{"SelectItem", "Prefabs/Main/SelectItemController", true, {}};
const Entry Diary{"Diary", "Prefabs/Main/DiaryController", true, {}};
const Entry Setting{"Setting", "Prefabs/Main/SettingController", true, {}};
const Entry HelpDialog{"HelpDialog", "Prefabs/Main/HelpDialogController", true, {}};
const Entry FAQ{"FAQ", "Prefabs/Main/FAQController", true, {}};
// The layout has to equal the PrefabPath in the class's Bind, here the one in tutorial_dialog.h;
// both are typed by hand.
const Entry TutorialDialog{"TutorialDialog", "Prefabs/Main/TutorialDialogController", true, {}};
const Entry AddCharacterEffect{"AddCharacterEffect", "Prefabs/Main/AddCharacterEffectController",
                               true, AddCharacterEffectKeys};
const Entry OpenDiaryDialog{"OpenDiaryDialog", "Prefabs/Main/OpenDiaryDialogController", true, {}};
const Entry OpenDiaryEffect{"OpenDiaryEffect", "Prefabs/Main/OpenDiaryEffectController", true, {}};
const Entry MainStory{"MainStory", "Prefabs/Main/MainStoryController", true, MainStoryKeys};
const Entry MainStoryStartAnimation{"MainStoryStartAnimation",
                                    "Prefabs/Main/MainStoryStartAnimationController", true,
                                    MainStoryStartAnimationKeys};
const Entry ChannelNameConfirm{
    "ChannelNameConfirm", "Prefabs/Main/ChannelNameConfirmController", true, {}};

const Entry Studio{"Studio", "Prefabs/Main/StudioController", true, {}};
const Entry Broadcast{"Broadcast", "Prefabs/Main/BroadcastController", true, {}};
const Entry CancelBroadcastDialog{
    "CancelBroadcastDialog", "Prefabs/Main/CancelBroadcastDialogController", true, {}};
const Entry FinishBroadcastDialog{
    "FinishBroadcastDialog", "Prefabs/Main/FinishBroadcastDialogController", true, {}};
const Entry AdvertisementConfirm{
    "AdvertisementConfirm", "Prefabs/Main/AdvertisementConfirmController", true, {}};
const Entry SponsorBreak{"SponsorBreak", "Prefabs/Main/SponsorBreakController", true, {}};
const Entry BroadcastResult{"BroadcastResult", "Prefabs/Main/BroadcastResultController", true, {}};
const Entry RankupEffect{"RankupEffect", "Prefabs/Main/RankupEffectController", true, {}};

const Entry Shop{"Shop", "Prefabs/Main/ShopController", true, {}};
const Entry Archive{"Archive", "Prefabs/Main/ArchiveController", true, ArchiveKeys};
const Entry ShopItemConfirm{"ShopItemConfirm", "Prefabs/Main/ShopItemConfirmController", true,
                            ShopItemConfirmKeys};
const Entry ShopItemBought{"ShopItemBought", "Prefabs/Main/ShopItemBoughtController", true,
                           ShopItemBoughtKeys};
const Entry Still{"Still", "Prefabs/Main/StillController", true, StillKeys};

// The prefix has to match the names the classes are registered under: "FAQ" becomes
// "Kiln.Controllers.Main.FAQ", as in setting_classes.cpp.
std::string Entry::QualifiedName() const {
    return "Kiln.Controllers.Main." + std::string(name);
}

std::span<const Entry* const> All() {
    // Built on the first call and kept for the rest of the program, so the returned span and the
    // pointers in it stay valid. The array's size is deduced from the lines below, so adding an
    // entry needs no count.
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
        &ItemList,
        &SelectCharacter,
        &SelectItem,
        &Diary,
        &Setting,
        &HelpDialog,
        &FAQ,
        &TutorialDialog,
        &AddCharacterEffect,
        &OpenDiaryDialog,
        &OpenDiaryEffect,
        &MainStory,
        &MainStoryStartAnimation,
        &ChannelNameConfirm,
        &Studio,
        &Broadcast,
        &CancelBroadcastDialog,
        &FinishBroadcastDialog,
        &AdvertisementConfirm,
        &SponsorBreak,
        &BroadcastResult,
        &RankupEffect,
        &Shop,
        &ShopItemConfirm,
        &ShopItemBought,
        &Archive,
        &Still,
    };
    return all;
}

// Compares the whole short name, case included: "Home" gives the entry, while "home" or the
// qualified name gives null.
const Entry* Find(std::string_view name) {
    const auto all = All();
    const auto it =
        std::find_if(all.begin(), all.end(), [name](const Entry* e) { return e->name == name; });
    return it == all.end() ? nullptr : *it;
}

ControllerClass ClassOf(const Entry& screen) {
    return ControllerClass::Named(screen.QualifiedName());
}

// Matches on the full class name, so the screen's C++ type is not needed here.
bool IsActive(const Entry& screen) {
    const std::string name = screen.QualifiedName();
    for (Controller* controller : Engine::World::Current().FindAll<Controller>()) {
        // A controller already being destroyed does not count, so a screen on its way out reads as
        // inactive.
        if (!controller->IsDestroying() && controller->Class().FullName() == name)
            return true;
    }
    return false;
}

void ShowDialog(const Entry& dialog, Parameters parameters) {
    // Only the parameters are filled in; every other option keeps its default.
    ModalViewController::Options options;
    options.parameters = std::move(parameters);
    ModalViewController::ShowModal(dialog.QualifiedName(), std::move(options));
}

}  // namespace Kiln::Controllers::Main::Screens

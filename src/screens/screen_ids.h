#pragma once
// Every screen and dialog of the game by name, with what it is opened with: any screen opens
// any other through these (screens/open_screen.h) without including its class. A screen's
// arguments become its parameter dictionary in the screen's own source, next to the keys it
// reads; the class registers itself under its name in its group (screens/screen_registry.h).

#include <memory>
#include <string_view>
#include <vector>

#include "framework/parameter_dictionary.h"

namespace Engine {
struct Sprite;
}

namespace Kiln::Entities::Forms {
class CharacterForm;
class Form;
class ItemForm;
class MainForm;
}  // namespace Kiln::Entities::Forms

namespace Kiln::Controllers::Main::Screens {

struct Id {
    // The class is "Kiln.Controllers.Main.<name>".
    std::string_view name;
};

struct NoArguments {
    Parameters ToParameters() const { return nullptr; }
};
// A full page, opened through the shell's navigator.
template <class Arguments = NoArguments>
struct Page : Id {};
// A dialog, opened over the app's root controller unless told otherwise.
template <class Arguments = NoArguments>
struct Dialog : Id {};

// A dictionary with the record under the key; a record left empty leaves the key out, as for a
// screen opened without it.
template <class Record>
Parameters RecordParameters(std::string_view key, std::shared_ptr<const Record> record) {
    auto parameters = ParameterDictionary::New();
    if (record)
        parameters->Set(key, std::move(record));
    return parameters;
}

// Pictures decoded ahead of the screen that shows them, held while it lives.
using PictureSet = std::vector<std::shared_ptr<const Engine::Sprite>>;

struct HomeArguments {
    // The chapter just read, announced once.
    std::shared_ptr<const Entities::Forms::MainForm> chapter = nullptr;
    // Home's pictures decoded ahead (by the title), held while the page lives.
    std::shared_ptr<const PictureSet> pictures = nullptr;
    Parameters ToParameters() const;
};
struct ItemDetailArguments {
    std::shared_ptr<const Entities::Forms::ItemForm> form;
    Parameters ToParameters() const;
};
struct CharacterDetailArguments {
    std::shared_ptr<const Entities::Forms::CharacterForm> form;
    // Only from home the detail offers the character's story.
    bool isHome = false;
    Parameters ToParameters() const;
};
struct AddCharacterEffectArguments {
    std::shared_ptr<const Entities::Forms::MainForm> chapter;
    Parameters ToParameters() const;
};
struct MainStoryArguments {
    std::shared_ptr<const Entities::Forms::MainForm> chapter;
    Parameters ToParameters() const;
};
struct MainStoryStartAnimationArguments {
    std::shared_ptr<const Entities::Forms::MainForm> chapter;
    Parameters ToParameters() const;
};
struct ShopItemConfirmArguments {
    std::shared_ptr<const Entities::Forms::ItemForm> form;
    Parameters ToParameters() const;
};
struct ShopItemBoughtArguments {
    std::shared_ptr<const Entities::Forms::ItemForm> form;
    Parameters ToParameters() const;
};
struct ArchiveArguments {
    // The character the archive is filtered on.
    std::shared_ptr<const Entities::Forms::CharacterForm> character;
    Parameters ToParameters() const;
};
struct StillArguments {
    // A chapter (MainForm) or a digest (DigestForm).
    std::shared_ptr<const Entities::Forms::Form> form;
    bool isMain = false;
    Parameters ToParameters() const;
};

inline constexpr Page<> Splash{{"Splash"}};
inline constexpr Page<> Title{{"Title"}};
inline constexpr Page<HomeArguments> Home{{"Home"}};
inline constexpr Dialog<> Menu{{"Menu"}};
inline constexpr Dialog<> GiftDialog{{"GiftDialog"}};
inline constexpr Dialog<ItemDetailArguments> ItemDetail{{"ItemDetail"}};
inline constexpr Dialog<CharacterDetailArguments> CharacterDetail{{"CharacterDetail"}};
inline constexpr Page<> MasterGeneratorTest{{"MasterGeneratorTest"}};
inline constexpr Page<> GameDataTest{{"GameDataTest"}};
inline constexpr Page<> ItemList{{"ItemList"}};
inline constexpr Page<> SelectCharacter{{"SelectCharacter"}};
inline constexpr Page<> SelectItem{{"SelectItem"}};
inline constexpr Page<> Diary{{"Diary"}};
inline constexpr Page<> Setting{{"Setting"}};
inline constexpr Dialog<> HelpDialog{{"HelpDialog"}};
inline constexpr Dialog<> FAQ{{"FAQ"}};
inline constexpr Dialog<> TutorialDialog{{"TutorialDialog"}};
inline constexpr Dialog<AddCharacterEffectArguments> AddCharacterEffect{{"AddCharacterEffect"}};
inline constexpr Dialog<> OpenDiaryDialog{{"OpenDiaryDialog"}};
inline constexpr Dialog<> OpenDiaryEffect{{"OpenDiaryEffect"}};
inline constexpr Page<MainStoryArguments> MainStory{{"MainStory"}};
inline constexpr Dialog<MainStoryStartAnimationArguments> MainStoryStartAnimation{
    {"MainStoryStartAnimation"}};
inline constexpr Dialog<> ChannelNameConfirm{{"ChannelNameConfirm"}};

inline constexpr Page<> Studio{{"Studio"}};
inline constexpr Page<> Broadcast{{"Broadcast"}};
inline constexpr Dialog<> CancelBroadcastDialog{{"CancelBroadcastDialog"}};
inline constexpr Dialog<> FinishBroadcastDialog{{"FinishBroadcastDialog"}};
inline constexpr Dialog<> AdvertisementConfirm{{"AdvertisementConfirm"}};
inline constexpr Dialog<> SponsorBreak{{"SponsorBreak"}};
inline constexpr Page<> BroadcastResult{{"BroadcastResult"}};
inline constexpr Dialog<> RankupEffect{{"RankupEffect"}};

inline constexpr Page<> Shop{{"Shop"}};
inline constexpr Dialog<ShopItemConfirmArguments> ShopItemConfirm{{"ShopItemConfirm"}};
inline constexpr Dialog<ShopItemBoughtArguments> ShopItemBought{{"ShopItemBought"}};
inline constexpr Page<ArchiveArguments> Archive{{"Archive"}};
inline constexpr Dialog<StillArguments> Still{{"Still"}};

}  // namespace Kiln::Controllers::Main::Screens

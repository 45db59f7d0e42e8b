#pragma once
// Every screen and dialog of the game in one list: its short name (its class is
// "Kiln.Controllers.Main.<name>"), its layout, the parameter keys it reads and whether this build
// has it. Screens open each other through these entries, never by a typed name, and the screen
// list test proves that every built entry has a registered class and a layout in the assets,
// and that every name a layout or a scenario uses is an entry.

#include <span>
#include <string>
#include <string_view>

#include "framework/controller_class.h"
#include "framework/modal_view_controller.h"
#include "framework/parameter_dictionary.h"

namespace Kiln::Controllers::Main::Screens {

struct Entry {
    std::string_view name;
    // The class's PrefabPath, or "Scenes/<name>" for a root controller.
    std::string_view layout;
    // False for a screen another part of the game has not built yet: opening it logs a warning
    // and fails the usual way, and the screen that opened it stays usable.
    bool built = false;
    std::span<const std::string_view> parameterKeys;

    std::string QualifiedName() const;
};

// Parameter keys of the archive and the still viewer, which screens of other groups open by name;
// the two classes' ParameterKey are these. Any other screen's keys are its class's ParameterKey.
struct StillKey {
    // A Form record (a MainForm or a DigestForm, stored as the base): what the viewer shows.
    static constexpr std::string_view Form = "Form";
    // "true" for a chapter's still, "false" for a digest.
    static constexpr std::string_view IsMain = "IsMain";
};
struct ArchiveKey {
    // A CharacterForm record: the character the archive is filtered on.
    static constexpr std::string_view CharacterForm = "CharacterForm";
};

extern const Entry Splash;
extern const Entry Title;
extern const Entry Home;
extern const Entry Menu;
extern const Entry GiftDialog;
extern const Entry ItemDetail;
extern const Entry CharacterDetail;
extern const Entry MasterGeneratorTest;
extern const Entry GameDataTest;
extern const Entry ItemList;
extern const Entry SelectCharacter;
extern const Entry SelectItem;
extern const Entry Diary;
extern const Entry Setting;
extern const Entry HelpDialog;
extern const Entry FAQ;
extern const Entry TutorialDialog;
extern const Entry AddCharacterEffect;
extern const Entry OpenDiaryDialog;
extern const Entry OpenDiaryEffect;
extern const Entry MainStory;
extern const Entry MainStoryStartAnimation;
extern const Entry ChannelNameConfirm;

extern const Entry Studio;
extern const Entry Broadcast;
extern const Entry CancelBroadcastDialog;
extern const Entry FinishBroadcastDialog;
extern const Entry AdvertisementConfirm;
extern const Entry SponsorBreak;
extern const Entry BroadcastResult;
extern const Entry RankupEffect;

extern const Entry Shop;
extern const Entry ShopItemConfirm;
extern const Entry ShopItemBought;
extern const Entry Archive;
extern const Entry Still;

std::span<const Entry* const> All();
// The entry of that short name; none for a name that is not a screen of the game.
const Entry* Find(std::string_view name);

// The class registered for the entry, else a warning and a class every load refuses.
ControllerClass ClassOf(const Entry& screen);
// Whether a live controller of the screen is active anywhere in the app.
bool IsActive(const Entry& screen);
// Opens the dialog by its name over the app's root controller (see ModalViewController).
void ShowDialog(const Entry& dialog, Parameters parameters = nullptr);

}  // namespace Kiln::Controllers::Main::Screens

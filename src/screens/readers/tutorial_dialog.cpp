/*
 * Runs one step of the tutorial, chosen by the tutorial index in the player's save. OnLoad
 * collects the step's pages from the master database, OnWillAppear shows page 1, and Update turns
 * a page per press until none is left. Transition then opens what follows the step, counts the
 * index up, saves and dismisses. The steps are chained through that saved index, which each new
 * TutorialDialog reads when it loads.
 */
#include "screens/readers/tutorial_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "master/main_form.h"
#include "screens/common/master/database_records.h"
#include "screens/common/services/game_sound.h"
#include "screens/common/utility/rich_text_helper.h"
#include "screens/readers/help_dialog.h"
#include "screens/readers/main_story.h"
#include "screens/readers/reader_sounds.h"
#include "screens/settings/channel_name_confirm.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::MainForm;
using Kiln::Entities::Forms::TutorialForm;
using Kiln::Utility::RichTextHelper;

std::string TutorialDialog::DescriptionText(std::string_view description,
                                            std::string_view channel) {
    return RichTextHelper::ReplaceAll(std::string(description), ChannelPlaceholder,
                                      RichTextHelper::Literal(channel));
}

void TutorialDialog::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void TutorialDialog::OnLoad(Completion completion) {
    auto* resources = _resourceManager.Get();
    auto* master = _masterManager.Get();
    // Without a resource manager this is an empty optional, so it fails the load in the same way
    // as a database that could not be read.
    const auto database = resources ? resources->LoadDatabase() : std::nullopt;
    if (!database || !master) {
        Engine::Log::Error("TutorialDialog: the master database cannot be loaded");
        completion(false);
        return;
    }
    const int index = Kiln::SaveData::GameData::Instance().PlayerParameter().TutorialIndex();
    for (auto& form : Kiln::Master::RecordsInDatabaseOrder<TutorialForm>(*database, *master)) {
        if (form->Tutorial == index)
            _tutorialForms.push_back(std::move(form));
    }
    // A step without pages still completes its load, because Update can lead on from it.
    if (_tutorialForms.empty())
        Engine::Log::Warning(fmt::format("TutorialDialog: tutorial {} has no pages", index));
    completion(true);
}

void TutorialDialog::OnWillAppear() {
    ShowPage(_page);
}

void TutorialDialog::SetDescription(const TutorialForm& form) {
    auto& label = *_description;
    label.text = DescriptionText(form.Description.value_or(""),
                                 Kiln::SaveData::GameData::Instance().PlayerParameter().Name());
}

void TutorialDialog::ShowPage(int page) {
    // Pages are found by their Page number, not by their place in the vector, so the order of the
    // records does not matter. A number that no record has leaves the label as it was.
    const auto found = std::find_if(_tutorialForms.begin(), _tutorialForms.end(),
                                    [page](const auto& form) { return form->Page == page; });
    if (found != _tutorialForms.end())
        SetDescription(**found);
}

void TutorialDialog::OnDidAppear() {
    _shown = true;
}

void TutorialDialog::Update() {
    if (!_shown || _transitioned || !Engine::Input::Current().TapOrConfirmWentDown())
        return;
    Kiln::Services::GameSound::PlayEffectAlways(ReaderSounds::ChangePage);
    // _page counts from 1, so shown is the page just read. With three pages, the presses on 1 and
    // 2 show 2 and 3, and the press on 3 finds 3 >= 3 and transitions.
    const int shown = _page++;
    // A step without pages still leads on at the first press, so the player is never stuck.
    if (shown >= static_cast<int>(_tutorialForms.size())) {
        Transition();
        return;
    }
    ShowPage(_page);
}

void TutorialDialog::Transition() {
    // Set before anything else, so Update ignores further presses and the step is not counted
    // twice.
    _transitioned = true;
    auto& game = Kiln::SaveData::GameData::Instance();
    auto& player = game.PlayerParameter();
    bool restart = false;
    switch (player.TutorialIndex()) {
        case ChannelNameStep:
            // Once a name is stored, ChannelNameConfirm opens the next TutorialDialog itself, as
            // the tutorial is not done yet.
            ModalViewController::ShowModal<ChannelNameConfirm>();
            break;
        case FirstChapterStep:
            StartFirstChapter(player);
            break;
        case HelpStep:
            ModalViewController::ShowModal<HelpDialog>();
            break;
        case LastStep:
            FinishTutorial(player);
            break;
        default:
            Engine::Log::Warning(
                fmt::format("TutorialDialog: tutorial {} leads nowhere", player.TutorialIndex()));
            // A step outside the tutorial (a save edited by hand) would keep home masked for
            // good: past the last one the tutorial ends, before the first it starts over.
            if (player.TutorialIndex() > LastStep) {
                FinishTutorial(player);
            } else {
                // One below the first step, because the common increment after the switch adds
                // one: 0 becomes 1, which is ChannelNameStep.
                player.TutorialIndex(ChannelNameStep - 1);
                restart = true;
            }
            break;
    }
    player.TutorialIndex(player.TutorialIndex() + 1);
    // The step helpers change the player without saving, so this one Save covers the new index
    // together with the done flag or the added character.
    game.Save();
    // Opened after the increment, because the new dialog picks its pages by the index it finds in
    // OnLoad.
    if (restart)
        ModalViewController::ShowModal<TutorialDialog>();
    Dismiss();
}

void TutorialDialog::FinishTutorial(Kiln::SaveData::PlayerParameter& player) {
    // Home, below, takes its mask away in this frame.
    player.IsTutorialDone(true);
}

void TutorialDialog::StartFirstChapter(Kiln::SaveData::PlayerParameter& player) {
    auto& characters = player.Characters();
    // The character is added when the player does not have it yet, so going through this step
    // again makes no duplicate.
    if (std::find(characters.begin(), characters.end(), FirstCharacter) == characters.end())
        characters.push_back(FirstCharacter);
    auto* master = _masterManager.Get();
    const auto chapter = master ? master->Get<int, MainForm>(FirstChapter) : nullptr;
    if (!chapter) {
        Engine::Log::Error("TutorialDialog: the first chapter is missing");
        return;
    }
    auto parameters = ParameterDictionary::New();
    parameters->Set(MainStory::ParameterKey::MainForm, chapter);
    PresentViewController<MainStory>(false, parameters);
}

}  // namespace Kiln::Controllers::Main

#include "screens/home/home.h"

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "framework/modal_view_controller.h"
#include "master/character_form.h"
#include "master/main_form.h"
#include "screens/details/character_detail.h"
#include "screens/home/gift_dialog.h"
#include "screens/shell/main_controller_class.h"
#include "state/game_data.h"
#include "widgets/tap_effect.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::MainForm;

namespace {

void ShowDialog(Controller* parent, std::string_view shortName, Parameters parameters = nullptr) {
    ModalViewController::ShowModal(MainControllerClass(shortName), parent, nullptr,
                                   std::move(parameters), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

void Home::Bind(Engine::ClassBuilder<Home>& c) {
    c.Base<Base>()
        .Inject("_masterManager", &Home::_masterManager)
        .Field("_tutorialMask", &Home::_tutorialMask)
        .Field("_diary", &Home::_diary)
        .Handler("OnClickItemList", &Home::OnClickItemList)
        .Handler("OnClickArchive", &Home::OnClickArchive)
        .Handler("OnClickBonus", &Home::OnClickBonus)
        .Handler("OnClickShare", &Home::OnClickShare)
        .Handler("OnClickDiary", &Home::OnClickDiary)
        .Handler("OnClickStudio", &Home::OnClickStudio)
        .Handler("OnClickShop", &Home::OnClickShop)
        .Handler("OnClickCharacter", &Home::OnClickCharacter)
        .PrefabPath("Prefabs/Main/HomeController");
}

void Home::OnWillAppear() {
    if (auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance())
        tapEffect->SetEnabled(true);
    if (auto* diary = _diary.Get())
        diary->SetActive(Kiln::SaveData::GameData::Instance().PlayerParameter().IsCleared());
}

void Home::OnDidAppear() {
    auto& game = Kiln::SaveData::GameData::Instance();
    auto& player = game.PlayerParameter();
    // Not exclusive of the others: this dialog and another may open one over the other.
    if (player.IsOpenedDiary()) {
        ShowDialog(nullptr, "OpenDiaryDialog");
        player.IsOpenedDiary(false);
        game.Save();
    }
    if (AnnounceChapter())
        return;
    if (!player.IsTutorialDone()) {
        if (auto* mask = _tutorialMask.Get())
            mask->SetActive(true);
        ShowDialog(nullptr, "TutorialDialog");
        return;
    }
    const auto& broadcast = game.BroadcastParameter();
    if (broadcast.IsWaiting() && broadcast.EndTime() < Engine::Time::Now()) {
        ShowDialog(nullptr, "FinishBroadcastDialog");
    }
}

bool Home::AnnounceChapter() {
    const auto& parameters = ControllerParameter();
    if (!parameters || !parameters->Contains(ParameterKey::MainForm))
        return false;
    const auto chapter = parameters->GetShared<MainForm>(ParameterKey::MainForm);
    // Consumed on the first showing, also when the chapter brings nobody, so that coming back
    // to this page later runs the tutorial and broadcast checks again.
    parameters->Remove(ParameterKey::MainForm);
    if (chapter && chapter->Character != 0) {
        auto effect = ParameterDictionary::New();
        effect->Set(ParameterKey::MainForm, chapter);
        ShowDialog(nullptr, "AddCharacterEffect", effect);
    }
    return true;
}

void Home::RemoveMask() {
    if (!Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone())
        return;
    if (auto* mask = _tutorialMask.Get())
        mask->SetActive(false);
}

void Home::OnClickItemList() {
    PresentViewController(MainControllerClass("ItemList"), true, nullptr, nullptr);
}

void Home::OnClickArchive() {
    PresentViewController(MainControllerClass("Archive"), true, nullptr, nullptr);
}

void Home::OnClickBonus() {
    ModalViewController::ShowModal<GiftDialog>();
}

void Home::OnClickShare() {
    Engine::Log::Warning("Home: sharing is not available in this build");
}

void Home::OnClickDiary() {
    PresentViewController(MainControllerClass("Diary"), true, nullptr, nullptr);
}

void Home::OnClickStudio() {
    const bool onAir = Kiln::SaveData::GameData::Instance().BroadcastParameter().IsWaiting();
    PresentViewController(MainControllerClass(onAir ? "Broadcast" : "Studio"), true, nullptr,
                          nullptr);
}

void Home::OnClickShop() {
    PresentViewController(MainControllerClass("Shop"), true, nullptr, nullptr);
}

void Home::OnClickCharacter(int character) {
    auto* masterManager = _masterManager.Get();
    const auto form = masterManager ? masterManager->Get<int, CharacterForm>(character) : nullptr;
    if (!form)
        return;
    auto parameters = ParameterDictionary::New();
    parameters->Set(CharacterDetail::ParameterKey::CharacterForm, form);
    parameters->Set(CharacterDetail::ParameterKey::IsHome, "true");
    ModalViewController::ShowModal<CharacterDetail>(nullptr, nullptr, parameters);
}

}  // namespace Kiln::Controllers::Main

#include "screens/shell/menu.h"

#include <string>

#include "screens/shell/main_controller_class.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void Menu::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void Menu::Update() {
    auto* diary = _diary.Get();
    if (diary && !diary->ActiveSelf() &&
        Kiln::SaveData::GameData::Instance().PlayerParameter().IsCleared()) {
        diary->SetActive(true);
    }
}

void Menu::OnClickClose() {
    Dismiss();
}

void Menu::OnClickSetting() {
    PresentPageOnce("Setting");
    Dismiss();
}

void Menu::OnClickHelp() {
    ShowDialog("HelpDialog");
    Dismiss();
}

void Menu::OnClickFAQ() {
    ShowDialog("FAQ");
    Dismiss();
}

void Menu::OnClickDiary() {
    PresentPageOnce("Diary");
    Dismiss();
}

void Menu::PresentPageOnce(std::string_view shortName) {
    if (IsControllerActive(shortName))
        return;
    PresentViewController(MainControllerClass(shortName), true, nullptr, nullptr);
}

void Menu::ShowDialog(std::string_view shortName) {
    const ControllerClass type = MainControllerClass(shortName);
    ModalViewController::ShowModal(
        type, nullptr, nullptr, nullptr,
        [name = QualifiedControllerName(shortName)](Controller& loaded) {
            return loaded.Class().FullName() == name;
        },
        nullptr, nullptr, nullptr);
}

}  // namespace Kiln::Controllers::Main

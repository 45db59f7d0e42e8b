/*
 * Runs the menu's buttons and reveals the diary row once the player's save counts as cleared. Each
 * button opens its screen and then dismisses the menu.
 */
#include "screens/shell/menu.h"

#include "screens/screen_list.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void Menu::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

// Checked on each tick, but the row's own active flag lets the body run once, so the window grows
// by a single row: a height of 700 becomes 840 and stays there.
void Menu::Update() {
    auto* diary = _diary.Get();
    if (diary && !diary->ActiveSelf() &&
        Kiln::SaveData::GameData::Instance().PlayerParameter().IsCleared()) {
        diary->SetActive(true);
        // The window is sized for the rows a new game has; the diary's row is one more.
        if (auto* window = _dialogWindow.Get()) {
            const Engine::Vector2 size = window->Rect().sizeDelta.Get();
            window->Rect().sizeDelta = Engine::Vector2{size.x, size.y + DiaryRowHeight};
        }
    }
}

void Menu::OnClickSetting() {
    PresentPageOnce(Screens::Setting);
    Dismiss();
}

void Menu::OnClickHelp() {
    Screens::ShowDialog(Screens::HelpDialog);
    Dismiss();
}

void Menu::OnClickFAQ() {
    Screens::ShowDialog(Screens::FAQ);
    Dismiss();
}

void Menu::OnClickDiary() {
    PresentPageOnce(Screens::Diary);
    Dismiss();
}

void Menu::PresentPageOnce(const Screens::Entry& page) {
    // The caller still dismisses the menu, which uncovers the page already open.
    if (Screens::IsActive(page))
        return;
    PresentViewController(Screens::ClassOf(page), true, nullptr, nullptr);
}

}  // namespace Kiln::Controllers::Main

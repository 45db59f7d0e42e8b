/*
 * Turns the help pages on a tap and closes on OK, first opening the tutorial dialog while the
 * tutorial is not done. Once OK is pressed, _leaving makes further taps and presses do nothing.
 */
#include "screens/readers/help_dialog.h"

#include "screens/common/services/game_sound.h"
#include "screens/open_screen.h"
#include "screens/readers/reader_sounds.h"
#include "state/game_data.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

void HelpDialog::Bind(Engine::ClassBuilder<HelpDialog>& c) {
    c.Base<ModalViewController>()
        .Field("_page", &HelpDialog::_page)
        .Handler("OnClickOK", &HelpDialog::OnClickOK)
        .PrefabPath("Prefabs/Main/HelpDialogController");
}

void HelpDialog::OnPointerClick(Engine::PointerEventData&) {
    auto* pages = _page.Get();
    if (!pages || _leaving)
        return;
    if (pages->TurnForward())
        Kiln::Services::GameSound::PlayEffectAlways(ReaderSounds::ChangePage);
}

void HelpDialog::OnClickOK() {
    if (_leaving)
        return;
    // Set before anything opens, so that a second press cannot open the tutorial dialog again.
    _leaving = true;
    if (!Kiln::SaveData::GameData::Instance().PlayerParameter().IsTutorialDone())
        Screens::Open(Screens::TutorialDialog);
    Dismiss();
}

}  // namespace Kiln::Controllers::Main

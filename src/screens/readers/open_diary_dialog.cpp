/*
 * Steps through a fixed set of texts. The first is set before the dialog appears, Update then
 * turns one page per press, and the press after the last text opens OpenDiaryEffect and dismisses
 * this dialog.
 */
#include "screens/readers/open_diary_dialog.h"

#include "engine/input/input_state.h"
#include "screens/common/services/game_sound.h"
#include "screens/readers/open_diary_effect.h"
#include "screens/readers/reader_sounds.h"

namespace Kiln::Controllers::Main {

void OpenDiaryDialog::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void OpenDiaryDialog::OnWillAppear() {
    Show(0);
}

void OpenDiaryDialog::Show(int text) {
    _description->text = std::string(Descriptions[static_cast<size_t>(text)]);
}

void OpenDiaryDialog::OnDidAppear() {
    _shown = true;
}

void OpenDiaryDialog::Update() {
    const int last = static_cast<int>(Descriptions.size());
    // With three texts _page runs 0, 1, 2, 3. Once it is 3 a further press stops here, so
    // Transition cannot run twice.
    if (!_shown || _page >= last || !Engine::Input::Current().TapOrConfirmWentDown())
        return;
    Kiln::Services::GameSound::PlayEffectAlways(ReaderSounds::ChangePage);
    ++_page;
    if (_page == last)
        Transition();
    else
        Show(_page);
}

void OpenDiaryDialog::Transition() {
    ModalViewController::ShowModal<OpenDiaryEffect>();
    Dismiss();
}

}  // namespace Kiln::Controllers::Main

/*
 * Holds the title dialog open until its animation has played through, then closes it. OnWillAppear
 * sets _starting and pauses the music, and OnDidAppear starts the wait. While _starting is set
 * Dismiss does nothing, so the wait has to clear it before closing.
 */
#include "screens/readers/main_story_start_animation.h"

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "screens/common/services/game_sound.h"

namespace Kiln::Controllers::Main {

using Kiln::Entities::Forms::MainForm;

void MainStoryStartAnimation::OnLoad(Completion completion) {
    _mainForm = ControllerParameter()->GetShared<MainForm>(ParameterKey::MainForm);
    if (!_mainForm)
        Engine::Log::Error("MainStoryStartAnimation: opened without a chapter");
    completion(_mainForm != nullptr);
}

void MainStoryStartAnimation::OnWillAppear() {
    _starting = true;
    _animationTitle->text = _mainForm->Title.value_or("");
    Kiln::Services::GameSound::PauseMusic();
}

void MainStoryStartAnimation::OnDidAppear() {
    StartRoutine(WaitForTheEnd());
}

bool MainStoryStartAnimation::HasPlayedOnce() const {
    const auto* animator = _mainStoryStartAnimation.Get();
    // With no animator there is nothing to wait for. Answering true ends the wait at once instead
    // of leaving a dialog that cannot be closed.
    if (!animator)
        return true;
    return animator->GetCurrentAnimatorStateInfo(0).HasPlayedThrough(AnimationState);
}

Engine::Task<> MainStoryStartAnimation::WaitForTheEnd() {
    if (!_mainStoryStartAnimation)
        Engine::Log::Error("MainStoryStartAnimation: the layout has no animation");
    auto played = Engine::WaitUntil([this] { return HasPlayedOnce(); }, CheckPeriodSeconds);
    co_await played;
    Kiln::Services::GameSound::ResumeMusic();
    // Must come before Dismiss, which would otherwise return early and leave the dialog open.
    _starting = false;
    Dismiss();
}

void MainStoryStartAnimation::Dismiss() {
    if (_starting)
        return;
    ModalViewController::Dismiss();
}

}  // namespace Kiln::Controllers::Main

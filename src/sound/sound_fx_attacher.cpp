/*
 * Brings clicks, toggle changes, activation and direct calls together in Play, which asks the
 * shared player for the effect and keeps its source weakly. When OnFinished has listeners, a
 * coroutine polls that source each frame.
 */
#include "sound/sound_fx_attacher.h"

#include "engine/async/awaitables.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "sound/manager_lookup.h"
#include "state/game_data.h"

namespace Kiln::Sound {

void SoundFxAttacher::OnCreated() {
    // The listeners outlive this component when it is removed alone, so they hold it weakly.
    const Engine::Weak<SoundFxAttacher> self = this;
    if (auto* button = Owner().GetComponent<Engine::Button>(); _isButton && button) {
        button->onClick.AddListener([self] {
            if (self)
                self->Play();
        });
    }
    if (auto* toggle = Owner().GetComponent<Engine::Toggle>(); _isToggle && toggle) {
        const Engine::Weak<Engine::Toggle> weakToggle = toggle;
        toggle->onValueChanged.AddListener([self, weakToggle] {
            if (self && weakToggle)
                self->OnValueChangedToggle(weakToggle->IsOn());
        });
    }
}

void SoundFxAttacher::OnEnabled() {
    if (_isPlayEnable)
        Play();
}

void SoundFxAttacher::OnValueChangedToggle(bool isActive) {
    // In a toggle group, choosing one toggle switches another off, so by default only the change
    // to on sounds; _isNotToggleGroup lets both directions sound.
    if (!_initializeToggleSilently && (isActive || _isNotToggleGroup))
        Play();
}

void SoundFxAttacher::Play() {
    if (!Kiln::SaveData::GameData::Instance().Setting().CanSoundFX())
        return;
    auto* manager = InjectedOrShared(_manager, "SoundFxAttacher");
    if (!manager)
        return;
    _audio = manager->Play(_fxName, true, false, _interval);
    if (OnFinished.CallCount() == 0)
        return;
    // A new play replaces the running watcher, so two quick clicks do not leave two of them to
    // report.
    if (_finishedCheck)
        StopRoutine(*_finishedCheck);
    _finishedCheck = StartRoutine(WatchFinished());
}

Engine::Task<> SoundFxAttacher::WatchFinished() {
    while (IsPlaying())
        co_await Engine::NextFrame();
    // Cleared before the listeners run: one that calls Play again must not find, and stop, the
    // routine it is running in.
    _finishedCheck.reset();
    OnFinished.Invoke();
}

}  // namespace Kiln::Sound

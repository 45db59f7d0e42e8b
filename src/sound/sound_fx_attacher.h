#pragma once
// Gives a layout object its sound effect: on a click of its button, on a change of its toggle,
// whenever the object becomes active, or when code calls Play. It plays only while the player's
// sound switch is on. Listeners of OnFinished hear when the effect has finished.

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/reflect/event.h"
#include "sound/sound_fx_manager.h"

namespace Kiln::Sound {

class SoundFxAttacher final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<SoundFxAttacher>& c) {
        c.Inject("_manager", &SoundFxAttacher::_manager)
            .Field("_fxName", &SoundFxAttacher::_fxName)
            .Field("_interval", &SoundFxAttacher::_interval)
            .Field("_isButton", &SoundFxAttacher::_isButton)
            .Field("_isToggle", &SoundFxAttacher::_isToggle)
            .Field("_isNotToggleGroup", &SoundFxAttacher::_isNotToggleGroup)
            .Field("_isPlayEnable", &SoundFxAttacher::_isPlayEnable)
            .Field("_initializeToggleSilently", &SoundFxAttacher::_initializeToggleSilently)
            .Field("OnFinished", &SoundFxAttacher::OnFinished)
            .Handler("Play", &SoundFxAttacher::Play);
    }

    const std::string& FxName() const { return _fxName; }
    void FxName(std::string name) { _fxName = std::move(name); }
    float Interval() const { return _interval; }
    void Interval(float seconds) { _interval = seconds; }

    void Play();
    void OnValueChangedToggle(bool isActive);
    // While not initialised, toggle changes are silent (a screen setting its toggles up).
    void IsToggleInitialized(bool isInitialized) { _initializeToggleSilently = !isInitialized; }
    bool IsPlaying() const { return _audio && _audio->IsPlaying(); }

    Engine::Event OnFinished;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Task<> WatchFinished();

    Engine::Weak<SoundFxManager> _manager;
    std::string _fxName;
    float _interval = 0;
    bool _isButton = false;
    bool _isToggle = false;
    bool _isNotToggleGroup = false;
    bool _isPlayEnable = false;
    bool _initializeToggleSilently = false;
    Engine::Weak<Engine::AudioSource> _audio;
    std::optional<Engine::RoutineId> _finishedCheck;
};

}  // namespace Kiln::Sound

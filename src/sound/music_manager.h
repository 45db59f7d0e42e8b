#pragma once
// The one background-music player of the run, on its own surviving object: one looping track at
// a time from "BGM", kept playing across screens. Asking for the track that plays does not
// restart it; nothing starts while the player's music switch is off. It can pause, restart,
// fade out, or play an intro before a loop. While the app is in the background it is paused.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/weak.h"

namespace Kiln::Sound {

class MusicManager final : public Engine::Component {
public:
    static constexpr std::string_view VolumeKey = "Audio.Volume";
    static constexpr std::string_view Path = "BGM";
    static constexpr float EPSILON = 0.01f;

    void Play(const std::string& name, bool loop);
    void PlayWithExp(const std::string& name, bool loop);
    void Play(std::optional<Engine::AudioClip> clip, bool loop);
    void Play(const std::string& intro, float introFrame, const std::string& name, bool loop);
    // The intro once, then after more than `introFrame` seconds the loop.
    void PlayWithIntro(const std::string& intro, float introFrame, const std::string& name,
                       bool loop);
    void Stop();
    bool IsPlaying();
    // The name of the track that sounds now; empty when none does.
    std::string PlayingTrack();
    void Pause();
    // From the beginning of the track, also with the music switch off.
    void Resume();
    // Lowers the global volume by `fadeSpeed` a second; below 0 the music stops, the volume
    // comes back and the callback is called once.
    void FadeOut(float fadeSpeed, std::function<void()> onFadeOutFinished);
    bool IsFadingOut() const { return _isFadeOut; }

    static std::optional<Engine::AudioClip> FindClip(const std::string& name);
    static std::optional<Engine::AudioClip> FindClipWithExp(const std::string& name);

protected:
    void OnCreated() override;
    void Update() override;
    void OnDisabled() override { StopIntro(); }
    void OnDestroyed() override { StopIntro(); }

private:
    Engine::AudioSource* Source();
    void ResetFadeOut();
    void StopIntro();
    void FollowAppPause(bool paused);
    Engine::Task<> IntroThenLoop(std::optional<Engine::AudioClip> intro, float introFrame,
                                 std::optional<Engine::AudioClip> clip, bool loop);

    float _originalVolume = 0;
    bool _isFadeOut = false;
    float _timeRate = 0.6f;
    std::optional<Engine::RoutineId> _intro;
    std::function<void()> _onFadeOutFinished;
    Engine::Weak<Engine::AudioSource> _audioSource;
    Engine::Connection _appPause;
    bool _pausedByApp = false;
};

}  // namespace Kiln::Sound

#pragma once
// Plays one clip at a time, once or looping, and knows at every moment whether it plays and
// where: the position follows the app clock (the virtual clock in headless runs), so play state
// is the same with or without an audio device. Several sources play at once. Disabling the
// source (or deactivating its object) stops it.

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::optional<AudioClip>& Clip() const { return _clip; }
    // Stops what plays.
    void SetClip(std::optional<AudioClip> clip);
    // The clip's name, empty without a clip.
    std::string ClipName() const;

    bool Loop() const { return _loop; }
    // Takes effect at once, also while playing.
    void SetLoop(bool loop);

    // From the position set while stopped (0 unless set), from the pause position when paused,
    // from the start again when already playing. Without a clip: a warning and nothing else.
    void Play();
    // Back to the start.
    void Stop();
    void Pause();
    void UnPause();
    // False once a clip that does not loop has played to its end.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

    // Seconds into the clip.
    double Time() const;
    // Kept within the clip; a playing source goes on from there.
    void SetTime(double seconds);

protected:
    void OnDisabled() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };
    double Unwrapped() const;
    bool Ended() const;
    // A play that ran to its end counts as stopped from then on.
    void Settle();
    void StartVoice();

    VoiceId _voice;
    std::optional<AudioClip> _clip;
    State _state = State::Stopped;
    bool _loop = false;
    // Stopped or paused: the position; playing: the position at app time `_since`.
    double _position = 0;
    double _since = 0;
    // Paused, then moved: the voice must start again at the new place, not resume.
    bool _restartOnUnPause = false;
};

}  // namespace Engine

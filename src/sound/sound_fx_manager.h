#pragma once
// The one sound-effect player of the run: effects by name from "SoundFx", each on an audio
// source of its own on this object, so effects of different names overlap while one effect
// played again restarts. Above twenty sources the silent ones are removed. It does not look at
// the player's sound switch; the attachers do. While the app is in the background it is paused.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/weak.h"

namespace Kiln::Sound {

class SoundFxManager final : public Engine::Component {
public:
    static constexpr std::string_view Path = "SoundFx";
    static constexpr size_t MaxAudioCount = 20;

    // The effect's source, which starts after `inverval` seconds; none when the effect is not
    // found. One that still sounds restarts only when `isNeccessarily`.
    Engine::Weak<Engine::AudioSource> Play(const std::string& fxName, bool isNeccessarily = true,
                                           bool isLoop = false, float inverval = 0);
    Engine::Weak<Engine::AudioSource> Attach(const Engine::AudioClip& clip);
    void Stop(const Engine::AudioClip& clip);
    // Lets what sounds finish and removes the rest.
    void Stop() { Clear(); }
    void Pause();
    void Resume();
    // Removes every source that is not playing.
    void Clear();

    // By the effect's name.
    const std::map<std::string, Engine::Weak<Engine::AudioSource>>& Audios() const {
        return _audios;
    }

protected:
    void OnCreated() override;

private:
    Engine::Task<> Start(Engine::Weak<Engine::AudioSource> source, bool isNeccessarily, bool isLoop,
                         float inverval);
    void FollowAppPause(bool paused);

    std::map<std::string, Engine::Weak<Engine::AudioSource>> _audios;
    Engine::Connection _appPause;
};

}  // namespace Kiln::Sound

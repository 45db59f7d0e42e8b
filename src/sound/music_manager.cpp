/*
 * Plays background music through one audio source on its own object. The overloads taking names
 * look up clips and end in the clip overload, which decides whether to start, replace or keep a
 * track; the intro routine passes through it twice. Fades lower the listener's global volume
 * rather than the source's, so the old level has to be put back before another track starts.
 * Update drives the fade frame by frame.
 */
#include "sound/music_manager.h"

#include <cmath>

#include "engine/async/awaitables.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/time/clock.h"
#include "sound/audio_volume.h"
#include "sound/clip_lookup.h"
#include "state/game_data.h"

namespace Kiln::Sound {

using Engine::AudioListener;

void MusicManager::OnCreated() {
    AudioListener::SetVolume(StoredVolume(VolumeKey));
    Owner().AddComponent<Engine::AudioSource>();
    Owner().AddComponent<AudioListener>();
    SetTicks(Engine::Ticks::Update);
    // The lambda holds this, so the connection is kept in a member.
    _appPause = Engine::Platform::AppLifecycle::PauseChanged().Connect(
        [this](bool paused) { FollowAppPause(paused); });
}

Engine::AudioSource* MusicManager::Source() {
    if (!_audioSource)
        _audioSource = Owner().GetComponent<Engine::AudioSource>();
    return _audioSource.Get();
}

// The ".mp3" appears only in the log line for a missing clip; it is not part of the name looked
// up.
std::optional<Engine::AudioClip> MusicManager::FindClip(const std::string& name) {
    return LoadClip(Path, name, ".mp3");
}

std::optional<Engine::AudioClip> MusicManager::FindClipWithExp(const std::string& name) {
    return LoadClip(Path, name, "");
}

void MusicManager::Play(const std::string& name, bool loop) {
    Play(FindClip(name), loop);
}

void MusicManager::PlayWithExp(const std::string& name, bool loop) {
    Play(FindClipWithExp(name), loop);
}

void MusicManager::Play(std::optional<Engine::AudioClip> clip, bool loop) {
    auto* source = Source();
    // A missing clip or a music switch that is off leaves the current track playing as it was.
    if (!clip || !source || !Kiln::SaveData::GameData::Instance().Setting().CanMusic())
        return;
    if (source->Clip()) {
        if (source->ClipName() != clip->Name()) {
            Stop();
        } else if (source->IsPlaying()) {
            // The same track goes on from its position and takes over just the new loop setting.
            source->SetLoop(loop);
            return;
        }
    }
    ResetFadeOut();
    if (source->IsPlaying())
        return;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->Play();
}

void MusicManager::Play(const std::string& intro, float introFrame, const std::string& name,
                        bool loop) {
    PlayWithIntro(intro, introFrame, name, loop);
}

void MusicManager::PlayWithIntro(const std::string& intro, float introFrame,
                                 const std::string& name, bool loop) {
    auto introClip = FindClip(intro);
    auto clip = FindClip(name);
    // An earlier intro still waiting would otherwise start its own loop over this one later.
    StopIntro();
    _intro = StartRoutine(IntroThenLoop(std::move(introClip), introFrame, std::move(clip), loop));
}

Engine::Task<> MusicManager::IntroThenLoop(std::optional<Engine::AudioClip> intro, float introFrame,
                                           std::optional<Engine::AudioClip> clip, bool loop) {
    Play(std::move(intro), false);
    // Counted in tenths: a floating-point sum of 0.1 can pass a whole second one step early.
    int tenths = 0;
    // The wait ends at the first tenth beyond the intro's length: 2 gives a limit of 20.001, so it
    // stops at 21 tenths, about 2.1 seconds. The small margin absorbs float rounding: 0.7f times
    // 10 is slightly under 7, and without it the wait would end one step early. A length of 0
    // still waits one step.
    do {
        co_await Engine::Delay(0.1);
        ++tenths;
    } while (!(tenths > double(introFrame) * 10 + 1e-3));
    // Play returns early for a track already playing without ending a fade, so the fade is ended
    // here first.
    ResetFadeOut();
    Play(std::move(clip), loop);
}

void MusicManager::StopIntro() {
    if (_intro)
        StopRoutine(*_intro);
    _intro.reset();
}

void MusicManager::Stop() {
    if (auto* source = Source())
        source->Stop();
}

bool MusicManager::IsPlaying() {
    auto* source = Source();
    return source && source->IsPlaying();
}

std::string MusicManager::PlayingTrack() {
    auto* source = Source();
    return source && source->IsPlaying() && source->Clip() ? source->Clip()->Name() : std::string();
}

void MusicManager::Pause() {
    if (auto* source = Source())
        source->Pause();
}

void MusicManager::Resume() {
    auto* source = Source();
    // Nothing played yet (the music switched off, say): nothing to resume.
    if (!source || !source->Clip())
        return;
    // Unlike the return from the background, this rewinds before playing.
    source->SetTime(0);
    source->Play();
}

void MusicManager::FadeOut(float fadeSpeed, std::function<void()> onFadeOutFinished) {
    _timeRate = fadeSpeed;
    _onFadeOutFinished = std::move(onFadeOutFinished);
    // A value near 0 means no level has been remembered yet. A second fade begun when the volume
    // has fallen from 1 to 0.4 therefore still restores 1.
    if (std::fabs(_originalVolume) < EPSILON)
        _originalVolume = AudioListener::Volume();
    _isFadeOut = true;
}

// Cancels a running fade: the volume comes back and the callback is dropped without being called.
void MusicManager::ResetFadeOut() {
    if (!_isFadeOut)
        return;
    AudioListener::SetVolume(_originalVolume);
    _isFadeOut = false;
    _onFadeOutFinished = nullptr;
}

void MusicManager::Update() {
    if (!_isFadeOut)
        return;
    const float delta = float(Engine::Time::Current().DeltaTime());
    AudioListener::SetVolume(AudioListener::Volume() - delta * _timeRate);
    // The fade ends below 0, not at 0: from 1 at 0.5 a second it takes just over two seconds.
    if (AudioListener::Volume() >= 0)
        return;
    // The music stops before the volume returns, so the track is not heard at full level again.
    Stop();
    AudioListener::SetVolume(_originalVolume);
    _isFadeOut = false;
    // The member is emptied and the fade state cleared before the call, so the callback may start
    // a new fade without losing its settings.
    if (auto finished = std::exchange(_onFadeOutFinished, nullptr))
        finished();
}

void MusicManager::FollowAppPause(bool paused) {
    auto* source = Source();
    if (!source)
        return;
    // The flag marks a pause made here. Music already paused or stopped when the app leaves stays
    // silent on return, while the rest continues from its position.
    if (paused && source->IsPlaying()) {
        source->Pause();
        _pausedByApp = true;
    } else if (!paused && _pausedByApp) {
        source->UnPause();
        _pausedByApp = false;
    }
}

}  // namespace Kiln::Sound

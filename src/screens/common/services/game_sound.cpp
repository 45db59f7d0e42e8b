/*
 * Forwards sound requests to the managers in the app container, looked up anew on each call so
 * that no pointer is kept here. `PlayEffect` puts the player's sound setting in front of
 * `PlayEffectAlways`; the stop, pause and resume calls do not consult it. Screen music takes
 * another path, through an attacher inside the screen's own object tree.
 */
#include "screens/common/services/game_sound.h"

#include "engine/di/container.h"
#include "engine/log/log.h"
#include "sound/music_attacher.h"
#include "sound/music_manager.h"
#include "sound/sound_fx_manager.h"
#include "state/game_data.h"

namespace Kiln::Services::GameSound {

namespace {

Kiln::Sound::MusicManager* Music() {
    return Engine::Container::App().Get<Kiln::Sound::MusicManager>();
}

Kiln::Sound::SoundFxManager* Effects() {
    return Engine::Container::App().Get<Kiln::Sound::SoundFxManager>();
}

}  // namespace

void PlayEffectAlways(std::string_view name) {
    if (auto* effects = Effects())
        effects->Play(std::string(name));
}

void PlayEffect(std::string_view name) {
    if (!Kiln::SaveData::GameData::Instance().Setting().CanSoundFX())
        return;
    PlayEffectAlways(name);
}

void StopEffects() {
    if (auto* effects = Effects())
        effects->Stop();
}

void PauseMusic() {
    if (auto* music = Music())
        music->Pause();
}

void ResumeMusic() {
    if (auto* music = Music())
        music->Resume();
}

void StopMusic() {
    if (auto* music = Music())
        music->Stop();
}

void PlayScreenMusic(Engine::SceneObject& screen) {
    // A screen without an attacher leaves whatever is playing untouched and only logs a warning.
    if (auto* attacher = screen.GetComponentInChildren<Kiln::Sound::MusicAttacher>(true))
        attacher->Play();
    else
        Engine::Log::Warning("GameSound: " + screen.Name() + " names no music");
}

}  // namespace Kiln::Services::GameSound

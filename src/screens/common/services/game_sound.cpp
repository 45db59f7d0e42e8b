#include "screens/common/services/game_sound.h"

#include "engine/log/log.h"

namespace Kiln::Services::GameSound {

namespace {
void NotInBuild(std::string_view what) {
    Engine::Log::Info("GameSound: " + std::string(what) + " (no sound manager in this build)");
}
}  // namespace

void PlayEffectAlways(std::string_view name) {
    NotInBuild("play effect " + std::string(name));
}

void PlayEffect(std::string_view name) {
    NotInBuild("play effect " + std::string(name) + " if the sound switch is on");
}

void StopEffects() {
    NotInBuild("stop effects");
}

void PauseMusic() {
    NotInBuild("pause music");
}

void ResumeMusic() {
    NotInBuild("resume music");
}

void StopMusic() {
    NotInBuild("stop music");
}

void PlayScreenMusic(Engine::SceneObject& screen) {
    NotInBuild("play the music of " + screen.Name());
}

}  // namespace Kiln::Services::GameSound

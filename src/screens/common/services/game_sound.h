#pragma once
// Where screens that hold no sound manager of their own ask the app's music and sound-effect
// managers; nothing happens where the app has none bound (tests of a screen alone), since
// the container reports that itself.

#include <string_view>

#include "engine/core/scene_object.h"

namespace Kiln::Services::GameSound {

// Played whatever the sound switch says (the page-turn sound of the readers).
void PlayEffectAlways(std::string_view name);
// Played only while the sound switch is on (the shop's purchase).
void PlayEffect(std::string_view name);
void StopEffects();
void PauseMusic();
// Restarts the paused track from its beginning.
void ResumeMusic();
void StopMusic();
// The music that the screen's own attacher names.
void PlayScreenMusic(Engine::SceneObject& screen);

}  // namespace Kiln::Services::GameSound

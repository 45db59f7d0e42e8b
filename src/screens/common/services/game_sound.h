#pragma once
// Where the screens ask for music and sound effects. Today it only logs; the sound managers
// take these calls over in this one place.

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

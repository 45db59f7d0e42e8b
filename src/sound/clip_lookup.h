#pragma once
// Loads a clip by name from one folder of the audio resources ("BGM", "home" -> BGM/home.ogg).
// A name that is not there logs `not found audio clip "NAME<suffix>"` and gives none.

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Kiln::Sound {

std::optional<Engine::AudioClip> LoadClip(std::string_view folder, const std::string& name,
                                          std::string_view suffixInLog);

}  // namespace Kiln::Sound

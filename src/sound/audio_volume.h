#pragma once
// The global volume stored under "Audio.Volume": 1 when absent; kept within 0..1, with a warning
// for a value that is not a number in that range (text, below 0, above 1, not a number).

#include <string_view>

namespace Kiln::Sound {

float StoredVolume(std::string_view key);

}  // namespace Kiln::Sound

#pragma once
// 16-bit mono PCM WAV, the input of the OGG encoder.

#include <filesystem>
#include <span>
#include <string>

namespace Kiln::Synth {

// The bytes of a whole WAV file; samples beyond -1 to 1 are clipped.
std::string EncodeWav(std::span<const float> samples, int sampleRate);
// False, with an error line saying why, when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

}  // namespace Kiln::Synth

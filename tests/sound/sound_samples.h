#pragma once
// The samples a run of the game wrote with --sound-file (raw 16-bit stereo, 44.1 kHz), cut
// into the stretches where something sounds. The mixer writes exact zeros while nothing plays,
// so sound and silence are told apart without a threshold.

#include <cstdint>
#include <string>
#include <vector>

namespace SoundProof {

constexpr double Rate = 44100;
constexpr int Channels = 2;

struct Run {
    double start = 0;
    double end = 0;
    int peak = 0;
    double Length() const { return end - start; }
};

std::vector<int16_t> ReadSamples(const std::string& path);
double Seconds(const std::vector<int16_t>& samples);
// Quiet moments inside one sound (a rest in the music) shorter than 0.1 s do not split it.
std::vector<Run> SoundingRuns(const std::vector<int16_t>& samples);
void PrintRuns(const std::vector<int16_t>& samples, const std::vector<Run>& runs);
bool Clipped(const std::vector<int16_t>& samples);
// Prints the line of one check and gives its outcome.
bool Expect(bool condition, const std::string& what);

}  // namespace SoundProof

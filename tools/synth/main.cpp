// kiln-synth SONG WAV [--report]: renders one song or effect of content/audio to a WAV file.

#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "synth/level_report.h"
#include "synth/renderer.h"
#include "synth/song_parser.h"
#include "synth/wav_file.h"

// Exits with 2 for a wrong command line, 1 when reading, parsing or writing fails, and 0 once the
// WAV is written.
int main(int argc, char** argv) {
    using namespace Kiln::Synth;
    // A fourth argument other than --report leaves this false and so ends in the usage message.
    const bool report = argc == 4 && std::string(argv[3]) == "--report";
    if (argc != 3 && !report) {
        Engine::Log::Error("usage: kiln-synth SONG WAV [--report]");
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream stream(source, std::ios::binary);
    if (!stream) {
        Engine::Log::Error(fmt::format("cannot read {}", source));
        return 1;
    }
    std::ostringstream text;
    text << stream.rdbuf();

    ParseResult parsed = SongParser(source).Parse(text.str());
    // Printed before the song is checked, so the reasons appear ahead of a failing exit; only a
    // missing song stops the run.
    for (const std::string& error : parsed.errors) {
        Engine::Log::Error(error);
    }
    if (!parsed.song) {
        return 1;
    }
    const Renderer renderer;
    const std::vector<float> samples = renderer.Render(*parsed.song);
    if (!WriteWav(argv[2], samples, static_cast<int>(renderer.SampleRate()))) {
        return 1;
    }
    // Measures the float samples handed to WriteWav, not the contents of the written file.
    if (report) {
        fmt::print("{}: {}\n", source,
                   LevelReport::Measure(samples, renderer.SampleRate()).Text(parsed.song->loop));
    }
    return 0;
}

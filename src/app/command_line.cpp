/*
 * Turns the program's arguments into an Options value, or into one error message for the user, and
 * holds the help text. Plain flags are set in the loop of ParseCommandLine, while options with a
 * value are looked up in a table that maps the name to a reader. A reader stores the value in
 * Options and returns an error text, empty on success. Once the arguments are read without error,
 * the rules on which options go together are checked. After an error the options may be half
 * filled, so callers look at the error first.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace Kiln::App {

namespace {

using Reader = std::function<std::string(const std::string& value, Options& options)>;

// from_chars skips no spaces and takes no plus sign, nor a minus for an unsigned type, so " 5",
// "+5" and "-1" are refused. It stops at the first character that is no digit: "12x" leaves the
// pointer before the end and fails. 4294967296 fails with an out-of-range code instead of wrapping
// to 0.
std::string ReadSeed(const std::string& value, Options& options) {
    uint32_t seed = 0;
    const auto* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, seed);
    if (value.empty() || result.ec != std::errc() || result.ptr != end)
        return "--seed needs a whole number from 0 to 4294967295";
    options.seed = seed;
    return "";
}

// The error texts of ReadDays and ReadFromDay and the name of this limit do not share a source:
// 3660 is written out there and has to be changed along with it.
constexpr int kMaxAutoplayDays = 3660;

// Shared by --autoplay and --autoplay-from, so both keep the same range. "0", "-3" and "3661"
// parse as numbers and fail on the range, while "7d" fails because the parse stops before the end.
std::optional<int> ReadDay(const std::string& value) {
    int day = 0;
    const auto* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, day);
    if (value.empty() || result.ec != std::errc() || result.ptr != end || day < 1 ||
        day > kMaxAutoplayDays)
        return std::nullopt;
    return day;
}

std::string ReadDays(const std::string& value, Options& options) {
    // Stored before it is judged: a bad value leaves the field empty, and that emptiness is what
    // the next line turns into the error.
    options.autoplayDays = ReadDay(value);
    return options.autoplayDays ? "" : "--autoplay needs a number of days from 1 to 3660";
}

std::string ReadFromDay(const std::string& value, Options& options) {
    options.autoplayFrom = ReadDay(value);
    return options.autoplayFrom ? "" : "--autoplay-from needs a day from 1 to 3660";
}

// The date and the time have to arrive as a single argument, so a shell user must quote them
// because of the space between.
std::string ReadClock(const std::string& value, Options& options) {
    options.clock = Engine::DateTime::Parse(value);
    return options.clock ? "" : "--clock needs a time written \"yyyy-MM-dd HH:mm:ss\"";
}

// WIDTHxHEIGHT, each from 16 to 4096 pixels.
std::optional<Options::Size> ReadSize(const std::string& value) {
    // Splits at the first lower-case x: "750x1334" gives "750" and "1334". In "100x200x3" the
    // second part is "200x3", which fails below as its parse stops at the x.
    const auto cross = value.find('x');
    if (cross == std::string::npos)
        return std::nullopt;
    int size[2] = {0, 0};
    // The parts are kept in named strings because the parse works on pointers into them. With
    // nothing after the x, as in "750x", substr gives an empty string, which the loop refuses.
    const std::string parts[2] = {value.substr(0, cross), value.substr(cross + 1)};
    for (int k = 0; k < 2; ++k) {
        const auto* end = parts[k].data() + parts[k].size();
        const auto result = std::from_chars(parts[k].data(), end, size[k]);
        if (parts[k].empty() || result.ec != std::errc() || result.ptr != end || size[k] < 16 ||
            size[k] > 4096)
            return std::nullopt;
    }
    return Options::Size{size[0], size[1]};
}

// Goes through a local because the width and height are plain numbers with defaults: on a bad
// value they stay untouched, and on a good one both change together.
std::string ReadScreenSize(const std::string& value, Options& options) {
    const auto size = ReadSize(value);
    if (!size)
        return "--screen-size needs WIDTHxHEIGHT in pixels, each from 16 to 4096";
    options.screenWidth = size->w;
    options.screenHeight = size->h;
    return "";
}

std::string ReadWindowSize(const std::string& value, Options& options) {
    options.windowSize = ReadSize(value);
    return options.windowSize ? ""
                              : "--window-size needs WIDTHxHEIGHT in points, each from 16 to 4096";
}

// Options that take a value, and how each is stored.
const std::map<std::string, Reader>& ValueOptions() {
    // Built on the first call and kept. Names are matched whole, so "--seed=5" is not found and
    // ends as an unknown option. The path readers take the value as it is and cannot fail; whether
    // a file can be opened shows later, when it is used.
    static const std::map<std::string, Reader> options = {
        {"--data-dir",
         [](const std::string& v, Options& o) {
             o.dataDir = v;
             return std::string();
         }},
        {"--assets",
         [](const std::string& v, Options& o) {
             o.assetsDir = v;
             return std::string();
         }},
        {"--script",
         [](const std::string& v, Options& o) {
             o.script = v;
             return std::string();
         }},
        {"--screenshot-dir",
         [](const std::string& v, Options& o) {
             o.screenshotDir = v;
             return std::string();
         }},
        {"--trace",
         [](const std::string& v, Options& o) {
             o.autoplayTrace = v;
             return std::string();
         }},
        {"--sound-file",
         [](const std::string& v, Options& o) {
             o.soundFile = v;
             return std::string();
         }},
        {"--seed", ReadSeed},
        {"--autoplay", ReadDays},
        {"--autoplay-from", ReadFromDay},
        {"--clock", ReadClock},
        {"--screen-size", ReadScreenSize},
        {"--window-size", ReadWindowSize},
    };
    return options;
}

}  // namespace

// Expects the arguments without the program's name. When an option is repeated, the later value
// replaces the earlier one.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    auto& options = result.options;
    // Stops at the first error, so the message names the leftmost mistake. --help and --version do
    // not end the loop, and a mistake after them is still reported.
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (const auto reader = ValueOptions().find(argument);
                   reader != ValueOptions().end()) {
            // The next argument is taken as the value whatever it looks like: in "--script
            // --headless" the file is named "--headless" and the flag is not set.
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
            } else {
                // The increment steps over the value, so the loop does not read it as an option of
                // its own.
                result.error = reader->second(arguments[++i], options);
            }
        } else {
            result.error = "unknown option " + argument;
        }
    }
    // These rules wait until the loop is done, so "--script a --headless" and "--headless --script
    // a" are judged alike. Each test needs an empty error, which keeps the first broken rule as
    // the message.
    if (result.error.empty() && options.script && !options.headless)
        result.error = "--script runs only with --headless";
    if (result.error.empty() && options.autoplayDays && !options.headless)
        result.error = "--autoplay runs only with --headless";
    if (result.error.empty() && options.autoplayDays && options.script)
        result.error = "--autoplay and --script cannot run together";
    if (result.error.empty() && options.autoplayTrace && !options.autoplayDays)
        result.error = "--trace writes the steps of --autoplay";
    // With --autoplay 10, a start day of 10 passes and 11 is refused. The test for a missing
    // --autoplay comes first, as the comparison reads its value.
    if (result.error.empty() && options.autoplayFrom &&
        (!options.autoplayDays || *options.autoplayFrom > *options.autoplayDays))
        result.error = "--autoplay-from needs --autoplay of as many days or more";
    if (result.error.empty() && options.clock && !options.headless)
        result.error = "--clock sets the virtual clock of --headless runs";
    if (result.error.empty() && options.soundFile && !options.headless)
        result.error = "--sound-file records the sound of --headless runs";
    // The one rule that goes the other way: it refuses the option with --headless, where the
    // others require it.
    if (result.error.empty() && options.windowSize && options.headless)
        result.error = "--window-size sizes the window; --headless runs take --screen-size";
    return result;
}

// Written by hand, so a change to the option table, the flags, the day limits or the default frame
// size has to be repeated here. It ends with a line break, and main prints it as it stands, on
// standard output for --help and on standard error after a mistake.
std::string UsageText() {
    return "Usage: kiln [options]\n"
           "\n"
           "Kiln, an idle game about a small agency of monster streamers.\n"
           "Without options the game opens in a window.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR        keep the saves in DIR (default $KILN_DATA_DIR, else\n"
           "                        $XDG_DATA_HOME/kiln, else ~/.local/share/kiln)\n"
           "  --assets DIR          load the game's assets from DIR (or DIR/../kiln.pack)\n"
           "  --headless            run without a window, on a virtual clock\n"
           "  --script FILE         with --headless: run the steps of FILE (docs/scripting.md)\n"
           "  --autoplay DAYS       with --headless: play DAYS days as a regular player, or\n"
           "                        until the top level, one line a day (docs/scripting.md)\n"
           "  --autoplay-from DAY   with --autoplay: go on with the game in the data folder from\n"
           "                        the morning of DAY, day 1 being the --clock day\n"
           "  --trace FILE          with --autoplay: write the steps played to FILE as a script\n"
           "  --seed N              fix the random source of the broadcast coins and of the\n"
           "                        autoplayer's choices\n"
           "  --clock \"yyyy-MM-dd HH:mm:ss\"\n"
           "                        with --headless: where the virtual clock starts\n"
           "  --screenshot-dir DIR  where screenshots go (default: the current folder)\n"
           "  --screen-size WxH     with --headless: the frame's size in pixels (default\n"
           "                        750x1334)\n"
           "  --window-size WxH     open the window at this size in points (default: the size\n"
           "                        it had last time, else one fitting the screen)\n"
           "  --sound-file FILE     with --headless: mix the sound on SDL's disk output into\n"
           "                        FILE (raw 16-bit stereo at 44.1 kHz), frames kept to the\n"
           "                        wall clock so the sound lines up with the game's time\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

}  // namespace Kiln::App

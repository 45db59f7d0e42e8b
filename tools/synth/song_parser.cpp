/*
 * Turns the text of a song into timed notes, or into a list of error messages. Parse splits the
 * text into words line by line; a line that begins with a keyword goes to the top level and may
 * open a block, while other lines belong to the open block. Patterns, sections and play entries
 * are only collected at first, so they may refer to names defined further down. Arrange then
 * follows the play entries and lays the patterns out as notes. Errors pile up in _errors instead
 * of stopping the work, and a single one withholds the song.
 */
#include "synth/song_parser.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

namespace Kiln::Synth {
namespace {

constexpr double DefaultVelocity = 0.8;
constexpr double AccentVelocity = 1.0;
constexpr double SoftVelocity = 0.5;

// A comment starts with a word that begins with '#', so sharps such as F#4 stay notes.
std::vector<std::string> WordsOf(std::string_view line) {
    // In "F#4 r # rest" the '#' at index 1 follows 'F' and is skipped, while the one at index 6
    // follows a space and ends the text. Testing comment > 0 first keeps line[comment - 1] from
    // reading before the line.
    size_t comment = 0;
    while ((comment = line.find('#', comment)) != std::string_view::npos && comment > 0 &&
           line[comment - 1] != ' ' && line[comment - 1] != '\t') {
        ++comment;
    }
    std::istringstream stream{std::string(line.substr(0, comment))};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Leaves out '+', '-' and '*', so ParseSectionLine can cut "riff+12*2" at those signs without
// splitting a name.
bool IsName(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// ParseLine ends the open block at a first word from this list. OpenBlock therefore refuses these
// words as names: a section line for an instrument called "bar" would be read as a setting.
bool IsKeyword(std::string_view word) {
    for (std::string_view keyword :
         {"tempo", "bar", "steps", "loop", "peak", "instrument", "pattern", "section", "play"}) {
        if (word == keyword) {
            return true;
        }
    }
    return false;
}

// Takes the word only if the number uses all of it, so "12x", an empty word and a value too large
// for T give nullopt.
template <typename T>
std::optional<T> Parsed(std::string_view word) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// "C4" is MIDI note 60, "F#3" 54, "Bb5" 82.
std::optional<double> PitchOf(std::string_view word) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') {
        return std::nullopt;
    }
    int semitone = Semitones[word[0] - 'A'];
    size_t octaveAt = 1;
    if (word[1] == '#' || word[1] == 'b') {
        semitone += word[1] == '#' ? 1 : -1;
        octaveAt = 2;
    }
    const auto octave = Parsed<int>(word.substr(octaveAt));
    if (!octave || *octave < 0 || *octave > 9) {
        return std::nullopt;
    }
    // The sum may cross into the neighbouring octave: "B#3" is 12 * 4 + 11 + 1 = 60, the same as
    // "C4".
    return 12.0 * (*octave + 1) + semitone;
}

// An instrument property that takes plain numbers. ParseInstrumentProperty checks the count
// against minimum and maximum before it calls apply, which is why the functions below index their
// values without a size check.
struct NumericProperty {
    std::string_view name;
    size_t minimum;
    size_t maximum;
    std::string_view usage;
    // Returns what is wrong with the values, or nothing when they are taken.
    std::function<std::optional<std::string>(Instrument&, const std::vector<double>&)> apply;
};

std::optional<std::string> Outside(double value, double low, double high, std::string_view what) {
    if (value < low || value > high) {
        return fmt::format("{} must be from {} to {}", what, low, high);
    }
    return std::nullopt;
}

// Built once, on the first call. The functions store their values before they check them; a bad
// value goes no further because Parse returns no song once an error is recorded.
const std::vector<NumericProperty>& NumericProperties() {
    static const std::vector<NumericProperty> properties = {
        {"noise", 1, 1, "noise SHARE",
         [](Instrument& i, const std::vector<double>& v) {
             i.noise = v[0];
             return Outside(v[0], 0, 1, "the noise share");
         }},
        {"detune", 1, 1, "detune CENTS",
         [](Instrument& i, const std::vector<double>& v) {
             i.detuneCents = v[0];
             return Outside(v[0], -100, 100, "the detune");
         }},
        {"envelope", 4, 4, "envelope ATTACK DECAY SUSTAIN RELEASE",
         [](Instrument& i, const std::vector<double>& v) -> std::optional<std::string> {
             i.attack = v[0];
             i.decay = v[1];
             i.sustain = v[2];
             i.release = v[3];
             if (v[0] < 0 || v[1] < 0 || v[3] < 0) {
                 return "envelope times cannot be negative";
             }
             return Outside(v[2], 0, 1, "the sustain level");
         }},
        {"filter_envelope", 1, 1, "filter_envelope HERTZ",
         [](Instrument& i, const std::vector<double>& v) {
             // Voice adds this times the envelope level to the cutoff, so a negative value lowers
             // the cutoff as the note gets louder.
             i.cutoffEnvelope = v[0];
             return Outside(v[0], -20000, 20000, "the filter envelope");
         }},
        {"sweep", 2, 2, "sweep RATIO SECONDS",
         [](Instrument& i, const std::vector<double>& v) -> std::optional<std::string> {
             i.sweepRatio = v[0];
             i.sweepTime = v[1];
             // Voice multiplies the frequency by a factor that starts at the ratio and decays
             // towards 1, so a ratio of 0 would have no pitch. A time of 0 turns the sweep off.
             if (v[0] <= 0 || v[1] < 0) {
                 return "the sweep ratio must be above 0 and its time not negative";
             }
             return std::nullopt;
         }},
        {"vibrato", 2, 3, "vibrato SEMITONES RATE [DELAY]",
         [](Instrument& i, const std::vector<double>& v) -> std::optional<std::string> {
             i.vibratoSemitones = v[0];
             i.vibratoRate = v[1];
             i.vibratoDelay = v.size() > 2 ? v[2] : 0.0;
             if (v[0] < 0 || v[1] < 0 || i.vibratoDelay < 0) {
                 return "vibrato values cannot be negative";
             }
             return std::nullopt;
         }},
        {"echo", 3, 3, "echo BEATS FEEDBACK MIX",
         [](Instrument& i, const std::vector<double>& v) -> std::optional<std::string> {
             i.echoBeats = v[0];
             i.echoFeedback = v[1];
             i.echoMix = v[2];
             if (v[0] < 0 || v[2] < 0) {
                 return "the echo time and mix cannot be negative";
             }
             // Feedback of 1 or more never dies away.
             return Outside(v[1], 0, 0.95, "the echo feedback");
         }},
        {"gain", 1, 1, "gain LEVEL",
         [](Instrument& i, const std::vector<double>& v) {
             i.gain = v[0];
             return Outside(v[0], 0, 4, "the gain");
         }},
    };
    return properties;
}

}  // namespace

SongParser::SongParser(std::string fileName) : _fileName(std::move(fileName)) {}

void SongParser::Error(int line, std::string_view message) {
    _errors.push_back(line > 0 ? fmt::format("{}:{}: {}", _fileName, line, message)
                               : fmt::format("{}: {}", _fileName, message));
}

std::optional<double> SongParser::Number(const std::string& word, std::string_view what) {
    auto value = Parsed<double>(word);
    if (!value) {
        Error(_line, fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return value;
}

// Works for one text per parser: the line count and the maps are not reset, and the errors and
// song are moved out at the end.
ParseResult SongParser::Parse(std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
        // On a last line without '\n' find returns npos, and min turns that into the size of the
        // text. Otherwise end + 1 would wrap round to 0 and the loop would start over.
        const size_t end = std::min(text.find('\n', start), text.size());
        ++_line;
        const auto words = WordsOf(text.substr(start, end - start));
        if (!words.empty()) {
            ParseLine(words);
        }
        start = end + 1;
    }
    // No keyword follows the last block, so it is closed here. Arrange has to come last because it
    // looks up names from the whole text.
    CloseBlock();
    Arrange();
    ParseResult result;
    result.errors = std::move(_errors);
    if (result.errors.empty()) {
        result.song = std::move(_song);
    }
    return result;
}

void SongParser::ParseLine(const std::vector<std::string>& words) {
    if (IsKeyword(words[0])) {
        CloseBlock();
        ParseTopLevel(words);
        return;
    }
    switch (_block) {
        case Block::Instrument:
            ParseInstrumentProperty(words);
            break;
        case Block::Pattern:
            ParsePatternWords(words);
            break;
        case Block::Section:
            ParseSectionLine(words);
            break;
        case Block::None:
            Error(_line, fmt::format("unknown keyword \"{}\"", words[0]));
            break;
    }
}

void SongParser::ParseTopLevel(const std::vector<std::string>& words) {
    const std::string& keyword = words[0];
    const size_t arguments = words.size() - 1;
    if (keyword == "loop") {
        if (arguments != 0) {
            Error(_line, "loop takes no values");
        }
        _song.loop = true;
        return;
    }
    if (keyword == "play") {
        if (arguments == 0) {
            Error(_line, "play needs the names of the sections to play in order");
        }
        // Several play lines add up. The line is kept with each name because Arrange looks the
        // sections up later and reports unknown ones there.
        for (size_t i = 1; i < words.size(); ++i) {
            _play.push_back({_line, words[i]});
        }
        return;
    }
    if (keyword == "tempo" || keyword == "bar" || keyword == "steps" || keyword == "peak") {
        ParseSetting(words);
    } else {
        OpenBlock(words);
    }
}

void SongParser::ParseSetting(const std::vector<std::string>& words) {
    const std::string& keyword = words[0];
    if (words.size() != 2) {
        Error(_line, fmt::format("{} takes one number", keyword));
        return;
    }
    const auto value = Number(words[1], keyword);
    if (!value) {
        return;
    }
    if (keyword == "tempo") {
        _song.tempo = *value;
        if (*value < 20 || *value > 400) {
            Error(_line, "the tempo must be from 20 to 400 beats per minute");
        }
    } else if (keyword == "peak") {
        _song.peakDecibels = *value;
        if (*value > 0) {
            Error(_line, "the peak is in decibels below full scale and cannot be above 0");
        }
    } else {
        // Number has let through fractions such as 4.5; reading the word again as an int turns
        // them away.
        const auto whole = Parsed<int>(words[1]);
        if (!whole || *whole < 1 || *whole > 32) {
            Error(_line, fmt::format("{} must be a whole number from 1 to 32", keyword));
            return;
        }
        (keyword == "bar" ? _song.beatsPerBar : _song.stepsPerBeat) = *whole;
    }
}

// instrument, pattern or section: a block with a name
void SongParser::OpenBlock(const std::vector<std::string>& words) {
    const std::string& keyword = words[0];
    const size_t arguments = words.size() - 1;
    const size_t allowed = keyword == "pattern" ? 2 : 1;
    if (arguments < 1 || arguments > allowed || !IsName(words[1]) || IsKeyword(words[1])) {
        Error(_line, keyword == "pattern"
                         ? "pattern needs a name (letters, digits, _) and may give a default length"
                         : fmt::format("{} needs one name (letters, digits, _)", keyword));
        return;
    }
    const std::string& name = words[1];
    const bool taken = keyword == "instrument" ? _instrumentIndex.contains(name)
                       : keyword == "pattern"  ? _patterns.contains(name)
                                               : _sections.contains(name);
    if (taken) {
        Error(_line, fmt::format("{} \"{}\" is defined twice", keyword, name));
        return;
    }
    _blockName = name;
    _blockLine = _line;
    if (keyword == "instrument") {
        _block = Block::Instrument;
        // The index must be taken before push_back: it is the position the new instrument is about
        // to get.
        _instrumentIndex[name] = static_cast<int>(_song.instruments.size());
        _song.instruments.push_back(Instrument{.name = name});
    } else if (keyword == "pattern") {
        _block = Block::Pattern;
        Pattern& pattern = _patterns[name];
        pattern.line = _line;
        if (arguments == 2) {
            const auto length = Parsed<int>(words[2]);
            if (!length || *length < 1) {
                Error(_line, "the default length of a pattern must be a whole number of steps");
            } else {
                pattern.defaultLength = *length;
            }
        }
    } else {
        _block = Block::Section;
        // Creates the empty entry, so that a second definition is noticed and CloseBlock can tell
        // that no line was added.
        _sections[name];
    }
}

void SongParser::ParseInstrumentProperty(const std::vector<std::string>& words) {
    Instrument& instrument = _song.instruments.back();
    const std::string& property = words[0];
    if (property == "wave") {
        static const std::map<std::string, Wave, std::less<>> waves = {{"sine", Wave::Sine},
                                                                       {"triangle", Wave::Triangle},
                                                                       {"saw", Wave::Saw},
                                                                       {"pulse", Wave::Pulse}};
        const auto wave = words.size() > 1 ? waves.find(words[1]) : waves.end();
        if (wave == waves.end() || words.size() > 3 ||
            (words.size() == 3 && wave->second != Wave::Pulse)) {
            Error(_line, "wave must be sine, triangle, saw, or pulse with an optional width");
            return;
        }
        instrument.wave = wave->second;
        if (words.size() == 3) {
            const auto width = Number(words[2], "the pulse width");
            if (width && (*width <= 0 || *width >= 1)) {
                Error(_line, "the pulse width must be between 0 and 1");
            } else if (width) {
                instrument.pulseWidth = *width;
            }
        }
        return;
    }
    if (property == "filter") {
        static const std::map<std::string, FilterKind, std::less<>> kinds = {
            {"lowpass", FilterKind::LowPass},
            {"highpass", FilterKind::HighPass},
            {"bandpass", FilterKind::BandPass}};
        const auto kind = words.size() > 1 ? kinds.find(words[1]) : kinds.end();
        if (kind == kinds.end() || words.size() < 3 || words.size() > 4) {
            Error(_line, "usage: filter lowpass|highpass|bandpass CUTOFF [RESONANCE]");
            return;
        }
        const auto cutoff = Number(words[2], "the cutoff");
        // Both numbers are read before either is checked, so one line can report two bad words. A
        // resonance of 0.707, about 1 / sqrt(2), gives a flat response without a peak at the
        // cutoff.
        const auto resonance = words.size() == 4 ? Number(words[3], "the resonance") : 0.707;
        if (!cutoff || !resonance) {
            return;
        }
        // The filter divides by the resonance, so 0 must not get through.
        if (*cutoff <= 0 || *resonance <= 0) {
            Error(_line, "the cutoff and resonance must be above 0");
            return;
        }
        instrument.filter = kind->second;
        instrument.cutoff = *cutoff;
        instrument.resonance = *resonance;
        return;
    }
    if (property == "base") {
        const auto pitch = words.size() == 2 ? PitchOf(words[1]) : std::nullopt;
        if (!pitch) {
            Error(_line, "base needs one note, such as C2");
            return;
        }
        instrument.basePitch = *pitch;
        return;
    }
    const auto& properties = NumericProperties();
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const NumericProperty& p) { return p.name == property; });
    if (found == properties.end()) {
        Error(_line, fmt::format("instrument \"{}\" has no property \"{}\"", _blockName, property));
        return;
    }
    const size_t count = words.size() - 1;
    if (count < found->minimum || count > found->maximum) {
        Error(_line, fmt::format("usage: {}", found->usage));
        return;
    }
    std::vector<double> values;
    for (size_t i = 1; i < words.size(); ++i) {
        const auto value = Number(words[i], property);
        if (!value) {
            return;
        }
        values.push_back(*value);
    }
    if (const auto problem = found->apply(instrument, values)) {
        Error(_line, *problem);
    }
}

void SongParser::ParsePatternWords(const std::vector<std::string>& words) {
    Pattern& pattern = _patterns[_blockName];
    for (const std::string& word : words) {
        if (word == "|") {
            pattern.hasBars = true;
            CloseBar(pattern);
        } else {
            ParseNoteWord(word, pattern);
        }
    }
}

// NOTE[+NOTE...][:STEPS] with "!" (accent) or "?" (soft) before or after the length; "x" for
// the instrument's own pitch, "r" a rest, "-" a tie.
void SongParser::ParseNoteWord(const std::string& word, Pattern& pattern) {
    // For "C4+E4:4!" the accent goes first, then ":4" sets the length, and "C4+E4" is left, giving
    // pitches 60 and 64.
    std::string_view body = word;
    double velocity = DefaultVelocity;
    const auto takeAccent = [&](std::string_view& part) {
        if (part.ends_with('!') || part.ends_with('?')) {
            velocity = part.back() == '!' ? AccentVelocity : SoftVelocity;
            part.remove_suffix(1);
        }
    };
    // The mark has to come off before the length is read, since "4!" is not a number for Parsed.
    takeAccent(body);
    int64_t length = pattern.defaultLength;
    if (const size_t colon = body.find(':'); colon != std::string_view::npos) {
        const auto steps = Parsed<int64_t>(body.substr(colon + 1));
        if (!steps || *steps < 1) {
            Error(_line, fmt::format("\"{}\": the length after ':' must be a whole number of steps",
                                     word));
            return;
        }
        length = *steps;
        body = body.substr(0, colon);
        // Finds the mark in "C4!:4". With marks in both places this one wins: "C4?:2!" ends up
        // soft.
        takeAccent(body);
    }
    if (body == "-") {
        if (pattern.events.empty()) {
            Error(_line,
                  fmt::format("pattern \"{}\" starts with a tie; a tie needs a note before it",
                              _blockName));
            return;
        }
        // A tie adds no event but stretches the last one, a rest included: "C4:2 -:2" becomes a
        // single event of 4 steps. A velocity mark on it has no effect.
        pattern.events.back().length += length;
    } else {
        Event event{
            .offset = pattern.length, .length = length, .pitches = {}, .velocity = velocity};
        if (body == "x") {
            // The pitch is filled in by ArrangeSection, because the same pattern can be played by
            // several instruments.
            event.hit = true;
        } else if (body != "r") {
            size_t start = 0;
            // The <= matters for "C4+": after the plus, start equals the size, and the empty
            // remainder is still tried and rejected by PitchOf.
            while (start <= body.size()) {
                const size_t plus = std::min(body.find('+', start), body.size());
                const auto pitch = PitchOf(body.substr(start, plus - start));
                if (!pitch) {
                    Error(_line,
                          fmt::format("\"{}\" is not a note (such as C4, F#3, Bb5, x, r or -)",
                                      word));
                    return;
                }
                event.pitches.push_back(*pitch);
                start = plus + 1;
            }
        }
        // A rest is stored as an event without pitches, which gives a tie after it something to
        // stretch.
        pattern.events.push_back(std::move(event));
    }
    // Both counts grow for ties as well. sinceBar falls back to 0 at each "|", while length gives
    // the offset of the next event.
    pattern.length += length;
    pattern.sinceBar += length;
}

// Uses the bar and steps values read so far, so these settings have to stand above the patterns
// with "|". With bar 4 and steps 4 a bar lasts 16 steps.
void SongParser::CloseBar(Pattern& pattern) {
    const int64_t barSteps = static_cast<int64_t>(_song.beatsPerBar) * _song.stepsPerBeat;
    if (pattern.sinceBar != barSteps) {
        Error(_line, fmt::format("a bar of pattern \"{}\" lasts {} steps instead of {}", _blockName,
                                 pattern.sinceBar, barSteps));
    }
    // Reset even after an error, so one wrong bar does not spoil the count of the next.
    pattern.sinceBar = 0;
}

// Runs the checks that need a finished block. It does nothing when no block is open, so calling it
// at each keyword is harmless.
void SongParser::CloseBlock() {
    if (_block == Block::Pattern) {
        Pattern& pattern = _patterns[_blockName];
        // Notes, rests and ties each add at least one step, so 0 means none was accepted; a
        // pattern of rests passes.
        if (pattern.length == 0) {
            Error(pattern.line, fmt::format("pattern \"{}\" has no notes", _blockName));
        } else if (pattern.hasBars && pattern.sinceBar > 0) {
            // The last bar needs no "|" behind it but is checked all the same.
            CloseBar(pattern);
        }
    } else if (_block == Block::Section && _sections[_blockName].empty()) {
        Error(_blockLine, fmt::format("section \"{}\" has no lines", _blockName));
    }
    _block = Block::None;
}

// INSTRUMENT PATTERN[+N|-N][*K]... : the patterns play one after another on that instrument,
// transposed by N semitones, each K times.
void SongParser::ParseSectionLine(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        Error(_line, "a section line names an instrument and the patterns it plays");
        return;
    }
    SectionLine line{.line = _line, .instrument = words[0], .patterns = {}};
    for (size_t i = 1; i < words.size(); ++i) {
        std::string_view word = words[i];
        int repeat = 1;
        // "riff+12*2" is cut at '*' first, leaving "riff+12", then at the sign, leaving "riff"
        // with a transposition of 12.
        if (const size_t star = word.find('*'); star != std::string_view::npos) {
            const auto count = Parsed<int>(word.substr(star + 1));
            if (!count || *count < 1) {
                Error(_line,
                      fmt::format("\"{}\": a repeat count is a whole number above 0", words[i]));
                return;
            }
            repeat = *count;
            word = word.substr(0, star);
        }
        const size_t sign = word.find_first_of("+-");
        PatternUse use{.name = std::string(word.substr(0, sign)), .transpose = 0};
        if (sign != std::string_view::npos) {
            const auto semitones = Parsed<int>(word.substr(sign + 1));
            if (!semitones) {
                Error(_line, fmt::format("\"{}\": a transposition is a whole number of semitones",
                                         words[i]));
                return;
            }
            use.transpose = word[sign] == '-' ? -*semitones : *semitones;
        }
        // Repeats are written out as copies, so ArrangeSection need not know about them. Whether
        // the pattern exists is checked there, since it may be defined later.
        line.patterns.insert(line.patterns.end(), static_cast<size_t>(repeat), use);
    }
    _sections[_blockName].push_back(std::move(line));
}

// Sections follow each other in play order, and one named twice is laid out twice. An unknown name
// is reported and skipped so that the others are still checked.
void SongParser::Arrange() {
    if (_play.empty()) {
        Error(0, "nothing to play: add a play line with the sections in order");
        return;
    }
    for (const PlayEntry& entry : _play) {
        const auto section = _sections.find(entry.section);
        if (section == _sections.end()) {
            Error(entry.line, fmt::format("play names the unknown section \"{}\"", entry.section));
            continue;
        }
        ArrangeSection(section->second, entry.line);
    }
}

// A section lasts as long as its longest line; shorter lines repeat to fill it.
void SongParser::ArrangeSection(const std::vector<SectionLine>& lines, int playLine) {
    // The first pass measures each line and checks its names, so the at() calls further down find
    // their entries.
    std::vector<int64_t> lengths;
    for (const SectionLine& line : lines) {
        int64_t length = 0;
        for (const PatternUse& use : line.patterns) {
            const auto pattern = _patterns.find(use.name);
            if (pattern == _patterns.end()) {
                Error(line.line, fmt::format("unknown pattern \"{}\"", use.name));
                return;
            }
            length += pattern->second.length;
        }
        if (!_instrumentIndex.contains(line.instrument)) {
            Error(line.line, fmt::format("unknown instrument \"{}\"", line.instrument));
            return;
        }
        lengths.push_back(length);
    }
    const int64_t sectionLength =
        lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
    for (size_t i = 0; i < lines.size(); ++i) {
        // With a section of 32 steps a line of 16 plays twice, while one of 12 leaves 32 % 12 = 8
        // and is refused. Testing for 0 first avoids a division by zero; a pattern whose words
        // were all rejected has that length.
        if (lengths[i] == 0 || sectionLength % lengths[i] != 0) {
            Error(lines[i].line,
                  fmt::format("the line lasts {} steps, which does not fill the section's "
                              "{} steps evenly (played at line {})",
                              lengths[i], sectionLength, playLine));
            return;
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const SectionLine& line = lines[i];
        const int instrument = _instrumentIndex.at(line.instrument);
        const double base = _song.instruments[static_cast<size_t>(instrument)].basePitch;
        // lengthSteps is where this section begins and does not change until the end of the
        // method, so all lines start on the same step. As the length divides evenly, start stops
        // exactly at the section's end.
        for (int64_t start = _song.lengthSteps; start < _song.lengthSteps + sectionLength;) {
            for (const PatternUse& use : line.patterns) {
                const Pattern& pattern = _patterns.at(use.name);
                for (const Event& event : pattern.events) {
                    // A copy, so that the base pitch of this instrument is not left behind in the
                    // shared pattern.
                    std::vector<double> pitches = event.pitches;
                    if (event.hit) {
                        pitches.push_back(base);
                    }
                    // A chord becomes one note per pitch, a rest none. The transposition applies
                    // to "x" as well.
                    for (double pitch : pitches) {
                        _song.notes.push_back({.instrument = instrument,
                                               .startStep = start + event.offset,
                                               .lengthSteps = event.length,
                                               .pitch = pitch + use.transpose,
                                               .velocity = event.velocity});
                    }
                }
                start += pattern.length;
            }
        }
    }
    _song.lengthSteps += sectionLength;
}

}  // namespace Kiln::Synth

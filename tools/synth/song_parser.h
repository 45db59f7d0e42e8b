/*
 * Declares the parser that turns the text into a Song, and the forms its contents take on the way.
 * Lines fill the patterns, sections and play list first; notes appear in _song only once the whole
 * text has been read, because sections and patterns are linked by name and not by pointer. One
 * parser object handles one text.
 */
#pragma once
// Reads the text format of our songs and effects (see docs/audio.md) into a Song.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/song.h"

namespace Kiln::Synth {

struct ParseResult {
    std::optional<Song> song;
    // "file:line: what is wrong", in the order of the file; empty exactly when there is a song.
    std::vector<std::string> errors;
};

class SongParser {
public:
    explicit SongParser(std::string fileName);
    ParseResult Parse(std::string_view text);

private:
    // None holds before the first block and after a setting, loop or play line.
    enum class Block { None, Instrument, Pattern, Section };

    struct Event {
        int64_t offset = 0;
        int64_t length = 0;
        std::vector<double> pitches;  // none for a rest
        bool hit = false;             // "x": the instrument's own pitch
        double velocity = 0.8;
    };
    struct Pattern {
        int line = 0;
        int64_t defaultLength = 1;
        std::vector<Event> events;
        int64_t length = 0;
        // Steps since the last "|"; CloseBar compares it with the length of a bar.
        int64_t sinceBar = 0;
        bool hasBars = false;
    };
    struct PatternUse {
        std::string name;
        int transpose = 0;
    };
    struct SectionLine {
        int line = 0;
        std::string instrument;
        std::vector<PatternUse> patterns;
    };
    struct PlayEntry {
        int line = 0;
        std::string section;
    };

    void ParseLine(const std::vector<std::string>& words);
    void ParseTopLevel(const std::vector<std::string>& words);
    void ParseSetting(const std::vector<std::string>& words);
    void OpenBlock(const std::vector<std::string>& words);
    void ParseInstrumentProperty(const std::vector<std::string>& words);
    void ParsePatternWords(const std::vector<std::string>& words);
    void ParseNoteWord(const std::string& word, Pattern& pattern);
    void ParseSectionLine(const std::vector<std::string>& words);
    void CloseBar(Pattern& pattern);
    void CloseBlock();
    void Arrange();
    void ArrangeSection(const std::vector<SectionLine>& lines, int playLine);
    std::optional<double> Number(const std::string& word, std::string_view what);
    void Error(int line, std::string_view message);

    std::string _fileName;
    int _line = 0;
    Block _block = Block::None;
    std::string _blockName;
    // Where the block was opened, for errors found only when it closes.
    int _blockLine = 0;
    Song _song;
    // Position in _song.instruments, which is only ever appended to.
    std::map<std::string, int> _instrumentIndex;
    std::map<std::string, Pattern> _patterns;
    std::map<std::string, std::vector<SectionLine>> _sections;
    // In the order of the text, which is the order of playing.
    std::vector<PlayEntry> _play;
    std::vector<std::string> _errors;
};

}  // namespace Kiln::Synth

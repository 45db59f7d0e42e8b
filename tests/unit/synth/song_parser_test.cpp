/*
 * Checks the song parser from source text to finished notes. One table pairs faulty sources with
 * the exact message expected first, including file name and line. The other tests follow correct
 * sources through patterns, sections and the play line, and compare the start, length, pitch and
 * loudness of the resulting notes. A parse gives a song or a list of errors, so each test looks at
 * the song before it reads either.
 */
#include "synth/song_parser.h"

#include <gtest/gtest.h>

using Kiln::Synth::Note;
using Kiln::Synth::SongParser;

namespace {

// The order matters: lead becomes instrument 0 and drum instrument 1 in the expected notes. The
// base C2 is why each drum hit "x" has pitch 36.
constexpr const char* Instruments = R"(instrument lead
  wave pulse 0.25
instrument drum
  noise 1
  base C2
)";

}  // namespace

TEST(SongParser, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* source;
        const char* error;
    };
    // Lengths are counted in steps. In "pattern p 4" a plain note lasts 4, so three notes make 12
    // where the bar needs 16. A section is as long as its longest line: a line of 2 steps cannot
    // fill 3 evenly, and the message names both that line and the play line that uses it.
    const Case cases[] = {
        {"tempo 120\nvolume 3\n", "home.song:2: unknown keyword \"volume\""},
        {"tempo fast\n", "home.song:1: tempo must be a number, not \"fast\""},
        {"instrument a\n  envelope 0.01 0.1 1.5 0.2\n",
         "home.song:2: the sustain level must be from 0 to 1"},
        {"instrument a\n  wobble 3\n", "home.song:2: instrument \"a\" has no property \"wobble\""},
        {"instrument a\ninstrument a\n", "home.song:2: instrument \"a\" is defined twice"},
        {"pattern p\n  C4 H4\n",
         "home.song:2: \"H4\" is not a note (such as C4, F#3, Bb5, x, r or -)"},
        {"pattern p 4\n  C4 E4 G4 C5 |\n  C4 E4 G4 |\n",
         "home.song:3: a bar of pattern \"p\" lasts 12 steps instead of 16"},
        {"pattern p\n  -:4 C4\n",
         "home.song:2: pattern \"p\" starts with a tie; a tie needs a note before it"},
        {"pattern p\n  C4:0\n",
         "home.song:2: \"C4:0\": the length after ':' must be a whole number of steps"},
        {"pattern p\nsection s\n  lead p\nplay s\n", "home.song:1: pattern \"p\" has no notes"},
        {"section s\n\nplay s\n", "home.song:1: section \"s\" has no lines"},
        {"pattern p\n C4\nsection s\n  bass p\nplay s\n",
         "home.song:4: unknown instrument \"bass\""},
        {"instrument a\nsection s\n  a verse\nplay s\n", "home.song:3: unknown pattern \"verse\""},
        {"instrument a\npattern p\n C4:3\npattern q\n C4:2\nsection s\n  a p\n  a q\nplay s\n",
         "home.song:8: the line lasts 2 steps, which does not fill the section's 3 steps evenly "
         "(played at line 9)"},
        {"instrument a\npattern p\n C4\nsection s\n  a p\nplay s chorus\n",
         "home.song:6: play names the unknown section \"chorus\""},
        {"instrument a\n",
         "home.song: nothing to play: add a play line with the sections in order"},
    };
    for (const auto& c : cases) {
        const auto result = SongParser("home.song").Parse(c.source);
        EXPECT_FALSE(result.song) << c.source;
        // Stops the test here when there is no error, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(result.errors.empty()) << c.source;
        EXPECT_EQ(result.errors.front(), c.error) << c.source;
    }
}

TEST(SongParser, KeepsGoingAfterAnErrorToReportTheNextOne) {
    // Both lines are wrong, and the second is still reported with its own line number. The third
    // error is only counted; its text is not compared.
    const auto result = SongParser("a.song").Parse("tempo fast\nbar 99\n");
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(result.errors[1], "a.song:2: bar must be a whole number from 1 to 32");
}

TEST(SongParser, SectionsLayOutNotesAndRepeatShorterLines) {
    // Plain notes of tune last 2 steps. E4:4 followed by a tie lasts 4 + 2 = 6, "+" sounds two
    // notes together, "!" raises the velocity to 1.0 and "?" lowers it to 0.5.
    const std::string source = std::string("tempo 100\nloop\n") + Instruments + R"(
pattern tune 2   # two bars
  C4 E4:4 - G#4+B4!:8 | r:8 A4:2? r:6 |  # F# is a note, #F a comment
pattern beat 8
  x x
section verse
  lead tune
  drum beat
section bridge
  lead tune+5
play verse bridge
)";
    const auto result = SongParser("tune.song").Parse(source);
    // The message is built only on failure, so front() is not called on the empty error list of a
    // good parse.
    ASSERT_TRUE(result.song) << result.errors.front();
    const auto& song = *result.song;
    EXPECT_TRUE(song.loop);
    EXPECT_DOUBLE_EQ(song.tempo, 100.0);
    // Two bars of 16 steps for verse and two for bridge make 64.
    EXPECT_EQ(song.lengthSteps, 64);

    struct Expected {
        int instrument;
        int64_t start, length;
        double pitch, velocity;
    };
    // Notes come section by section and, within a section, line by line, not sorted by start. The
    // beat lasts 16 steps and is played twice to fill the verse's 32. In the bridge, which starts
    // at step 32, tune+5 turns C4 from 60 into 65.
    const Expected expected[] = {
        {0, 0, 2, 60, 0.8},  {0, 2, 6, 64, 0.8},  {0, 8, 8, 68, 1.0},  {0, 8, 8, 71, 1.0},
        {0, 24, 2, 69, 0.5}, {1, 0, 8, 36, 0.8},  {1, 8, 8, 36, 0.8},  {1, 16, 8, 36, 0.8},
        {1, 24, 8, 36, 0.8}, {0, 32, 2, 65, 0.8}, {0, 34, 6, 69, 0.8}, {0, 40, 8, 73, 1.0},
        {0, 40, 8, 76, 1.0}, {0, 56, 2, 74, 0.5},
    };
    // The loop indexes expected by the song's notes, so a different count must stop the test
    // first.
    ASSERT_EQ(song.notes.size(), std::size(expected));
    for (size_t i = 0; i < song.notes.size(); ++i) {
        const Note& note = song.notes[i];
        EXPECT_EQ(note.instrument, expected[i].instrument) << i;
        EXPECT_EQ(note.startStep, expected[i].start) << i;
        EXPECT_EQ(note.lengthSteps, expected[i].length) << i;
        EXPECT_DOUBLE_EQ(note.pitch, expected[i].pitch) << i;
        EXPECT_DOUBLE_EQ(note.velocity, expected[i].velocity) << i;
    }
}

TEST(SongParser, PatternUsesRepeatAndTranspose) {
    const auto result =
        SongParser("hop.song")
            .Parse("instrument a\npattern p\n C4:4\nsection s\n  a p*2 p+2*2 p-12\nplay s\n");
    ASSERT_TRUE(result.song) << result.errors.front();
    std::vector<std::pair<int64_t, double>> notes;
    for (const Note& note : result.song->notes) {
        notes.emplace_back(note.startStep, note.pitch);
    }
    // The pattern lasts 4 steps. "p*2" plays it at 0 and 4, "p+2*2" two semitones higher at 8 and
    // 12, and "p-12" an octave lower at 16.
    const std::vector<std::pair<int64_t, double>> expected = {
        {0, 60}, {4, 60}, {8, 62}, {12, 62}, {16, 48}};
    EXPECT_EQ(notes, expected);
}

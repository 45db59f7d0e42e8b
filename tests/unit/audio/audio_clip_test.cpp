/*
 * Checks how Ogg Vorbis data is measured and turned into clips, mostly on small streams built in
 * memory. OggVorbisInfo::Read gives the format and length or a reason for refusing;
 * AudioClip::FromOggVorbis answers bad data with an empty result and a log line. The last test
 * loads real clips from the built assets folder and is skipped when that has no BGM folder.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "ogg_fixture.h"

using Engine::AudioClip;
using Engine::OggVorbisInfo;

TEST(OggVorbisInfo, ReadsFormatAndLengthFromTheLastPage) {
    std::string error;
    const auto info = OggVorbisInfo::Read(Testing::OggVorbis(34.3), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100);
    // 34.3 s at 44100 Hz is 1512630 samples, and the tolerance is about four samples.
    EXPECT_NEAR(info->Seconds(), 34.3, 1e-4);
}

TEST(OggVorbisInfo, RefusesWhatIsNotAWholeVorbisStream) {
    const std::string good = Testing::OggVorbis(1);
    // Filled up to 30 bytes, the length of a Vorbis identification header, so that the codec's
    // name and not a short packet is what gets it refused.
    std::string opus = "OpusHead";
    opus.resize(30, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The cut at 27 bytes falls right after the fixed part of the page header, where the segment
    // table should begin. "headers only" is a well-formed first page with nothing after it, so it
    // fails for lack of audio and not for damage.
    const Case cases[] = {
        {"empty", "", "not an Ogg page"},
        {"a WAV file", "RIFF....WAVEfmt " + std::string(40, '\0'), "not an Ogg page"},
        {"cut in a page", good.substr(0, good.size() - 10), "truncated Ogg page"},
        {"cut in a segment table", good.substr(0, 27), "truncated Ogg page"},
        {"garbage after the last page", good + "junk", "not an Ogg page"},
        {"another codec", Testing::OggPage(opus, 0, 1, 0), "not a Vorbis stream"},
        {"no sample rate", Testing::OggPage(Testing::VorbisIdentification(1, 0), 0, 1, 0),
         "bad Vorbis identification header"},
        {"headers only", Testing::OggPage(Testing::VorbisIdentification(2, 48000), 0, 1, 0),
         "no audio in the stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(OggVorbisInfo::Read(c.bytes, error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST(AudioClip, IsNamedAfterItsFileAndACorruptFileIsLoggedAsNone) {
    const auto clip = AudioClip::FromOggVorbis(Testing::OggVorbis(0.5), "SoundFx/tap.ogg");
    ASSERT_TRUE(clip);
    // The name is the file name without its folder and extension.
    EXPECT_EQ(clip->Name(), "tap");
    EXPECT_NEAR(clip->Length(), 0.5, 1e-4);
    const AudioClip copy = *clip;
    EXPECT_EQ(copy.Data(), clip->Data()) << "copies share the encoded bytes";

    Engine::LogCapture log;
    EXPECT_FALSE(AudioClip::FromOggVorbis("not sound", "BGM/broken.ogg"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot read audio clip BGM/broken.ogg"));
}

TEST(AudioClip, ShippedClipsLoadByPathAndAMissingOneIsNone) {
    const std::filesystem::path assets = KILN_TEST_ASSETS_DIR;
    if (!std::filesystem::exists(assets / "BGM")) {
        GTEST_SKIP() << "the assets are not built";
    }
    // Without a fixture, this test clears earlier mounts itself, so that only the real assets can
    // answer, and unmounts them again at the end.
    Engine::Resources::UnmountAll();
    ASSERT_TRUE(Engine::Resources::MountFolder(assets));
    const auto title = Engine::Resources::Load<AudioClip>("BGM/title");
    const auto tap = Engine::Resources::Load<AudioClip>("SoundFx/tap");
    ASSERT_TRUE(title);
    ASSERT_TRUE(tap);
    EXPECT_EQ(title->Name(), "title");
    EXPECT_GT(title->Length(), 20);
    // The two bounds on the tap would catch a length in the wrong unit or one read as zero.
    EXPECT_LT(tap->Length(), 0.25);
    EXPECT_GT(tap->Length(), 0.01);

    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Resources::Load<AudioClip>("BGM/nothing"));
    EXPECT_TRUE(log.Contains("BGM/nothing"));
    Engine::Resources::UnmountAll();
}

/*
 * Checks how text is cut into phrases by the shipped model, how lines then break between those
 * phrases, and how bad or absent model data is reported. The tests on real text take the model
 * from the fixture, which mounts the assets before asking for it, and compare against fixed tables
 * of strings. The last two tests do without the fixture: one parses JSON held in the test, the
 * other mounts a folder of its own. Mounts are shared by the whole process, so that test clears
 * them before and after.
 */
#include "engine/render/phrase_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/render/line_breaker.h"
#include "engine/render/utf8.h"
#include "offscreen_fixture.h"
#include "support/test_folders.h"

namespace {

using Engine::PhraseModel;
using Engine::Utf8::Decode;
using Engine::Utf8::Encode;

// Cuts the text wherever the model flags a character as the start of a phrase. With 今日は天気です。 the
// flag at index 3 closes 今日は, and the rest is added after the loop. Flags count characters, not
// bytes, hence the decoding first.
std::vector<std::string> Phrases(const PhraseModel& model, const std::string& utf8) {
    const std::u32string text = Decode(utf8);
    const std::vector<bool> starts = model.PhraseStarts(text);
    std::vector<std::string> phrases;
    std::u32string phrase;
    for (size_t i = 0; i < text.size(); ++i) {
        // A flag on the very first character would push an empty phrase, so the tables also check
        // that the model sets none there.
        if (starts[i]) {
            phrases.push_back(Encode(phrase));
            phrase.clear();
        }
        phrase.push_back(text[i]);
    }
    // Keeps the empty text at no phrases at all instead of one empty phrase.
    if (!phrase.empty())
        phrases.push_back(Encode(phrase));
    return phrases;
}

class ShippedPhraseModel : public KilnTest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // Asked for only after the base has mounted the assets, since the model is looked up among
        // them.
        model = PhraseModel::Shipped();
        ASSERT_NE(model, nullptr);
    }

    const PhraseModel* model = nullptr;
};

// What the npm package's own parser gives with the same model.
TEST_F(ShippedPhraseModel, SplitsAsTheReferenceParserDoes) {
    // The splits are pinned as the parser gives them, even where a reader would cut elsewhere, as
    // with 「は and い……」と.
    const struct {
        const char* text;
        std::vector<std::string> phrases;
    } cases[] = {
        {"今日は天気です。", {"今日は", "天気です。"}},
        {"プロデューサー。ようこそ、ヌエキャストの事務所へ！",
         {"プロデューサー。", "ようこそ、", "ヌエキャストの", "事務所へ！"}},
        {"キャラクターとアイテムを選ぶと収録が始まります。",
         {"キャラクターと", "アイテムを", "選ぶと", "収録が", "始まります。"}},
        {"それぞれの力を合わせて、チャンネルを育てましょう。",
         {"それぞれの", "力を", "合わせて、", "チャンネルを", "育てましょう。"}},
        {"ありがとうございます！", {"ありがとう", "ございます！"}},
        {"照らしていた。顔を出した", {"照らしていた。", "顔を", "出した"}},
        {"画像を開けませんでした", {"画像を", "開けませんでした"}},
        {"「はい……」と言った。", {"「は", "い……」と", "言った。"}},
        {"レベル49になると日記が読めます。", {"レベル49に", "なると", "日記が", "読めます。"}},
        {"Kilnで配信を始めよう", {"Kilnで", "配信を", "始めよう"}},
        {"ab cd", {"ab cd"}},
        {"あ", {"あ"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Phrases(*model, c.text), c.phrases) << c.text;
}

TEST_F(ShippedPhraseModel, LinesBreakBetweenPhrasesUnlessOneIsLongerThanTheLine) {
    // Every character is one unit wide.
    const struct {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"a phrase that fits moves whole", "扉を叩いています。", 8, {"扉を", "叩いています。"}},
        {"no one-character orphan", "ありがとうございます！", 10, {"ありがとう", "ございます！"}},
        {"a phrase longer than the line breaks by the character rules",
         "開けませんでした",
         5,
         {"開けません", "でした"}},
        {"the rest of a long phrase shares its line with the next",
         "画像を開けませんでした",
         6,
         {"画像を", "開けませんで", "した"}},
        {"latin words still part at spaces", "hello world", 7, {"hello", "world"}},
    };
    for (const auto& c : cases) {
        const std::u32string text = Decode(c.text);
        // One advance per decoded character, so a width of 8 holds eight of them: 扉を叩いています。 has
        // nine, and its second phrase of seven moves down whole.
        const std::vector<float> advances(text.size(), 1.0f);
        std::vector<std::string> lines;
        // `begin` and `end` index the decoded text, so each line is cut out before it is encoded.
        // The space at a break belongs to neither line, as "hello" and "world" show.
        for (const auto& line : Engine::WrapLines(text, advances, c.width, model))
            lines.push_back(
                Encode(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST(PhraseModel, RefusesWhatIsNoModel) {
    // The last two groups fail for different reasons under one wording: あ is a single character
    // where BW1 needs two, while あいう has the right length but a score of 0.5.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"UW1\": {\"あ\": 1}, \"XX1\": {}}", "\"XX1\" is no feature group"},
        {"{\"UW1\": 3}", "\"UW1\" is no feature group"},
        {"{\"BW1\": {\"あ\": 1}}", "BW1: \"あ\" is no 2-character key with a whole score"},
        {"{\"TW1\": {\"あいう\": 0.5}}",
         "TW1: \"あいう\" is no 3-character key with a whole score"},
        {"not json", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(PhraseModel::FromJson(c.json, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(PhraseModel, AMountWithoutTheModelIsSaidAndLinesStillBreak) {
    const std::filesystem::path folder = testing::TempDir() + "phrase_model_empty_assets";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is mounted.
    std::ofstream(folder / "other.json") << "{}";
    Engine::LogCapture log;
    // Without this, assets mounted earlier could still supply the model.
    Engine::Resources::UnmountAll();
    ASSERT_TRUE(Engine::Resources::MountFolder(folder));
    // Asked twice on purpose: both calls must give null, but the missing file may be logged only
    // once.
    EXPECT_EQ(PhraseModel::Shipped(), nullptr);
    EXPECT_EQ(PhraseModel::Shipped(), nullptr);
    EXPECT_EQ(log.Count("Text/BudouX/ja.json is missing"), 1u);
    Engine::Resources::UnmountAll();
    std::filesystem::remove_all(folder);
}

}  // namespace

// Every text of the shipped content and layouts, and the tutorial's pages with channel names in
// them, wrapped with the shipped font at every width the screens use: lines end between phrases
// unless a phrase is longer than the line, no line breaks a Japanese rule, none is wider than
// its box, and the lines give the text back unchanged.

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/render/kinsoku.h"
#include "engine/render/line_breaker.h"
#include "engine/render/phrase_model.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "offscreen_fixture.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;
using Engine::LineBreak;

// Walks the tree depth first and takes every scalar, numbers and identifiers included, since
// wrapping must hold for any string. Map keys are skipped, and null nodes add nothing.
void CollectTexts(const YAML::Node& node, std::vector<std::string>& texts) {
    if (node.IsScalar()) {
        texts.push_back(node.as<std::string>());
    } else if (node.IsSequence() || node.IsMap()) {
        for (const auto& child : node)
            CollectTexts(node.IsMap() ? child.second : child, texts);
    }
}

void CollectLayoutTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "text" && value.is_string())
                texts.push_back(value.get<std::string>());
            else
                CollectLayoutTexts(value, texts);
        }
    } else if (node.is_array()) {
        for (const auto& child : node)
            CollectLayoutTexts(child, texts);
    }
}

// The tutorial names the channel in its pages: a short name and one of the widest.
void AddChannelNames(std::vector<std::string>& texts) {
    const std::string placeholder = "<channel>";
    const size_t shipped = texts.size();
    for (size_t t = 0; t < shipped; ++t) {
        for (const char* name : {"ぬえ", "ＷＷＷＷＷＷＷチャンネル"}) {
            std::string text = texts[t];
            for (size_t at; (at = text.find(placeholder)) != std::string::npos;)
                text.replace(at, placeholder.size(), name);
            if (text != texts[t])
                texts.push_back(text);
        }
    }
}

std::vector<std::string> ShippedTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(KilnTest::SourceDir() / "content/master")) {
        if (entry.path().extension() == ".yaml")
            CollectTexts(YAML::LoadFile(entry.path().string()), texts);
    }
    AddChannelNames(texts);
    for (const auto& entry :
         fs::recursive_directory_iterator(KilnTest::SourceDir() / "content/layouts")) {
        if (entry.path().extension() == ".json")
            CollectLayoutTexts(nlohmann::json::parse(std::ifstream(entry.path())), texts);
    }
    return texts;
}

bool EndsPhrase(const std::vector<LineBreak>& breaks, size_t end) {
    return end == breaks.size() || breaks[end - 1] == LineBreak::Phrase ||
           breaks[end - 1] == LineBreak::Must;
}

// The width of the phrase that holds code point `at`, line feeds not counted.
float PhraseWidth(const std::u32string& text, const std::vector<float>& advances,
                  const std::vector<LineBreak>& breaks, size_t at) {
    size_t begin = at;
    while (begin > 0 && !EndsPhrase(breaks, begin))
        --begin;
    float width = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        width += advances[i];
        if (EndsPhrase(breaks, i + 1))
            break;
    }
    return width;
}

// The shipped font at size 28, over the mounted assets, with the phrase model.
class ContentWrap : public KilnTest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        phrases = Engine::PhraseModel::Shipped();
        ASSERT_NE(phrases, nullptr);
        ASSERT_TRUE(StartOffscreen({16, 16}));
        font = Engine::Fonts::Load(Engine::Fonts::MainFont);
        ASSERT_TRUE(font);
        style.size = 28;
    }
    void TearDown() override {
        font.reset();
        OffscreenFixture::TearDown();
    }

    const Engine::PhraseModel* phrases = nullptr;
    std::shared_ptr<Engine::Font> font;
    Engine::TextStyle style;
};

// Unoptimised and with every access checked, the sanitizer build would take minutes over every
// width; the plain build checks them all, that one a spread of them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KILN_TEST_WIDTH_STEP 13
#endif
#endif
#ifndef KILN_TEST_WIDTH_STEP
#define KILN_TEST_WIDTH_STEP 1
#endif

TEST_F(ContentWrap, EveryShippedTextWrapsBetweenPhrasesByTheRulesAtEveryWidth) {
    const std::vector<std::string> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 50u);
    for (const std::string& utf8 : texts) {
        const std::u32string text = Engine::Utf8::Decode(utf8);
        std::vector<float> advances;
        for (char32_t c : text)
            advances.push_back(Engine::IsLineFeed(c) ? 0 : font->Advance(c, style));
        const std::vector<LineBreak> breaks = Engine::FindLineBreaks(text, phrases);
        for (int width = 240; width <= 720; width += KILN_TEST_WIDTH_STEP) {
            const auto lines =
                Engine::WrapLines(text, advances, static_cast<float>(width), phrases);
            std::u32string joined;
            for (size_t k = 0; k < lines.size(); ++k) {
                const auto& line = lines[k];
                joined += text.substr(line.begin, line.next - line.begin);
                ASSERT_LE(line.width, static_cast<float>(width)) << utf8 << " at " << width;
                if (k == 0 || Engine::IsLineFeed(text[line.begin - 1]))
                    continue;
                ASSERT_TRUE(
                    Engine::Kinsoku::AllowsBreakBetween(text[line.begin - 1], text[line.begin]))
                    << "line " << k << " of " << utf8 << " at " << width;
                // This also keeps a word's last one or two characters from a line of their own.
                if (!EndsPhrase(breaks, line.begin)) {
                    ASSERT_GT(PhraseWidth(text, advances, breaks, line.begin),
                              static_cast<float>(width))
                        << "line " << k << " starts inside a phrase that fits: "
                        << Engine::Utf8::Encode(
                               std::u32string_view(text).substr(line.begin, line.end - line.begin))
                        << " in " << utf8 << " at " << width;
                }
            }
            ASSERT_EQ(joined, text) << utf8 << " at " << width;
        }
    }
}

// A digest's page is one box of the still screen's pages, set as the page layout gives it: each
// page's lines stay inside it, and it keeps off the dashed border of the frame's picture.
TEST_F(ContentWrap, EveryDigestPageFitsItsBoxInsideTheFrame) {
    // Where the text window picture draws its dashed border, above the pages' bottom edge.
    constexpr float BorderAboveBottom = 43;
    constexpr float Clearance = 12;
    const auto page = nlohmann::json::parse(std::ifstream(
        KilnTest::SourceDir() / "content/layouts/Prefabs/Views/Still/StillPagePrefab.json"));
    const auto& root = page["root"];
    const auto& story = root["children"][0];
    ASSERT_EQ(story["name"], "Story");
    const auto& fields = story["components"][0]["fields"];
    const float width =
        root["rect"]["size"][0].get<float>() + story["rect"]["size"][0].get<float>();
    const float height =
        root["rect"]["size"][1].get<float>() + story["rect"]["size"][1].get<float>();
    // The box is centred in the page and moved up by its position.
    const float bottom = (root["rect"]["size"][1].get<float>() - height) / 2 +
                         story["rect"]["position"][1].get<float>();
    EXPECT_GE(bottom, BorderAboveBottom + Clearance) << "the box ends on the frame's border";
    Engine::TextStyle base;
    base.size = fields["fontSize"].get<float>();
    const Engine::TextLayoutOptions options{.maxWidth = width,
                                            .lineSpacing = fields["lineSpacing"].get<float>()};

    const YAML::Node digests =
        YAML::LoadFile((KilnTest::SourceDir() / "content/master/digests.yaml").string());
    ASSERT_GT(digests.size(), 0u);
    for (const auto& digest : digests) {
        for (const auto& text : digest["pages"]) {
            const auto block = Engine::LayoutText(Engine::ParseRichText(text.as<std::string>()),
                                                  base, options, *font);
            EXPECT_LE(block.height, height) << block.lines.size() << " lines in a box of " << width
                                            << " x " << height << ": " << text.as<std::string>();
        }
    }
}

}  // namespace

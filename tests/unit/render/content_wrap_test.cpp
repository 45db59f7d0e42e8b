// Every text of the shipped content, wrapped with the shipped font at every width the screens
// use: no line breaks a Japanese rule, none is wider than its box, and the lines give the text
// back unchanged.

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/render/kinsoku.h"
#include "engine/render/line_breaker.h"
#include "engine/render/utf8.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;

void CollectTexts(const YAML::Node& node, std::vector<std::string>& texts) {
    if (node.IsScalar()) {
        texts.push_back(node.as<std::string>());
    } else if (node.IsSequence() || node.IsMap()) {
        for (const auto& child : node)
            CollectTexts(node.IsMap() ? child.second : child, texts);
    }
}

TEST(ContentWrap, EveryContentTextWrapsByTheRulesAtEveryWidth) {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(KilnTest::SourceDir() / "content/master")) {
        if (entry.path().extension() == ".yaml")
            CollectTexts(YAML::LoadFile(entry.path().string()), texts);
    }
    ASSERT_GT(texts.size(), 50u);

    Engine::Resources::UnmountAll();
    ASSERT_TRUE(Engine::Resources::MountAssets(KilnTest::AssetsDir()));
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({16, 16});
    ASSERT_TRUE(renderer);
    Engine::Graphics::Install(renderer);
    const auto font = Engine::Fonts::Load(Engine::Fonts::MainFont);
    ASSERT_TRUE(font);
    Engine::TextStyle style;
    style.size = 28;

    for (const std::string& utf8 : texts) {
        const std::u32string text = Engine::Utf8::Decode(utf8);
        std::vector<float> advances;
        for (char32_t c : text)
            advances.push_back(Engine::IsLineFeed(c) ? 0 : font->Advance(c, style));
        for (int width = 240; width <= 720; ++width) {
            const auto lines = Engine::WrapLines(text, advances, static_cast<float>(width));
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
            }
            ASSERT_EQ(joined, text) << utf8 << " at " << width;
        }
    }
    Engine::Graphics::Install(nullptr);
    Engine::Resources::UnmountAll();
}

}  // namespace

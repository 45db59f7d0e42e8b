// Draws real layouts with the real fonts through the offscreen renderer: what a person sees.
// The captures are left in the build's captures/ folder for looking at.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_systems.h"
#include "offscreen_fixture.h"
#include "support/file_bytes.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

// A captured PNG, read back once.
class Capture {
public:
    explicit Capture(const fs::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            _rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Capture() { SDL_FreeSurface(_rgba); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool Loaded() const { return _rgba != nullptr; }
    Pixel At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(_rgba->pixels) + y * _rgba->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

private:
    SDL_Surface* _rgba = nullptr;
};

class OffscreenCaptureTest : public KilnTest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        ASSERT_TRUE(Engine::Resources::MountFolder(KilnTest::SourceDir() / "tests/data/layouts"));
        fs::create_directories(KilnTest::CapturesDir());
    }

    // Shows the showcase layout on an offscreen output of `size` and captures it.
    bool Show(Engine::SizeI size, const fs::path& file) {
        if (!StartOffscreen(size))
            return false;
        Engine::UiSystems ui(world, renderer.get());
        const auto layout = Engine::Resources::Load<Engine::Layout>("Prefabs/Test/Showcase");
        if (!layout)
            return false;
        Engine::Instantiate(*layout);
        world.RunFrame();
        return ui.Canvas()->CaptureNow(file);
    }

    void ExpectLayeredFramesEqualFullRedraws(Engine::SizeI size);
};

TEST_F(OffscreenCaptureTest, ShowcaseLayoutDrawsWithoutADisplay) {
    ASSERT_TRUE(Show({750, 1334}, KilnTest::CapturesDir() / "showcase.png"));
    const Capture png(KilnTest::CapturesDir() / "showcase.png");
    ASSERT_TRUE(png.Loaded());
    // The bar is filled 60 % from the left in orange, the rest stays dark.
    const Pixel filled = png.At(150, 864);
    const Pixel empty = png.At(600, 864);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(empty.r, 100);
    // Title text drew dark strokes on the light title box.
    int dark = 0;
    for (int x = 100; x < 650; x += 2)
        dark += png.At(x, 105).r < 120;
    EXPECT_GT(dark, 10);
}

TEST_F(OffscreenCaptureTest, WideOutputIsLetterboxedAndKeepsTheCanvasShape) {
    ASSERT_TRUE(Show({1000, 667}, KilnTest::CapturesDir() / "showcase_letterbox.png"));
    const Capture png(KilnTest::CapturesDir() / "showcase_letterbox.png");
    ASSERT_TRUE(png.Loaded());
    // The canvas is 667 high and 375 wide, centred: black bars left and right.
    const Pixel leftBar = png.At(100, 300);
    const Pixel inside = png.At(500, 300);
    EXPECT_EQ(leftBar.r + leftBar.g + leftBar.b, 0);
    EXPECT_GT(inside.r + inside.g + inside.b, 100);
}

TEST_F(OffscreenCaptureTest, MissingAndBrokenPicturesLeaveTheImageEmpty) {
    ASSERT_TRUE(StartOffscreen({750, 1334}));
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Pictures::Load("Images/No/Such/picture"), nullptr);
    EXPECT_EQ(Engine::Pictures::FromBytes("\x89PNG\r\n\x1a\nnot really", "broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "picture not found: Images/No/Such/picture"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken"));
    EXPECT_EQ(Engine::Fonts::Load("Fonts/none"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "font not found: Fonts/none"));
}

// A PNG's signature and header declaring `width` x `height`, with no pixels after it.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((side >> shift) & 0xff);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

// A 30000 x 30000 picture in a loose assets folder took 3.4 GB and crashed in the decoder.
TEST_F(OffscreenCaptureTest, OversizedPicturesAreRefusedFromTheirHeader) {
    struct Case {
        uint32_t width, height;
        bool refused;
    };
    const Case cases[] = {
        {750, 1334, false}, {4096, 4096, false},  {4097, 1, true},
        {1, 4097, true},    {30000, 30000, true}, {0xffffffff, 1, true},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        const auto sprite = Engine::Pictures::FromBytes(PngHeader(c.width, c.height), "huge");
        EXPECT_EQ(sprite == nullptr, c.refused) << c.width << " x " << c.height;
        if (sprite) {
            EXPECT_EQ(sprite->texture->Size().w, static_cast<int>(c.width));
        }
    }
    ASSERT_TRUE(StartOffscreen({750, 1334}));
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Pictures::FromBytes(PngHeader(30000, 30000), "Images/Huge"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "picture Images/Huge is 30000 x 30000 pixels, larger than"));
}

TEST_F(OffscreenCaptureTest, AnIdleFrameRendersNoTextAndPresentsNothing) {
    ASSERT_TRUE(StartOffscreen({375, 667}));
    Engine::UiSystems ui(world, renderer.get());
    const auto layout = Engine::Resources::Load<Engine::Layout>("Prefabs/Test/Showcase");
    ASSERT_TRUE(layout);
    Engine::SceneObject& root = Engine::Instantiate(*layout);
    world.RunFrame();
    const uint64_t texts = Engine::Text::RenderCount();
    const uint64_t presents = renderer->PresentCount();
    for (int i = 0; i < 5; ++i)
        world.RunFrame();
    EXPECT_EQ(Engine::Text::RenderCount(), texts);
    EXPECT_EQ(renderer->PresentCount(), presents);

    root.Find("Story")->GetComponent<Engine::Text>()->text = "変わった";
    world.RunFrame();
    EXPECT_EQ(Engine::Text::RenderCount(), texts + 1);
    EXPECT_EQ(renderer->PresentCount(), presents + 1);
    // A fade changes only the opacity: drawn again, shaped once.
    Engine::Text* story = root.Find("Story")->GetComponent<Engine::Text>();
    story->color = story->color->WithAlpha(0.5f);
    world.RunFrame();
    EXPECT_EQ(Engine::Text::RenderCount(), texts + 1);
    EXPECT_EQ(renderer->PresentCount(), presents + 2);
}

// A hand-edited name of 10 MB crashed the glyph composition (row offsets overflowed int) and
// took gigabytes; now it draws what its box shows, in a frame's time.
TEST_F(OffscreenCaptureTest, AHugeTextDrawsOnlyWhatItsBoxShows) {
    ASSERT_TRUE(StartOffscreen({375, 667}));
    Engine::UiSystems ui(world, renderer.get());
    const auto layout = Engine::Resources::Load<Engine::Layout>("Prefabs/Test/Showcase");
    ASSERT_TRUE(layout);
    Engine::SceneObject& root = Engine::Instantiate(*layout);
    std::string name;
    for (int i = 0; i < 1'000'000; ++i)
        name += i % 7 == 0 ? "\n" : "ヌエキャスト";
    for (const char* label : {"Story", "Title"}) {
        auto* text = root.Find(label)->GetComponent<Engine::Text>();
        ASSERT_NE(text, nullptr) << label;
        text->text = name;
    }
    world.RunFrame();
    ASSERT_TRUE(ui.Canvas()->CaptureNow(KilnTest::CapturesDir() / "huge_text.png"));
    EXPECT_TRUE(Capture(KilnTest::CapturesDir() / "huge_text.png").Loaded());
}

// What a frame kept from the last ones (the still layer) and drew over it must look like the
// whole list drawn afresh, as things move over, under and off what stays still.
TEST_F(OffscreenCaptureTest, AFrameOverTheStillLayerEqualsAFullRedraw) {
    for (const Engine::SizeI size : {Engine::SizeI{375, 667}, Engine::SizeI{600, 500}}) {
        SCOPED_TRACE(size.w);
        ExpectLayeredFramesEqualFullRedraws(size);
        world.Reset();
    }
}

void OffscreenCaptureTest::ExpectLayeredFramesEqualFullRedraws(Engine::SizeI size) {
    ASSERT_TRUE(StartOffscreen(size));
    Engine::UiSystems ui(world, renderer.get());
    const auto layout = Engine::Resources::Load<Engine::Layout>("Prefabs/Test/Showcase");
    ASSERT_TRUE(layout);
    Engine::SceneObject& root = Engine::Instantiate(*layout);
    Engine::SceneObject& character = *root.Find("Character");
    auto& story = *root.Find("Story")->GetComponent<Engine::Text>();
    world.RunFrame();
    struct Step {
        const char* what;
        float characterY;
        float storyOpacity;
    };
    const Step steps[] = {
        {"the character moves", 170, 1},
        {"and again, alone", 180.5f, 1},
        {"down over the bar", -120.25f, 1},
        {"the story fades under it", -120.25f, 0.6f},
        {"both move", 40, 0.3f},
        {"the character leaves the canvas", 900, 0.3f},
        {"back where it started", 160, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The capture below draws afresh and so forgets the layer: the first frame rebuilds it,
        // the second draws over what it kept.
        character.Rect().anchoredPosition.Change(
            [&](Engine::Vector2& at) { at.y = step.characterY - 2; });
        story.color = story.color->WithAlpha(step.storyOpacity);
        world.RunFrame();
        character.Rect().anchoredPosition.Change(
            [&](Engine::Vector2& at) { at.y = step.characterY; });
        world.RunFrame();
        ASSERT_TRUE(renderer->CaptureToPng(KilnTest::CapturesDir() / "layered.png"));
        ASSERT_TRUE(ui.Canvas()->CaptureNow(KilnTest::CapturesDir() / "redrawn.png"));
        EXPECT_EQ(Testing::FileBytes(KilnTest::CapturesDir() / "layered.png"),
                  Testing::FileBytes(KilnTest::CapturesDir() / "redrawn.png"));
    }
    // Once what lies under everything moves, the frame is drawn whole and the layer's pixels are
    // given back.
    for (const float y : {150.0f, 140.0f}) {
        character.Rect().anchoredPosition.Change([&](Engine::Vector2& at) { at.y = y; });
        world.RunFrame();
    }
    EXPECT_TRUE(ui.Canvas()->HoldsStillLayer());
    root.Find("Background")->Rect().anchoredPosition.Change([](Engine::Vector2& at) { at.x += 3; });
    world.RunFrame();
    EXPECT_FALSE(ui.Canvas()->HoldsStillLayer());
}

}  // namespace

// Frames on a kept output draw only the area that changed: a dialog that has faded in over a
// still page costs its ticking label, not the screen, and looks exactly as a full redraw.
// Headless frames that nobody captures draw nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/changed_area.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_systems.h"
#include "offscreen_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Footprint;
using Engine::SceneObject;

// A picture for the commands that cannot be cut at the area's edge; `oneColour` ones can.
class Picture final : public Engine::Texture {
public:
    explicit Picture(bool oneColour) : _oneColour(oneColour) {}
    // Matches the source rectangle that Box gives its commands, so a box shows the whole picture.
    Engine::SizeI Size() const override { return {8, 8}; }
    bool OneColour() const override { return _oneColour; }

private:
    bool _oneColour;
};

// Shared by the previous and the current lists, so two commands of a case differ only in the
// position or alpha that the case varies, not in their texture.
const auto kPicture = std::make_shared<Picture>(false);
const auto kWhite = std::make_shared<Picture>(true);

// Takes a position and a size, while the expected rectangles below are edges: Box(5, 0, 10, 10)
// covers x from 5 to 15.
DrawCommand Box(float x, float y, float w, float h, float alpha = 1,
                std::shared_ptr<Engine::Texture> texture = kPicture) {
    return DrawCommand{
        std::move(texture), {0, 0, 8, 8}, {x, y, w, h}, {1, 1, 1, alpha}, std::nullopt};
}
// A plain black fill without a texture; like a one-colour picture, it can be cut at the area's
// edge.
DrawCommand Fill(float x, float y, float w, float h, float alpha) {
    return DrawCommand{nullptr, {}, {x, y, w, h}, {0, 0, 0, alpha}, std::nullopt};
}

// Measures the commands against an output of 100 by 100, which is why a box at x 200 counts as
// having left it.
std::vector<Footprint> Footprints(const DrawList& list) {
    std::vector<Footprint> footprints;
    for (const DrawCommand& command : list)
        footprints.push_back(Engine::FootprintOf(command.dest, {0, 0, 100, 100}));
    return footprints;
}

TEST(ChangedAreaTest, GrowsOverWhatIsDrawnThereWhole) {
    // `overLayer`, `drawn` and `cut` hold one flag for each command of `list`, in its order. A
    // false `overLayer` means the kept layer already holds the command. `drawn` marks commands
    // drawn whole, `cut` those drawn only inside the changed area; a command with neither flag is
    // not drawn.
    struct Case {
        std::string what;
        DrawList previous;
        DrawList list;
        std::vector<bool> overLayer;
        std::vector<Footprint> rects;
        std::vector<bool> drawn;
        std::vector<bool> cut;
    };
    // In the chain case the change covers x 0 to 10. The box at 8 to 18 overlaps it and must be
    // drawn whole, so the area grows to 18; that reaches the box at 16 to 26 and grows it to 26.
    // The box at 50 is never touched and stays undrawn.
    const std::vector<Case> cases = {
        {"nothing changed", {Box(0, 0, 10, 10)}, {Box(0, 0, 10, 10)}, {true}, {}, {false}, {false}},
        {"a move covers where it was and where it is",
         {Box(0, 0, 10, 10)},
         {Box(5, 0, 10, 10)},
         {true},
         {{0, 0, 15, 10}},
         {true},
         {false}},
        {"a fade over a still background restores it from the layer",
         {Box(0, 0, 100, 100), Box(10, 10, 10, 10, 0.5f)},
         {Box(0, 0, 100, 100), Box(10, 10, 10, 10, 0.6f)},
         {false, true},
         {{10, 10, 20, 20}},
         {false, true},
         {false, false}},
        {"without a layer the background picture is drawn whole",
         {Box(0, 0, 100, 100), Box(10, 10, 10, 10, 0.5f)},
         {Box(0, 0, 100, 100), Box(10, 10, 10, 10, 0.6f)},
         {true, true},
         {{0, 0, 100, 100}},
         {true, true},
         {false, false}},
        {"a dimmed backdrop over the change is cut to it, plain or one-colour",
         {Box(10, 10, 10, 10, 0.5f), Fill(0, 0, 100, 100, 0.5f), Box(0, 0, 100, 100, 0.3f, kWhite)},
         {Box(10, 10, 10, 10, 0.6f), Fill(0, 0, 100, 100, 0.5f), Box(0, 0, 100, 100, 0.3f, kWhite)},
         {true, true, true},
         {{10, 10, 20, 20}},
         {true, false, false},
         {false, true, true}},
        {"a command over the change widens it, through a chain",
         {Box(0, 0, 10, 10, 0.5f), Box(8, 0, 10, 10), Box(16, 0, 10, 10), Box(50, 50, 5, 5)},
         {Box(0, 0, 10, 10, 0.6f), Box(8, 0, 10, 10), Box(16, 0, 10, 10), Box(50, 50, 5, 5)},
         {true, true, true, true},
         {{0, 0, 26, 10}},
         {true, true, true, false},
         {false, false, false, false}},
        {"two changes far apart stay two rectangles",
         {Box(0, 0, 10, 10, 0.5f), Box(80, 80, 10, 10, 0.5f)},
         {Box(0, 0, 10, 10, 0.6f), Box(80, 80, 10, 10, 0.6f)},
         {true, true},
         {{0, 0, 10, 10}, {80, 80, 90, 90}},
         {true, true},
         {false, false}},
        {"what leaves the output still restores where it was",
         {Box(10, 10, 10, 10)},
         {Box(200, 10, 10, 10)},
         {true},
         {{10, 10, 20, 20}},
         {false},
         {false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Engine::ChangedArea area =
            Engine::FindChangedArea(test.list, test.previous, Footprints(test.list),
                                    Footprints(test.previous), test.overLayer);
        // Stops the test on a different count, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(area.rects.size(), test.rects.size());
        for (size_t i = 0; i < test.rects.size(); ++i) {
            EXPECT_EQ(area.rects[i].x0, test.rects[i].x0);
            EXPECT_EQ(area.rects[i].y0, test.rects[i].y0);
            EXPECT_EQ(area.rects[i].x1, test.rects[i].x1);
            EXPECT_EQ(area.rects[i].y1, test.rects[i].y1);
        }
        EXPECT_EQ(area.drawn, test.drawn);
        EXPECT_EQ(area.cut, test.cut);
    }
}

// A page under a dialog: a full-screen picture and a few things on it; above, a dimmed
// backdrop, the dialog's panel and a label that ticks once a second.
class DialogOverPageTest : public KilnTest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // Half the 750 by 1334 of the full-screen images below, so lengths halve on the output and
        // areas shrink to a quarter.
        ASSERT_TRUE(StartCheckedUi({375, 667}));

        SceneObject& page = MakeCanvas("Page", 0);
        Place(page, "Background", 0, 0, 750, 1334).AddComponent<Engine::Image>().sprite =
            Engine::Pictures::Load("Images/UI/Background/bg_broadcast");
        for (int i = 0; i < 4; ++i) {
            Place(page, "Item", 40.0f + 170 * i, 300, 150, 150)
                .AddComponent<Engine::Image>()
                .sprite = Engine::Pictures::Load("Images/UI/Result/ribbon");
        }
        // Lies clear of the dialog's panel, which spans 400 to 900 downwards, so of the dialog
        // only the backdrop covers it. On the output it takes about 85 by 30 pixels, 2550 in all.
        plate = &Place(page, "Plate", 520, 1200, 170, 60).AddComponent<Engine::Image>();
        plate->sprite = Engine::Pictures::Load("Images/UI/Common/white");
        plate->color = Engine::Color{0.9f, 0.25f, 0.35f, 1};
        SceneObject& dialog = MakeCanvas("Dialog", 1);
        backdrop = &Place(dialog, "Backdrop", 0, 0, 750, 1334).AddComponent<Engine::Image>();
        backdrop->sprite = Engine::Pictures::Load("Images/UI/Common/white");
        // Starts fully transparent; the tests raise its alpha themselves.
        backdrop->color = Engine::Color{0, 0, 0, 0};
        Place(dialog, "Panel", 75, 400, 600, 500).AddComponent<Engine::Image>().color =
            Engine::Color{1, 1, 0.9f, 1};
        label = &Place(dialog, "Label", 175, 600, 400, 60).AddComponent<Engine::Text>();
        label->fontSize = 40;
        label->color = Engine::Color{0.2f, 0.2f, 0.2f, 1};
        label->text = "のこり 10:00";
        // Draws the scene once, so the tests start from an output that already holds it and can
        // measure changes against it.
        frames.RunFrames(1);
    }
    void TearDown() override {
        OffscreenFixture::TearDown();
        // A failed comparison names a picture in this folder, so the removal is skipped then.
        if (!HasFailure())
            fs::remove_all(folder);
    }

    // The fade of a dialog as it opens, a frame a step.
    void FadeIn() {
        // Alpha rises evenly to a half: step 6 gives 0.25 and step 12 gives 0.5. The last step
        // still changes the backdrop, so it has only stood still from the next frame on.
        for (int step = 1; step <= 12; ++step) {
            backdrop->color = Engine::Color{0, 0, 0, 0.5f * static_cast<float>(step) / 12};
            frames.RunFrames(1);
        }
    }
    // Tick(0) shows 9:59 and Tick(13) shows 9:46. A call has to pass another second than the one
    // on show, or the label's text does not change and there is nothing to redraw.
    void Tick(int second) {
        frames.Clock().Advance(1);
        label->text = "のこり 9:" + std::to_string(59 - second);
        frames.RunFrames(1);
    }
    // The order matters: the first capture takes the output as the partial draws left it, and
    // CaptureNow then redraws everything for the reference. Swapped, the test would compare a full
    // redraw with itself.
    void ExpectAsFullRedraw(const std::string& what) {
        const fs::path kept = folder / "kept.png", full = folder / "full.png";
        ASSERT_TRUE(renderer->CaptureToPng(kept));
        ASSERT_TRUE(ui->Canvas()->CaptureNow(full));
        EXPECT_TRUE(Testing::FileBytes(kept) == Testing::FileBytes(full))
            << what << ": see " << kept;
    }

    int64_t OutputPixels() const { return int64_t{375} * 667; }

    Engine::HeadlessRunner frames;
    // Each case runs in a process of its own, several at once: a folder of its own each.
    Testing::TempDir scratch;
    // Initialised from `scratch`, so it must stay declared after it.
    fs::path folder = scratch.Path();
    Engine::Image* plate = nullptr;
    Engine::Image* backdrop = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(DialogOverPageTest, ATickDrawsOnlyTheLabelOnceTheFadeStoodStill) {
    FadeIn();
    // Frames with nothing changed draw and present nothing.
    const uint64_t presents = ui->Canvas()->PresentCount();
    const uint64_t drawn = ui->Canvas()->PixelsDrawn();
    frames.RunFrames(30);
    EXPECT_EQ(ui->Canvas()->PresentCount(), presents);
    EXPECT_EQ(ui->Canvas()->PixelsDrawn(), drawn);
    // The first tick after the fade puts the backdrop into the kept layer; from the next one on a
    // tick costs the label's area, a small part of the screen.
    Tick(0);
    for (int second = 1; second < 4; ++second) {
        SCOPED_TRACE(second);
        Tick(second);
        // Without this, a frame that drew nothing at all would pass the upper limit. That limit is
        // 250125 / 50, or 5002 pixels.
        EXPECT_GT(ui->Canvas()->LastPixelsDrawn(), 0);
        EXPECT_LT(ui->Canvas()->LastPixelsDrawn(), OutputPixels() / 50);
        ExpectAsFullRedraw("tick " + std::to_string(second));
        // The full redraw above forgot the layer: the next tick starts it again.
        Tick(second + 10);
    }
}

// The page under the dialog goes on moving (a blinking plate): a frame costs the plate's area,
// the backdrop over it cut to that area.
TEST_F(DialogOverPageTest, MotionUnderTheBackdropDrawsOnlyItsOwnArea) {
    FadeIn();
    frames.Clock().Advance(1);
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // Alpha starts at 0.5 and ends at 0.89, with a new value each frame, so no frame is
        // without a change.
        plate->color = plate->color->WithAlpha(0.5f + 0.01f * static_cast<float>(frame));
        frames.RunFrames(1);
        // The pixel limit holds only from the third frame on.
        if (frame < 2)
            continue;
        EXPECT_GT(ui->Canvas()->LastPixelsDrawn(), 0);
        EXPECT_LT(ui->Canvas()->LastPixelsDrawn(), OutputPixels() / 50);
        // Compares on frames 9, 19, 29 and 39.
        if (frame % 10 == 9)
            ExpectAsFullRedraw("blink " + std::to_string(frame));
    }
}

TEST_F(DialogOverPageTest, EveryFrameOfTheFadeLooksAsAFullRedraw) {
    // Each step changes the backdrop alone, then the backdrop and the label in one frame: step 3
    // draws alpha 0.3, then 0.35 together with 9:56.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        backdrop->color = Engine::Color{0, 0, 0, 0.1f * static_cast<float>(step)};
        frames.RunFrames(1);
        backdrop->color = Engine::Color{0, 0, 0, 0.1f * static_cast<float>(step) + 0.05f};
        Tick(step);
        ExpectAsFullRedraw("fade step " + std::to_string(step));
    }
}

TEST_F(DialogOverPageTest, OnRequestDrawsOnlyForACapture) {
    ui->Canvas()->drawing = Engine::CanvasRenderer::Drawing::OnRequest;
    // Taken after SetUp has drawn its frame, so the counts below cover only what follows the
    // switch to OnRequest.
    const uint64_t presents = ui->Canvas()->PresentCount();
    const uint64_t drawn = ui->Canvas()->PixelsDrawn();
    FadeIn();
    for (int second = 0; second < 3; ++second)
        Tick(second);
    EXPECT_EQ(ui->Canvas()->PresentCount(), presents);
    EXPECT_EQ(ui->Canvas()->PixelsDrawn(), drawn);
    const fs::path latest = folder / "latest.png", full = folder / "full.png";
    ASSERT_TRUE(ui->Canvas()->CaptureLatest(latest));
    // The fifteen skipped frames cost a single present, made by the capture. Checked before
    // CaptureNow, so the count covers CaptureLatest alone.
    EXPECT_EQ(ui->Canvas()->PresentCount(), presents + 1);
    ASSERT_TRUE(ui->Canvas()->CaptureNow(full));
    EXPECT_TRUE(Testing::FileBytes(latest) == Testing::FileBytes(full)) << "see " << latest;
}

}  // namespace

/*
 * Builds small screens on a canvas and compares what ScreenCheck::Findings says about them with a
 * list of expected parts. The cases come in near pairs, one that must be reported and one close to
 * it that must not, so they mark where each rule begins and ends. Positions are canvas units
 * counted from the bottom left, on a canvas 750 wide and 1334 high. Each case resets the world,
 * arranges its objects, runs a frame and only then asks for the findings.
 */
#include "app/screen_check.h"

#include <gmock/gmock.h>

#include <functional>

#include "../ui/ui_fixture.h"
#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/render/fonts.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The helpers are public because the cases' lambdas call them through a ScreenCheckTest reference,
// from outside this class.
class ScreenCheckTest : public KilnTest::UiFixture {
public:
    Engine::Button& ButtonAt(SceneObject& parent, const std::string& name, float x, float y,
                             float w, float h) {
        return MakeButton(parent, name, x, y, w, h, clicks);
    }
    static SceneObject& BoxAt(SceneObject& parent, const std::string& name, float x, float y,
                              float w, float h) {
        return Box(parent, name, x, y, w, h);
    }
    // An opaque picture, drawn after what is already under `parent`.
    static Engine::Image& PictureAt(SceneObject& parent, const std::string& name, float x, float y,
                                    float w, float h) {
        auto& image = Box(parent, name, x, y, w, h).AddComponent<Engine::Image>();
        // The sprite has no texture, only a 64 x 64 area and a name; that is enough for the check
        // to count it as a picture.
        image.sprite = std::make_shared<const Engine::Sprite>(
            Engine::Sprite{nullptr, {0, 0, 64, 64}, name, ""});
        return image;
    }
    Engine::Text& LabelAt(SceneObject& parent, float x, float y, float w, float h,
                          const std::string& text) {
        auto& label = Box(parent, "Label", x, y, w, h).AddComponent<Engine::Text>();
        label.text = text;
        label.fontSize = 30;
        // Without wrapping, a long text grows past the side of its box and does not break into a
        // second line.
        label.wrap = false;
        return label;
    }

protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(Engine::Resources::MountAssets(KILN_TEST_ASSETS_DIR));
        // Labels are measured with the fonts a renderer loads.
        Engine::Graphics::Install(Engine::Sdl::CreateOffscreenRenderer({150, 267}));
    }
    // Undoes SetUp in reverse order, with the font cache emptied while the renderer is still
    // installed and the assets are still mounted.
    void TearDown() override {
        Engine::Fonts::ClearCache();
        Engine::Graphics::Install(nullptr);
        Engine::Resources::UnmountAll();
        UiFixture::TearDown();
    }
    int clicks = 0;
};

TEST_F(ScreenCheckTest, FindsWhatAPlayerWouldSeeWrongAndOnlyThat) {
    struct Case {
        const char* what;
        std::function<void(ScreenCheckTest&, SceneObject& canvas)> arrange;
        std::vector<std::string> expected;  // a part of each finding, in order
    };
    const Case cases[] = {
        {"two buttons apart",
         [](ScreenCheckTest& t, SceneObject& c) {
             t.ButtonAt(c, "A", 100, 100, 200, 100);
             t.ButtonAt(c, "B", 400, 100, 200, 100);
         },
         {}},
        {"a button 20 units past the right edge",
         [](ScreenCheckTest& t, SceneObject& c) { t.ButtonAt(c, "A", 570, 100, 200, 100); },
         {"/Canvas/A: button lies partly outside the canvas (570, 100, 200 x 100)"}},
        {"a button whose shadow reaches a unit past the bottom",
         [](ScreenCheckTest& t, SceneObject& c) { t.ButtonAt(c, "A", 100, -1, 200, 100); },
         {}},
        {"a pager's other page, wholly beside the canvas",
         [](ScreenCheckTest& t, SceneObject& c) { t.ButtonAt(c, "A", 800, 100, 200, 100); },
         {}},
        {"a button in a scrolling row, half scrolled out",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The icon ends at 680 + 160 = 840, past the canvas edge at 750, but what sits in a
             // ScrollRect may be scrolled out.
             SceneObject& row = ScreenCheckTest::BoxAt(c, "Row", 0, 100, 750, 200);
             row.AddComponent<Engine::ScrollRect>();
             t.ButtonAt(row, "Icon", 680, 20, 160, 160);
         },
         {}},
        {"a later button over another's centre",
         [](ScreenCheckTest& t, SceneObject& c) {
             // B spans 150 to 350 by 120 to 220 and so covers A's centre at (200, 150), which
             // brings a finding besides the one for the overlap.
             t.ButtonAt(c, "A", 100, 100, 200, 100);
             t.ButtonAt(c, "B", 150, 120, 200, 100);
         },
         {"/Canvas/A: button's centre is under /Canvas/B", "/Canvas/A: button overlaps /Canvas/B"}},
        {"rounded corners that meet by a few units",
         [](ScreenCheckTest& t, SceneObject& c) {
             // A ends at (300, 200) and B starts at (296, 196), so they share only 4 x 4 units.
             t.ButtonAt(c, "A", 100, 100, 200, 100);
             t.ButtonAt(c, "B", 296, 196, 200, 100);
         },
         {}},
        {"a tab that reaches into an arrow",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The two share a strip 72 wide and 10 high, from y 540 to 550. The arrow's centre at
             // (626, 576) stays free, so only the overlap is reported.
             t.ButtonAt(c, "Arrow", 590, 540, 72, 72);
             t.ButtonAt(c, "Tab", 550, 490, 160, 60);
         },
         {"/Canvas/Arrow: button overlaps /Canvas/Tab"}},
        {"a tap-to-close shade under its window's button",
         [](ScreenCheckTest& t, SceneObject& c) {
             // Close covers the shade's centre at (375, 667) and still brings no finding, since it
             // lies wholly inside the shade. A rule that looked at centres alone would report
             // every window of this kind.
             t.ButtonAt(c, "Shade", 0, 0, 750, 1334);
             t.ButtonAt(c, "Close", 275, 617, 200, 100);
         },
         {}},
        {"a label whose text is wider than its box",
         [](ScreenCheckTest& t, SceneObject& c) { t.LabelAt(c, 100, 100, 60, 40, "チャンネル"); },
         {"/Canvas/Label: チャンネル (needs"}},
        {"a label scaled down by an animation, text and box alike",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The scale shrinks text and box together, so a text that fits at full size must not
             // be measured at full size against the halved box.
             t.LabelAt(c, 100, 100, 200, 40, "チャンネル").Owner().Rect().localScale = {0.5f, 0.5f,
                                                                                        1};
         },
         {}},
        {"a number in the main font",
         [](ScreenCheckTest& t, SceneObject& c) { t.LabelAt(c, 100, 100, 300, 60, "+1.7億"); },
         {"/Canvas/Label: +1.7億 shows figures in Fonts/main, not in Fonts/figures"}},
        {"a number in the figures font",
         [](ScreenCheckTest& t, SceneObject& c) {
             t.LabelAt(c, 100, 100, 300, 60, "あと3532人").font = "Fonts/figures";
         },
         {}},
        {"a figure inside a coloured run of rich text",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The expected finding quotes the text without its tags, as the player reads it.
             t.LabelAt(c, 100, 100, 400, 60, "<color=#ff1276>82</color>コイン");
         },
         {"/Canvas/Label: 82コイン shows figures in Fonts/main"}},
        {"only the colour tag holds figures",
         [](ScreenCheckTest& t, SceneObject& c) {
             t.LabelAt(c, 100, 100, 400, 60, "<color=#ff1276>おめでとう</color>");
         },
         {}},
        {"a badge drawn over the end of a label's text",
         [](ScreenCheckTest& t, SceneObject& c) {
             // Nine characters of about 30 units each run from 100 to about 370, so the badge
             // starting at 300 lies over the last of them.
             t.LabelAt(c, 100, 100, 300, 60, "ふわふわクッション");
             ScreenCheckTest::PictureAt(c, "Badge", 300, 90, 90, 90);
         },
         {"/Canvas/Label: ふわふわクッション is drawn over by /Canvas/Badge"}},
        {"a badge in the label's box but clear of its text",
         [](ScreenCheckTest& t, SceneObject& c) {
             t.LabelAt(c, 100, 100, 500, 60, "初回");
             ScreenCheckTest::PictureAt(c, "Badge", 500, 100, 90, 60);
         },
         {}},
        {"a centred text whose box a ribbon shares where a left text would be",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The text sits around the middle of the box, at x 350, while the ribbon ends at 180.
             // Only the alignment tells this from a covered text.
             t.LabelAt(c, 100, 100, 500, 60, "見る").alignment = Engine::Text::Anchor::MiddleCenter;
             ScreenCheckTest::PictureAt(c, "Ribbon", 100, 100, 80, 60);
         },
         {}},
        {"a plate drawn under the text",
         [](ScreenCheckTest& t, SceneObject& c) {
             ScreenCheckTest::PictureAt(c, "Plate", 90, 90, 400, 80);
             t.LabelAt(c, 100, 100, 300, 60, "ストーリー");
         },
         {}},
        {"a faint sparkle over the text",
         [](ScreenCheckTest& t, SceneObject& c) {
             t.LabelAt(c, 100, 100, 300, 60, "ストーリー");
             ScreenCheckTest::PictureAt(c, "Sparkle", 120, 100, 60, 60).color = {1, 1, 1, 0.3f};
         },
         {}},
        {"the label's own caret",
         [](ScreenCheckTest& t, SceneObject& c) {
             // The picture is a child of the label's own object, so it counts as part of the label
             // and not as something drawn over it.
             auto& label = t.LabelAt(c, 100, 100, 300, 60, "ヌエ");
             ScreenCheckTest::PictureAt(label.Owner(), "Caret", 20, 0, 40, 60);
         },
         {}},
        {"a hidden number",
         [](ScreenCheckTest& t, SceneObject& c) {
             // Shown, these figures in the main font would be a finding; an inactive object is
             // passed over.
             t.LabelAt(c, 100, 100, 300, 60, "12").Owner().SetActive(false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Objects of the case before would otherwise add their own findings.
        world.Reset();
        SceneObject& canvas = MakeCanvas("Canvas");
        c.arrange(*this, canvas);
        Frame();
        const auto findings = Kiln::App::ScreenCheck::Findings(world, {});
        // Stops the test on a differing count, so the loop below cannot read past the end of the
        // expected parts.
        ASSERT_EQ(findings.size(), c.expected.size()) << ::testing::PrintToString(findings);
        for (size_t k = 0; k < findings.size(); ++k)
            EXPECT_THAT(findings[k], HasSubstr(c.expected[k]));
    }
}

// A picture that failed to load leaves its image empty; the error line it logged is the finding.
TEST_F(ScreenCheckTest, ReportsTheErrorLinesItIsGiven) {
    MakeCanvas("Canvas");
    Frame();
    EXPECT_THAT(Kiln::App::ScreenCheck::Findings(world, {"picture not found: Images/Missing"}),
                ElementsAre("logged: picture not found: Images/Missing"));
    // The same world without lines gives nothing, so the finding above came from the line alone
    // and is not kept between calls.
    EXPECT_THAT(Kiln::App::ScreenCheck::Findings(world, {}), IsEmpty());
}

}  // namespace

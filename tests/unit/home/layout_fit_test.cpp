// The home page and the dialogs drawn with the shipped content: every label's text fits its box
// for every character and item. With KILN_CAPTURE_DIR set, each screen is also written there as
// a PNG to look at.

#include <cstdlib>
#include <filesystem>

#include "home_fixture.h"

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/label_fit.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "screens/details/character_detail.h"
#include "screens/details/item_detail.h"
#include "screens/home/gift_dialog.h"

namespace HomeTesting {

namespace {

using Kiln::Controllers::Main::CharacterDetail;
using Kiln::Controllers::Main::GiftDialog;
using Kiln::Controllers::Main::ItemDetail;
using Kiln::Entities::Forms::CharacterForm;
using Kiln::Entities::Forms::ItemForm;

// The constructor settles what the tests share before a page is presented: the renderer, sized
// once by whether a capture folder is set, and a player at level 30 who is past the tutorial. Each
// test then presents the home page, opens what it needs and expects an empty list of overflowing
// labels.
class LayoutFitTest : public HomeTest {
protected:
    // Captures at the canvas's own size; otherwise a small output, which draws faster and measures
    // the same (texts are measured in canvas units).
    LayoutFitTest()
        : canvas(
              UseRenderer(CaptureFolder() ? Engine::SizeI{750, 1334} : Engine::SizeI{150, 267})) {
        Player().IsTutorialDone(true);
        Player().Level(30);
    }

    // Returns the labels rather than a count, so a failed comparison with the empty list prints
    // them. It measures the world as it stands at the call, so the screen under test must already
    // be open.
    std::vector<std::string> Overflowing() {
        return Engine::LabelsThatDoNotFit(Engine::World::Current(), canvas.Viewport());
    }

    // Null when the variable is unset, which both selects the small canvas in the constructor and
    // makes Capture return early.
    static const char* CaptureFolder() { return std::getenv("KILN_CAPTURE_DIR"); }

    void Capture(const std::string& name) {
        const char* folder = CaptureFolder();
        if (!folder)
            return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(canvas.CaptureNow(std::filesystem::path(folder) / (name + ".png")));
    }

    // A dialog that is not there is tolerated. The loops below call this before opening the next
    // record, so that the old dialog's labels are not measured along with the new one's.
    template <class T>
    void CloseDialog() {
        if (auto* dialog = FindDialog<T>())
            dialog->Dismiss();
        Settle();
    }

    Engine::CanvasRenderer& canvas;
};

TEST_F(LayoutFitTest, HomeWithEveryCharacterAndTheBonus) {
    std::vector<int> everyone;
    for (int id = 1; id <= 16; ++id)
        everyone.push_back(id);
    Player().Characters(everyone);
    // Wide values are set before the page is presented: a name of thirteen full-width characters
    // and a nine-digit coin count.
    Player().Name("まったり魔物ちゃんねる公式");
    Player().Coin(123456789);
    ASSERT_TRUE(Present(Screens::Home));
    // The bonus button stays hidden up to and including 60 seconds after the last gift, so 61 is
    // the first whole second that shows it.
    runner.RunFor(61);
    EXPECT_TRUE(HasButton("OnClickBonus"));
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    Capture("home");

    runner.Clock().AdvanceWallClock(3600);
    ASSERT_TRUE(Tap("OnClickBonus"));
    Settle();
    // Without this stop, a dialog that failed to open would leave only the home page to measure,
    // and the check below would pass for the wrong reason.
    ASSERT_TRUE(FindDialog<GiftDialog>());
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    Capture("gift");
}

TEST_F(LayoutFitTest, CharacterDetailOfEveryCharacter) {
    ASSERT_TRUE(Present(Screens::Home));
    for (int id = 1; id <= 16; ++id) {
        SCOPED_TRACE(id);
        auto parameters = ParameterDictionary::New();
        parameters->Set(CharacterDetail::ParameterKey::CharacterForm,
                        Master().Get<int, CharacterForm>(id));
        parameters->Set(CharacterDetail::ParameterKey::IsHome, "true");
        ASSERT_TRUE(Open(Screens::CharacterDetail, parameters));
        runner.RunFrames(1);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        // Every character is measured, but only the first and the last are captured.
        if (id == 1 || id == 16)
            Capture("character_detail_" + std::to_string(id));
        CloseDialog<CharacterDetail>();
    }
}

TEST_F(LayoutFitTest, ItemDetailOfEveryItem) {
    ASSERT_TRUE(Present(Screens::Home));
    for (int id = 1; id <= 24; ++id) {
        SCOPED_TRACE(id);
        auto parameters = ParameterDictionary::New();
        parameters->Set(ItemDetail::ParameterKey::ItemForm, Master().Get<int, ItemForm>(id));
        ASSERT_TRUE(Open(Screens::ItemDetail, parameters));
        runner.RunFrames(1);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        if (id == 1 || id == 24)
            Capture("item_detail_" + std::to_string(id));
        CloseDialog<ItemDetail>();
    }
}

}  // namespace

}  // namespace HomeTesting

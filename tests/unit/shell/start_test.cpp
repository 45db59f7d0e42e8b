// From the main scene to the title: the splash's timing, the title's load behind the hidden
// header, and the pages that ignore the back key and taps.

#include "engine/assets/resources.h"
#include "engine/time/clock.h"
#include "screens/shell/splash.h"
#include "screens/shell/title.h"
#include "shell_fixture.h"
#include "widgets/tap_effect.h"

namespace Testing {
namespace {

using Kiln::Controllers::Main::Title;

double AppTime() {
    return Engine::Time::Current().AppTime();
}

// The title page exists from the start of its load, while its object is still inactive.
Title* AnyTitle() {
    const auto titles = Engine::World::Current().FindAll<Title>(true);
    return titles.empty() ? nullptr : titles.front();
}

TEST_F(ShellTest, SplashOpensTheTitleAfterItsFadesAndTheTitleWaitsForTheMasterData) {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Splash", 2.0));
    const double splashShown = AppTime();
    auto* tapEffect = Kiln::Utility::UI::TapEffect::Instance();
    ASSERT_NE(tapEffect, nullptr);
    EXPECT_FALSE(tapEffect->Enabled()) << "taps show no effect from the splash on";

    // A tap and the back key during the splash change nothing.
    runner.RunFor(0.5);
    TapAt({375, 667});
    PressBack();
    EXPECT_EQ(CurrentPageName(), "Splash");
    EXPECT_EQ(tapEffect->EffectCount(), 0u);

    ASSERT_TRUE(runner.RunUntil([] { return AnyTitle() != nullptr; }, 300));
    // The title starts loading when the 0.5 s fade in, 0.8 s hold and 0.3 s fade out are over.
    EXPECT_NEAR(AppTime() - splashShown, 1.6, 2 * runner.FrameSeconds());
    EXPECT_FALSE(Header()->IsShown()) << "the title hides the header while it loads";

    ASSERT_TRUE(RunUntilPage("Title", 3.0));
    EXPECT_TRUE(AnyTitle()->IsLoaded());
    PressBack();
    runner.RunFor(0.5);
    EXPECT_EQ(CurrentPageName(), "Title");
    EXPECT_FALSE(Header()->IsShown());
}

TEST_F(ShellTest, ATapOnTheTitleOpensHomeWithNoWayBackAndTheHeaderShown) {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Title", 5.0));
    runner.RunFor(0.3);
    TapAt({375, 400});
    ASSERT_TRUE(RunUntilPage("Home", 3.0));
    EXPECT_TRUE(Shell()->nav->pages.empty()) << "the history is forgotten";
    EXPECT_FALSE(CurrentPage()->HasPreviousPage());
    EXPECT_TRUE(Header()->IsShown());
    EXPECT_EQ(Engine::World::Current().FindAll<Title>(true).size(), 0u);

    PressBack();
    runner.RunFor(0.5);
    EXPECT_EQ(CurrentPageName(), "Home");
}

TEST_F(ShellTest, ATitleTapWhoseHomePageFailsIsLoggedAndTheNextTapTriesAgain) {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Title", 5.0));
    runner.RunFor(0.3);
    // The home page's layout is missing from the assets.
    Engine::Resources::UnmountAll();
    TapAt({375, 400});
    runner.RunFor(0.5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "ロードに失敗しました"));
    EXPECT_EQ(CurrentPageName(), "Title");
    EXPECT_FALSE(Shell()->IsLoadingPage()) << "the cover is gone and the screen unfrozen";

    log.Clear();
    TapAt({375, 400});
    runner.RunFor(0.5);
    EXPECT_EQ(log.Count("ロードに失敗しました"), 1u);
}

TEST_F(ShellTest, SplashFadesItsImageInAndOut) {
    StartGame();
    ASSERT_TRUE(RunUntilPage("Splash", 2.0));
    auto* image = Bound<Engine::Image>(*CurrentPage(), "_splashImage");
    ASSERT_NE(image, nullptr);
    struct Moment {
        double at;
        float low;
        float high;
    };
    // Circular ease-in: slow at first, so a quarter of the way in it is still faint.
    const Moment moments[] = {
        {0.25, 0.0f, 0.2f}, {0.56, 0.99f, 1.0f}, {1.25, 1.0f, 1.0f}, {1.5, 0.05f, 0.95f}};
    const double start = AppTime();
    for (const auto& moment : moments) {
        runner.RunFor(start + moment.at - AppTime());
        EXPECT_GE(image->color->a, moment.low) << "at " << moment.at << " s";
        EXPECT_LE(image->color->a, moment.high) << "at " << moment.at << " s";
    }
}

}  // namespace
}  // namespace Testing

// The home page: its pending announcements, the character figures, the bonus button, the gift
// and the ways to other screens.

#include "home_fixture.h"

#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_reader.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"
#include "master/main_form.h"
#include "screens/details/character_detail.h"
#include "screens/home/character.h"
#include "screens/home/gift_dialog.h"
#include "screens/home/home.h"
#include "widgets/tap_effect.h"

namespace HomeTesting {

namespace {

using Kiln::Controllers::Main::CharacterDetail;
using Kiln::Controllers::Main::GiftDialog;
using Kiln::Controllers::Main::Home;
using Kiln::Entities::Forms::MainForm;

// Makes the parameters home receives when the player returns from a chapter. The record is built
// by hand and carries just the id and the character, which is all these cases need.
Parameters ComingBackFrom(int chapterId) {
    auto chapter = std::make_shared<MainForm>();
    chapter->id = chapterId;
    // Chapter 13 is the one without a character, marked by 0; otherwise the two numbers agree, so
    // chapter 4 brings character 4.
    chapter->Character = chapterId == 13 ? 0 : chapterId;
    auto parameters = ParameterDictionary::New();
    parameters->Set(Home::ParameterKey::MainForm, std::shared_ptr<const MainForm>(chapter));
    return parameters;
}

class HomePageTest : public HomeTest {
protected:
    HomePageTest() { SetUpPlayer(); }
    // Separate from the constructor because the table test starts a new game for each case and has
    // to restore this baseline. With the tutorial done and no diary opened, home has nothing to
    // announce.
    void SetUpPlayer() {
        Player().IsTutorialDone(true);
        Player().Characters({1});
    }
    Engine::SceneObject* MaskOf(Controller& home) { return Testing::Bound(home, "_tutorialMask"); }
};

TEST_F(HomePageTest, PendingAnnouncementsOpenInTheirOrder) {
    struct Case {
        const char* what;
        bool diaryOpened;
        bool tutorialDone;
        double broadcastSecondsLeft;  // 0: no broadcast
        int chapter;                  // 0: not coming back from a chapter
        std::vector<std::string> dialogs;
    };
    // The diaries come first. Then an unfinished tutorial wins over a finished broadcast, which
    // stays unannounced: done = false with -5 gives TutorialDialog alone. Coming back from a
    // chapter displaces both: chapter 4 shows its character, and 13 shows nothing even with the
    // tutorial open and the broadcast over.
    const Case cases[] = {
        {"nothing pending", false, true, 0, 0, {}},
        {"a broadcast still running", false, true, 120, 0, {}},
        {"a broadcast that ended meanwhile", false, true, -5, 0, {"FinishBroadcastDialog"}},
        {"the tutorial before the finished broadcast", false, false, -5, 0, {"TutorialDialog"}},
        {"the diaries and then the tutorial",
         true,
         false,
         0,
         0,
         {"OpenDiaryDialog", "TutorialDialog"}},
        {"the diaries and then the finished broadcast",
         true,
         true,
         -5,
         0,
         {"OpenDiaryDialog", "FinishBroadcastDialog"}},
        {"a new character instead of the finished broadcast",
         false,
         true,
         -5,
         4,
         {"AddCharacterEffect"}},
        {"a chapter without a character, and nothing else", false, false, -5, 13, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: a clean game first, then the baseline, then the case's own flags on
        // top of it.
        NewGame();
        SetUpPlayer();
        Player().IsOpenedDiary(c.diaryOpened);
        Player().IsTutorialDone(c.tutorialDone);
        // A negative time puts the end in the past, so -5 is a broadcast that finished five
        // seconds ago. Zero starts none.
        if (c.broadcastSecondsLeft != 0)
            StartBroadcast(1, c.broadcastSecondsLeft);
        Controller* home = Present(Screens::Home, c.chapter ? ComingBackFrom(c.chapter) : nullptr);
        ASSERT_TRUE(home);
        // Compares order as well as names; the diary and the tutorial dialogs are both in the list
        // after a single showing.
        EXPECT_EQ(Dialogs(), c.dialogs);
        // Holds for every case: showing home leaves the flag cleared, so the diaries are not
        // announced again on the next visit.
        EXPECT_FALSE(Kiln::SaveData::GameData::Instance().PlayerParameter().IsOpenedDiary());
        // The mask belongs to the pending tutorial but stays off on the way back from a chapter,
        // as the last case shows with its unfinished tutorial.
        EXPECT_EQ(MaskOf(*home)->ActiveSelf(), !c.tutorialDone && c.chapter == 0);
        // The parameters may be asked even where null was passed to Present, as the controller has
        // a dictionary of its own then.
        EXPECT_FALSE(home->ControllerParameter()->Contains(Home::ParameterKey::MainForm))
            << "the chapter is consumed on the first showing";
    }
}

TEST_F(HomePageTest, AppearingSwitchesTheTapEffectBackOn) {
    // Made here without the layout that names its effect.
    ExpectLogged(Engine::LogLevel::Error, "Resources: refused \"\"");
    ExpectLogged(Engine::LogLevel::Warning, "no layout resource at ''");
    ExpectLogged(Engine::LogLevel::Error, "TapEffect: cannot load the effect");
    auto& tapEffect =
        Engine::SceneObject::Create("TapEffect").AddComponent<Kiln::Utility::UI::TapEffect>();
    runner.RunFrames(1);
    // Switched off after a frame has run, so what turns it on again is home appearing and not its
    // own start.
    tapEffect.SetEnabled(false);
    ASSERT_TRUE(Present(Screens::Home));
    EXPECT_TRUE(tapEffect.Enabled());
}

TEST_F(HomePageTest, TheDiaryAnnouncementIsSavedAsShown) {
    Player().IsOpenedDiary(true);
    ASSERT_TRUE(Present(Screens::Home));
    // Without dropping the instance the check would read the object in memory and say nothing
    // about the store.
    Kiln::SaveData::GameData::DropInstance();
    EXPECT_FALSE(Player().IsOpenedDiary()) << "read back from the store";
}

TEST_F(HomePageTest, TheTutorialMaskGoesOnlyOnceTheTutorialIsDone) {
    Player().IsTutorialDone(false);
    // Cast to the concrete page because RemoveMask is called on it directly.
    auto* home = dynamic_cast<Home*>(Present(Screens::Home));
    ASSERT_TRUE(home);
    // A request, not an immediate change: the mask is still up right after the call and after a
    // further frame, and goes in the first frame that finds the tutorial done.
    home->RemoveMask();
    EXPECT_TRUE(MaskOf(*home)->ActiveSelf());
    runner.RunFrames(1);
    EXPECT_TRUE(MaskOf(*home)->ActiveSelf()) << "the tutorial is still on";
    Player().IsTutorialDone(true);
    runner.RunFrames(1);
    EXPECT_FALSE(MaskOf(*home)->ActiveSelf()) << "gone in the next frame the tutorial is done";
}

TEST_F(HomePageTest, FiguresShowTheCharactersAtHome) {
    Player().Characters({1, 3, 16});
    StartBroadcast(3, 300);
    ASSERT_TRUE(Present(Screens::Home));
    std::vector<int> shown;
    // Passing true includes inactive objects. Each of the sixteen places keeps its figure
    // component whoever is at home; whether a character is to be seen there is decided by the
    // active state of the wrapper beneath it.
    for (auto* figure : Engine::World::Current().FindAll<Kiln::Views::Home::Character>(true)) {
        if (Testing::Bound(*figure, "_wrapper")->ActiveSelf())
            shown.push_back(figure->Id());
    }
    // Sorted because the order in which the world lists the figures is no part of what is tested.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 16})) << "character 3 is away on the broadcast";
    EXPECT_EQ(Engine::World::Current().FindAll<Kiln::Views::Home::Character>(true).size(), 16u);

    Broadcast().IsWaiting(false);
    runner.RunFrames(1);
    EXPECT_TRUE(HasButton("OnClickCharacter")) << "figures are tappable";
}

// With all sixteen at home, every figure lies wholly inside the canvas, clear of the bottom
// bar's buttons, and a finger anywhere on the middle of it (its centre and the corners of its
// inner half) reaches that figure and nothing drawn over it; the tap opens its own detail.
TEST_F(HomePageTest, EveryOneOfTheSixteenPlacesIsInsideTheRoomAndTakesItsOwnTap) {
    std::vector<int> everyone;
    for (int id = 1; id <= 16; ++id)
        everyone.push_back(id);
    Player().Characters(everyone);
    ASSERT_TRUE(Present(Screens::Home));
    runner.RunFrames(1);
    // The height alone serves as the bar's upper edge. That holds as long as the bar starts at y =
    // 0, with y growing upwards.
    const float bottomBarTop =
        Engine::UiGeometry::WorldRect(*CurrentPage()->Owner().Find("BottomBar")).h;
    auto& world = Engine::World::Current();
    // Collected once, before a dialog opens, so the hit tests see the page alone. It is used again
    // after each dialog has closed, which relies on the page keeping its graphics where they are.
    const auto visible = Engine::UiScene::Collect(world, Engine::CanvasViewport());
    const auto figures = world.FindAll<Kiln::Views::Home::Character>();
    ASSERT_EQ(figures.size(), 16u);
    for (auto* place : figures) {
        SCOPED_TRACE(place->Id());
        const Engine::SceneObject& figure = *Testing::Bound(*place, "_wrapper");
        ASSERT_TRUE(figure.ActiveInHierarchy());
        const auto rect = Engine::UiGeometry::WorldRect(figure);
        // The limits are those of a canvas 750 wide and 1334 high.
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.w, 750);
        EXPECT_GE(rect.y, bottomBarTop);
        EXPECT_LE(rect.y + rect.h, 1334);
        const Engine::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        for (const Engine::Vector2 offset :
             {Engine::Vector2{0, 0}, Engine::Vector2{-1, -1}, Engine::Vector2{1, -1},
              Engine::Vector2{-1, 1}, Engine::Vector2{1, 1}}) {
            // A quarter of the size to each side of the centre: for a figure 200 wide the points
            // lie 50 left and right of the middle, so they span its inner half.
            const Engine::Vector2 point{centre.x + offset.x * rect.w / 4,
                                        centre.y + offset.y * rect.h / 4};
            const Engine::Graphic* hit = Engine::UiScene::HitTest(visible, point);
            ASSERT_TRUE(hit) << point.x << ", " << point.y;
            // The graphic hit must sit on the wrapper object itself. One on a child or a neighbour
            // fails here, and the message names what was reached.
            EXPECT_EQ(&hit->Owner(), &figure)
                << point.x << ", " << point.y << " reaches " << hit->Owner().Name();
        }
        // A touch at a position instead of a handler looked up by name, so it passes through the
        // same overlap as a player's finger.
        Testing::TapAt(runner, centre);
        Settle();
        auto* detail = FindDialog<CharacterDetail>();
        ASSERT_TRUE(detail && detail->Character());
        EXPECT_EQ(detail->Character()->id, place->Id());
        // Closed and settled before the next place is tried, as an open dialog would freeze the
        // page and swallow the tap.
        detail->Dismiss();
        Settle();
    }
}

TEST_F(HomePageTest, TappingAFigureOpensItsDetailWithTheStoryButton) {
    ASSERT_TRUE(Present(Screens::Home));
    ASSERT_TRUE(Tap("OnClickCharacter"));
    Settle();
    auto* detail = FindDialog<CharacterDetail>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->Character());
    // The baseline player owns character 1 and nobody else, so the first figure that can be tapped
    // is this one.
    EXPECT_EQ(detail->Character()->id, 1);
    EXPECT_TRUE(HasButton("OnClickStory"));
    EXPECT_FALSE(HasButton("OnClickStudio")) << "the page is frozen under the dialog";
}

TEST_F(HomePageTest, TheBonusButtonShowsAMinuteAfterTheLastGift) {
    ASSERT_TRUE(Present(Screens::Home));
    ASSERT_TRUE(Player().BonusResetTime()) << "the first showing starts the first period";
    EXPECT_EQ(*Player().BonusResetTime(), Engine::Time::Now().ToText());
    EXPECT_FALSE(HasButton("OnClickBonus"));
    // 59 s is just short of the minute and 61 s just past it, which keeps the check clear of the
    // exact frame in which the button appears.
    runner.RunFor(59);
    EXPECT_FALSE(HasButton("OnClickBonus"));
    runner.RunFor(2);
    EXPECT_TRUE(HasButton("OnClickBonus"));

    Player().Level(10);
    // Moves the wall clock without running frames. The button is already showing, so it can be
    // tapped at once, and the gift must go by the clock at that moment.
    runner.Clock().AdvanceWallClock(3 * 3600);
    ASSERT_TRUE(Tap("OnClickBonus"));
    Settle();
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"GiftDialog"});
    // Granted while the dialog opens, before it is closed. Level 10 gives 3000 here, the same as
    // for exactly three hours in the gift table, so the extra 61 s add nothing.
    EXPECT_EQ(Player().Coin(), 3000);
    ASSERT_TRUE(Tap("OnClickClose"));
    Settle();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(HasButton("OnClickBonus")) << "a new period began with the gift";
    EXPECT_EQ(Player().Coin(), 3000) << "closing grants nothing more";
}

TEST_F(HomePageTest, TheStudioButtonLeadsToTheRunningBroadcast) {
    ASSERT_TRUE(Present(Screens::Home));
    ASSERT_TRUE(Tap("OnClickStudio"));
    ASSERT_TRUE(CurrentPage());
    EXPECT_EQ(ShortName(*CurrentPage()), "Studio");
    host->nav->DismissCurrentViewController();
    runner.RunFrames(2);
    EXPECT_EQ(ShortName(*CurrentPage()), "Home") << "home kept its place in the history";

    // Started while home is already showing: the button picks its target when it is tapped, not
    // when the page was set up.
    StartBroadcast(1, 300);
    ASSERT_TRUE(Tap("OnClickStudio"));
    EXPECT_EQ(ShortName(*CurrentPage()), "Broadcast");
}

TEST_F(HomePageTest, TheBottomButtonsOpenTheirPagesWithHistory) {
    // The fixture has used pages 0 to 2, so these take the next numbers and every screen gets a
    // class of its own.
    StandIn<Testing::StandInPage<3>>(Screens::Shop);
    StandIn<Testing::StandInPage<4>>(Screens::ItemList);
    const std::pair<const char*, const Screens::Entry*> cases[] = {
        {"OnClickShop", &Screens::Shop},
        {"OnClickItemList", &Screens::ItemList},
        {"OnClickArchive", &Screens::Archive},
    };
    ASSERT_TRUE(Present(Screens::Home));
    for (const auto& [handler, screen] : cases) {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(Tap(handler));
        ASSERT_TRUE(CurrentPage());
        EXPECT_EQ(ShortName(*CurrentPage()), screen->name);
        // The page has a parameter dictionary though home passed nothing in it.
        EXPECT_TRUE(CurrentPage()->ControllerParameter()->Empty());
        // Going back inside the loop lets the next button be tapped on home again, and shows that
        // home is thawed after each visit.
        host->nav->DismissCurrentViewController();
        runner.RunFrames(2);
        EXPECT_EQ(ShortName(*CurrentPage()), "Home");
        EXPECT_TRUE(HasButton("OnClickStudio")) << "home is usable again";
    }
}

TEST_F(HomePageTest, AScreenThatFailsToLoadLeavesHomeUsable) {
    ExpectLogged(Engine::LogLevel::Warning, "no layout resource at 'Prefabs/Test/Nowhere'");
    ExpectLogged(Engine::LogLevel::Error, "cannot load controller prefab: Prefabs/Test/Nowhere");
    // A page class without a layout stands for any screen that cannot load.
    StandIn<Testing::StandInPage<3>>(Screens::Shop, "Prefabs/Test/Nowhere");
    ASSERT_TRUE(Present(Screens::Home));
    ASSERT_TRUE(Tap("OnClickShop"));
    // The failed page is counted by the host, and the current page is still home instead of a
    // half-loaded screen.
    EXPECT_EQ(host->failures, 1);
    EXPECT_EQ(ShortName(*CurrentPage()), "Home");
    EXPECT_TRUE(HasButton("OnClickStudio")) << "home is usable again";
}

// Opens the dialog directly without presenting home, whose first showing would start a bonus
// period of its own.
class GiftTest : public HomeTest {};

TEST_F(GiftTest, GrantsCoinsForTheTimeSinceTheLastGift) {
    struct Case {
        int level;
        double secondsAgo;
        int coinBefore;
        int gift;
        const char* shown;
    };
    // The amounts fit three times the level cubed for a full hour, scaled down for less and
    // growing no further: level 10 gives 3 * 1000 = 3000 even after three hours, level 99 gives 3
    // * 970299 = 2910897, and level 1 after half an hour gives 1.5, rounded to 2. A start in the
    // future gives 0, not a negative gift.
    const Case cases[] = {
        {1, 1800, 0, 2, "2"},          {10, 3 * 3600, 0, 3000, "3000"},
        {30, 3600, 5, 81000, "8.1万"}, {99, 3600, 999'000'000, 2'910'897, "291万"},
        {20, -7200, 100, 0, "0"},  // the clock was set back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Read once, as the case both counts back from this moment and expects the new period to
        // begin at it.
        const auto now = Engine::Time::Now();
        Player().Level(c.level);
        Player().Coin(c.coinBefore);
        Player().BonusResetTime(now.AddSeconds(-c.secondsAgo).ToText());
        auto* dialog = Open<GiftDialog>(nullptr);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Gift(), c.gift);
        const std::string shown =
            std::string("事務所のみんなから") + c.shown + "コインのプレゼント！";
        // Found by the sentence as the player reads it, without tags. The raw text is then
        // searched for the colour tag, which must enclose the amount alone.
        const Engine::Text* message = Label(shown, dialog);
        ASSERT_TRUE(message) << shown;
        EXPECT_NE(message->text->find(std::string("<color=#ff1276>") + c.shown + "</color>"),
                  std::string::npos)
            << message->text;
        // The balance stops at 999999999. In the level 99 row the plain sum would be 1001910897,
        // so the cap takes effect there although the message still names the full gift.
        EXPECT_EQ(Player().Coin(), std::min(c.coinBefore + c.gift, 999'999'999));
        EXPECT_EQ(*Player().BonusResetTime(), now.ToText());
        dialog->OnClickClose();
        Settle();
        // Forces the next read to come from the store, so the granted coins must have been saved
        // by the time the dialog is closed.
        Kiln::SaveData::GameData::DropInstance();
        EXPECT_EQ(Player().Coin(), std::min(c.coinBefore + c.gift, 999'999'999)) << "saved";
    }
}

}  // namespace

}  // namespace HomeTesting

namespace HomeTesting {

namespace {

TEST_F(HomeTest, CoinAndChannelNameFollowThePlayer) {
    // A small layout written in place. The path "." binds each view's _text to the text component
    // on its own object.
    const auto layout =
        Engine::LayoutReader::Read(R"({"kind": "layout", "root": {"name": "Strip", "children": [
        {"name": "Coin", "components": [{"class": "Engine.UI.Text"}, {"class": "Kiln.Views.Coin", "fields": {"_text": "."}}]},
        {"name": "Channel", "components": [{"class": "Engine.UI.Text"}, {"class": "Kiln.Views.ChannelName", "fields": {"_text": "."}}]}
    ]}})",
                                   "strip", Engine::LayoutKind::Layout);
    ASSERT_TRUE(layout);
    Player().Coin(15000);
    Engine::SceneObject& strip = Engine::Instantiate(*layout, {&host->Owner()});
    // The views write their texts during a frame, so one has to pass before they can be read.
    runner.RunFrames(1);
    // Looks the object up afresh on each call, so the checks after the change read the new text.
    auto text = [&strip](const char* path) {
        return strip.Find(path)->GetComponent<Engine::Text>()->text;
    };
    // From ten thousand on the amount is shortened, 15000 becoming 1.5 of that unit; 999 further
    // down is written out in full.
    EXPECT_EQ(text("Coin"), "1.5万");
    // No name has been set at this point, so this is the one a new game shows.
    EXPECT_EQ(text("Channel"), "zudチャンネル");
    // The data changes without a word to the views, which have to notice it by themselves within
    // the next frame.
    Player().Coin(999);
    Player().Name("ぷるぷる放送局");
    runner.RunFrames(1);
    EXPECT_EQ(text("Coin"), "999");
    EXPECT_EQ(text("Channel"), "ぷるぷる放送局");
}

}  // namespace

}  // namespace HomeTesting

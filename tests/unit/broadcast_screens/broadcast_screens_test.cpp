// The broadcast screen and its dialogs driven through the event system: the finish dialog
// waits for another dialog, a video's result decides what happens, the video dialog refuses to
// close while it loads, and the sponsor break reports how it ended.

#include "broadcast_screen_fixture.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "screens/broadcast/advertisement_confirm.h"
#include "screens/broadcast/sponsor_break_clip.h"

namespace BroadcastTesting {
namespace {

using Engine::Platform::ShowResult;
using Kiln::Controllers::Main::AdvertisementConfirm;
using Strings = std::vector<std::string>;

TEST_F(BroadcastScreenTest, FinishDialogWaitsUntilAnotherDialogHasClosedAndOpensOnce) {
    StartBroadcast(2);
    ASSERT_TRUE(Present(Screens::Broadcast));
    ASSERT_TRUE(Tap("OnClickCancel"));
    // Four seconds pass the broadcast's end at two, so the finish dialog is now due but has to
    // wait behind the cancel dialog.
    runner.RunFor(4);
    EXPECT_EQ(Dialogs(), Strings{"CancelBroadcastDialog"}) << "not over another dialog";
    ASSERT_TRUE(Tap("OnClickClose"));
    runner.RunFor(1.5);
    EXPECT_EQ(Dialogs(), Strings{"FinishBroadcastDialog"});
    // More time at the same page must not stack a second finish dialog or replace the first.
    runner.RunFor(3);
    EXPECT_EQ(Dialogs(), Strings{"FinishBroadcastDialog"}) << "asked for once";
}

TEST_F(BroadcastScreenTest, OnlyAVideoWatchedToTheEndEndsTheBroadcast) {
    struct Case {
        const char* name;
        ShowResult result;
        std::string page;
        Strings dialogs;
    };
    const std::vector<Case> cases{
        {"finished", ShowResult::Finished, "BroadcastResult", {}},
        {"skipped", ShowResult::Skipped, "Broadcast", {"AdvertisementConfirm"}},
        {"failed", ShowResult::Failed, "Broadcast", {"AdvertisementConfirm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The finished row ends its broadcast, so each row needs a game of its own.
        NewGame();
        // Keeps the video open until Complete is called, which lets the test decide when and how
        // it ends.
        ads->holdResult = true;
        StartBroadcast(1);
        auto* page = Present(Screens::Broadcast);
        ASSERT_TRUE(page);
        ASSERT_TRUE(Tap("OnClickAdvertisement"));
        runner.RunFor(0.3);
        ASSERT_TRUE(Tap("OnClickWatch"));
        // The first tap has already started a video, so the button must refuse and the ad service
        // must see a single call.
        EXPECT_FALSE(Tap("OnClickWatch")) << "a second tap does nothing";
        EXPECT_EQ(ads->calls.size(), 1u);
        // The end time passes while the video plays.
        runner.RunFor(2);
        ads->Complete(c.result);
        runner.RunFor(1.5);
        EXPECT_EQ(CurrentPageName(), c.page);
        // The one-second broadcast ran out during the video. A finished video goes straight to the
        // result page, and after a skipped or failed one the confirm dialog stays, with no finish
        // dialog on top of it.
        EXPECT_EQ(Dialogs(), c.dialogs) << "no finish dialog after a watched video";
        if (c.result != ShowResult::Finished) {
            EXPECT_TRUE(Tap("OnClickClose")) << "the dialog is usable again";
            runner.RunFor(0.5);
            EXPECT_TRUE(Kiln::SaveData::GameData::Instance().BroadcastParameter().IsWaiting());
        } else {
            EXPECT_FALSE(Kiln::SaveData::GameData::Instance().BroadcastParameter().IsWaiting());
        }
    }
}

TEST_F(BroadcastScreenTest, VideoDialogRefusesToCloseWhileTheVideoIsNotReady) {
    StartBroadcast(600);
    ASSERT_TRUE(Present(Screens::Broadcast));
    ASSERT_TRUE(Tap("OnClickAdvertisement"));
    runner.RunFor(0.3);
    // Switched off only after the dialog is open, so the tap on Watch finds no video and the
    // dialog starts to load.
    ads->ready = false;
    ASSERT_TRUE(Tap("OnClickWatch"));
    auto* dialog = FindDialog<AdvertisementConfirm>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->LoadingAdvertisement());
    // Called directly instead of through Tap, so the dialog's own refusal is tested and not just a
    // disabled button. Both ways out must be ignored while it loads.
    dialog->OnClickClose();
    dialog->OnEscapeKey();
    runner.RunFor(1);
    EXPECT_EQ(Dialogs(), Strings{"AdvertisementConfirm"});
    EXPECT_TRUE(ads->calls.empty()) << "shown only once ready";
    ads->ready = true;
    // No second tap is needed: the dialog notices that the ad is ready and shows it by itself.
    runner.RunFor(0.2);
    EXPECT_EQ(ads->calls.size(), 1u);
}

TEST_F(BroadcastScreenTest, SponsorBreakFinishesAfterItsLengthAndSkipsOnlyOnceAllowed) {
    // One clip prepared once serves all three rows, so Play has to work again after each way of
    // ending.
    auto clip = std::make_shared<Kiln::Controllers::Main::SponsorBreakClip>();
    clip->Prepare();
    ASSERT_TRUE(clip->IsReady());
    const struct {
        const char* name;
        double skipAt;  // seconds after the start; below 0 for no skip
        ShowResult result;
    } cases[] = {
        {"watched", -1, ShowResult::Finished},
        {"skipped too early", 2, ShowResult::Finished},
        {"skipped", 6, ShowResult::Skipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ShowResult> results;
        clip->Play([&results](ShowResult result) { results.push_back(result); });
        runner.RunFor(0.1);
        EXPECT_EQ(Dialogs(), Strings{"SponsorBreak"});
        double elapsed = 0.1;
        if (c.skipAt >= 0) {
            runner.RunFor(c.skipAt - elapsed);
            elapsed = c.skipAt;
            // At 2 seconds the skip button cannot be tapped yet, and at 6 it can. After a refused
            // tap the back key is tried as well, and it must not end the break either.
            const bool skipped = Tap("OnClickSkip");
            EXPECT_EQ(skipped, c.result == ShowResult::Skipped);
            if (!skipped)
                Engine::Input::Current().BackPressed();
        }
        if (c.result == ShowResult::Finished) {
            // Brings the total to 14.8 seconds, where nothing may be reported yet; the next 0.4
            // passes the end at about 15. A skip reports at once, so that row runs no further
            // time.
            runner.RunFor(14.8 - elapsed);
            EXPECT_TRUE(results.empty()) << "not before its end";
            runner.RunFor(0.4);
        }
        EXPECT_EQ(results, std::vector{c.result});
        // The result arrives before the dialog is gone, so it gets a moment to close.
        runner.RunFor(0.3);
        EXPECT_TRUE(Dialogs().empty());
    }
}

}  // namespace
}  // namespace BroadcastTesting

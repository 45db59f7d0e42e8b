/*
 * Checks when a session offers to finish the broadcast and when it lets a sponsor break begin.
 * Time reports and breaks change one shared state: the first report raises timeUp, later ones stay
 * silent, and a break watched to its end silences them for good. Such a break also keeps the
 * session marked as running a break, while a skipped one frees it again.
 */
#include "game/broadcast_session.h"

#include <vector>

#include <gtest/gtest.h>

using Kiln::Game::BroadcastSession;

// Each case plays one sequence of events on a fresh session and counts the finish offers.
TEST(BroadcastSession, OffersTheFinishOnceAndNotAfterAWatchedSponsorBreak) {
    // The events a case can play, in the order it lists them.
    enum Step { TimeUp, Begin, Watched, Skipped };
    const struct {
        const char* name;
        std::vector<Step> steps;
        int offers;
        bool running;
    } cases[] = {
        {"the time is up", {TimeUp}, 1, false},
        {"reported on every tick after", {TimeUp, TimeUp, TimeUp}, 1, false},
        {"a watched break ends the broadcast", {Begin, Watched, TimeUp}, 0, true},
        {"a skipped break leaves it running", {Begin, Skipped, TimeUp}, 1, false},
        {"a break after the offer offers nothing more", {TimeUp, Begin, Watched, TimeUp}, 1, true},
    };
    for (const auto& c : cases) {
        BroadcastSession session;
        int offers = 0;
        // The handler counts into offers by reference. The counter is declared before the
        // connection and so outlives it.
        auto connection = session.timeUp.Connect([&offers] { ++offers; });
        for (const Step step : c.steps) {
            switch (step) {
                case TimeUp:
                    session.ReportTimeUp();
                    break;
                case Begin:
                    // Every case expects its break to be accepted, even the one that begins after
                    // the offer was made.
                    EXPECT_TRUE(session.BeginSponsorBreak()) << c.name;
                    break;
                case Watched:
                    session.EndSponsorBreak(true);
                    break;
                case Skipped:
                    session.EndSponsorBreak(false);
                    break;
            }
        }
        EXPECT_EQ(offers, c.offers) << c.name;
        // Still true after a watched break, which is what refuses a second one.
        EXPECT_EQ(session.IsSponsorBreakRunning(), c.running) << c.name;
    }
}

TEST(BroadcastSession, OneSponsorBreakAtATime) {
    BroadcastSession session;
    ASSERT_TRUE(session.BeginSponsorBreak());
    EXPECT_FALSE(session.BeginSponsorBreak()) << "a second tap while the first loads";
    session.EndSponsorBreak(false);
    EXPECT_TRUE(session.BeginSponsorBreak()) << "usable again after a skip";
    session.EndSponsorBreak(true);
    EXPECT_FALSE(session.BeginSponsorBreak()) << "the reward cannot be asked for twice";
}

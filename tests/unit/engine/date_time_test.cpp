/*
 * Checks that a time goes from civil fields to ticks to text and back unchanged down to the
 * second, and that text in another form is refused. It also checks that arithmetic stops at the
 * ends of the range, and that a virtual clock keeps its app time apart from its wall clock.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"

using Engine::CivilTime;
using Engine::DateTime;

TEST(DateTime, ZeroIsTickZeroAndRoundTripsAsText) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
    auto parsed = DateTime::Parse("0001-01-01 00:00:00");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->IsZero());
}

TEST(DateTime, CivilFieldsSurviveTicksAndText) {
    // The dates sit near calendar edges: one second after zero, a leap day in 2000, the day after
    // 28 February in 1900, which is no leap year, and the last second of year 9999.
    const CivilTime cases[] = {
        {1, 1, 1, 0, 0, 1, 0},         {1970, 1, 1, 0, 0, 0, 0},  {2000, 2, 29, 23, 59, 59, 0},
        {2026, 12, 22, 19, 18, 55, 0}, {1900, 3, 1, 12, 0, 0, 0}, {9999, 12, 31, 23, 59, 59, 0},
    };
    for (const auto& c : cases) {
        auto time = DateTime::FromCivil(c);
        ASSERT_TRUE(time) << c.year;
        const CivilTime back = time->ToCivil();
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
                  std::tie(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(DateTime::Parse(time->ToText()), time) << time->ToText();
    }
    // Known anchor: the Unix epoch is 621355968000000000 ticks after year 1.
    EXPECT_EQ(DateTime::FromCivil({1970, 1, 1})->Ticks(), 621'355'968'000'000'000);
}

TEST(DateTime, FractionIsDroppedNotRounded) {
    // A second is 10,000,000 ticks, so this fraction is one tick short of the next second.
    // Rounding would give 10:20:31.
    auto time = DateTime::FromCivil({2026, 5, 1, 10, 20, 30, 9'999'999});
    ASSERT_TRUE(time);
    EXPECT_EQ(time->ToText(), "2026-05-01 10:20:30");
    EXPECT_EQ(DateTime::Parse(time->ToText()), time->WithoutFraction());
}

TEST(DateTime, ParseRefusesAnythingButTheTimeText) {
    const char* bad[] = {"",
                         "2026-05-01",
                         "2026-05-01T10:20:30",
                         "2026-13-01 10:20:30",
                         "2026-02-30 10:20:30",
                         "2026-05-01 24:00:00",
                         "0000-01-01 00:00:00",
                         "2026-05-01 10:20:3x",
                         " 2026-05-01 10:20:30",
                         "2026/05/01 10:20:30"};
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, ArithmeticClampsAtTheEnds) {
    const DateTime start = *DateTime::FromCivil({2026, 1, 1});
    EXPECT_EQ(start.AddSeconds(600).ToText(), "2026-01-01 00:10:00");
    EXPECT_DOUBLE_EQ(start.AddSeconds(600).SecondsSince(start), 600.0);
    EXPECT_DOUBLE_EQ(start.SecondsSince(start.AddSeconds(90)), -90.0);
    EXPECT_TRUE(DateTime().AddSeconds(-5).IsZero());
    // The sum lies far beyond what a tick count can hold, so it has to be limited before it
    // becomes an integer.
    EXPECT_EQ(start.AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
}

TEST(VirtualClock, MovesOnlyWhenTold) {
    Engine::VirtualClock clock(*DateTime::FromCivil({2026, 1, 1}));
    clock.BeginFrame();
    EXPECT_EQ(clock.AppTime(), 0.0);
    clock.Advance(0.5);
    EXPECT_EQ(clock.AppTime(), 0.5);
    EXPECT_EQ(clock.DeltaTime(), 0.5);
    // The wall clock jumps an hour while app time stays at 0.5, so waits measured in app time do
    // not notice the jump.
    clock.AdvanceWallClock(3600);
    EXPECT_EQ(clock.AppTime(), 0.5);
    EXPECT_EQ(clock.Now().ToText(), "2026-01-01 01:00:00");
}

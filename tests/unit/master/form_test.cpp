/*
 * Covers what the record classes share: asset names, valid ids and the handling of periods with a
 * start and an end. Dates are stored as tick counts, and the period cases all use one form running
 * from the 10th to the 20th of March 2024. Two tests change state of the whole process, the
 * installed clock and the TZ variable, and put it back before they end so that later tests are not
 * affected.
 */
#include "master/form.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "master/quest_form.h"
#include "master/rank_form.h"

namespace {

using namespace Kiln::Entities::Forms;
using Engine::DateTime;

TEST(Form, AssetNames) {
    EXPECT_EQ(Form::GetAssetName<RankForm>(7, false), "RankForm.7");
    EXPECT_EQ(Form::GetAssetName<RankForm>(7, true), "RankForm.7.bytes");
    EXPECT_EQ(Form::GetAssetName<Normal>(3, false), "Normal.3");
    // A qualified type name loses its namespace, so this text and the class itself lead to the
    // same kind of name.
    EXPECT_EQ(Form::GetAssetName("Kiln.Entities.Forms.CharacterForm", 12, true),
              "CharacterForm.12.bytes");
    // Naming does not validate: a negative id is written out as it is.
    EXPECT_EQ(Form::GetAssetName("CharacterForm", -1, false), "CharacterForm.-1");
}

TEST(Form, ValidIds) {
    EXPECT_FALSE(Form::IsValidId(0));
    EXPECT_FALSE(Form::IsValidId(-1));
    EXPECT_TRUE(Form::IsValidId(1));
    EXPECT_TRUE(Form::IsNull(nullptr));
    RankForm rank;
    EXPECT_FALSE(Form::IsNull(&rank));
}

DateTime At(int day, int hour = 0) {
    return *DateTime::FromCivil({2024, 3, day, hour, 0, 0, 0});
}

DurationForm March10To20() {
    DurationForm form;
    form.startDate = At(10).Ticks();
    form.endDate = At(20).Ticks();
    return form;
}

TEST(DurationForm, BoundsAreExclusive) {
    const DurationForm form = March10To20();
    EXPECT_FALSE(form.InDuration(At(10)));
    // One tick after the start is already inside, so the start itself is the last moment excluded.
    EXPECT_TRUE(form.InDuration(At(10).AddTicks(1)));
    EXPECT_TRUE(form.InDuration(At(15)));
    EXPECT_FALSE(form.InDuration(At(20)));
    EXPECT_FALSE(form.InDuration(At(9)));
}

TEST(DurationForm, NearInDurationFollowsNow) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime day;
        DateTime expected;
    };
    // Now picks the rule. Once the period is over the day is returned unchanged; before it begins
    // a later day is pulled back to the start, the 10th; within it a later day is pulled back to
    // the end, the 20th.
    const Case cases[] = {
        {"period over: the day itself", At(21), At(25), At(25)},
        {"period ahead, day later: its start", At(5), At(15), At(10)},
        {"period ahead, day earlier: the day", At(5), At(7), At(7)},
        {"within, day after the end: the end", At(15), At(25), At(20)},
        {"within, day before the end: the day", At(15), At(18), At(18)},
        {"day on the bound: the bound", At(15), At(20), At(20)},
    };
    const DurationForm form = March10To20();
    for (const auto& c : cases) {
        // GetNearInDuration takes no current time, so each case installs a clock fixed at its own
        // now.
        Engine::Time::Install(std::make_shared<Engine::VirtualClock>(c.now));
        EXPECT_EQ(form.GetNearInDuration(c.day), c.expected) << c.name;
    }
    Engine::Time::Install(std::make_shared<Engine::RealClock>());
}

TEST(DurationForm, PackedDateKinds) {
    const char* zone = std::getenv("TZ");
    // The value is copied because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = zone ? zone : "";
    // POSIX counts offsets westward, so JST-9 means nine hours ahead of UTC. The change takes
    // effect for local time through tzset.
    setenv("TZ", "JST-9", 1);
    tzset();
    const int64_t ticks = At(10).Ticks();
    const int64_t utcKind = ticks | (int64_t{1} << 62);
    // The shift is done unsigned because bit 63 is the sign bit of int64_t. With that bit set the
    // ticks are read as UTC and converted, so midnight becomes 09:00; bit 62 alone leaves the time
    // unchanged.
    const int64_t utcToLocal =
        static_cast<int64_t>(static_cast<uint64_t>(ticks) | (uint64_t{1} << 63));
    EXPECT_EQ(DurationForm::Unpack(ticks), At(10));
    EXPECT_EQ(DurationForm::Unpack(utcKind), At(10));
    EXPECT_EQ(DurationForm::Unpack(utcToLocal), At(10, 9));
    // An unset variable is not the same as an empty one, so the two are restored differently.
    if (zone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

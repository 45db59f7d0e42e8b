#include <gtest/gtest.h>

#include "app/script.h"

using Kiln::App::ParseScript;
using Kind = Kiln::App::ScriptStep::Kind;

// Typed text is taken as written, spaces and markup included, so a scenario can type any name.
TEST(Script, TypeTakesTheRestOfTheLineAndKeyOneName) {
    const auto script = ParseScript(
        "type <b>ヌエ  放送\n"
        "key Return\n"
        "type\n"
        "key Return Return\n");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::Type);
    EXPECT_EQ(script.steps[0].text, "<b>ヌエ  放送");
    EXPECT_EQ(script.steps[1].kind, Kind::Key);
    EXPECT_EQ(script.steps[1].text, "Return");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0], "line 3: type needs a text");
    EXPECT_EQ(script.errors[1], "line 4: key takes one key");
}

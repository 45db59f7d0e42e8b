// The master debug screens, opened from their layouts: the id stepper, the rank preload and
// the database summaries, driven through the buttons the layout binds.

#include <fstream>

#include "master/master_cache.h"
#include "master/message_pack_util.h"
#include "master/rank_form.h"
#include "screens/debug/game_data_test.h"
#include "screens/debug/master_generator_test.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

using Kiln::Controllers::Main::GameDataTest;
using Kiln::Controllers::Main::MasterGeneratorTest;
using Kiln::Entities::Forms::RankForm;
using Testing::BoundText;
namespace Screens = Kiln::Controllers::Main::Screens;

namespace {

// The screens on the harness, over a small database of their own mounted over the shipped one.
class MasterDebugScreens : public Testing::ScreenTest {
protected:
    MasterDebugScreens() {
        WriteAssets();
        EXPECT_TRUE(Engine::Resources::MountFolder(assets.Path()));
    }

    // A database of two types and the rank record 1, written as the content compiler does.
    void WriteAssets() {
        std::ofstream(assets.Path() / "MasterDatabase.json")
            << R"({"_assets": [{"type": "Kiln.Entities.Forms.CharacterForm", "_ids": [1, 2, 3]},)"
            << R"( {"type": "Kiln.Entities.Forms.RankForm", "_ids": [1, 2]}]})";
        RankForm rank;
        rank.id = 1;
        rank.TotalExperiencePoint = 40;
        const auto bytes = Kiln::Master::MessagePackUtil::ToByteAttary(rank);
        ASSERT_TRUE(bytes);
        std::ofstream(assets.Path() / "RankForm.1.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    }

    MasterGeneratorTest* OpenGenerator() {
        return dynamic_cast<MasterGeneratorTest*>(Present(Screens::MasterGeneratorTest));
    }
    // Taps the button bound to the handler, which must be there.
    void Press(std::string_view handler) { ASSERT_TRUE(Tap(handler)) << handler; }

    Testing::TempDir assets;
};

TEST_F(MasterDebugScreens, TheIdStepsWithoutBoundsFromOne) {
    MasterGeneratorTest* screen = OpenGenerator();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(BoundText(*screen, "_idInputField"), "1");
    Press("OnPressIncrementButton");
    Press("OnPressIncrementButton");
    EXPECT_EQ(BoundText(*screen, "_idInputField"), "3");
    for (int i = 0; i < 4; ++i)
        Press("OnPressDecrementButton");
    EXPECT_EQ(BoundText(*screen, "_idInputField"), "-1");
    EXPECT_EQ(screen->Id(), -1);
}

TEST_F(MasterDebugScreens, LoadingAFormPutsTheRankInTheCacheAndShowsNothing) {
    MasterGeneratorTest* screen = OpenGenerator();
    ASSERT_NE(screen, nullptr);
    Kiln::Master::MasterCache<int32_t, RankForm>::Cache().clear();
    Press("OnPressLoadFormButton");
    runner.RunFor(0.5);
    const auto cached = Kiln::Master::MasterCache<int32_t, RankForm>::Get(1);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->TotalExperiencePoint, 40);
    EXPECT_EQ(BoundText(*screen, "_textArea"), "");
}

TEST_F(MasterDebugScreens, TheSummariesCountTheIdsOfTheDatabase) {
    MasterGeneratorTest* screen = OpenGenerator();
    ASSERT_NE(screen, nullptr);
    Press("OnPressShowButton");
    EXPECT_EQ(BoundText(*screen, "_textArea"),
              "MasterDatabase を読み込みました\nRankForm の件数 2");
    Press("OnPressShowAllButton");
    EXPECT_EQ(BoundText(*screen, "_textArea"),
              "MasterDatabase を読み込みました\nCharacterForm の件数 3\nRankForm の件数 2\n");
}

TEST_F(MasterDebugScreens, TheGameDataScreenOpensFromItsLayout) {
    EXPECT_NE(Present<GameDataTest>(), nullptr);
    EXPECT_EQ(CurrentPageName(), "GameDataTest");
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

}  // namespace

// The master debug screens, opened from their layouts: the id stepper, the rank preload and
// the database summaries, driven through the buttons the layout binds.

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "framework/controller_loader.h"
#include "master/master_cache.h"
#include "master/message_pack_util.h"
#include "master/rank_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/debug/game_data_test.h"
#include "screens/debug/master_generator_test.h"
#include "screens/game_classes.h"
#include "support/global_reset.h"
#include "support/temp_dir.h"

using Kiln::Controllers::Main::GameDataTest;
using Kiln::Controllers::Main::MasterGeneratorTest;
using Kiln::Entities::Forms::RankForm;

namespace {

// Sets up everything in the constructor: clean globals, registered classes, files in a temporary
// folder, both folders mounted, then the container bindings that Open relies on. The test bodies
// then open a screen and work it by object names from its layout.
class MasterDebugScreens : public ::testing::Test {
protected:
    MasterDebugScreens() {
        // The buttons' sounds read the player's switches from the stored game.
        Testing::ResetGlobals();
        Kiln::Controllers::Main::RegisterGameClasses();
        WriteAssets();
        const char* source = std::getenv("KILN_SOURCE_DIR");
        // A constructor can't use the ASSERT macros, which return from the function, so a failed
        // mount is reported and the setup goes on.
        EXPECT_TRUE(
            Engine::Resources::MountFolder(std::filesystem::path(source) / "content/layouts"));
        EXPECT_TRUE(Engine::Resources::MountFolder(assets.Path()));
        auto& container = Engine::Container::App();
        container.Bind<Kiln::Master::ResourceManagerComponent>();
        container.Bind<Kiln::Master::MasterManagerComponent>();
        container.Bind<ControllerLoader>();
    }
    // The destructor body runs before the members are destroyed, so the globals are reset while
    // the temporary folder and the runner still exist.
    ~MasterDebugScreens() override { Testing::ResetGlobals(); }

    // A database of two types and the rank record 1, written as the content compiler does.
    void WriteAssets() {
        // The stream is a temporary: it closes at the end of the statement, so the file is
        // complete before the folder is mounted. The database lists more ids than there are record
        // files, which is enough for the summaries, as they count ids.
        std::ofstream(assets.Path() / "MasterDatabase.json")
            << R"({"_assets": [{"type": "Kiln.Entities.Forms.CharacterForm", "_ids": [1, 2, 3]},)"
            << R"( {"type": "Kiln.Entities.Forms.RankForm", "_ids": [1, 2]}]})";
        RankForm rank;
        rank.id = 1;
        rank.TotalExperiencePoint = 40;
        const auto bytes = Kiln::Master::MessagePackUtil::ToByteAttary(rank);
        // On failure this leaves only WriteAssets; the constructor carries on without the rank
        // file.
        ASSERT_TRUE(bytes);
        std::ofstream(assets.Path() / "RankForm.1.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    }

    // Returns null when the loader hands over no screen. The callback writes to a local variable,
    // so it has to run before LoadSubController returns.
    template <class T>
    T* Open() {
        T* opened = nullptr;
        ControllerLoader::Instance()->LoadSubController<T>(
            nullptr, nullptr, [&](T* screen) { opened = screen; }, nullptr);
        if (opened)
            opened->OnWillAppear();
        return opened;
    }

    // Fires the handlers directly, with no pointer input or hit test. The lookups are dereferenced
    // at once, so the name must belong to an object in the layout that carries a Button.
    static void Press(Controller& screen, const char* button) {
        screen.Owner().Find(button)->GetComponent<Engine::Button>()->onClick.Invoke();
    }
    static std::string Shown(Controller& screen, const char* label) {
        return screen.Owner().Find(label)->GetComponent<Engine::Text>()->text;
    }

    // Members are built before the constructor body runs, so the folder is there for WriteAssets
    // and the log already captures during the setup.
    Testing::TempDir assets;
    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
};

TEST_F(MasterDebugScreens, TheIdStepsWithoutBoundsFromOne) {
    MasterGeneratorTest* screen = Open<MasterGeneratorTest>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Shown(*screen, "IdField"), "1");
    Press(*screen, "IncrementButton");
    Press(*screen, "IncrementButton");
    EXPECT_EQ(Shown(*screen, "IdField"), "3");
    // Four steps down from 3 pass 2, 1 and 0 and end at -1, which shows there is no stop at 1 or
    // at 0.
    for (int i = 0; i < 4; ++i)
        Press(*screen, "DecrementButton");
    EXPECT_EQ(Shown(*screen, "IdField"), "-1");
    // The field's text and the screen's own number must agree.
    EXPECT_EQ(screen->Id(), -1);
}

TEST_F(MasterDebugScreens, LoadingAFormPutsTheRankInTheCacheAndShowsNothing) {
    MasterGeneratorTest* screen = Open<MasterGeneratorTest>();
    ASSERT_NE(screen, nullptr);
    // Emptied after the screen has opened, so a rank cached earlier can't make the test pass.
    Kiln::Master::MasterCache<int32_t, RankForm>::Cache().clear();
    Press(*screen, "LoadFormButton");
    // Gives the load half a second of frames to reach the cache.
    runner.RunFor(0.5);
    const auto cached = Kiln::Master::MasterCache<int32_t, RankForm>::Get(1);
    ASSERT_NE(cached, nullptr);
    // 40 is the value WriteAssets serialized, so the record went through the file and back.
    EXPECT_EQ(cached->TotalExperiencePoint, 40);
    EXPECT_EQ(Shown(*screen, "TextArea"), "");
}

TEST_F(MasterDebugScreens, TheSummariesCountTheIdsOfTheDatabase) {
    MasterGeneratorTest* screen = Open<MasterGeneratorTest>();
    ASSERT_NE(screen, nullptr);
    Press(*screen, "ShowButton");
    EXPECT_EQ(Shown(*screen, "TextArea"), "MasterDatabase を読み込みました\nRankForm の件数 2");
    // Pressed with the first summary still shown: the new text replaces it. It lists the types in
    // database order and ends in a line feed, which the single summary does not.
    Press(*screen, "ShowAllButton");
    EXPECT_EQ(Shown(*screen, "TextArea"),
              "MasterDatabase を読み込みました\nCharacterForm の件数 3\nRankForm の件数 2\n");
}

TEST_F(MasterDebugScreens, TheGameDataScreenOpensFromItsLayout) {
    // The pointer is only compared, never used, so a failure here need not end the test.
    EXPECT_NE(Open<GameDataTest>(), nullptr);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

}  // namespace

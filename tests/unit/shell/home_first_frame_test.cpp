// Home from its first drawn frame: the header and the room show the player's own figures, never
// the layout's defaults (a new player's rank, no coins, no name, an empty room) for a frame
// while the page fills in.

#include <vector>

#include "engine/input/input_state.h"
#include "screens/common/views/coin.h"
#include "screens/common/views/experience_point.h"
#include "screens/home/channel_name.h"
#include "screens/home/character.h"
#include "screens/home/home.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

// What a drawn frame shows of home's figures.
struct Shown {
    int rank = -1;
    std::string coin;
    std::string name;
    int characters = 0;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "rank " << shown.rank << ", coins '" << shown.coin << "', name '" << shown.name
               << "', " << shown.characters << " characters";
}

Shown ShownNow() {
    auto& world = Engine::World::Current();
    Shown shown;
    if (const auto* view = world.FindAny<Kiln::Views::ExperiencePoint>())
        shown.rank = view->Rank();
    if (const auto* coin = world.FindAny<Kiln::Views::Coin>())
        shown.coin = BoundText(*coin, "_text");
    if (const auto* name = world.FindAny<Kiln::Views::ChannelName>())
        shown.name = BoundText(*name, "_text");
    for (const auto* character : world.FindAll<Kiln::Views::Home::Character>()) {
        const auto* wrapper = Bound(*character, "_wrapper");
        shown.characters += wrapper && wrapper->ActiveInHierarchy();
    }
    return shown;
}

struct Stored {
    int level;
    int64_t experience;
    int coin;
    std::string name;
    std::vector<int> characters;
};

class HomeFirstFrameTest : public ShellTest {
protected:
    // From the title's tap on, each drawn frame of home shows what it shows a second later.
    void ExpectHomeDrawnWhole(const Stored& player) {
        Player().IsTutorialDone(true);
        Player().Level(player.level);
        Player().TotalExperiencePoint(player.experience);
        Player().Coin(player.coin);
        Player().Name(player.name);
        Player().Characters(player.characters);
        StartGame();
        ASSERT_TRUE(RunUntilPage("Title", 5.0));
        runner.RunFor(0.3);

        // Recorded as each frame is drawn, once home is the page.
        std::vector<Shown> drawn;
        auto drawing = Engine::World::Current().AddSystem(Engine::FrameStep::Render, [&] {
            if (CurrentPageName() == "Home")
                drawn.push_back(ShownNow());
        });
        TapAt({375, 400});
        runner.RunFor(1.0);
        const Shown settled = ShownNow();
        EXPECT_EQ(settled.characters, static_cast<int>(player.characters.size()));
        ASSERT_FALSE(drawn.empty());
        for (size_t frame = 0; frame < drawn.size(); ++frame)
            EXPECT_EQ(drawn[frame], settled) << "drawn frame " << frame << " of home";
    }
};

TEST_F(HomeFirstFrameTest, ANewPlayersHome) {
    ExpectHomeDrawnWhole({1, 0, 0, "", {1}});
}

TEST_F(HomeFirstFrameTest, AFinishedGamesHomeNeverShowsANewPlayersFigures) {
    ExpectHomeDrawnWhole({99,
                          999999999999,
                          999999999,
                          "星降る夜のまったりチャンネル",
                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
}

}  // namespace
}  // namespace Testing

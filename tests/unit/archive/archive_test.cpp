// What the archive lists, and the still viewer on the harness with the shipped stories.

#include "support/screen_test.h"

#include "engine/di/container.h"
#include "engine/ui/pointer_handlers.h"
#include "game/archive_lists.h"
#include "master/digest_form.h"
#include "master/main_form.h"
#include "screens/archive/still.h"
#include "sound/sound_fx_manager.h"
#include "widgets/scroll_page.h"

namespace {

namespace Lists = Kiln::Game::ArchiveLists;
using Kiln::Controllers::Main::Still;
using Kiln::Entities::Forms::DigestForm;
using Kiln::Entities::Forms::Form;
using Kiln::Entities::Forms::MainForm;

// The title is optional so that a chapter without one (nullopt) can be told from one whose title
// is empty; the chapter list treats the two differently.
std::shared_ptr<const MainForm> Chapter(int id, int level, std::optional<std::string> title) {
    auto chapter = std::make_shared<MainForm>();
    chapter->id = id;
    chapter->Level = level;
    chapter->Title = std::move(title);
    return chapter;
}
std::shared_ptr<const DigestForm> Digest(int id, int character) {
    auto digest = std::make_shared<DigestForm>();
    digest->id = id;
    digest->Character = character;
    return digest;
}
// Reduces records to their ids in list order, so one vector comparison checks both which records
// are listed and how they are sorted.
template <class T>
std::vector<int> Ids(const std::vector<std::shared_ptr<const T>>& records) {
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(record->id);
    return ids;
}

TEST(ArchiveLists, ReachedChaptersWithATitleNewestFirst) {
    const Lists::Chapters chapters = {Chapter(1, 1, "a"), Chapter(2, 10, ""), Chapter(3, 20, "c"),
                                      Chapter(4, 5, std::nullopt)};
    // At level 15 the chapters of levels 1, 10 and 5 are reached, yet the result is {2, 1}:
    // chapter 4 has no title and drops out, while chapter 2 stays with its empty one. Level 99
    // adds chapter 3 at the front.
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {15, {2, 1}}, {99, {3, 2, 1}}};
    for (const auto& [level, ids] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Ids(Lists::ReachedChapters(chapters, level)), ids);
    }
}

TEST(ArchiveLists, DigestsInUnlockingOrderUntilTheClearThenAll) {
    const Lists::Digests digests = {Digest(1, 1), Digest(3, 2), Digest(7, 1), Digest(9, 4)};
    Kiln::SaveData::PlayerParameter player;
    // The order is that of unlocking, which the list must keep: 7 comes before 3 although its id
    // is higher. No digest has the id 42, so it must be skipped.
    player.Digests({7, 3, 42});
    player.Level(48);
    EXPECT_EQ(Ids(Lists::ListedDigests(digests, player)), (std::vector<int>{7, 3}))
        << "locked ones and unknown ids are not listed";
    // One level more switches the list from the player's digests to all of them in master order.
    // Locked ones are now listed as well, so a caller has to ask IsUnlocked for each.
    player.Level(49);
    const auto all = Lists::ListedDigests(digests, player);
    EXPECT_EQ(Ids(all), (std::vector<int>{1, 3, 7, 9}));
    EXPECT_FALSE(Lists::IsUnlocked(*all[0], player));
    EXPECT_TRUE(Lists::IsUnlocked(*all[2], player));
    // Groups are keyed by character, not by id: digests 1 and 7 share character 1. There is a
    // digest 3 but no character 3, so that key must be absent rather than hold an empty group.
    const auto groups = Lists::ByCharacter(all);
    EXPECT_EQ(Ids(groups.at(1)), (std::vector<int>{1, 7}));
    EXPECT_FALSE(groups.contains(3));
}

class StillTest : public Testing::ScreenTest {
protected:
    // A null argument leaves its key out of the parameters altogether, which is how the tests tell
    // a missing form or flag from a given one. The result is null when the viewer refuses to open.
    Still* OpenStill(std::shared_ptr<const Form> form, const char* isMain) {
        auto parameters = ParameterDictionary::New();
        if (form)
            parameters->Set(Still::ParameterKey::Form, form);
        if (isMain)
            parameters->Set(Still::ParameterKey::IsMain, isMain);
        return Open<Still>(parameters);
    }
    // Dereferences the found object and its component without a check, so call it only on a still
    // that has opened.
    Kiln::Utility::UI::ScrollPage& Pages(Still& still) {
        return *still.Owner()
                    .Find("Window/Story/Pages")
                    ->GetComponent<Kiln::Utility::UI::ScrollPage>();
    }
    void TapAnywhere() { Testing::TapAt(runner, {375, 667}); }
};

TEST_F(StillTest, ADigestOpensWithItsTitleAndTurnsItsPagesOneTapAtATime) {
    // The page sound plays whatever the sound switch says.
    Kiln::SaveData::GameData::Instance().Setting().CanSoundFX(false);
    auto* still = OpenStill(Master().Get<int, DigestForm>(1), nullptr);
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->IsMain()) << "no IsMain is a digest";
    EXPECT_TRUE(Shows("おにぎりの中身", still));
    EXPECT_TRUE(still->Owner().Find("Window/TitlePlate/SubTitle")->ActiveSelf());
    EXPECT_EQ(still->CharacterName(), "プルル");
    auto& pages = Pages(*still);
    const int count = pages.PageSize();
    // With a single page the loop below would not tap at all and the test would prove nothing
    // about turning.
    ASSERT_GE(count, 2);
    // Pages count from 0, so a story of three pages goes to 1 and 2 here, and the extra tap after
    // the loop must leave it on 2.
    for (int page = 1; page < count; ++page) {
        TapAnywhere();
        runner.RunFor(0.6);
        EXPECT_EQ(pages.Page(), page);
    }
    TapAnywhere();
    runner.RunFor(0.6);
    EXPECT_EQ(pages.Page(), count - 1) << "the last page stays";
    EXPECT_TRUE(Engine::Container::App().Get<Kiln::Sound::SoundFxManager>()->Audios().contains(
        std::string(Still::ChangePageSound)));
}

TEST_F(StillTest, AStoryStillShowsTheChapterTitle) {
    auto* still = OpenStill(std::shared_ptr<const Form>(Master().Get<int, MainForm>(1)), "true");
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->IsMain());
    EXPECT_TRUE(Shows("はじまりの配信", still));
    EXPECT_FALSE(still->Owner().Find("Window/TitlePlate/SubTitle")->ActiveSelf());
    EXPECT_GE(Pages(*still).PageSize(), 2);
}

// The first open has no form at all; the second passes a digest while IsMain asks for a chapter,
// so the flag decides which record type is accepted. Neither attempt may leave a dialog behind.
TEST_F(StillTest, WithoutAFormOrWithTheWrongKindItDoesNotOpen) {
    ExpectLogged(Engine::LogLevel::Error, "Still: opened without a MainForm or a DigestForm");
    ExpectLogged(Engine::LogLevel::Error, "Still: \"Form\" is not a MainForm record");
    ExpectLogged(Engine::LogLevel::Error, "cannot load modal view controller");
    EXPECT_FALSE(OpenStill(nullptr, "true"));
    EXPECT_FALSE(OpenStill(Master().Get<int, DigestForm>(1), "true"));
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace

/*
 * These tests drive the GameData singleton against a preference store and check both its accessors
 * and the raw JSON kept under the key "gameData". A case stores a text first and only then calls
 * Game(), because the first call after the instance was dropped is the one that loads. Restart()
 * drops and loads again. Text that was refused or mended is looked for under a second key ending
 * in the virtual clock's time, so the fixture's start of 2026-04-01 09:00:00 shows up in the
 * expected keys. SaveHealth keeps its count across tests and SetUp leaves it alone, so the tests
 * that count notices reset it themselves.
 */
#include "state/game_data.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "state/save_health.h"
#include "state_fixture.h"
#include "support/temp_dir.h"

using Kiln::SaveData::GameData;

namespace {
// The first test compares this text byte for byte, so member order and spacing count. The mending
// test parses it to look up the default of a damaged member. The key "_isWating" is spelled this
// way in the stored format.
constexpr const char* kNewGameDocument =
    R"({"_playerParameter":{"_name":"zudチャンネル","_level":1,"_totalExperiencePoint":0,"_coin":0,)"
    R"("_digests":[],"_items":[1],"_characters":[],"_isTutorialDone":false,"_tutorialIndex":1,)"
    R"("_bonusResetTime":null,"_broadcastedCharacters":[],"_broadcastedItems":[],)"
    R"("_isOpenedDiary":false},"_broadcastParameter":{"_isWating":false,"_startTime":null,)"
    R"("_endTime":null,"_character":0,"_item":0},"_setting":{"_canNotification":true,)"
    R"("_canSoundFX":true,"_canMusic":true}})";
}

TEST_F(StateTest, NewGameHasTheDefaultsAndWritesNothingUntilSaved) {
    auto& game = Game();
    auto& player = game.PlayerParameter();
    EXPECT_EQ(player.Name(), "zudチャンネル");
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.TotalExperiencePoint(), 0);
    EXPECT_EQ(player.Coin(), 0);
    // A new player already owns item 1, which is why lists of items elsewhere in these tests start
    // from {1} and not from an empty list.
    EXPECT_EQ(player.Items(), std::vector<int>{1});
    EXPECT_TRUE(player.Characters().empty());
    EXPECT_TRUE(player.Digests().empty());
    EXPECT_EQ(player.TutorialIndex(), 1);
    EXPECT_FALSE(player.BonusResetTime());
    EXPECT_FALSE(game.BroadcastParameter().IsWaiting());
    EXPECT_EQ(game.BroadcastParameter().Character(), 0);
    EXPECT_TRUE(game.Setting().CanNotification() && game.Setting().CanSoundFX() &&
                game.Setting().CanMusic());
    // Loading a new game must not write: the key stays absent until the first Save().
    EXPECT_FALSE(game.Exists());
    EXPECT_FALSE(Store().HasKey("gameData"));

    EXPECT_TRUE(game.Save());
    EXPECT_TRUE(game.Exists());
    EXPECT_EQ(Store().GetString("gameData"), kNewGameDocument);
}

// Apart from two of the three settings, each member gets a value other than a new game's, so one
// that was not written or not read shows up when the two texts are compared.
TEST_F(StateTest, EveryMemberSurvivesARestart) {
    auto& game = Game();
    auto& player = game.PlayerParameter();
    player.Name("");
    player.Level(42);
    // More than 32 bits can hold, so a narrower type anywhere on the way to the store and back
    // would change it.
    player.TotalExperiencePoint(123'456'789'012);
    player.Coin(-3);
    // Descending on purpose: a list that came back sorted would fail the comparison below.
    player.Digests({3, 1});
    // Items() hands out the list itself, so this appends to the default {1} and gives {1, 7}.
    player.Items().push_back(7);
    player.Characters({2, 1});
    player.IsTutorialDone(true);
    player.TutorialIndex(5);
    player.BonusResetTime("");
    player.BroadcastedCharacters({1, 1, 2});
    player.BroadcastedItems({4, 5, 4});
    player.IsOpenedDiary(true);
    auto& broadcast = game.BroadcastParameter();
    broadcast.IsWaiting(true);
    broadcast.StartTime(clock->Now());
    // 09:00:00 plus 600.75 seconds is 09:10:00.75. The stored text has whole seconds, so 09:10:00
    // is expected after the restart.
    broadcast.EndTime(clock->Now().AddSeconds(600.75));
    broadcast.Character(2);
    broadcast.Item(7);
    game.Setting().CanSoundFX(false);
    const std::string saved = game.ToText();
    ASSERT_TRUE(game.Save());

    // Restart() drops the instance that game, player and broadcast refer to. From here on only
    // `again` may be used, which is why the text was taken into `saved` before.
    auto& again = Restart();
    EXPECT_FALSE(again.Exists());
    EXPECT_EQ(again.ToText(), saved);
    EXPECT_EQ(again.PlayerParameter().Items(), (std::vector<int>{1, 7}));
    EXPECT_EQ(again.PlayerParameter().Digests(), (std::vector<int>{3, 1}));
    EXPECT_EQ(again.PlayerParameter().Name(), "");
    // The empty string is a value, not "no value".
    ASSERT_TRUE(again.PlayerParameter().BonusResetTime());
    EXPECT_EQ(*again.PlayerParameter().BonusResetTime(), "");
    EXPECT_EQ(again.BroadcastParameter().StartTime(), clock->Now().WithoutFraction());
    EXPECT_EQ(again.BroadcastParameter().EndTime().ToText(), "2026-04-01 09:10:00");
    EXPECT_NE(saved.find(R"("_isWating":true)"), std::string::npos);
    EXPECT_FALSE(again.Setting().CanSoundFX());
}

TEST_F(StateTest, UnsetTimesStayUnsetAndZeroTimeRoundTrips) {
    auto& game = Game();
    // Setting a default-constructed DateTime stores the zero time, which is a value, while the
    // start time is never set and stays null.
    game.BroadcastParameter().EndTime(Engine::DateTime());
    game.Save();
    auto& again = Restart();
    EXPECT_FALSE(again.BroadcastParameter().StartTimeText());
    EXPECT_FALSE(again.PlayerParameter().BonusResetTime());
    ASSERT_TRUE(again.BroadcastParameter().EndTimeText());
    // StartTime() and EndTime() both read as zero here, so only the two text accessors tell an
    // unset time from a stored zero.
    EXPECT_TRUE(again.BroadcastParameter().EndTime().IsZero());
    EXPECT_TRUE(again.BroadcastParameter().StartTime().IsZero());
}

TEST_F(StateTest, MissingMembersAndSubRecordsKeepTheirDefaults) {
    // Holds just one known member. "_unknown" and "_extra" must be skipped without harm, and the
    // absent "_setting" and "_broadcastParameter" must leave those records at their defaults.
    Store().SetString("gameData",
                      R"({"_playerParameter":{"_level":5,"_unknown":[1,2]},"_extra":{}})");
    auto& game = Game();
    EXPECT_EQ(game.PlayerParameter().Level(), 5);
    EXPECT_EQ(game.PlayerParameter().Items(), std::vector<int>{1});
    EXPECT_EQ(game.PlayerParameter().Name(), "zudチャンネル");
    EXPECT_TRUE(game.Setting().CanNotification() && game.Setting().CanMusic());
    EXPECT_FALSE(game.BroadcastParameter().IsWaiting());
}

// A list repeating one id a hundred thousand times made the item picker take gigabytes.
TEST_F(StateTest, RepeatedOwnedIdsAreKeptOnceAndMendedAtTheNextSave) {
    // Ends up as 100,001 copies of the id 1, all of which must shrink to a single entry.
    std::string many = "1";
    for (int i = 0; i < 100'000; ++i)
        many += ",1";
    struct Case {
        std::string player;  // members of "_playerParameter"
        // Expected after loading. A case that stores no "_items" still expects {1}, the new game's
        // list.
        std::vector<int> items, characters, digests;
        bool warned;
    };
    // The first occurrence of an id stays in its place and later ones go: [4,1,4,2,1] becomes {4,
    // 1, 2}, not a sorted list. The order of [2,1] is likewise kept.
    const Case cases[] = {
        {R"("_items":[1,2,3],"_characters":[2,1])", {1, 2, 3}, {2, 1}, {}, false},
        {R"("_items":[)" + many + "]", {1}, {}, {}, true},
        {R"("_characters":[)" + many + "]", {1}, {1}, {}, true},
        {R"("_items":[4,1,4,2,1],"_characters":[3,3],"_digests":[5,5,6])",
         {4, 1, 2},
         {3},
         {5, 6},
         true},
        // Pairs broadcast are a history: the same pair may come back.
        {R"("_broadcastedCharacters":[1,1],"_broadcastedItems":[2,2])", {1}, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Called by hand for each case: it installs an empty store and drops the instance, so the
        // next Game() loads the text stored below. Without it the later cases would read the first
        // case's game.
        SetUp();
        Store().SetString("gameData", R"({"_playerParameter":{)" + c.player + "}}");
        // Must exist before Game(), since the load is what logs.
        Engine::LogCapture capture;
        auto& player = Game().PlayerParameter();
        // The message is cut to 60 characters because the long cases would print some 200,000.
        EXPECT_EQ(player.Items(), c.items) << c.player.substr(0, 60);
        EXPECT_EQ(player.Characters(), c.characters) << c.player.substr(0, 60);
        EXPECT_EQ(player.Digests(), c.digests) << c.player.substr(0, 60);
        // One warning for the whole load, even in the case where three lists hold repeats.
        EXPECT_EQ(capture.Count("repeats"), c.warned ? 1u : 0u) << c.player.substr(0, 60);
        EXPECT_FALSE(capture.Contains("cannot be read"));
        // Loading mends only the object in memory. The stored text is parsed directly after the
        // save to show that the mended lists were written too.
        Game().Save();
        const auto stored = nlohmann::json::parse(Store().GetString("gameData"));
        EXPECT_EQ(stored["_playerParameter"]["_items"].get<std::vector<int>>(), c.items);
        EXPECT_EQ(stored["_playerParameter"]["_characters"].get<std::vector<int>>(), c.characters);
    }
    // Looks at the game left over from the last pass of the loop, so the case with the broadcast
    // pairs has to stay last in the table.
    EXPECT_EQ(Game().PlayerParameter().BroadcastedCharacters(), (std::vector<int>{1, 1}));
}

// A NUL in a hand-edited name cut it on the clipboard, line breaks overflowed the name plate.
TEST_F(StateTest, ControlCharactersAreDroppedFromAStoredName) {
    struct Case {
        std::string stored;  // the JSON string as stored
        std::string name;
        bool warned;
    };
    // Only the control characters themselves go. In the last case the escape character, the tab
    // and the delete character are dropped, but the printable "[31m" after the escape stays in the
    // name.
    const Case cases[] = {
        {R"("ヌエチャンネル")", "ヌエチャンネル", false},
        {R"("ヌエ\u0000隠しチャンネル")", "ヌエ隠しチャンネル", true},
        {R"("一行目\n二行目\r\nチャンネル")", "一行目二行目チャンネル", true},
        {R"("\u001b[31m赤\tチャンネル\u007f")", "[31m赤チャンネル", true},
    };
    for (const auto& c : cases) {
        SetUp();
        Store().SetString("gameData", R"({"_playerParameter":{"_name":)" + c.stored + "}}");
        Engine::LogCapture capture;
        EXPECT_EQ(Game().PlayerParameter().Name(), c.name) << c.stored;
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, "control characters"), c.warned)
            << c.stored;
    }
}

// A 200 MB document grew to 22.5 GB while parsed: one past the bound is refused unread.
TEST_F(StateTest, AnOversizedDocumentIsRefusedAndKeptAside) {
    using Kiln::SaveData::SaveData;
    const std::string prefix = R"({"_playerParameter":{"_level":7,"_name":")";
    const std::string suffix = R"("}})";
    // The bound itself is still accepted, and one byte more is refused.
    for (const size_t size : {SaveData::MaxDocumentBytes, SaveData::MaxDocumentBytes + 1}) {
        SetUp();
        // The filler is what remains after prefix and suffix, so the whole document is exactly
        // `size` bytes long.
        const std::string text =
            prefix + std::string(size - prefix.size() - suffix.size(), 'x') + suffix;
        Store().SetString("gameData", text);
        Engine::LogCapture capture;
        const bool refused = size > SaveData::MaxDocumentBytes;
        // Level 7 shows that the document was read, level 1 that a new game took its place.
        EXPECT_EQ(Game().PlayerParameter().Level(), refused ? 1 : 7) << size;
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning,
                                   fmt::format("is {} bytes, more than the", size)),
                  refused);
        // The refused text is kept whole. For the accepted size nothing is kept aside, and reading
        // the key gives an empty text.
        EXPECT_EQ(Store().GetString("gameData.unreadable.2026-04-01 09:00:00").size(),
                  refused ? text.size() : 0u);
    }
}

// The setters cap the level at 99 and the coins at 999,999,999, but loading does not go through
// those caps, so a higher stored value is not cut down.
TEST_F(StateTest, StoredValuesBeyondTheCapsAreKeptOnLoad) {
    Store().SetString("gameData", R"({"_playerParameter":{"_level":150,"_coin":2000000000}})");
    EXPECT_EQ(Game().PlayerParameter().Level(), 150);
    EXPECT_EQ(Game().PlayerParameter().Coin(), 2'000'000'000);
}

TEST_F(StateTest, UnreadableDocumentStartsANewGameAndIsKeptAside) {
    // Well-formed JSON nested 65 arrays deep, inside two objects. It must be refused for its depth
    // alone.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // No JSON at all, two valid texts whose root is not an object, a document cut off in the
    // middle, and one nested too deeply. All of them are refused as a whole, unlike a single bad
    // member.
    const std::string cases[] = {
        "not json",
        "[1,2]",
        "\"a text\"",
        R"({"_playerParameter":{"_level":12)",
        R"({"_playerParameter":{"_digests":)" + deep + "}}",
    };
    for (const auto& text : cases) {
        SetUp();
        Store().SetString("gameData", text);
        Engine::LogCapture capture;
        auto& game = Game();
        EXPECT_EQ(game.PlayerParameter().Level(), 1) << text;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "cannot be read")) << text;
        const std::string backupKey = "gameData.unreadable.2026-04-01 09:00:00";
        EXPECT_EQ(Store().GetString(backupKey), text);
        EXPECT_EQ(Store().GetString("gameData"), text) << "untouched until the first save";
        game.Save();
        EXPECT_EQ(Store().GetString(backupKey), text) << "still there after the save";
    }
}

// A hand-edited save with one member of the wrong type, or out of its range, loses only that
// member: it takes the new game's value, every other member is read, the text as stored is kept
// aside, and the player is told once what was mended.
TEST_F(StateTest, AWrongTypedMemberTakesItsDefaultAndEveryOtherMemberIsKept) {
    using Kiln::SaveData::SaveHealth;
    // Each member differs from kNewGameDocument. A member that was reset by mistake along with the
    // damaged one therefore shows up in the comparison.
    constexpr const char* lateGame =
        R"({"_playerParameter":{"_name":"よるのチャンネル","_level":12,)"
        R"("_totalExperiencePoint":4800,"_coin":100,"_digests":[2],"_items":[1,4,6],)"
        R"("_characters":[1,3],"_isTutorialDone":true,"_tutorialIndex":5,)"
        R"("_bonusResetTime":"2026-04-01 08:00:00","_broadcastedCharacters":[1,3],)"
        R"("_broadcastedItems":[4,6],"_isOpenedDiary":true},"_broadcastParameter":)"
        R"({"_isWating":true,"_startTime":"2026-04-01 08:55:00","_endTime":)"
        R"("2026-04-01 09:05:00","_character":3,"_item":6},"_setting":{"_canNotification":)"
        R"(false,"_canSoundFX":false,"_canMusic":false}})";
    // A JSON pointer to the damaged member, the JSON text put there, and a piece of the notice the
    // player must see.
    struct Case {
        const char* pointer;
        const char* stored;
        const char* told;
    };
    // The numbers sit just past what the members hold: 2147483648 is one above the 32-bit maximum
    // and -2147483649 one below the minimum. A fraction is refused even when it is whole, as in
    // 3.0, and 0 or 1 does not pass for a boolean. The last three cases damage a whole sub-record,
    // which then takes all its defaults.
    const Case cases[] = {
        {"/_playerParameter/_name", "5", "チャンネル名"},
        {"/_playerParameter/_level", R"("12")", "ランク"},
        {"/_playerParameter/_level", "2147483648", "ランク"},
        {"/_playerParameter/_level", "1.5", "ランク"},
        {"/_playerParameter/_totalExperiencePoint", "1e30", "登録者数"},
        {"/_playerParameter/_coin", R"("100")", "コイン"},
        {"/_playerParameter/_coin", "-2147483649", "コイン"},
        {"/_playerParameter/_digests", R"({"2":true})", "ダイジェスト"},
        {"/_playerParameter/_items", R"([1,"4"])", "アイテム"},
        {"/_playerParameter/_characters", "3", "ヌエキャスト"},
        {"/_playerParameter/_isTutorialDone", "1", "チュートリアル"},
        {"/_playerParameter/_tutorialIndex", "true", "チュートリアル"},
        {"/_playerParameter/_bonusResetTime", "5", "タイムボーナス"},
        {"/_playerParameter/_broadcastedCharacters", R"("1,3")", "配信したくみあわせ"},
        {"/_playerParameter/_broadcastedItems", "[null]", "配信したくみあわせ"},
        {"/_playerParameter/_isOpenedDiary", R"("true")", "日記"},
        {"/_broadcastParameter/_isWating", R"("yes")", "収録"},
        {"/_broadcastParameter/_startTime", "5", "収録"},
        {"/_broadcastParameter/_endTime", "[]", "収録"},
        {"/_broadcastParameter/_character", "3.0", "収録"},
        {"/_broadcastParameter/_item", "{}", "収録"},
        {"/_setting/_canNotification", "null", "設定"},
        {"/_setting/_canSoundFX", "0", "設定"},
        {"/_setting/_canMusic", R"("false")", "設定"},
        {"/_playerParameter", "[]", "プレイヤーの記録"},
        {"/_broadcastParameter", R"("waiting")", "収録"},
        {"/_setting", "1", "設定"},
    };
    const auto newGame = nlohmann::json::parse(kNewGameDocument);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.stored);
        SetUp();
        // SetUp() does not do this, and without it the notice count would go on from the case
        // before.
        SaveHealth::Reset();
        const nlohmann::json::json_pointer pointer(c.pointer);
        auto document = nlohmann::json::parse(lateGame);
        document[pointer] = nlohmann::json::parse(c.stored);
        const std::string text = document.dump();
        auto expected = nlohmann::json::parse(lateGame);
        // The same pointer picks the default, whether it names one member or a whole sub-record.
        expected[pointer] = newGame[pointer];
        Store().SetString("gameData", text);

        Engine::LogCapture capture;
        auto& game = Game();
        // Compared as parsed JSON, because the two sides need not list their members in the same
        // order.
        EXPECT_EQ(nlohmann::json::parse(game.ToText()), expected);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                     std::string("member ") + c.pointer + " cannot be read"));
        EXPECT_EQ(Store().GetString("gameData.unreadable.2026-04-01 09:00:00"), text);
        EXPECT_EQ(SaveHealth::NoticeNumber(), 1u);
        EXPECT_NE(SaveHealth::Notice().find(c.told), std::string::npos) << SaveHealth::Notice();

        ASSERT_TRUE(game.Save());
        // Loads the game just saved. Had the save kept the damaged member, this load would mend it
        // again and raise the notice number to 2.
        Restart();
        EXPECT_EQ(SaveHealth::NoticeNumber(), 1u) << "the mended game, once saved, reads whole";
    }
    // Leaves no notice behind for tests that run later in the same process.
    SaveHealth::Reset();
}

namespace {
// Stores `sql`'s value under "gameData" the way a hand with the sqlite3 shell would.
void StoreBySql(const std::filesystem::path& folder, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite3").c_str(), &db), SQLITE_OK);
    // `value` is pasted in as an SQL expression, not as quoted text, so the caller chooses the
    // storage type: 42 is stored as a number and X'...' as a BLOB. The table must already exist,
    // so the store has to be opened on the folder first.
    const std::string sql =
        "INSERT OR REPLACE INTO prefs(key, value) VALUES('gameData', " + value + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}
}  // namespace

// Mending with `readfile()` stores a BLOB: one holding a document is read, any other value that
// is not text is kept aside like invalid JSON instead of reading as "no save" and being
// overwritten.
TEST_F(StateTest, ValuesStoredWithAnotherTypeAreReadOrKeptAside) {
    struct Case {
        std::string sql;
        int level;  // 1: unreadable, a new game
        std::string kept;
    };
    // A number is kept aside as its text, and NULL as an empty text. The byte \xff cannot occur in
    // UTF-8, so that document is refused although its brackets and quotes match.
    const Case cases[] = {
        {"CAST('{\"_playerParameter\":{\"_level\":7}}' AS BLOB)", 7, ""},
        {"X'7B225F706C61796572506172616D65746572223A7B225F6E616D65223A22FF227D7D'", 1,
         "{\"_playerParameter\":{\"_name\":\"\xff\"}}"},
        {"CAST('not json' AS BLOB)", 1, "not json"},
        {"42", 1, "42"},
        {"1.5", 1, "1.5"},
        {"NULL", 1, ""},
    };
    for (const auto& c : cases) {
        // A store in a real folder replaces the fixture's in-memory one, because StoreBySql opens
        // the database file through a connection of its own.
        Testing::TempDir dir;
        std::string error;
        Engine::Preferences::Install(Engine::PreferenceStore::OpenFolder(dir.Path(), error));
        ASSERT_EQ(error, "");
        GameData::DropInstance();
        StoreBySql(dir.Path(), c.sql);
        Engine::LogCapture capture;
        EXPECT_EQ(Game().PlayerParameter().Level(), c.level) << c.sql;
        const std::string backupKey = "gameData.unreadable.2026-04-01 09:00:00";
        // Checked apart from the text: for NULL the kept text is empty, and only the key shows
        // that something was set aside.
        EXPECT_EQ(Store().HasKey(backupKey), c.level == 1) << c.sql;
        EXPECT_EQ(Store().GetString(backupKey), c.kept) << c.sql;
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, "cannot be read"), c.level == 1)
            << c.sql;
        GameData::DropInstance();
        // The folder's store is uninstalled before `dir` goes out of scope at the end of the pass.
        Engine::Preferences::Install(nullptr);
    }
}

TEST_F(StateTest, ExistsAndRemove) {
    auto& game = Game();
    game.PlayerParameter().Coin(50);
    game.Save();
    EXPECT_TRUE(game.Exists());
    EXPECT_FALSE(Restart().Exists()) << "a freshly loaded record was not saved by this object";
    EXPECT_EQ(Game().PlayerParameter().Coin(), 50);
    // Asks for Game() anew, since the restart above dropped the object `game` refers to.
    Game().Remove();
    EXPECT_FALSE(Store().HasKey("gameData"));
    // After Remove() the 50 coins must be gone from memory as well as from the store.
    EXPECT_EQ(Game().PlayerParameter().Coin(), 0);
}

// The disk fills during play: the failed save is tried again by the next, and the player is told
// once that progress cannot be saved and why, and once more when saving works again.
TEST_F(StateTest, FailingSavesAreToldOnceAndAgainWhenTheyWorkAgain) {
    using Kiln::SaveData::SaveHealth;
    // Needs files on disk, since the size limit used below to play the full disk has no effect on
    // a store in memory.
    Testing::TempDir dir;
    std::string error;
    Engine::Preferences::Install(Engine::PreferenceStore::OpenFolder(dir.Path(), error));
    ASSERT_EQ(error, "");
    SaveHealth::Reset();
    auto& game = Restart();
    // This save goes through before the limit is set. It puts the new game's document into the
    // store, which the test later saves a second time.
    ASSERT_TRUE(game.Save());
    EXPECT_EQ(SaveHealth::NoticeNumber(), 0u);

    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that Save() can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
    // special rights.
    tight.rlim_cur = 64 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    // A name of 256 KiB makes the document about four times the 64 KiB limit, so the save cannot
    // fit.
    game.PlayerParameter().Name(std::string(256 * 1024, 'x'));
    const bool first = game.Save();
    game.PlayerParameter().Coin(5);
    const bool second = game.Save();
    // Results are collected in variables and checked after the limit is lifted, because it holds
    // for all files this process writes, a test report included.
    const uint64_t toldWhileFailing = SaveHealth::NoticeNumber();
    const std::string failingNotice = SaveHealth::Notice();
    // What is stored already, saved again while the disk stays full: it may go through, and
    // still tells nothing about the saves that failed.
    game.PlayerParameter().Name("zudチャンネル");
    game.PlayerParameter().Coin(0);
    game.Save();
    const bool failingAfterTheSameDocument = SaveHealth::Failing();
    const uint64_t toldAfterTheSameDocument = SaveHealth::NoticeNumber();
    // Set again because the coins were put back to 0 just above. The final restart looks for this
    // 5.
    game.PlayerParameter().Coin(5);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(toldWhileFailing, 1u) << "told once, not at every failed save";
    EXPECT_EQ(failingNotice,
              SaveHealth::FailureText(Engine::PreferenceStore::WriteProblem::DiskFull));
    EXPECT_TRUE(SaveHealth::Failing());
    EXPECT_TRUE(failingAfterTheSameDocument) << "saving was told to work again";
    EXPECT_EQ(toldAfterTheSameDocument, 1u);

    game.PlayerParameter().Name("mended");
    ASSERT_TRUE(game.Save());
    // The second notice is the one about the recovery. Two failed saves and the repeated document
    // added none of their own.
    EXPECT_EQ(SaveHealth::NoticeNumber(), 2u);
    EXPECT_EQ(SaveHealth::Notice(), SaveHealth::RecoveredText);
    EXPECT_FALSE(SaveHealth::Failing());
    EXPECT_EQ(Restart().PlayerParameter().Coin(), 5) << "what failed was saved by the next save";
    // The instance goes before the store it was loaded from, and the store before `dir` is
    // destroyed at the end of the test.
    GameData::DropInstance();
    Engine::Preferences::Install(nullptr);
    SaveHealth::Reset();
}

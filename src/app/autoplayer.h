#pragma once
// Plays the game headless as a regular player would, only through what a player can do: taps on
// the visible buttons found by their handlers (as the script's `tap`), taps on the page, the back
// key, typing into a focused field, and time passing, mostly with the game closed. The day runs
// as tools/pacing/pacing.py assumes: a visit in the morning and one in the evening, each waiting
// out its broadcasts, and one at bedtime that starts the broadcast that runs overnight.

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay_policy.h"
#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/core/connection.h"
#include "engine/core/headless_runner.h"
#include "engine/log/log.h"
#include "engine/render/geometry.h"
#include "master/master_manager.h"
#include "master/resource_manager.h"
#include "state/game_data.h"

namespace Kiln::App {

class Autoplayer {
public:
    // Where the virtual clock starts to play from `day` (1 is the clock's day): a new player
    // starts at 19:00 of the first day, a game in progress goes on at a day's morning visit.
    static Engine::DateTime StartOf(Engine::DateTime clock, int day);

    // `day` as StartOf had it; the clock stands there.
    Autoplayer(GameSession& session, Engine::HeadlessRunner& frames, ScriptRunner& steps,
               uint32_t seed, int day = 1);

    // Plays `days` days or until the game is finished (the top level), printing a line a day and
    // a closing summary; 0 when it could play on to the end, 1 after an error.
    int Run(int days, std::ostream& out);
    // Writes every step played to `script`, with the waits between them: a script that plays
    // the same game again.
    void TraceTo(std::ostream& script) { _trace = &script; }

private:
    struct Milestones {
        std::map<int, int> levelDays;  // level -> the day it was first reached
        std::vector<int> chapterDays;  // the day each chapter was read, in order
    };

    struct MasterData {
        const Master::MasterManager* master;
        Databases::Database database;
    };
    // An item to buy and its place among the shop's cells.
    struct Purchase {
        int32_t id;
        int place;
    };

    void Visit(double startSecond, double endSecond);
    void CloseUntil(double second);
    void Settle();
    bool ActOnFront();
    void ActOnPage(const std::string& page);
    void ActOnDialog(const std::string& dialog);

    void RecallStored();
    double RepeatWorth(Pair pair, int level);
    void Rename();
    void Collect();
    void FinishResult();
    void ReadPages();
    void ReadStory();
    void ReadDiaries();
    void TakeBonus();
    MasterData LoadedMaster(const std::string& step);
    std::optional<Purchase> NextPurchase();
    void Shop();
    void LookAround();
    void LookIntoArchive();
    void TurnToPage(int page, const std::string& what);
    void TapOn(std::string_view handler, const std::vector<Engine::RectF>& cells,
               const std::string& what);
    void StartBroadcast();
    void PickCell(std::string_view picker, const std::vector<int>& owned, int id);

    // One script step; an error naming the screen and the step when it fails.
    void Do(const std::string& step);
    void Await(const std::string& what, double seconds, const std::function<bool()>& condition);
    void AwaitPage(const std::string& page, double seconds = 10);
    void AwaitDialog(const std::string& dialog);
    [[noreturn]] void Fail(const std::string& step, const std::string& detail);
    std::string Front();
    bool ShowsButton(std::string_view handler);
    bool HomeIsIdle();

    // The stored document as the game reads it; none before the first save. Fails when it does
    // not pass the state's checks.
    std::unique_ptr<SaveData::GameData> Stored();
    void CheckStored(SaveData::GameData& stored);
    void CheckLog();

    double Second() const;  // seconds since the first day's midnight
    int Day() const;
    void NoteLevel();
    void PrintDay(std::ostream& out);
    void PrintSummary(std::ostream& out, int days, bool finished);

    GameSession& _session;
    Engine::HeadlessRunner& _frames;
    ScriptRunner& _steps;
    AutoplayPolicy _policy;
    uint32_t _seed;
    Engine::DateTime _firstMidnight;
    Engine::LogCapture _log;
    size_t _logChecked = 0;
    Engine::Connection _frameCounter;
    int64_t _frameCount = 0;

    Milestones _milestones;
    int _levelBefore = 0;  // the level a game in progress had when this run began
    int _broadcasts = 0;
    int _restarts = 0;
    int _diariesRead = 0;
    int _looks = 0;
    int _purchases = 0;
    bool _diariesPending = false;
    std::vector<std::string> _lastSteps;
    std::ostream* _trace = nullptr;
    double _tracedAt = 0;
};

}  // namespace Kiln::App

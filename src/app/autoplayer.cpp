#include "app/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/game_probe.h"
#include "app/script.h"
#include "engine/di/container.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/clock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_geometry.h"
#include "game/broadcast_catalog.h"
#include "game/broadcast_reward.h"
#include "game/broadcast_rules.h"
#include "game/shop_display_order.h"
#include "game/shop_purchase.h"
#include "widgets/pager_input.h"
#include "widgets/scroll_page.h"

namespace Kiln::App {

namespace {

using Kiln::Game::BroadcastCatalog;
using Kiln::Game::BroadcastReward;
using Kiln::Game::BroadcastRules;
using SaveData::GameData;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
// (start, end) of the day's visits in hours, as the pacing model has them; the bedtime visit
// only collects and starts the broadcast that runs overnight.
constexpr std::pair<double, double> kVisits[] = {{7.5, 8}, {19, 19.5}, {22.5, 22.5}};
// A new player starts on an evening.
constexpr double kFirstVisitHour = 19;
// Tapping through the screens takes the player a little time the model does not count: a visit
// still waits for a broadcast that ends this long after its end.
constexpr double kLinger = 150;
// One visit in this many also looks into the item list and the settings.
constexpr int kLookEvery = 8;
// A front screen that needs more actions than this without a change is stuck.
constexpr int kPatience = 60;
constexpr int kTopLevel = 99;
constexpr int kClearedLevel = 49;
constexpr int kCellsPerPage = 4;
constexpr double kPageSettle = 0.3;
constexpr double kDialogSettle = 0.5;
constexpr double kPageTurn = 0.8;
// The error names this many of the last steps.
constexpr size_t kStepsTold = 6;
// Names the seed picks from for the channel: one at the field's limit of seven letters.
const char* const kChannelNames[] = {"ヌエ", "よるのけもの", "モンスター配信所"};

// What stops the run: the screen, the step and what was seen.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Joined(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace

Engine::DateTime Autoplayer::StartOf(Engine::DateTime clock, int day) {
    const int64_t midnight = clock.Ticks() - clock.Ticks() % Engine::DateTime::TicksPerDay;
    const double hour = day == 1 ? kFirstVisitHour : kVisits[0].first;
    return Engine::DateTime::FromTicks(midnight).AddSeconds((day - 1) * kDay + hour * kHour);
}

// A game in progress is played by a player with its own day's choices: the policy's random
// source goes on from a seed of its own for each day.
Autoplayer::Autoplayer(GameSession& session, Engine::HeadlessRunner& frames, ScriptRunner& steps,
                       uint32_t seed, int day)
    : _session(session),
      _frames(frames),
      _steps(steps),
      _policy(seed + static_cast<uint32_t>(day - 1) * 0x9E3779B9u),
      _seed(seed) {
    const int64_t ticks = frames.Clock().Now().Ticks();
    _firstMidnight = Engine::DateTime::FromTicks(ticks - ticks % Engine::DateTime::TicksPerDay)
                         .AddSeconds(-(day - 1) * kDay);
    _frameCounter = session.World().AddSystem(Engine::FrameStep::Input, [this] { ++_frameCount; });
}

int Autoplayer::Run(int days, std::ostream& out) {
    bool finished = false;
    int day = Day();
    try {
        if (const auto before = Stored())
            _levelBefore = before->PlayerParameter().Level();
        Settle();
        RecallStored();
        while (day <= days && !finished) {
            for (const auto& [start, end] : kVisits) {
                const double dayStart = (day - 1) * kDay;
                if (dayStart + start * kHour + kLinger < Second())
                    continue;
                CloseUntil(dayStart + start * kHour);
                Visit(dayStart + start * kHour, dayStart + end * kHour);
            }
            PrintDay(out);
            const auto stored = Stored();
            finished = stored && stored->PlayerParameter().Level() >= kTopLevel;
            ++day;
        }
    } catch (const Stuck& stuck) {
        const std::string line = fmt::format("autoplay stopped on day {}: {}", Day(), stuck.what());
        Engine::Log::Error(line);
        out << "error: " << line << '\n';
        PrintSummary(out, day, false);
        return 1;
    }
    PrintSummary(out, day - 1, finished);
    return 0;
}

// One stay in the game: collect what has ended, take the bonus, shop, start a broadcast, and wait
// for it with the game closed while it ends within the visit.
void Autoplayer::Visit(double startSecond, double endSecond) {
    (void)startSecond;
    for (;;) {
        Settle();
        TakeBonus();
        Shop();
        if (_policy.Pick(kLookEvery) == 0)
            LookAround();
        const auto stored = Stored();
        if (!stored || !stored->BroadcastParameter().IsWaiting())
            StartBroadcast();
        const auto running = Stored();
        const auto end = running->BroadcastParameter().EndTime().SecondsSince(_firstMidnight);
        if (end > endSecond + kLinger)
            return;
        CloseUntil(end);
    }
}

// The player puts the phone away until then (or only closes and opens the game again).
void Autoplayer::CloseUntil(double second) {
    const double seconds = std::max(0.0, std::ceil(second - Second()));
    Do(fmt::format("away {}", seconds));
    ++_restarts;
    Settle();
}

// Acts on whatever is in front until home shows with nothing pending.
void Autoplayer::Settle() {
    std::string front;
    int tries = 0;
    while (!HomeIsIdle()) {
        const std::string now = Front();
        tries = now == front ? tries + 1 : 0;
        front = now;
        if (tries > kPatience)
            Fail("settle", "the screen does not change");
        if (!ActOnFront())
            _frames.RunFor(0.25);
    }
    CheckLog();
    if (_diariesPending)
        ReadDiaries();
}

bool Autoplayer::HomeIsIdle() {
    auto& world = _session.World();
    if (!GameProbe::ShellIsSettled(world) || GameProbe::CurrentPage(world) != "Home" ||
        !GameProbe::OpenDialogs(world).empty())
        return false;
    // Home deals with what is pending once it has appeared: give it the time to open it.
    _frames.RunFor(0.5);
    return GameProbe::OpenDialogs(world).empty() && GameProbe::ShellIsSettled(world) &&
           GameProbe::CurrentPage(world) == "Home";
}

// False when it only has to wait.
bool Autoplayer::ActOnFront() {
    auto& world = _session.World();
    if (!GameProbe::ShellIsSettled(world))
        return false;
    const auto dialogs = GameProbe::OpenDialogs(world);
    if (!dialogs.empty()) {
        ActOnDialog(dialogs.back());
        return true;
    }
    const auto page = GameProbe::CurrentPage(world);
    if (!page || *page == "Splash" || *page == "Home")
        return false;
    ActOnPage(*page);
    return true;
}

void Autoplayer::ActOnPage(const std::string& page) {
    if (page == "Title") {
        Do("tap-anywhere");
        _frames.RunFor(0.5);
    } else if (page == "MainStory") {
        ReadStory();
    } else if (page == "BroadcastResult") {
        FinishResult();
    } else if (page == "Broadcast" || page == "Studio") {
        Do("tap OnClickHome");
        AwaitPage("Home");
    } else {
        // Lists, settings and readers all go back by the back key.
        Do("back");
        _frames.RunFor(0.5);
    }
}

void Autoplayer::ActOnDialog(const std::string& dialog) {
    if (dialog == "TutorialDialog" || dialog == "OpenDiaryDialog") {
        Do("tap-anywhere");
        _frames.RunFor(0.2);
    } else if (dialog == "ChannelNameConfirm") {
        Rename();
    } else if (dialog == "MainStoryStartAnimation") {
        _frames.RunFor(0.5);
    } else if (dialog == "HelpDialog") {
        ReadPages();
        Do("tap OnClickOK");
        _frames.RunFor(0.5);
    } else if (dialog == "FinishBroadcastDialog") {
        Collect();
    } else if (dialog == "OpenDiaryEffect") {
        Do("tap OnClickClose");
        _diariesPending = true;
        _frames.RunFor(0.5);
    } else if (dialog == "FAQ") {
        Do("tap OnClickOK");
        _frames.RunFor(0.5);
    } else if (ShowsButton("OnClickClose")) {
        // The new-character and rank-up effects, the gift, the details and the menu.
        Do("tap OnClickClose");
        _frames.RunFor(0.5);
    } else {
        _frames.RunFor(0.25);
    }
}

// The tutorial's rename: the field emptied and a name typed, as the text input delivers it.
void Autoplayer::Rename() {
    Await("a name field", 5,
          [this] { return !_session.World().FindAll<Engine::InputField>().empty(); });
    auto* field = _session.World().FindAll<Engine::InputField>().front();
    const auto rect = Engine::UiGeometry::WorldRect(field->Owner());
    Do(fmt::format("tap-at {} {}", rect.x + rect.w / 2, rect.y + rect.h / 2));
    for (int i = 0; i < 8; ++i)
        Do("key Backspace");
    const auto name = kChannelNames[_policy.Pick(std::size(kChannelNames))];
    Do(fmt::format("type {}", name));
    Do("key Return");
    Do("tap OnClickChange");
    _frames.RunFor(1);
}

// Experience a second of recording that a repeat of the pair pays at the level.
double Autoplayer::RepeatWorth(Pair pair, int level) {
    const auto [master, database] = LoadedMaster("value a pair");
    const auto catalog = BroadcastCatalog::FromCache(*master, database);
    const auto reward = catalog.FindReward(pair.character, pair.item);
    const auto rank = catalog.rank(level);
    if (!reward || !rank)
        return 0;
    const double repeat =
        static_cast<double>(BroadcastReward(Kiln::SaveData::GameData::Instance(), catalog)
                                .CalculateExperiencePoint(reward->ExperiencePoint, *rank));
    return repeat / BroadcastRules::WaitTime(catalog, pair.character, pair.item);
}

// A game in progress: the player knows what the pairs broadcast before pay.
void Autoplayer::RecallStored() {
    const auto stored = Stored();
    if (!stored)
        return;
    const auto& player = stored->PlayerParameter();
    const auto& characters = player.BroadcastedCharacters();
    const auto& items = player.BroadcastedItems();
    for (size_t k = 0; k < std::min(characters.size(), items.size()); ++k) {
        const Pair pair{characters[k], items[k]};
        _policy.Learn(pair, RepeatWorth(pair, player.Level()));
    }
}

// The finish dialog leads to the result; what the pair is worth from now on is learnt first.
void Autoplayer::Collect() {
    const auto stored = Stored();
    if (!stored)
        Fail("collect", "a broadcast ended with nothing stored");
    const Pair pair{stored->BroadcastParameter().Character(), stored->BroadcastParameter().Item()};
    _policy.Learn(pair, RepeatWorth(pair, stored->PlayerParameter().Level()));
    Do("tap OnClickWatch");
    AwaitPage("BroadcastResult");
    ++_broadcasts;
}

// The result's buttons work once its animation has played; a rank-up shows over it then.
void Autoplayer::FinishResult() {
    Await("the result's OK button", 10, [this] {
        return ShowsButton("OnClickOK") || !GameProbe::OpenDialogs(_session.World()).empty();
    });
    _frames.RunFor(0.5);
    if (!GameProbe::OpenDialogs(_session.World()).empty())
        return;
    NoteLevel();
    Do("tap OnClickOK");
    _frames.RunFor(1);
}

// Turns the reader in front to its last page, one tap a page.
void Autoplayer::ReadPages() {
    Await("a page to read", 5,
          [this] { return Utility::UI::PagerInput::Topmost(_session.World()) != nullptr; });
    for (int taps = 0;; ++taps) {
        auto* pager = Utility::UI::PagerInput::Topmost(_session.World());
        if (!pager || pager->Page() >= pager->PageSize() - 1)
            return;
        if (taps > 40)
            Fail("read", fmt::format("the reader stays on page {} of {}", pager->Page() + 1,
                                     pager->PageSize()));
        Do("tap-anywhere");
        _frames.RunFor(0.3);
    }
}

void Autoplayer::ReadStory() {
    ReadPages();
    Await("the story's next button", 5, [this] { return ShowsButton("OnClickNext"); });
    Do("tap OnClickNext");
    _milestones.chapterDays.push_back(Day());
    _frames.RunFor(1);
}

// Every character's diary, both pages, from home's diary button.
void Autoplayer::ReadDiaries() {
    _diariesPending = false;
    Do("tap OnClickDiary");
    AwaitPage("Diary");
    Await("the diary's characters", 5, [this] { return ShowsButton("OnPress"); });
    const size_t characters = GameProbe::ButtonsBoundTo(_session.World(), "OnPress").size();
    for (size_t i = 1; i <= characters; ++i) {
        Do(fmt::format("tap OnPress {}", i));
        _frames.RunFor(0.3);
        ReadPages();
        ++_diariesRead;
    }
    Do("tap OnClickBack");
    AwaitPage("Home");
}

void Autoplayer::TakeBonus() {
    if (!ShowsButton("OnClickBonus"))
        return;
    Do("tap OnClickBonus");
    AwaitDialog("GiftDialog");
    Do("tap OnClickClose");
    Settle();
}

Autoplayer::MasterData Autoplayer::LoadedMaster(const std::string& step) {
    const auto* master = _session.MasterData();
    auto database = _session.Database();
    if (!master || !database)
        Fail(step, "the master data is not loaded");
    return {master, std::move(*database)};
}

// The item the model's player buys next: the first by id not owned that the coins pay for, with
// its place in the shop, which lists the items not owned first, by id.
std::optional<Autoplayer::Purchase> Autoplayer::NextPurchase() {
    const auto stored = Stored();
    if (!stored)
        return std::nullopt;
    const auto& player = stored->PlayerParameter();
    const auto [master, database] = LoadedMaster("shop");
    const auto* registry = database.Get<Entities::Forms::ItemForm>();
    if (!registry)
        Fail("shop", "the master data has no items");
    auto owned = player.Items();
    const auto order = Game::ShopDisplayOrder(registry->Ids(), owned);
    int place = 0;
    for (const int32_t id : order) {
        // The owned items close the list.
        if (std::binary_search(owned.begin(), owned.end(), id))
            break;
        const auto item = master->Get<int32_t, Entities::Forms::ItemForm>(id);
        if (item && Game::CanAfford(player, *item))
            return Purchase{id, place};
        ++place;
    }
    return std::nullopt;
}

// Buys what the model's player would, one item after another, from home's shop button.
void Autoplayer::Shop() {
    auto next = NextPurchase();
    if (!next)
        return;
    Do("tap OnClickShop");
    AwaitPage("Shop");
    for (; next; next = NextPurchase()) {
        Await("the shop's cells", 5, [this] { return ShowsButton("OnPressConfirm"); });
        TurnToPage(next->place / kCellsPerPage, fmt::format("item {}", next->id));
        Do(fmt::format("tap OnPressConfirm {}", next->place % kCellsPerPage + 1));
        AwaitDialog("ShopItemConfirm");
        Do("tap OnPressBuy");
        AwaitDialog("ShopItemBought");
        Do("tap OnClickClose");
        Await("the shop after the purchase", 5,
              [this] { return GameProbe::OpenDialogs(_session.World()).empty(); });
        const auto stored = Stored();
        const auto& items = stored->PlayerParameter().Items();
        if (std::find(items.begin(), items.end(), next->id) == items.end())
            Fail("buy", fmt::format("item {} is not owned after its purchase", next->id));
        ++_purchases;
        // The list is built again with the new item among the sold ones.
        _frames.RunFor(kPageSettle);
    }
    Do("tap OnClickHome");
    AwaitPage("Home");
    Settle();
}

// Turns the pager in front to `page` (from 0) by its arrows.
void Autoplayer::TurnToPage(int page, const std::string& what) {
    for (int turns = 0;; ++turns) {
        auto* pager = Utility::UI::PagerInput::Topmost(_session.World());
        if (!pager)
            Fail("turn the page", "no pages in front");
        if (pager->Page() == page)
            break;
        if (turns > 40)
            Fail("turn the page", fmt::format("cannot reach page {} of {} for {}", page + 1,
                                              pager->PageSize(), what));
        Do(pager->Page() < page ? "tap OnClickPageRight" : "tap OnClickPageLeft");
        _frames.RunFor(kPageTurn);
    }
    // The pages slide: tap once the page has come to rest.
    _frames.RunFor(kPageSettle);
}

// Taps the first button bound to `handler` that a finger can reach on one of `cells`.
void Autoplayer::TapOn(std::string_view handler, const std::vector<Engine::RectF>& cells,
                       const std::string& what) {
    const auto buttons = GameProbe::ButtonsBoundTo(_session.World(), handler);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& point = buttons[i];
        for (const auto& cell : cells) {
            if (point.x >= cell.x && point.x <= cell.x + cell.w && point.y >= cell.y &&
                point.y <= cell.y + cell.h) {
                Do(fmt::format("tap {} {}", handler, i + 1));
                return;
            }
        }
    }
    Fail("tap " + what,
         fmt::format("none of {} button(s) bound to {} is on one", buttons.size(), handler));
}

// Filters the archive on a character once and opens a chapter's still, its pages read.
void Autoplayer::LookIntoArchive() {
    Do("tap OnClickArchive");
    AwaitPage("Archive");
    Await("the archive's characters", 5,
          [this] { return !GameProbe::ShownRectsOf(_session.World(), "CharacterIcon").empty(); });
    TapOn("OnPress", GameProbe::ShownRectsOf(_session.World(), "CharacterIcon"),
          "a character of the archive");
    _frames.RunFor(kDialogSettle);
    TapOn("OnPress", GameProbe::ShownRectsOf(_session.World(), "MainStillPanel"),
          "a chapter's still");
    AwaitDialog("Still");
    ReadPages();
    Do("tap OnClickClose");
    Await("the archive after the still", 5,
          [this] { return GameProbe::OpenDialogs(_session.World()).empty(); });
    Do("tap OnClickBack");
    AwaitPage("Home");
}

// Now and then the player looks into the item list, an item, the settings and the archive.
void Autoplayer::LookAround() {
    ++_looks;
    Do("tap OnClickItemList");
    AwaitPage("ItemList");
    Await("the item cells", 5, [this] { return ShowsButton("OnPress"); });
    Do("tap OnPress 1");
    AwaitDialog("ItemDetail");
    Do("tap OnClickClose");
    _frames.RunFor(0.5);
    Do("tap OnClickBack");
    AwaitPage("Home");
    Do("tap OnClickMenu");
    AwaitDialog("Menu");
    Do("tap OnClickSetting");
    AwaitPage("Setting");
    _frames.RunFor(0.5);
    Do("tap OnClickBack");
    AwaitPage("Home");
    LookIntoArchive();
    Settle();
}

void Autoplayer::StartBroadcast() {
    const auto stored = Stored();
    if (!stored)
        Fail("start", "nothing is stored after the tutorial");
    auto characters = stored->PlayerParameter().Characters();
    auto items = stored->PlayerParameter().Items();
    const auto& player = stored->PlayerParameter();
    const auto broadcasted = [&player](Pair pair) {
        const auto& c = player.BroadcastedCharacters();
        const auto& i = player.BroadcastedItems();
        for (size_t k = 0; k < std::min(c.size(), i.size()); ++k) {
            if (c[k] == pair.character && i[k] == pair.item)
                return true;
        }
        return false;
    };
    const Pair pair = _policy.Choose(characters, items, broadcasted);
    if (pair.character == 0)
        Fail("start", "no character or no item to broadcast with");
    Do("tap OnClickStudio");
    AwaitPage("Studio");
    Do("tap OnClickCharacter");
    AwaitPage("SelectCharacter");
    PickCell("SelectCharacter", characters, pair.character);
    Do("tap OnClickItem");
    AwaitPage("SelectItem");
    PickCell("SelectItem", items, pair.item);
    Await("the start button", 5, [this] { return ShowsButton("OnClickStart"); });
    Do("tap OnClickStart");
    AwaitPage("Broadcast");
}

// The picker lists the owned records sorted by id, four to a page: turn to the id's page and tap
// its cell.
void Autoplayer::PickCell(std::string_view picker, const std::vector<int>& owned, int id) {
    auto sorted = owned;
    std::sort(sorted.begin(), sorted.end());
    const auto index =
        static_cast<int>(std::find(sorted.begin(), sorted.end(), id) - sorted.begin());
    Await("the cells", 5, [this] { return ShowsButton("OnPress"); });
    TurnToPage(index / kCellsPerPage, fmt::format("{} {} in {}", picker, id, Joined(sorted)));
    Do(fmt::format("tap OnPress {}", index % kCellsPerPage + 1));
    AwaitPage("Studio");
}

void Autoplayer::Do(const std::string& step) {
    _lastSteps.push_back(step);
    if (_lastSteps.size() > kStepsTold)
        _lastSteps.erase(_lastSteps.begin());
    if (_trace) {
        const double waited = Engine::Time::Current().AppTime() - _tracedAt;
        if (waited > 0)
            *_trace << fmt::format("wait {:.4f}", waited) << '\n';
        *_trace << step << '\n';
    }
    const auto parsed = ParseScript(step);
    if (parsed.steps.size() != 1)
        Fail(step, "not one step");
    const auto outcome = _steps.Execute(parsed.steps.front());
    _tracedAt = Engine::Time::Current().AppTime();
    if (!outcome.ok)
        Fail(step, outcome.detail);
}

void Autoplayer::Await(const std::string& what, double seconds,
                       const std::function<bool()>& condition) {
    const int frames = static_cast<int>(std::ceil(seconds / _frames.FrameSeconds()));
    if (!_frames.RunUntil(condition, frames))
        Fail("wait for " + what, fmt::format("not there after {} s", seconds));
}

void Autoplayer::AwaitPage(const std::string& page, double seconds) {
    Await("the page " + page, seconds, [this, &page] {
        return GameProbe::ShellIsSettled(_session.World()) &&
               GameProbe::CurrentPage(_session.World()) == page;
    });
    // A page takes taps once it has faded in.
    _frames.RunFor(kPageSettle);
}

void Autoplayer::AwaitDialog(const std::string& dialog) {
    Await("the dialog " + dialog, 5, [this, &dialog] {
        const auto dialogs = GameProbe::OpenDialogs(_session.World());
        return !dialogs.empty() && dialogs.back() == dialog;
    });
    // Its buttons take taps once it has opened.
    _frames.RunFor(kDialogSettle);
}

void Autoplayer::Fail(const std::string& step, const std::string& detail) {
    throw Stuck(fmt::format("on {}, step \"{}\": {} (the steps before: {})", Front(), step, detail,
                            fmt::join(_lastSteps, "; ")));
}

std::string Autoplayer::Front() {
    auto& world = _session.World();
    std::string front = GameProbe::CurrentPage(world).value_or("no page");
    for (const auto& dialog : GameProbe::OpenDialogs(world))
        front += " + " + dialog;
    return front;
}

bool Autoplayer::ShowsButton(std::string_view handler) {
    return !GameProbe::ButtonsBoundTo(_session.World(), handler).empty();
}

std::unique_ptr<GameData> Autoplayer::Stored() {
    auto& store = Engine::Preferences::Current();
    if (store.GetString(GameData::SaveKey).empty())
        return nullptr;
    auto stored = SaveData::SaveData::Load<GameData>(GameData::SaveKey);
    if (!stored)
        Fail("read the stored document", "it fails the state's checks");
    CheckStored(*stored);
    return stored;
}

// What the game's own rules keep true of a document it wrote.
void Autoplayer::CheckStored(GameData& stored) {
    const auto& player = stored.PlayerParameter();
    std::string fault;
    if (player.Level() < 1 || player.Level() > kTopLevel)
        fault = fmt::format("level {}", player.Level());
    else if (player.Coin() < 0)
        fault = fmt::format("coins {}", player.Coin());
    else if (player.BroadcastedCharacters().size() != player.BroadcastedItems().size())
        fault = "the broadcast pairs are of unequal lengths";
    else if (player.Characters().empty() && player.IsTutorialDone())
        fault = "no character after the tutorial";
    if (!fault.empty())
        Fail("check the stored document", fault);
}

void Autoplayer::CheckLog() {
    const auto& lines = _log.Lines();
    for (; _logChecked < lines.size(); ++_logChecked) {
        if (lines[_logChecked].level == Engine::LogLevel::Error)
            Fail("check the log", "an error was logged: " + lines[_logChecked].text);
    }
}

double Autoplayer::Second() const {
    return _frames.Clock().Now().SecondsSince(_firstMidnight);
}

int Autoplayer::Day() const {
    return static_cast<int>(std::floor(Second() / kDay)) + 1;
}

// Every level up to the current one counts as reached today, those jumped over too.
void Autoplayer::NoteLevel() {
    const auto stored = Stored();
    for (int level = stored ? stored->PlayerParameter().Level() : 0; level > _levelBefore;
         --level) {
        if (!_milestones.levelDays.emplace(level, Day()).second)
            break;
    }
}

void Autoplayer::PrintDay(std::ostream& out) {
    const auto stored = Stored();
    if (!stored)
        return;
    const auto& player = stored->PlayerParameter();
    const auto rank = GameProbe::ShownRank();
    out << fmt::format(
               "day {:3}  level {:2}  rank {}  coins {}  items {}  characters {}  chapters {}  "
               "digests {}",
               Day(), player.Level(), rank.value_or("?"), player.Coin(), player.Items().size(),
               player.Characters().size(), _milestones.chapterDays.size(), player.Digests().size())
        << '\n'
        << std::flush;
}

void Autoplayer::PrintSummary(std::ostream& out, int days, bool finished) {
    const auto stored = Stored();
    const int level = stored ? stored->PlayerParameter().Level() : 1;
    out << fmt::format(
               "{} after {} days: level {}, {} broadcasts, {} chapters read, {} diaries "
               "read, {} items bought, {} looks around, {} restarts, {} frames, seed {}",
               finished ? "finished" : "not finished", days, level, _broadcasts,
               _milestones.chapterDays.size(), _diariesRead, _purchases, _looks, _restarts,
               _frameCount, _seed)
        << '\n';
    for (const auto& [reached, day] : _milestones.levelDays) {
        if (reached == 2 || reached == kClearedLevel || reached == kTopLevel || reached % 10 == 0)
            out << fmt::format("milestone level {} day {}", reached, day) << '\n';
    }
    for (size_t i = 0; i < _milestones.chapterDays.size(); ++i)
        out << fmt::format("milestone chapter {} day {}", i + 1, _milestones.chapterDays[i])
            << '\n';
}

}  // namespace Kiln::App

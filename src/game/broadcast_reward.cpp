/*
 * Turns a finished broadcast into saved progress. Prepare picks the digest first, then Apply adds
 * it, grants the reward, returns the broadcast to idle and saves. GrantReward works out the
 * amounts from the rank of the current level; AddExperiencePoint may then raise that level and
 * sets the flags by which Apply decides whether to rebuild the characters. The flags and amounts
 * stay in the object for the result screen to read.
 */
#include "game/broadcast_reward.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "game/broadcast_rules.h"
#include "game/coin_spread.h"

namespace Kiln::Game {

using Entities::Forms::RankForm;
using SaveData::GameData;

namespace {

constexpr double kRankExponent = 4.2;
// The experience divisor is the square of this minus the rank id, so the yield climbs steeply as
// the id nears 155. At exactly 155 the divisor is zero, and the range test in
// CalculateExperiencePoint turns the infinity or NaN into 0.
constexpr int kRankOffset = 155;
constexpr double kExperienceScale = 14000.0;

}  // namespace

const char* BroadcastReward::GoodnessText(int goodness) {
    switch (goodness) {
        case 1:
            return "改善の余地がある収録！";
        case 2:
            return "まさに お手本的な収録！";
        case 3:
            return "好きなことで、生きてる感じ！";
        default:
            return nullptr;
    }
}

BroadcastReward::BroadcastReward(GameData& game, BroadcastCatalog catalog)
    : _game(game), _catalog(std::move(catalog)) {}

bool BroadcastReward::IsBroadcasted(int character, int item) const {
    const auto& player = _game.PlayerParameter();
    const auto& characters = player.BroadcastedCharacters();
    const auto& items = player.BroadcastedItems();
    // The two lists are parallel: the same index in both makes one pair. The shorter length bounds
    // the loop, so a save with lists of unequal length is not read past its end.
    const size_t pairs = std::min(characters.size(), items.size());
    for (size_t i = 0; i < pairs; ++i) {
        if (characters[i] == character && items[i] == item)
            return true;
    }
    return false;
}

int64_t BroadcastReward::CalculateExperiencePoint(int64_t coefficient,
                                                  const RankForm& rankForm) const {
    const double level = static_cast<double>(rankForm.id);
    const double a = std::pow(level, kRankExponent);
    const double b = static_cast<double>(kRankOffset - rankForm.id);
    const double b2 = b * b;
    const double t = (a / b2) * kExperienceScale;
    // For rank id 1, `a` is 1 and `b2` is 154 * 154 = 23716, so `t` is about 0.59; a coefficient
    // of 100 with a Correction of 1 then gives 59.03, rounded to 59.
    const double v =
        (static_cast<double>(coefficient) * t) / static_cast<double>(rankForm.Correction);
    const double rounded = std::nearbyint(v);
    // 2^63 is exactly representable; anything at or beyond it (or NaN) does not fit.
    if (!(rounded > -9.2233720368547758e18 && rounded < 9.2233720368547758e18)) {
        Engine::Log::Error(
            fmt::format("RankForm {}: the experience of coefficient {} is out of range ({}); "
                        "nothing is granted",
                        rankForm.id, coefficient, v));
        return 0;
    }
    return static_cast<int64_t>(rounded);
}

int BroadcastReward::CalculateCoin(int coefficient, const RankForm& rankForm) const {
    const float r = CoinSpread::Next();
    // The spread is added before the multiplication, so its effect grows with the rank id:
    // coefficient 10 with a spread of 0.5 at id 20 gives 210 instead of 200.
    const float s = static_cast<float>(coefficient) + r;
    const float v = static_cast<float>(rankForm.id) * s;
    const float rounded = std::nearbyint(v);
    // The lower bound is included because it is the smallest int, the upper one excluded because
    // it is one past the largest. Writing the test negated also sends NaN into the error branch.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) {
        Engine::Log::Error(fmt::format(
            "RankForm {}: the coins of coefficient {} are out of range ({}); nothing is granted",
            rankForm.id, coefficient, v));
        return 0;
    }
    return static_cast<int>(rounded);
}

void BroadcastReward::AddExperiencePoint(int64_t experiencePoint) {
    auto& player = _game.PlayerParameter();
    // A hand-edited level at the top or past it has no next rank (INT_MAX + 1 would not fit).
    auto next = player.IsMaxLevel() ? nullptr : _catalog.rank(player.Level() + 1);
    player.AddExperiencePoint(experiencePoint);
    // At the top level, or without a record for the next one, the points are still added but the
    // level stays.
    if (!next)
        return;
    // Thresholds are compared with the running total, so one grant can pass several. At level 3,
    // with 100 needed for level 4, 250 for 5 and 400 for 6, a total of 260 ends at level 5.
    while (player.TotalExperiencePoint() >= next->TotalExperiencePoint) {
        // Just the first step records the old level, so a jump from 3 to 5 keeps 3 for
        // RebuildCharacters.
        if (!_isLevelUp) {
            _previousLevel = player.Level();
            _isLevelUp = true;
        }
        player.Level(player.Level() + 1);
        // The data ends at the top level; stop there even if it does not.
        if (player.Level() >= player.MaxLevel())
            break;
        next = _catalog.rank(player.Level() + 1);
        if (!next)
            break;
        if (player.IsClearedLevel())
            _isCleared = true;
    }
}

void BroadcastReward::AddCoin(int coin) {
    auto& player = _game.PlayerParameter();
    player.AddCoin(coin);
}

void BroadcastReward::Prepare() {
    // This has to run before Apply, which clears the stored pair. A digest already owned leaves
    // `_digestForm` empty, so Apply does not add its id a second time.
    const auto& broadcast = _game.BroadcastParameter();
    const auto digest = _catalog.FindDigest(broadcast.Character(), broadcast.Item());
    const auto& owned = _game.PlayerParameter().Digests();
    if (digest && std::find(owned.begin(), owned.end(), digest->id) == owned.end())
        _digestForm = digest;
}

void BroadcastReward::Apply(Services::PushNotificationManager& notifications,
                            std::string& resultText) {
    auto& game = _game;
    auto& player = game.PlayerParameter();
    // The pair is read up front because ResetToIdle sets both ids to 0.
    const int character = game.BroadcastParameter().Character();
    const int item = game.BroadcastParameter().Item();

    if (_digestForm)
        player.Digests().push_back(_digestForm->id);
    GrantReward(character, item, resultText);
    BroadcastRules::ResetToIdle(game);
    notifications.CancelAll();
    if (_isLevelUp) {
        // This needs the final level, so it follows GrantReward.
        RebuildCharacters();
        if (_isCleared)
            player.IsOpenedDiary(true);
    }
    // Saving last writes the rewards and the idle state together; a save before the reset would
    // store a rewarded broadcast that still holds its pair.
    game.Save();
}

void BroadcastReward::GrantReward(int character, int item, std::string& resultText) {
    _reward = _catalog.FindReward(character, item);
    if (!_reward)
        return;
    auto& player = _game.PlayerParameter();
    // Checked before the pair is recorded below, since afterwards a first broadcast would look
    // like a repeat and earn the repeat amounts.
    const bool broadcastBefore = IsBroadcasted(character, item);
    // Taken before the experience is added, so a level-up from this result does not raise its own
    // coins.
    const auto rank = _catalog.rank(player.Level());
    if (!rank) {
        Engine::Log::Error(fmt::format(
            "There is no RankForm for level {}; the broadcast of character {} with item {} grants "
            "nothing",
            player.Level(), character, item));
        // Cleared so that Reward() reports none, in line with nothing being granted.
        _reward.reset();
        return;
    }
    _grantedExperiencePoint = CalculateExperiencePoint(
        broadcastBefore ? _reward->ExperiencePoint : _reward->FirstExperiencePoint, *rank);
    _grantedCoin = CalculateCoin(broadcastBefore ? _reward->Coin : _reward->FirstCoin, *rank);
    AddExperiencePoint(_grantedExperiencePoint);
    AddCoin(_grantedCoin);
    // A grade without a text leaves the caller's `resultText` in place, and the first-pairing line
    // is then appended to that.
    if (const char* text = GoodnessText(_reward->Goodness))
        resultText = text;
    if (!broadcastBefore) {
        _isFirstPairing = true;
        // Both lists must grow together, because IsBroadcasted matches them by index.
        player.BroadcastedCharacters().push_back(character);
        player.BroadcastedItems().push_back(item);
        resultText += FirstPairingLine;
    }
}

void BroadcastReward::RebuildCharacters() {
    auto& player = _game.PlayerParameter();
    _mainForms.clear();
    // The list is rebuilt from the reached chapters, so ids from any other source are dropped.
    player.Characters(std::vector<int>());
    for (const auto& main : _catalog.mains) {
        if (!main || main->Level > player.Level())
            continue;
        // Going from level 3 to 5, chapters of level 4 and 5 are recorded as newly opened, while
        // one of level 3 just contributes its character.
        if (main->Level > _previousLevel)
            _mainForms.push_back(main);
        // A chapter with character 0 adds nobody.
        if (main->Character != 0)
            player.Characters().push_back(main->Character);
    }
}

}  // namespace Kiln::Game

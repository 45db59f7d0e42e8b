#pragma once
// Collecting one broadcast's result: the digest it unlocks, experience with level-ups, coins,
// the first-pairing record, and the chapters it opens. Holds the per-result state, so one object
// serves one result. Touches no screen object; the result screen holds one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/broadcast_catalog.h"
#include "services/push_notification_manager.h"
#include "state/game_data.h"

namespace Kiln::Game {

class BroadcastReward {
public:
    static constexpr const char* FirstPairingLine = "\n初めて見る組み合わせ！";
    // The result text of a grade 1 to 3, or none for any other grade.
    static const char* GoodnessText(int goodness);

    BroadcastReward(SaveData::GameData& game, BroadcastCatalog catalog);

    bool IsBroadcasted(int character, int item) const;
    int64_t CalculateExperiencePoint(int64_t coefficient,
                                     const Entities::Forms::RankForm& rankForm) const;
    int CalculateCoin(int coefficient, const Entities::Forms::RankForm& rankForm) const;
    void AddExperiencePoint(int64_t experiencePoint);
    void AddCoin(int coin);

    // While the result screen loads: finds the digest this result unlocks.
    void Prepare();
    // Once, as the result appears: grants everything, ends the broadcast and saves. The grade
    // text replaces `resultText` and the first-pairing line is appended to it.
    void Apply(Services::PushNotificationManager& notifications, std::string& resultText);

    const std::shared_ptr<const Entities::Forms::DigestForm>& DigestForm() const {
        return _digestForm;
    }
    bool IsLevelUp() const { return _isLevelUp; }
    int PreviousLevel() const { return _previousLevel; }
    bool IsCleared() const { return _isCleared; }
    const std::vector<std::shared_ptr<const Entities::Forms::MainForm>>& MainForms() const {
        return _mainForms;
    }
    bool IsRankUp() const { return _isRankUp; }
    void IsRankUp(bool value) { _isRankUp = value; }

    // What the result screen shows: the pair's reward record (none when the pair has none), the
    // experience and coins granted, and whether this was the pair's first broadcast.
    const std::shared_ptr<const Entities::Forms::RewardForm>& Reward() const { return _reward; }
    int64_t GrantedExperiencePoint() const { return _grantedExperiencePoint; }
    int GrantedCoin() const { return _grantedCoin; }
    bool IsFirstPairing() const { return _isFirstPairing; }

private:
    void GrantReward(int character, int item, std::string& resultText);
    void RebuildCharacters();

    SaveData::GameData& _game;
    BroadcastCatalog _catalog;
    std::shared_ptr<const Entities::Forms::DigestForm> _digestForm;
    bool _isLevelUp = false;
    int _previousLevel = 0;
    bool _isCleared = false;
    std::vector<std::shared_ptr<const Entities::Forms::MainForm>> _mainForms;
    bool _isRankUp = false;

    std::shared_ptr<const Entities::Forms::RewardForm> _reward;
    int64_t _grantedExperiencePoint = 0;
    int _grantedCoin = 0;
    bool _isFirstPairing = false;
};

}  // namespace Kiln::Game

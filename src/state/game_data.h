#pragma once
// The player's whole state: one document under "gameData", read on first use and held by the app
// context.

#include <memory>

#include "state/broadcast_parameter.h"
#include "state/player_parameter.h"
#include "state/save_data.h"
#include "state/setting.h"

namespace Kiln::SaveData {

class GameData final : public SaveData {
public:
    static constexpr const char* SaveKey = "gameData";

    GameData();

    // Loads the stored document on first access, or starts a new game (written only by a Save).
    static GameData& Instance();
    // Forgets the held document without touching the store, so the next Instance reads it again:
    // what a restart of the game does.
    static void DropInstance();

    Kiln::SaveData::PlayerParameter& PlayerParameter() { return _playerParameter; }
    Kiln::SaveData::BroadcastParameter& BroadcastParameter() { return _broadcastParameter; }
    Kiln::SaveData::Setting& Setting() { return _setting; }
    const Kiln::SaveData::PlayerParameter& PlayerParameter() const { return _playerParameter; }
    const Kiln::SaveData::BroadcastParameter& BroadcastParameter() const {
        return _broadcastParameter;
    }

    // Deletes the document and forgets the held one: the next Instance is a new game.
    void Remove() override;
    void PostLoad() override;

protected:
    nlohmann::ordered_json ToJson() const override;
    std::vector<std::string> FromJson(const nlohmann::json& document) override;

private:
    Kiln::SaveData::PlayerParameter _playerParameter;
    Kiln::SaveData::BroadcastParameter _broadcastParameter;
    Kiln::SaveData::Setting _setting;
};

}  // namespace Kiln::SaveData

#pragma once
// The player's three switches, all on in a new game.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/json_fields.h"

namespace Kiln::SaveData {

class Setting {
public:
    bool CanNotification() const { return _canNotification; }
    void CanNotification(bool value) { _canNotification = value; }
    bool CanSoundFX() const { return _canSoundFX; }
    void CanSoundFX(bool value) { _canSoundFX = value; }
    bool CanMusic() const { return _canMusic; }
    void CanMusic(bool value) { _canMusic = value; }

    nlohmann::ordered_json ToJson() const;
    // The members that could not be read (they keep their defaults).
    std::vector<std::string> FromJson(const nlohmann::json& object);

private:
    // Each stored member once, in the document's order.
    static constexpr auto Fields() {
        using JsonFields::Member;
        return std::tuple(Member("_canNotification", &Setting::_canNotification),
                          Member("_canSoundFX", &Setting::_canSoundFX),
                          Member("_canMusic", &Setting::_canMusic));
    }

    bool _canNotification = true;
    bool _canSoundFX = true;
    bool _canMusic = true;
};

}  // namespace Kiln::SaveData

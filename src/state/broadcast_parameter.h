#pragma once
// The studio's chosen pair and, while a broadcast runs, its start and end times.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/json_fields.h"

#include "engine/time/date_time.h"

namespace Kiln::SaveData {

class BroadcastParameter {
public:
    bool IsWaiting() const { return _isWating; }
    void IsWaiting(bool value) { _isWating = value; }
    // Parsed from the stored time text on each call; the zero date-time when there is none.
    Engine::DateTime StartTime() const;
    void StartTime(Engine::DateTime value);
    Engine::DateTime EndTime() const;
    void EndTime(Engine::DateTime value);
    int Character() const { return _character; }
    void Character(int value) { _character = value; }
    int Item() const { return _item; }
    void Item(int value) { _item = value; }

    // The stored time texts as they are, none when never set.
    const std::optional<std::string>& StartTimeText() const { return _startTime; }
    const std::optional<std::string>& EndTimeText() const { return _endTime; }

    nlohmann::ordered_json ToJson() const;
    // The members that could not be read (they keep their defaults).
    std::vector<std::string> FromJson(const nlohmann::json& object);

private:
    // Each stored member once, in the document's order.
    static constexpr auto Fields() {
        using JsonFields::Member;
        return std::tuple(Member("_isWating", &BroadcastParameter::_isWating),
                          Member("_startTime", &BroadcastParameter::_startTime),
                          Member("_endTime", &BroadcastParameter::_endTime),
                          Member("_character", &BroadcastParameter::_character),
                          Member("_item", &BroadcastParameter::_item));
    }

    bool _isWating = false;
    std::optional<std::string> _startTime;
    std::optional<std::string> _endTime;
    int _character = 0;
    int _item = 0;
};

}  // namespace Kiln::SaveData

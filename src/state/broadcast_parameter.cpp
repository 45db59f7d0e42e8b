#include "state/broadcast_parameter.h"

#include "engine/log/log.h"
#include "state/json_fields.h"

namespace Kiln::SaveData {

namespace {

Engine::DateTime ParseStored(const std::optional<std::string>& text, const char* member) {
    if (!text)
        return {};
    if (auto parsed = Engine::DateTime::Parse(*text))
        return *parsed;
    Engine::Log::Error(std::string("BroadcastParameter: unreadable time text in ") + member +
                       ": \"" + *text + "\"");
    return {};
}

}  // namespace

Engine::DateTime BroadcastParameter::StartTime() const {
    return ParseStored(_startTime, "_startTime");
}
void BroadcastParameter::StartTime(Engine::DateTime value) {
    _startTime = value.ToText();
}
Engine::DateTime BroadcastParameter::EndTime() const {
    return ParseStored(_endTime, "_endTime");
}
void BroadcastParameter::EndTime(Engine::DateTime value) {
    _endTime = value.ToText();
}

nlohmann::ordered_json BroadcastParameter::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_isWating"] = _isWating;
    json["_startTime"] = JsonFields::Write(_startTime);
    json["_endTime"] = JsonFields::Write(_endTime);
    json["_character"] = _character;
    json["_item"] = _item;
    return json;
}

std::vector<std::string> BroadcastParameter::FromJson(const nlohmann::json& object) {
    JsonFields::Members members(object);
    members.Read("_isWating", _isWating)
        .Read("_startTime", _startTime)
        .Read("_endTime", _endTime)
        .Read("_character", _character)
        .Read("_item", _item);
    return members.TakeUnread();
}

}  // namespace Kiln::SaveData

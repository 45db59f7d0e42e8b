/*
 * Holds broadcast times as text and converts only in the accessors, so loading and saving write
 * back a stored time unchanged, even one that does not parse.
 */
#include "state/broadcast_parameter.h"

#include "engine/log/log.h"
#include "state/json_fields.h"

namespace Kiln::SaveData {

namespace {

// Missing text gives the zero date-time silently. Unparseable text gives the same value but logs
// an error at every getter call, since the result is not cached.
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
    return JsonFields::WriteAll(*this, Fields());
}

std::vector<std::string> BroadcastParameter::FromJson(const nlohmann::json& object) {
    return JsonFields::ReadAll(object, *this, Fields());
}

}  // namespace Kiln::SaveData

/*
 * Converts the three switches to and from a JSON object, under key names that both directions must
 * share.
 */
#include "state/setting.h"

#include "state/json_fields.h"

namespace Kiln::SaveData {

nlohmann::ordered_json Setting::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_canNotification"] = _canNotification;
    json["_canSoundFX"] = _canSoundFX;
    json["_canMusic"] = _canMusic;
    return json;
}

bool Setting::FromJson(const nlohmann::json& object) {
    using JsonFields::Read;
    // A failed read skips the remaining switches, and those already read keep their new values.
    return Read(object, "_canNotification", _canNotification) &&
           Read(object, "_canSoundFX", _canSoundFX) && Read(object, "_canMusic", _canMusic);
}

}  // namespace Kiln::SaveData

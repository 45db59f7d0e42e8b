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

std::vector<std::string> Setting::FromJson(const nlohmann::json& object) {
    JsonFields::Members members(object);
    members.Read("_canNotification", _canNotification)
        .Read("_canSoundFX", _canSoundFX)
        .Read("_canMusic", _canMusic);
    return members.TakeUnread();
}

}  // namespace Kiln::SaveData

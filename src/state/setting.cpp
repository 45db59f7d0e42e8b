/*
 * Writing and reading walk the same Fields() list, so a switch added there takes part in both.
 */
#include "state/setting.h"

#include "state/json_fields.h"

namespace Kiln::SaveData {

nlohmann::ordered_json Setting::ToJson() const {
    return JsonFields::WriteAll(*this, Fields());
}

std::vector<std::string> Setting::FromJson(const nlohmann::json& object) {
    return JsonFields::ReadAll(object, *this, Fields());
}

}  // namespace Kiln::SaveData

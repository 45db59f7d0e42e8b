/*
 * Keeps one game document per app context and builds it on demand. Instance goes through the base
 * class's Load, which fills a fresh object with FromJson and then runs PostLoad to mend it; with
 * nothing usable stored, a default object takes the slot. DropInstance and Remove empty that slot,
 * so references obtained from Instance earlier must not be used afterwards.
 */
#include "state/game_data.h"

#include <fmt/format.h>

#include "engine/context/app_context.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "state/json_fields.h"

namespace Kiln::SaveData {

namespace {
// The app context's document, read on first use.
struct Loaded {
    std::unique_ptr<GameData> game;
};
// Returns the slot by reference, so callers fill, reset or move from it in place.
std::unique_ptr<GameData>& Held() {
    return Engine::AppContext::Current().Service<Loaded>().game;
}
}  // namespace

GameData::GameData() : SaveData(SaveKey) {}

GameData& GameData::Instance() {
    auto& held = Held();
    if (held)
        return *held;
    held = Load<GameData>(SaveKey);
    if (!held)
        held = std::make_unique<GameData>();
    return *held;
}

void GameData::DropInstance() {
    Held().reset();
}

void GameData::Remove() {
    Engine::Preferences::Current().DeleteKey(key);
    updatedTime = Engine::DateTime();
    // The object may be the held document itself: release it last.
    auto released = std::move(Held());
}

// Mends only the object in memory; the stored text stays as it was until a Save.
void GameData::PostLoad() {
    if (const size_t dropped = _playerParameter.DropRepeatedOwnedIds())
        Engine::Log::Warning(fmt::format(
            "The stored \"{}\" repeats {} ids in its owned lists; each is kept once, and the "
            "next save stores the mended lists.",
            key, dropped));
    if (const size_t dropped = _playerParameter.DropControlCharactersFromName())
        Engine::Log::Warning(fmt::format(
            "The stored \"{}\" has {} control characters in the channel name; they are dropped.",
            key, dropped));
}

nlohmann::ordered_json GameData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_playerParameter"] = _playerParameter.ToJson();
    json["_broadcastParameter"] = _broadcastParameter.ToJson();
    json["_setting"] = _setting.ToJson();
    return json;
}

std::vector<std::string> GameData::FromJson(const nlohmann::json& document) {
    std::vector<std::string> unread;
    // Builds the JSON pointers for unread members: a bad _coin gives "/_playerParameter/_coin",
    // while a _setting that is not an object gives just "/_setting". A missing part adds nothing
    // and keeps its defaults.
    const auto readPart = [&](const char* key, auto& part) {
        bool ok = true;
        if (const auto* object = JsonFields::ReadObject(document, key, ok)) {
            for (const auto& member : part.FromJson(*object))
                unread.push_back(fmt::format("/{}/{}", key, member));
        }
        if (!ok)
            unread.push_back(fmt::format("/{}", key));
    };
    readPart("_playerParameter", _playerParameter);
    readPart("_broadcastParameter", _broadcastParameter);
    readPart("_setting", _setting);
    return unread;
}

}  // namespace Kiln::SaveData

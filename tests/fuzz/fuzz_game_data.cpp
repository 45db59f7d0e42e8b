// The stored document is outside data: any bytes under "gameData" must load, mended where a
// member cannot be read, or start a new game.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "state/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Engine::Preferences::Current().SetString(
        "gameData", std::string(reinterpret_cast<const char*>(data), size));
    Kiln::SaveData::GameData::DropInstance();
    auto& game = Kiln::SaveData::GameData::Instance();
    // Sums from whatever was stored (hand-edited extremes are in the corpus) must never wrap.
    auto& player = game.PlayerParameter();
    player.AddCoin(player.Coin());
    player.AddExperiencePoint(player.TotalExperiencePoint());
    game.Save();
    // Whatever was mended on the way in, what the game wrote it reads back whole.
    const std::string saved = game.ToText();
    Kiln::SaveData::GameData::DropInstance();
    if (Kiln::SaveData::GameData::Instance().ToText() != saved)
        __builtin_trap();
    Kiln::SaveData::GameData::DropInstance();
    return 0;
}

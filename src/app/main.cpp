// The `kiln` executable: opens the player's data folder and runs the game.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/command_line.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/user_folders.h"
#include "state/game_data.h"

int main(int argc, char** argv) {
    const auto parsed = Kiln::App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        fmt::print(stderr, "kiln: {}\n\n{}", parsed.error, Kiln::App::UsageText());
        return 2;
    }
    if (parsed.options.help) {
        fmt::print("{}", Kiln::App::UsageText());
        return 0;
    }
    if (parsed.options.version) {
        fmt::print("kiln {}\n", KILN_VERSION);
        return 0;
    }

    Engine::Log::AttachFile(Engine::UserFolders::State() / "kiln.log");
    const auto dataFolder = Engine::UserFolders::Data(parsed.options.dataDir);
    std::string error;
    auto store = Engine::PreferenceStore::OpenFolder(dataFolder, error);
    if (!store) {
        Engine::Log::Error(error);
        return 1;
    }
    Engine::Preferences::Install(std::move(store));

    auto& player = Kiln::SaveData::GameData::Instance().PlayerParameter();
    fmt::print("Kiln {}: a monster-streamer agency idle game.\n", KILN_VERSION);
    fmt::print("Saves: {}\n", dataFolder.string());
    fmt::print("Channel 「{}」, level {}, {} coins.\n", player.Name(), player.Level(), player.Coin());
    fmt::print("The game window is not built yet; this build only opens and checks the saves.\n");
    return 0;
}

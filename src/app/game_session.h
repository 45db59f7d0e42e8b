#pragma once
// One run of the game on a data folder and an assets folder, in an app context of its own: the
// composition root fills the dependency container and the first scene "Main" starts everything
// else. A session can be stopped and started again, which is what a restart of the game is.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/context/app_context.h"
#include "engine/core/world.h"
#include "master/database.h"
#include "master/master_manager.h"

namespace Kiln::App {

class GameSession {
public:
    // Gives the engine the game's names (folders, files, processes, the window's title).
    static void NameTheApp();
    // Said on standard error and in the window when the game's content cannot be used.
    static constexpr const char* DamagedContentMessage =
        "ゲームのデータが壊れているか、見つかりません。ゲームを入れ直してください。\n"
        "The game's content is damaged or missing. Please reinstall the game.";

    // Makes the session's app context, the current one from here on, and opens the player's data
    // folder (held for this process alone) and mounts the assets; none, with the reason in `error`,
    // when either fails.
    static std::unique_ptr<GameSession> Open(const Options& options, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Binds the managers and loads the scene "Main"; the frames that follow bring up the game.
    void Start();
    // Ends the game as closing it would: every object is destroyed and the player's state is
    // forgotten in memory (the store keeps it).
    void Stop();
    bool Running() const { return _running; }

    Engine::World& World() { return *_context->world; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // The running game's master data and the registry of its records; none before it is bound.
    const Master::MasterManager* MasterData();
    std::optional<Databases::Database> Database();

    // Where the assets are looked for when no --assets is given: $KILN_ASSETS_DIR, else the
    // build's assets folder next to the executable's folder, else the installed ones.
    static std::filesystem::path DefaultAssetsFolder();

private:
    GameSession() = default;

    // First in, last out: what the members below and the program hold lives in it.
    std::unique_ptr<Engine::AppContext> _context = std::make_unique<Engine::AppContext>();
    std::filesystem::path _dataFolder;
    bool _running = false;
};

}  // namespace Kiln::App

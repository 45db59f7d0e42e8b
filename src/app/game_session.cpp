#include "app/game_session.h"

#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/app_identity.h"
#include "engine/di/container.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service_desktop.h"
#include "engine/platform/system_bar.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/user_folders.h"
#include "screens/broadcast/coin_spread.h"
#include "screens/broadcast/sponsor_break_clip.h"
#include "screens/game_classes.h"
#include "screens/shell/manager_installer.h"
#include "services/status_bar_hidden.h"
#include "state/game_data.h"

namespace Kiln::App {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

std::filesystem::path GameSession::DefaultAssetsFolder() {
    if (const char* folder = std::getenv("KILN_ASSETS_DIR"); folder && *folder)
        return folder;
    // build/src/app/kiln -> build/assets
    const auto besideBuild = ExecutableFolder().parent_path().parent_path() / "assets";
    if (std::filesystem::exists(besideBuild / "MasterDatabase.json"))
        return besideBuild;
    return ExecutableFolder().parent_path() / "share" / "kiln" / "assets";
}

void GameSession::NameTheApp() {
    Engine::AppIdentity::Set({"kiln", "Kiln"});
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& error) {
    NameTheApp();
    std::unique_ptr<GameSession> session(new GameSession());
    session->_dataFolder = Engine::UserFolders::Data(options.dataDir);
    auto store = Engine::PreferenceStore::OpenFolder(session->_dataFolder, error);
    if (!store)
        return nullptr;
    Engine::Preferences::Install(std::move(store));

    const auto assets = options.assetsDir.value_or(DefaultAssetsFolder());
    if (!Engine::Resources::MountAssets(assets)) {
        error = fmt::format("The game's assets are not in {} (give --assets DIR)", assets.string());
        return nullptr;
    }
    if (options.seed)
        Controllers::Main::CoinSpread::Seed(*options.seed);
    // No video network here: a rewarded video is the game's own sponsor break.
    Engine::Platform::Ads::Install(std::make_shared<Engine::Platform::DesktopAdService>(
        std::make_shared<Controllers::Main::SponsorBreakClip>()));
    return session;
}

GameSession::~GameSession() {
    Stop();
    Engine::Resources::UnmountAll();
}

void GameSession::Start() {
    if (_running)
        return;
    Controllers::Main::RegisterGameClasses();
    auto& container = Engine::Container::App();
    Installers::ManagerInstaller::InstallBindings(container);
    container.Start();
    if (const auto statusBar = Services::StatusBarHidden::Load())
        statusBar->OnEnable(Engine::Platform::SystemBars::Current());
    World().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    _running = true;
    Engine::Log::Info("Kiln started");
}

void GameSession::Stop() {
    if (!_running)
        return;
    Engine::Container::App().Clear();
    World().Reset();
    SaveData::GameData::DropInstance();
    _running = false;
    Engine::Log::Info("Kiln stopped");
}

}  // namespace Kiln::App

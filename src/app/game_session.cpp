#include "app/game_session.h"

#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/app_identity.h"
#include "engine/di/container.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/platform/ad_service_desktop.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/browser_notifications.h"
#else
#include "engine/platform/desktop_notifications.h"
#endif
#include "engine/platform/system_bar.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/user_folders.h"
#include "game/coin_spread.h"
#include "master/content_check.h"
#include "screens/broadcast/sponsor_break_clip.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/game_classes.h"
#include "screens/shell/manager_installer.h"
#include "services/status_bar_hidden.h"
#include "state/game_data.h"

namespace Kiln::App {

namespace {

// What the first scene and the master data start from; without them the game would wait on its
// splash forever. The pack's entries are checked against their CRCs as it is mounted; a record
// the database lists but the content lacks would leave its item or chapter unusable in play.
bool HasEssentialContent() {
    if (!Engine::Resources::ReadFile("Scenes/Main.json"))
        return false;
    if (const auto damaged = Master::FindDamagedRecord(Master::ResourceManager())) {
        Engine::Log::Error(fmt::format("The game's content is damaged: {}", *damaged));
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path GameSession::DefaultAssetsFolder() {
    if (const char* folder = std::getenv("KILN_ASSETS_DIR"); folder && *folder)
        return folder;
    // build/src/app/kiln beside build/assets
    return Engine::Resources::FindShippedFiles(
               {"../../assets", "MasterDatabase.json", "../share/kiln/assets"})
        .Chosen();
}

void GameSession::NameTheApp() {
    Engine::AppIdentity::Set({"kiln", "Kiln"});
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& error) {
    NameTheApp();
    std::unique_ptr<GameSession> session(new GameSession());
    const auto dataFolder = Engine::UserFolders::Data(options.dataDir);
    if (!dataFolder) {
        error =
            "HOME is not set, so there is no folder for the saves: give --data-dir DIR, or "
            "set KILN_DATA_DIR or XDG_DATA_HOME";
        return nullptr;
    }
    // The folder is made private and locked: the root or the home folder itself must not be.
    if (Engine::UserFolders::IsSharedFolder(*dataFolder)) {
        error = fmt::format(
            "{} is not a folder for the saves alone: give --data-dir a folder of its own",
            dataFolder->string());
        return nullptr;
    }
    session->_dataFolder = *dataFolder;
    auto store = Engine::PreferenceStore::OpenFolder(session->_dataFolder, error);
    if (!store)
        return nullptr;
    Engine::Preferences::Install(std::move(store));
#ifdef __EMSCRIPTEN__
    Engine::Platform::Notifications::Install(
        std::make_shared<Engine::Platform::BrowserNotifications>());
#else
    // Kept beside the saves: two games on different data folders never touch each other's.
    Engine::Platform::Notifications::Install(
        std::make_shared<Engine::Platform::DesktopNotifications>(session->_dataFolder /
                                                                 "notifications"));
#endif

    const auto assets = options.assetsDir.value_or(DefaultAssetsFolder());
    if (!Engine::Resources::MountAssets(assets) || !HasEssentialContent()) {
        error = fmt::format("{}\n({}; --assets DIR names another assets folder)",
                            DamagedContentMessage, assets.string());
        return nullptr;
    }
    if (options.seed)
        Kiln::Game::CoinSpread::Seed(*options.seed);
    // No video network here: a rewarded video is the game's own sponsor break.
    Engine::Platform::Ads::Install(std::make_shared<Engine::Platform::DesktopAdService>(
        std::make_shared<Controllers::Main::SponsorBreakClip>()));
    return session;
}

// The context then tears down the rest in its order.
GameSession::~GameSession() {
    Stop();
}

void GameSession::Start() {
    if (_running)
        return;
    Controllers::Main::RegisterGameClasses();
    auto& container = Engine::Container::App();
    Installers::ManagerInstaller::InstallBindings(container);
    container.Start();
    // Scene objects get their managers the way layout instances do.
    World().Scenes().SetSceneBuilder(Engine::LayoutSceneBuilder(&container));
    if (const auto statusBar = Services::StatusBarHidden::Load())
        statusBar->OnEnable(Engine::Platform::SystemBars::Current());
    World().Scenes().LoadSceneAsync("Main", Engine::LoadSceneMode::Single);
    _running = true;
    Engine::Log::Info("Kiln started");
}

void GameSession::Stop() {
    if (!_running)
        return;
    _context->DestroyObjects();
    SaveData::GameData::DropInstance();
    _running = false;
    Engine::Log::Info("Kiln stopped");
}

const Master::MasterManager* GameSession::MasterData() {
    return Engine::Container::App().Get<Master::MasterManagerComponent>();
}

std::optional<Databases::Database> GameSession::Database() {
    auto* resources = Engine::Container::App().Get<Master::ResourceManagerComponent>();
    return resources ? resources->LoadDatabase() : std::nullopt;
}

}  // namespace Kiln::App

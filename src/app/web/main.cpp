// The game in a browser tab: the page (web/shell.html) has mounted the saves' folder from the
// browser's IndexedDB and preloaded the pack before this runs. main() hands the frame loop to
// the browser and returns; the page keeps the game alive.

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_session.h"
#include "engine/audio/audio_output.h"
#include "engine/backends/sdl/sdl_audio_device.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/web/browser_runner.h"
#include "engine/log/log.h"
#include "engine/platform/web/browser_share.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_systems.h"
#include "screens/common/utility/share_toast_text.h"
#include "screens/common/views/toast.h"

namespace {

constexpr const char* kWindowTitle = "ヌエキャスト";
// Where the page mounts the IndexedDB-backed folder and preloads the pack.
constexpr const char* kSavesFolder = "/kiln-saves";
constexpr const char* kAssetsFolder = "/kiln/assets";

// Copies the saves' folder out to IndexedDB; the page queues a copy asked for while one runs.
void FlushSaves() {
    EM_ASM({ Module.flushSaves(); });
}

// Everything that lives as long as the page.
struct Page {
    std::unique_ptr<Kiln::App::GameSession> session;
    std::unique_ptr<Engine::Sdl::SdlWindow> window;
    std::unique_ptr<Engine::UiSystems> ui;
    std::unique_ptr<Engine::Sdl::BrowserRunner> runner;
    Engine::Connection openSound;
};

void InstallBrowserShare() {
    auto share = std::make_shared<Engine::Platform::BrowserShare>();
    share->onShared = [](const Engine::Platform::ShareReport& report) {
        Kiln::Views::Toast::Show(Kiln::Utility::ShareToastText(report));
    };
    Engine::Platform::Share::Install(std::move(share));
}

Page& ThePage() {
    static Page page;
    return page;
}

}  // namespace

int main() {
    using Engine::Sdl::SdlWindow;
    Page& page = ThePage();
    Kiln::App::Options options;
    options.dataDir = kSavesFolder;
    options.assetsDir = kAssetsFolder;
    std::string error;
    page.session = Kiln::App::GameSession::Open(options, error);
    if (!page.session) {
        Engine::Log::Error(error);
        return 1;
    }
    Engine::Preferences::Current().onCommitted = FlushSaves;
    // The page's canvas is the display.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    if (SdlWindow::StartVideo() != Engine::Sdl::VideoStart::Started)
        return 1;
    page.window = SdlWindow::Open({kWindowTitle, {450, 800, {}, {}}, ""});
    if (!page.window)
        return 1;
    InstallBrowserShare();
    Engine::Graphics::Install(page.window->Renderer());
    page.ui =
        std::make_unique<Engine::UiSystems>(page.session->World(), page.window->Renderer().get());
    // Browsers let a page make sound only after the player's first tap; the device opens then.
    page.openSound = page.session->World().AddSystem(Engine::FrameStep::Input, [] {
        Page& page = ThePage();
        if (!EM_ASM_INT({ return Module.tapped ? 1 : 0; }))
            return;
        if (auto sound = Engine::SdlAudioDevice::Open())
            Engine::AudioOutput::Install(std::move(sound));
        page.openSound.Disconnect();
    });
    page.session->Start();
    page.runner =
        std::make_unique<Engine::Sdl::BrowserRunner>(page.session->World(), *page.window, *page.ui);
    page.runner->Start();
    return 0;
}

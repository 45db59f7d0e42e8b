// The `kiln` executable: the game in a window, or headless on a virtual clock, optionally
// driven by a script.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/autoplayer.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/backends/sdl/error_message.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_audio_device.h"
#include "engine/backends/sdl/sdl_clipboard.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/sound_file_recorder.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/core/app_identity.h"
#include "engine/core/headless_runner.h"
#include "engine/log/log.h"
#include "engine/platform/desktop_share.h"
#include "engine/platform/window_placement.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_systems.h"
#include "screens/common/utility/share_toast_text.h"
#include "screens/common/views/toast.h"

namespace {

using Kiln::App::GameSession;
using Kiln::App::Options;

// Without a script, a headless run brings the game up and lets it settle for this long.
constexpr double kHeadlessSeconds = 10;

// An autoplay starts at the autoplayer's first visit of its first day.
Engine::DateTime HeadlessStart(const Options& options) {
    const auto start = options.clock.value_or(Engine::RealClock().Now().WithoutFraction());
    if (!options.autoplayDays)
        return start;
    return Kiln::App::Autoplayer::StartOf(start, options.autoplayFrom.value_or(1));
}

int RunHeadless(const Options& options, GameSession& session) {
    std::optional<std::string> script;
    if (options.script) {
        std::string error;
        script = Kiln::App::ReadScriptFile(*options.script, error);
        if (!script) {
            Engine::Log::Error(error);
            return 2;
        }
    }
    Engine::HeadlessRunner frames(Engine::HeadlessRunner::DefaultFrameSeconds,
                                  HeadlessStart(options));
    std::unique_ptr<Engine::Sdl::SoundFileRecorder> sound;
    Engine::Connection mixEachFrame;
    const double soundStart = Engine::Time::Current().AppTime();
    if (options.soundFile) {
        sound = Engine::Sdl::SoundFileRecorder::Open(*options.soundFile);
        if (!sound)
            return 1;
        mixEachFrame = session.World().AddSystem(Engine::FrameStep::Input, [&sound, soundStart] {
            sound->MixUntil(Engine::Time::Current().AppTime() - soundStart);
        });
    }
    const auto finishSound = [&] {
        return !sound || sound->Finish(Engine::Time::Current().AppTime() - soundStart);
    };
    auto renderer =
        Engine::Sdl::CreateOffscreenRenderer({options.screenWidth, options.screenHeight});
    // Pictures and fonts load through the renderer in use, so it comes before any layout. An
    // autoplay looks at no frame: it draws none and has no renderer, so its pictures load with
    // their sizes and no pixels (decoding them was most of its time).
    if (!options.autoplayDays)
        Engine::Graphics::Install(renderer);
    Engine::UiSystems ui(session.World(), options.autoplayDays ? nullptr : renderer.get());
    const auto screenshots = options.screenshotDir.value_or(std::filesystem::current_path());
    // Nobody looks at a headless frame unless a screenshot or a capture asks for it.
    if (ui.Canvas())
        ui.Canvas()->drawing = Engine::CanvasRenderer::Drawing::OnRequest;
    Kiln::App::ScriptRunner runner(session, frames, ui.Canvas(), screenshots);
    session.Start();
    if (options.autoplayDays) {
        Kiln::App::Autoplayer player(session, frames, runner, options.seed.value_or(1),
                                     options.autoplayFrom.value_or(1));
        std::ofstream trace;
        if (options.autoplayTrace) {
            trace.open(*options.autoplayTrace);
            if (!trace) {
                Engine::Log::Error("Cannot write the trace " + options.autoplayTrace->string());
                return 2;
            }
            player.TraceTo(trace);
        }
        const int status = player.Run(*options.autoplayDays, std::cout);
        if (options.autoplayTrace && !trace.flush()) {
            Engine::Log::Error("Cannot write the trace " + options.autoplayTrace->string());
            return 1;
        }
        return status;
    }
    if (!script) {
        frames.RunFor(kHeadlessSeconds);
        return finishSound() ? 0 : 1;
    }
    const int failed = runner.Run(Kiln::App::ParseScript(*script), std::cout);
    if (!finishSound())
        return 1;
    return failed == 0 ? 0 : 1;
}

// The window's title: the game's name as the player reads it.
constexpr const char* kWindowTitle = "ヌエキャスト";
constexpr const char* kIconPicture = "Images/UI/Icon/app_icon";
// Where the screen's size is unknown.
constexpr Engine::SizeI kFallbackWindow{450, 800};

std::string IconPng() {
    using Engine::Resources::ResourceKind;
    const auto path = Engine::Resources::FindResource(kIconPicture, ResourceKind::Picture);
    return path ? Engine::Resources::ReadFile(*path).value_or("") : "";
}

// Sharing in the window: the picture kept in the player's pictures, the text on the clipboard,
// the web share page in the browser, and a toast that says so.
void InstallDesktopShare() {
    Engine::Platform::DesktopShareOptions options;
    options.copyText = Engine::Sdl::CopyToClipboard;
    auto share = std::make_shared<Engine::Platform::DesktopTwitterShare>(std::move(options));
    share->onShared = [](const Engine::Platform::ShareReport& report) {
        Kiln::Views::Toast::Show(Kiln::Utility::ShareToastText(report));
    };
    Engine::Platform::Share::Install(std::move(share));
}

// The size asked for on the command line, else the remembered place, else a first window sized
// for the screen.
Engine::Platform::WindowPlacement ChooseWindowPlacement(const Options& options) {
    using Engine::Sdl::SdlWindow;
    auto remembered =
        Engine::Platform::LoadWindowPlacement(Engine::Preferences::Current(), SdlWindow::Screens());
    Engine::Platform::WindowPlacement placement;
    if (remembered) {
        placement = *remembered;
    } else if (const auto usable = SdlWindow::UsableArea()) {
        placement = Engine::Platform::FirstWindowPlacement(*usable);
    } else {
        placement = {kFallbackWindow.w, kFallbackWindow.h, {}, {}};
    }
    if (options.windowSize) {
        placement.width = options.windowSize->w;
        placement.height = options.windowSize->h;
        if (!remembered || !remembered->x)
            placement.x = placement.y = std::nullopt;
    }
    return placement;
}

int RunWindow(const Options& options, GameSession& session) {
    using Engine::Sdl::SdlWindow;
    using Engine::Sdl::VideoStart;
    const auto started = SdlWindow::StartVideo();
    if (started == VideoStart::NoDisplay) {
        fmt::print(stderr, "kiln: no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless\n");
        return 1;
    }
    if (started != VideoStart::Started)
        return 1;
    auto& store = Engine::Preferences::Current();
    Engine::Sdl::WindowOptions windowOptions{
        kWindowTitle, ChooseWindowPlacement(options), IconPng(), {}};
    // The game's progress is saved as it changes; the window's place, known without asking the
    // display, is all that is left to keep.
    std::unique_ptr<SdlWindow> window;
    windowOptions.onDisplayLost = [&store, &window] {
        if (window)
            Engine::Platform::SaveWindowPlacement(store, window->WindowedRect());
    };
    window = SdlWindow::Open(windowOptions);
    if (!window)
        return 1;
    InstallDesktopShare();
    Engine::Graphics::Install(window->Renderer());
    Engine::UiSystems ui(session.World(), window->Renderer().get());
    // The sound device opens once the first frame is shown: opening it can take a tenth of a
    // second (and longer where it fails), which the player would otherwise see as a late window.
    // Without one the game goes on silently (the device logs why).
    Engine::Connection openSound;
    openSound = session.World().AddSystem(Engine::FrameStep::Input, [&openSound, &session] {
        if (session.World().FrameCount() == 0)
            return;
        if (auto sound = Engine::SdlAudioDevice::Open())
            Engine::AudioOutput::Install(std::move(sound));
        openSound.Disconnect();
    });
    session.Start();
    Engine::Sdl::WindowRunner(session.World(), *window, ui).Run({});
    Engine::Platform::SaveWindowPlacement(store, window->WindowedRect());
    Engine::AudioOutput::Install(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed =
        Kiln::App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        fmt::print(stderr, "kiln: {}\n\n{}", parsed.error, Kiln::App::UsageText());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        fmt::print("{}", Kiln::App::UsageText());
        return 0;
    }
    if (options.version) {
        fmt::print("kiln {}\n", KILN_VERSION);
        return 0;
    }

    GameSession::NameTheApp();
    std::string error;
    if (const auto state = Engine::UserFolders::State()) {
        if (!Engine::UserFolders::MakePrivateFolder(*state, error)) {
            Engine::Log::Error(error);
            return 1;
        }
        Engine::Log::AttachFile(*state / (Engine::AppIdentity::Get().id + ".log"));
    } else {
        Engine::Log::Warning(
            "HOME and XDG_STATE_HOME are not set: the log goes to standard error only.");
    }
    auto session = GameSession::Open(options, error);
    if (!session) {
        Engine::Log::Error(error);
        if (!options.headless)
            Engine::Sdl::ShowErrorMessage(kWindowTitle, error);
        return 1;
    }
    return options.headless ? RunHeadless(options, *session) : RunWindow(options, *session);
}

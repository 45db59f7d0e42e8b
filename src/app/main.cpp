// The `kiln` executable: the game in a window, or headless on a virtual clock, optionally
// driven by a script.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/audio/audio_output.h"
#include "engine/backends/sdl/error_message.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_audio_device.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/core/headless_runner.h"
#include "engine/log/log.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_systems.h"

namespace {

using Kiln::App::GameSession;
using Kiln::App::Options;

// Without a script, a headless run brings the game up and lets it settle for this long.
constexpr double kHeadlessSeconds = 10;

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
    Engine::HeadlessRunner frames(
        Engine::HeadlessRunner::DefaultFrameSeconds,
        options.clock.value_or(Engine::RealClock().Now().WithoutFraction()));
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({750, 1334});
    // Pictures and fonts load through the renderer in use, so it comes before any layout.
    Engine::Graphics::Install(renderer);
    Engine::UiSystems ui(session.World(), renderer.get());
    const auto screenshots = options.screenshotDir.value_or(std::filesystem::current_path());
    Kiln::App::ScriptRunner runner(session, frames, renderer.get(), screenshots);
    session.Start();
    if (!script) {
        frames.RunFor(kHeadlessSeconds);
        return 0;
    }
    return runner.Run(Kiln::App::ParseScript(*script), std::cout) == 0 ? 0 : 1;
}

int RunWindow(GameSession& session) {
    auto window = Engine::Sdl::SdlWindow::Open("Kiln", {450, 800});
    if (!window)
        return 1;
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

    std::string error;
    if (const auto state = Engine::UserFolders::State()) {
        if (!Engine::UserFolders::MakePrivateFolder(*state, error)) {
            Engine::Log::Error(error);
            return 1;
        }
        Engine::Log::AttachFile(*state / "kiln.log");
    } else {
        Engine::Log::Warning(
            "HOME and XDG_STATE_HOME are not set: the log goes to standard error only.");
    }
    auto session = GameSession::Open(options, error);
    if (!session) {
        Engine::Log::Error(error);
        if (!options.headless)
            Engine::Sdl::ShowErrorMessage("Kiln", error);
        return 1;
    }
    return options.headless ? RunHeadless(options, *session) : RunWindow(*session);
}

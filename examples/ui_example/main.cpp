// `kiln-ui-example`: the screen framework's example app, in a window or headless on a virtual
// clock (optionally saving the last frame as a PNG).

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/context/app_context.h"
#include "engine/core/app_identity.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_systems.h"
#include "example_app.h"

namespace {

constexpr const char* Usage =
    "usage: kiln-ui-example [--headless [--seconds N] [--screenshot FILE]] [--assets DIR]\n"
    "  --headless         run without a window on a virtual clock (default 3 s)\n"
    "  --seconds N        how long a headless run lasts\n"
    "  --screenshot FILE  save the last headless frame as a PNG\n"
    "  --assets DIR       the game's built assets (fonts, pictures, theme)\n";

// The defaults open a window. Only RunHeadless reads `seconds` and `screenshot`, so without
// --headless they are accepted but have no effect.
struct Options {
    bool headless = false;
    double seconds = 3;
    std::optional<std::string> screenshot;
    std::optional<std::string> assets;
};

// None (with the reason printed) when the arguments are not understood.
std::optional<Options> Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that takes a value matches only when another argument follows; a trailing
        // "--seconds" falls through to the last branch and is refused.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--seconds" && hasValue) {
            char* end = nullptr;
            // Stepping `i` here consumes the value, so the loop doesn't read it again as an
            // option. strtod leaves `end` at the first character it didn't use: "2.5" ends at the
            // terminator and passes, "3s" stops at the "s" and is refused, and "-1" parses but
            // fails the sign check.
            options.seconds = std::strtod(arguments[++i].c_str(), &end);
            if (*end != '\0' || options.seconds < 0) {
                fmt::print(stderr, "kiln-ui-example: --seconds takes a number of seconds\n");
                return std::nullopt;
            }
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = arguments[++i];
        } else if (argument == "--assets" && hasValue) {
            options.assets = arguments[++i];
        } else {
            fmt::print(stderr, "kiln-ui-example: cannot use {}\n\n{}", argument, Usage);
            return std::nullopt;
        }
    }
    return options;
}

// Runs the app without a window for `options.seconds` and returns the exit code: 1 when a
// requested screenshot could not be saved, otherwise 0.
int RunHeadless(const Options& options) {
    Engine::HeadlessRunner frames;
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({450, 800});
    Engine::Graphics::Install(renderer);
    // Takes a raw pointer to the renderer. Locals are destroyed in reverse order, so `renderer`,
    // declared earlier, still holds its reference when `ui` goes.
    Engine::UiSystems ui(Engine::World::Current(), renderer.get());
    UIExample::ExampleApp::Start();
    frames.RunFor(options.seconds);
    bool saved = true;
    if (options.screenshot) {
        // Captured before Stop, while the scene still exists. A failure is only remembered here,
        // so the teardown below runs either way.
        saved = renderer->CaptureToPng(*options.screenshot);
        if (!saved)
            Engine::Log::Error("cannot save the screenshot " + *options.screenshot);
    }
    UIExample::ExampleApp::Stop();
    Engine::Graphics::Install(nullptr);
    return saved ? 0 : 1;
}

// Returns 1 when video or the window cannot be started, otherwise 0 once the window's run has
// ended. Each early return comes before the renderer is installed and the app started, so there is
// nothing to undo.
int RunWindow() {
    using Engine::Sdl::SdlWindow;
    const auto started = SdlWindow::StartVideo();
    // A missing display gets its own message because the user can get round it with --headless;
    // the other failures below just return 1.
    if (started == Engine::Sdl::VideoStart::NoDisplay) {
        fmt::print(stderr, "kiln-ui-example: no display: set DISPLAY, or use --headless\n");
        return 1;
    }
    if (started != Engine::Sdl::VideoStart::Started)
        return 1;
    auto window = SdlWindow::Open({"UI Example", {450, 800, {}, {}}, {}, {}});
    if (!window)
        return 1;
    Engine::Graphics::Install(window->Renderer());
    Engine::UiSystems ui(Engine::World::Current(), window->Renderer().get());
    UIExample::ExampleApp::Start();
    // The app is stopped only after Run returns, and the renderer is uninstalled last, the reverse
    // of the order they were set up in.
    Engine::Sdl::WindowRunner(Engine::World::Current(), *window, ui).Run({});
    UIExample::ExampleApp::Stop();
    Engine::Graphics::Install(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the first argument; in a later place Parse refuses it like an
    // unknown option.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        fmt::print("{}", Usage);
        return 0;
    }
    const auto options = Parse(arguments);
    // Exit code 2 means the arguments were not understood, 1 that the app could not start or save
    // its picture.
    if (!options)
        return 2;
    Engine::AppIdentity::Set({"kiln-ui-example", "UI Example"});
    // Made before the mount and kept until main returns, so it outlives the whole run, including
    // Stop.
    Engine::AppContext context;
    std::string error;
    // Without --assets this stays empty, which leaves Mount to find the game's assets itself.
    const std::optional<std::filesystem::path> assets =
        options->assets ? std::optional<std::filesystem::path>(*options->assets) : std::nullopt;
    if (!UIExample::ExampleApp::Mount(assets, UIExample::ExampleApp::DefaultExampleAssets(),
                                      error)) {
        Engine::Log::Error(error);
        return 1;
    }
    return options->headless ? RunHeadless(*options) : RunWindow();
}

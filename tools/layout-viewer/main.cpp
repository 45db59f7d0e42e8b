// kiln-layout-viewer [--assets DIR]... [--size WxH] [--offscreen] [--screenshot FILE]
//                    [--seconds N] LAYOUT
// Opens the layout at a resource path ("Prefabs/Test/Showcase") in a window, or with --offscreen
// draws it once with the software renderer. --screenshot writes the first drawn frame as a PNG.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/resource_load.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_classes.h"
#include "engine/ui/ui_systems.h"

namespace {

struct Options {
    std::vector<std::string> assets;
    Engine::SizeI size{450, 800};
    bool offscreen = false;
    std::string screenshot;
    double seconds = 0;
    std::string layout;
};

bool ParseSize(const std::string& text, Engine::SizeI& size) {
    return std::sscanf(text.c_str(), "%dx%d", &size.w, &size.h) == 2 && size.w > 0 && size.h > 0;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            options.assets.push_back(argv[++i]);
        } else if (arg == "--size" && hasValue) {
            if (!ParseSize(argv[++i], options.size))
                return false;
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--seconds" && hasValue) {
            options.seconds = std::atof(argv[++i]);
        } else if (!arg.starts_with("--") && options.layout.empty()) {
            options.layout = arg;
        } else {
            return false;
        }
    }
    return !options.layout.empty();
}

bool Show(const std::string& path) {
    const auto layout = Engine::Resources::Load<Engine::Layout>(path);
    if (!layout)
        return false;
    Engine::Instantiate(*layout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: kiln-layout-viewer [--assets DIR]... [--size WxH] [--offscreen] "
                     "[--screenshot FILE] [--seconds N] LAYOUT\n");
        return 2;
    }
    if (!Engine::Resources::MountAssets(KILN_ASSETS_DIR))
        return 1;
    for (const auto& folder : options.assets) {
        if (!Engine::Resources::MountFolder(folder))
            return 1;
    }
    Engine::RegisterUiClasses();
    Engine::World& world = Engine::World::Current();

    if (options.offscreen) {
        auto renderer = Engine::Sdl::CreateOffscreenRenderer(options.size);
        if (!renderer)
            return 1;
        Engine::Graphics::Install(renderer);
        Engine::UiSystems ui(world, renderer.get());
        if (!Show(options.layout))
            return 1;
        world.RunFrame();
        const bool written =
            options.screenshot.empty() || ui.Canvas()->CaptureNow(options.screenshot);
        world.Reset();
        Engine::Graphics::Install(nullptr);
        return written ? 0 : 1;
    }

    auto window = Engine::Sdl::SdlWindow::Open("Kiln layout viewer", options.size);
    if (!window)
        return 1;
    Engine::Graphics::Install(window->Renderer());
    int status = 0;
    {
        Engine::UiSystems ui(world, window->Renderer().get());
        if (!Show(options.layout))
            return 1;
        if (!options.screenshot.empty()) {
            Engine::ScreenCapture::Capture(options.screenshot, [&status](bool written) {
                if (!written)
                    status = 1;
            });
        }
        Engine::Sdl::WindowRunner runner(world, *window, ui);
        Engine::Sdl::WindowRunOptions run;
        run.runSeconds = options.seconds;
        runner.Run(run);
        world.Reset();
    }
    Engine::Graphics::Install(nullptr);
    return status;
}

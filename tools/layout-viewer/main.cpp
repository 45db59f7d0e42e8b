// kiln-layout-viewer: one game layout at phone size, in a window that shows it again whenever a
// layout, a picture, the theme or the save changes on disk; or drawn offscreen to a PNG.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/context/app_context.h"
#include "engine/core/headless_runner.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_systems.h"
#include "layout-viewer/file_watch.h"
#include "layout-viewer/viewer_options.h"
#include "layout-viewer/viewer_stage.h"

namespace {

using Kiln::LayoutViewer::Options;
using Kiln::LayoutViewer::Stage;

constexpr Engine::SizeI kCanvasSize{750, 1334};
// Long enough for the master data and any controller to load on the virtual clock.
constexpr int kMaxLoadFrames = 60 * 60;
// Dialogs open over 0.2 s; this lets every opening animation end before the picture.
constexpr double kSettleSeconds = 1;

int RunOffscreen(const Options& options) {
    Engine::HeadlessRunner frames;
    auto renderer = Engine::Sdl::CreateOffscreenRenderer(kCanvasSize);
    if (!renderer)
        return 1;
    // Pictures load through the renderer in use, so it comes before any layout.
    Engine::Graphics::Install(renderer);
    int status = 1;
    {
        std::string error;
        auto stage = Stage::Open(options, error);
        if (!stage) {
            Engine::Log::Error(fmt::format("layout viewer: {}", error));
        } else {
            Engine::UiSystems ui(Engine::World::Current(), renderer.get());
            stage->Start();
            frames.RunUntil([&stage] { return stage->Current() != Stage::State::Preparing; },
                            kMaxLoadFrames);
            frames.RunFor(kSettleSeconds);
            if (stage->Current() == Stage::State::Shown &&
                ui.Canvas()->CaptureNow(options.screenshot))
                status = 0;
        }
    }
    Engine::Graphics::Install(nullptr);
    return status;
}

int RunWindow(const Options& options) {
    auto window =
        Engine::Sdl::SdlWindow::Open(fmt::format("{} - Kiln", options.layout), options.windowSize);
    if (!window)
        return 1;
    Engine::Graphics::Install(window->Renderer());
    int status = 1;
    {
        std::string error;
        auto stage = Stage::Open(options, error);
        if (!stage) {
            Engine::Log::Error(fmt::format("layout viewer: {}", error));
        } else {
            // The theme file lives among the layouts, so the layouts' tree covers it, even when it
            // is added later.
            Kiln::LayoutViewer::FileWatch watch({".json", ".png"});
            watch.WatchTree(options.layouts);
            watch.WatchTree(options.assets);
            if (!options.save.empty())
                watch.WatchFile(options.save);
            Engine::World& world = Engine::World::Current();
            Engine::UiSystems ui(world, window->Renderer().get());
            const auto reload = world.AddSystem(Engine::FrameStep::Input, [&watch, &stage] {
                if (watch.TakeChanged())
                    stage->Reload();
            });
            stage->Start();
            Engine::Sdl::WindowRunOptions run;
            run.runSeconds = options.seconds;
            Engine::Sdl::WindowRunner(world, *window, ui).Run(run);
            status = 0;
        }
    }
    Engine::Graphics::Install(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Kiln::LayoutViewer::ParseCommandLine(
        std::vector<std::string>(argv + 1, argv + argc), KILN_ASSETS_DIR, KILN_LAYOUTS_DIR);
    if (!parsed.error.empty()) {
        fmt::print(stderr, "kiln-layout-viewer: {}\n\n{}", parsed.error,
                   Kiln::LayoutViewer::UsageText());
        return 2;
    }
    if (parsed.options.help) {
        fmt::print("{}", Kiln::LayoutViewer::UsageText());
        return 0;
    }
    Engine::AppContext context;
    return parsed.options.screenshot.empty() ? RunWindow(parsed.options)
                                             : RunOffscreen(parsed.options);
}

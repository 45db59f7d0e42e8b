// CPU time of a window showing a layout, side by side with bare SDL loops doing the least that
// could show the same: an idle layout against a loop that only waits for events, a label that
// changes once a second against a loop that redraws once a second, a moving element against a
// clear-and-present loop, and a 200-character Japanese paragraph laid out and drawn cold and warm.

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/async/scheduler.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/window_runner.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/render/graphics.h"
#include "engine/render/utf8.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_classes.h"
#include "engine/ui/ui_systems.h"

namespace {

// CPU time of the whole process, summed over its threads, so work handed to helper threads counts
// too, while time blocked in a wait adds nothing. A single value says little; callers subtract two
// readings.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Seconds from an arbitrary start on a clock that doesn't jump when the system time is set, so
// only differences count.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What one run used, in CPU seconds. For BareLoop `frames` counts turns of the loop, also those
// that draw nothing; for WindowLoop it counts the runner's frames. Compare bare loops by
// `presents`.
struct Cost {
    double cpu = 0;
    uint64_t frames = 0;
    uint64_t presents = 0;
};

// A bare loop: waits for events, and every `redrawSeconds` (0: never, <0: every frame at 60 Hz)
// clears and presents.
Cost BareLoop(double seconds, double redrawSeconds) {
    // Opened before the clocks are read, so the cost of creating the window stays out of the
    // figure.
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 420, 750, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    Cost cost;
    const double start = WallSeconds();
    const double cpu = CpuSeconds();
    // The first draw is due at once: over 60 s with an interval of 1 the draws fall at 0, 1, ...
    // 59, about 60 presents.
    double nextDraw = start;
    while (WallSeconds() - start < seconds) {
        const double now = WallSeconds();
        // With no drawing the loop still wakes once a second to look whether the run is over, so
        // it can end up to a second late.
        int wait = 1000;
        if (redrawSeconds != 0) {
            const double interval = redrawSeconds < 0 ? 1.0 / 60 : redrawSeconds;
            if (now >= nextDraw) {
                SDL_SetRenderDrawColor(renderer, 30, 20, 40, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
                ++cost.presents;
                // Stepped from the due time and not from `now`, so a late draw doesn't shift those
                // after it. After a stall the loop draws without waiting until it has caught up.
                nextDraw += interval;
            }
            // The cast drops the fraction: 16.6 ms left waits 16, and the next turn may come
            // before the draw is due. A draw already overdue gives 0, since SDL takes a timeout of
            // -1 as waiting forever.
            wait = std::max(0, static_cast<int>((nextDraw - WallSeconds()) * 1000));
        }
        SDL_Event event;
        // Events are dropped, but the queue has to be emptied: one left in it would end the next
        // wait at once and turn waiting into spinning.
        if (SDL_WaitEventTimeout(&event, wait)) {
            while (SDL_PollEvent(&event)) {
            }
        }
        ++cost.frames;
    }
    // Read before the teardown, which isn't part of showing a window.
    cost.cpu = CpuSeconds() - cpu;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return cost;
}

// Sets its text to the whole seconds passed, as a countdown label does, and asks the idle window
// for a frame at the next one.
class SecondsLabel : public Engine::Component {
public:
    // Set by WindowLoop right after the component is added. While it is null, Update leaves
    // `_shown` alone, so the text is still written once a label is there.
    Engine::Text* label = nullptr;

protected:
    void OnCreated() override { SetTicks(Engine::Ticks::Update); }
    void Update() override {
        const int second = static_cast<int>(Engine::Time::Current().AppTime());
        // Frames within the same second leave the text untouched and cause no new layout. At 3.2 s
        // the text becomes "残り 97 秒" and the next wake is asked for at 4.
        if (second != _shown && label) {
            _shown = second;
            label->text = "残り " + std::to_string(100 - second) + " 秒";
        }
        Engine::Scheduler::Current().WakeAt(second + 1);
    }

private:
    // Below any second counted from zero, so the text is also written in second 0.
    int _shown = -1;
};

// Moves its object across the screen in every frame, as a tween does.
class Mover : public Engine::Component {
protected:
    void OnCreated() override { SetTicks(Engine::Ticks::Update); }
    void Update() override {
        // The position comes from the clock and not from the last position, so the speed doesn't
        // depend on the frame rate: x swings between -200 and 200, once in about 3.14 s.
        const double t = Engine::Time::Current().AppTime();
        Owner().Rect().anchoredPosition.Change(
            [t](Engine::Vector2& p) { p.x = static_cast<float>(200 * std::sin(t * 2)); });
        // A time already reached, so the next frame is due without an idle wait.
        Engine::Scheduler::Current().WakeAt(t);
    }
};

// What WindowLoop adds to the same layout: nothing for Idle, a SecondsLabel on "Title" for Label,
// a Mover on "Character" for Moving.
enum class Scene { Idle, Label, Moving };

Cost WindowLoop(double seconds, Scene scene) {
    // The same size as BareLoop's window, so that both present equally many pixels. Without a
    // window or a layout there is no cost to compare, and the process ends.
    auto window = Engine::Sdl::SdlWindow::Open("kiln", {420, 750});
    if (!window)
        std::exit(1);
    Engine::Graphics::Install(window->Renderer());
    Engine::World& world = Engine::World::Current();
    Cost cost;
    {
        // `ui` holds a plain pointer to the renderer. The inner block ends its life, and the
        // runner's, before the renderer is uninstalled and the window closes.
        Engine::UiSystems ui(world, window->Renderer().get());
        const auto layout = Engine::Resources::Load<Engine::Layout>("Prefabs/Test/Showcase");
        if (!layout)
            std::exit(1);
        Engine::SceneObject& root = Engine::Instantiate(*layout);
        if (scene == Scene::Label) {
            Engine::SceneObject* title = root.Find("Title");
            title->AddComponent<SecondsLabel>().label = title->GetComponent<Engine::Text>();
        }
        if (scene == Scene::Moving)
            root.Find("Character")->AddComponent<Mover>();
        Engine::Sdl::WindowRunner runner(world, *window, ui);
        Engine::Sdl::WindowRunOptions options;
        // The first frames open the window, decode the pictures and draw the texts: not idle.
        options.runSeconds = 0.5;
        runner.Run(options);
        options.runSeconds = seconds;
        // The same runner goes on into the measured run and its counts include the warm-up, so the
        // values so far are subtracted: 30 frames before and 90 after make 60.
        const uint64_t warmFrames = runner.Frames();
        const double cpu = CpuSeconds();
        const uint64_t presents = window->Renderer()->PresentCount();
        runner.Run(options);
        cost.cpu = CpuSeconds() - cpu;
        cost.frames = runner.Frames() - warmFrames;
        cost.presents = window->Renderer()->PresentCount() - presents;
        // The world is shared by the whole process; emptying it keeps this scene's objects out of
        // the next run.
        world.Reset();
    }
    Engine::Graphics::Install(nullptr);
    return cost;
}

// Times the text alone, without a window or waits, by running the world's frames directly: first
// use, a changed text, then frames in which nothing changes.
void Paragraph() {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({750, 1334});
    Engine::Graphics::Install(renderer);
    Engine::World& world = Engine::World::Current();
    {
        Engine::UiSystems ui(world, renderer.get());
        Engine::SceneObject& root = Engine::SceneObject::Create("Canvas");
        root.AddComponent<Engine::Canvas>();
        Engine::SceneObject& box = Engine::SceneObject::Create("Text", &root);
        box.Rect().sizeDelta = {640, 900};
        auto& text = box.AddComponent<Engine::Text>();
        text.fontSize = 30;
        std::string paragraph;
        const std::string sentence =
            "「ここで配信、させてもらえますか？」雨の夜、事務所のドアを叩いたのは小さなスライムだっ"
            "た。";
        // Counted in code points, since each of these characters takes three bytes and 200 bytes
        // would be only some 67 of them. The sentence has 45 characters, so five copies make 225,
        // cut to 200 without splitting a character.
        while (Engine::Utf8::Decode(paragraph).size() < 200)
            paragraph += sentence;
        text.text = Engine::Utf8::Encode(Engine::Utf8::Decode(paragraph).substr(0, 200));
        double start = CpuSeconds();
        world.RunFrame();  // first use of the font at this size: faces opened, glyphs measured
        const double cold = CpuSeconds() - start;
        // One more character makes the text differ, and "。" already occurs in the paragraph, so no
        // new glyph is needed.
        text.text = text.text.Get() + "。";
        start = CpuSeconds();
        world.RunFrame();  // a changed text: laid out and drawn again, font warm
        const double changed = CpuSeconds() - start;
        // The printed difference covers the idle frames only; 0 means that none of them rendered a
        // text again.
        const uint64_t rendered = Engine::Text::RenderCount();
        start = CpuSeconds();
        constexpr int idleFrames = 100;
        for (int i = 0; i < idleFrames; ++i)
            world.RunFrame();
        const double idle = (CpuSeconds() - start) / idleFrames;
        std::printf(
            "paragraph of 200 characters: cold %.2f ms, changed (warm font) %.2f ms, "
            "idle frame %.3f ms with %llu text renders in %d idle frames\n",
            cold * 1e3, changed * 1e3, idle * 1e3,
            static_cast<unsigned long long>(Engine::Text::RenderCount() - rendered), idleFrames);
        world.Reset();
    }
    Engine::Graphics::Install(nullptr);
}

// A ratio of 1 means as cheap as the bare loop. It is printed as 0 when the bare loop used no
// measurable CPU time, to avoid dividing by zero.
void Report(const char* what, const Cost& ours, const Cost& bare, double seconds) {
    std::printf(
        "%s: %.3f s CPU (%llu frames, %llu presents) vs bare %.3f s CPU (%llu presents) "
        "in %.0f s: ratio %.2f\n",
        what, ours.cpu, static_cast<unsigned long long>(ours.frames),
        static_cast<unsigned long long>(ours.presents), bare.cpu,
        static_cast<unsigned long long>(bare.presents), seconds,
        bare.cpu > 0 ? ours.cpu / bare.cpu : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Length of each of the six measured runs, so the default of 60 takes a little over six
    // minutes.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("video driver: %s\n", SDL_GetCurrentVideoDriver());
    // Assets and classes have to be in place before the first WindowLoop, which loads a layout by
    // name and instantiates it.
    Engine::Resources::MountAssets(KILN_ASSETS_DIR);
    Engine::Resources::MountFolder(KILN_TEST_LAYOUTS_DIR);
    Engine::RegisterUiClasses();

    // The runs follow one another because CpuSeconds covers the whole process: two at once would
    // be charged for each other.
    const Cost bareIdle = BareLoop(seconds, 0);
    const Cost idle = WindowLoop(seconds, Scene::Idle);
    Report("idle layout", idle, bareIdle, seconds);

    const Cost bareSecond = BareLoop(seconds, 1);
    const Cost label = WindowLoop(seconds, Scene::Label);
    Report("label changing every second", label, bareSecond, seconds);

    const Cost bareFrames = BareLoop(seconds, -1);
    const Cost moving = WindowLoop(seconds, Scene::Moving);
    Report("moving element", moving, bareFrames, seconds);
    // The bare side is divided by presents, as its loop also turns without drawing and those turns
    // would make a frame look cheaper. At least 1 is taken as divisor.
    std::printf(
        "per frame while moving: %.3f ms vs bare clear-and-present %.3f ms: ratio %.2f\n",
        moving.cpu / static_cast<double>(std::max<uint64_t>(moving.frames, 1)) * 1e3,
        bareFrames.cpu / static_cast<double>(std::max<uint64_t>(bareFrames.presents, 1)) * 1e3,
        (moving.cpu / static_cast<double>(std::max<uint64_t>(moving.frames, 1))) /
            (bareFrames.cpu / static_cast<double>(std::max<uint64_t>(bareFrames.presents, 1))));
    Paragraph();
    SDL_Quit();
    return 0;
}

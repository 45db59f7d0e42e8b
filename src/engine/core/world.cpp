/*
 * Runs a frame as a fixed sequence of steps and works out when the next one is due. RunFrame
 * drives the connected systems, the lifecycle, the scene manager and the scheduler, with each
 * named step behind Guarded, so an exception costs only the rest of its own step. It leaves
 * _lastFrameWorked behind, which NextDue reads before asking the scheduler and the due sources.
 */
#include "engine/core/world.h"

#include <exception>
#include <string>

#include "engine/async/scheduler.h"
#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace Engine {

namespace {
// A failing step is logged and the frame goes on: no exception leaves the frame loop.
template <class Step>
void Guarded(const char* name, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(std::string("frame step '") + name + "' failed: " + error.what());
    } catch (...) {
        Log::Error(std::string("frame step '") + name + "' failed");
    }
}
}  // namespace

World::World() : _scenes(std::make_unique<SceneManager>()) {}

World::~World() = default;

Connection World::AddSystem(FrameStep step, std::function<void()> system) {
    auto run = std::make_shared<std::function<void()>>(std::move(system));
    _systems.push_back(System{step, run});
    std::weak_ptr<std::function<void()>> weak = run;
    // The callback keeps a raw pointer to this world, so it must not run once the world is gone.
    return Connection([this, weak] {
        std::erase_if(_systems, [&weak](const System& s) { return s.run == weak.lock(); });
    });
}

Connection World::AddDueSource(DueSource source) {
    auto kept = std::make_shared<DueSource>(std::move(source));
    _dueSources.push_back(kept);
    std::weak_ptr<DueSource> weak = kept;
    return Connection([this, weak] {
        std::erase_if(_dueSources, [&weak](const auto& entry) { return entry == weak.lock(); });
    });
}

std::optional<double> World::NextDue() const {
    const double now = Time::Current().AppTime();
    if (_lastFrameWorked || _lifecycle.HasPendingWork() || _scenes->HasPendingOperations())
        return now;
    std::optional<double> due = Scheduler::Current().NextDue(now);
    const auto sources = _dueSources;
    for (const auto& source : sources) {
        const std::optional<double> wanted = (*source)();
        // The earliest time wins: with the scheduler at 12.0 and two sources answering 11.5 and
        // none, the result is 11.5.
        if (wanted && (!due || *wanted < *due))
            due = wanted;
    }
    return due;
}

void World::RunSystems(FrameStep step) {
    // Iterates over a copy because a system may connect or disconnect others. One added during the
    // pass waits for the next pass; one removed during it is still called, kept alive by the copy.
    const auto systems = _systems;
    for (const auto& system : systems) {
        if (system.step == step)
            (*system.run)();
    }
}

void World::RunFrame() {
    Clock& clock = Time::Current();
    Scheduler& scheduler = Scheduler::Current();
    clock.BeginFrame();
    scheduler.TakeWakes(clock.AppTime());
    Guarded("input", [&] { RunSystems(FrameStep::Input); });
    Guarded("pointer dispatch", [&] { RunSystems(FrameStep::PointerDispatch); });
    const InputState& input = Input::Current();
    // Sampled after the input systems, so what they queued counts, and before the next two steps,
    // which use up pending loads and starts.
    bool worked =
        input.HasEdges() || _lifecycle.HasPendingWork() || _scenes->HasPendingOperations();
    Guarded("scene loading", [&] { _scenes->Step(); });
    Guarded("start", [&] { _lifecycle.RunStarts(); });
    Guarded("update", [&] { _lifecycle.RunUpdates(); });
    Guarded("routines", [&] { scheduler.RunDue(clock.AppTime()); });
    Guarded("late update", [&] { _lifecycle.RunLateUpdates(); });
    Guarded("animation", [&] { RunSystems(FrameStep::Animation); });
    // These three share one guard: if RunDestruction throws, the other two are not reached in this
    // frame.
    Guarded("destruction", [&] {
        _lifecycle.RunDestruction();
        scheduler.DestroyBuried();
        _scenes->FreeUnloaded();
    });
    Guarded("render", [&] { RunSystems(FrameStep::Render); });
    Guarded("end of frame", [&] { scheduler.RunEndOfFrame(); });
    _lastFrameWorked = worked || scheduler.ResumedThisFrame() > 0 || _lifecycle.HasPendingWork();
    Input::Current().EndFrame();
    ++_frameCount;
}

void World::Reset() {
    _scenes->Reset();
    Scheduler::Current().Clear();
    Input::Current().Reset();
    _frameCount = 0;
    // Makes NextDue answer with the current time, so a frame is due at once after a reset.
    _lastFrameWorked = true;
}

}  // namespace Engine

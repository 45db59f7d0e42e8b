#pragma once
// The running app: scenes, lifecycle and the frame loop. One per app context (World::Current()).
//
// One frame, in this order (RunFrame):
//   1. events and input      FrameStep::Input systems (the window feeds engine/input here)
//   2. pointer dispatch      FrameStep::PointerDispatch systems (the UI event system)
//   3. lifecycle starts      queued scene loads advance, then OnStart of new components
//   4. every-frame updates   Update
//   5. due routines          routines whose wait is over, completed asynchronous loads
//   6. after-update step     LateUpdate
//   7. tweens and animators  FrameStep::Animation systems
//   8. destruction           objects and components destroyed this frame, stopped routines
//   9. rendering             FrameStep::Render systems
//  10. end-of-frame waits    routines waiting for the end of the frame; input edges are cleared
// The clock's BeginFrame runs first; the headless runner moves its virtual clock before that.
//
// A frame is due (NextDue) while routines or callbacks wait for it, at the time of the earliest
// timed wait or wake, while scene loads, starts or destruction are pending, right after a frame
// that did work (so what it changed reaches the every-frame updates and the screen), and when a
// due source says so (tweens and animators, sound). Every-frame updates run in every frame that
// runs but ask for none: one that watches the clock reports its next change with
// Scheduler::WakeAt. The window loop sleeps until the earliest due time or an event.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace Engine {

enum class FrameStep { Input, PointerDispatch, Animation, Render };

class World {
public:
    static World& Current();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void RunFrame();
    uint64_t FrameCount() const { return _frameCount; }

    // A per-frame system at one of the hook points, called in the order added while the returned
    // connection lives.
    [[nodiscard]] Connection AddSystem(FrameStep step, std::function<void()> system);

    // A source of due frames beside the scheduler: answers the app time of the next frame it
    // needs (the current app time for the very next one), none while it needs none. Asked
    // between frames while the returned connection lives.
    using DueSource = std::function<std::optional<double>()>;
    [[nodiscard]] Connection AddDueSource(DueSource source);
    // The earliest app time at which a frame has something to do; none when nothing is due and
    // only an event can bring work.
    std::optional<double> NextDue() const;

    SceneManager& Scenes() { return *_scenes; }
    Lifecycle& GetLifecycle() { return _lifecycle; }

    // Any component of the type on an active object in any live scene; none when there is none.
    template <class T>
    T* FindAny() {
        T* found = nullptr;
        _scenes->ForEachLiveScene([&found](Scene& scene) {
            for (size_t i = 0; !found && i < scene.RootCount(); ++i) {
                found = scene.Root(i).GetComponentInChildren<T>(false);
            }
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        _scenes->ForEachLiveScene([&](Scene& scene) {
            for (size_t i = 0; i < scene.RootCount(); ++i) {
                auto more = scene.Root(i).GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), more.begin(), more.end());
            }
        });
        return found;
    }

    // Destroys every object, drops every waiting routine and pending input: a fresh app for the
    // next test. Systems stay connected.
    void Reset();

private:
    struct System {
        FrameStep step;
        std::shared_ptr<std::function<void()>> run;
    };
    void RunSystems(FrameStep step);

    Lifecycle _lifecycle;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<System> _systems;
    std::vector<std::shared_ptr<DueSource>> _dueSources;
    uint64_t _frameCount = 0;
    bool _lastFrameWorked = true;
    bool _heldLastPicture = false;
};

}  // namespace Engine

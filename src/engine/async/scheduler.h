#pragma once
// Resumes waiting routines at their frame step: next frame, a time on the app clock, the end of
// the frame. Waits of a stopped or destroyed routine are dropped; those of a paused one are kept
// until it may run again. One per app, driven by the frame loop.

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <set>
#include <vector>

#include "engine/async/task.h"
#include "engine/async/waiter.h"

namespace Engine {

class Scheduler {
public:
    static Scheduler& Current();

    void ResumeNextFrame(Waiter waiter);
    // Due at the first frame whose app time has reached `appTime`, never within this frame.
    void ResumeAt(double appTime, Waiter waiter);
    void ResumeAtEndOfFrame(Waiter waiter);
    // Resumes at once when it may run, else parks it for the next frame.
    void Wake(Waiter waiter);
    // A plain callback in the next frame's routine step (asynchronous loads complete there).
    void CallNextFrame(std::function<void()> callback);
    // A frame is due at `appTime` though no routine waits for it: a label that shows a clock, a
    // minute the game counts, an audio event. An idle window sleeps until the earliest one.
    void WakeAt(double appTime);
    // Keeps a stopped routine's frames until no coroutine can be running, then destroys them.
    void Bury(Task<> task);

    // Frame loop steps. The frame at `appTime` answers the wakes due by then; one asked for
    // during it, even for a time already reached, is answered by the next frame.
    void TakeWakes(double appTime);
    void RunDue(double appTime);
    void RunEndOfFrame();
    void DestroyBuried();

    // The earliest app time at which something here wants a frame; `now` when something waits
    // for the next frame; none when nothing does. Paused routines wait for their owner to run
    // again, which only a frame with work can bring about, so they count for nothing.
    std::optional<double> NextDue(double now) const;
    // How many routines and callbacks RunDue and RunEndOfFrame resumed in this frame.
    size_t ResumedThisFrame() const { return _resumed; }

    size_t WaitingCount() const;
    void Clear();

private:
    struct Timed {
        double time;
        uint64_t order;
        Waiter waiter;
        bool operator>(const Timed& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    // True when it resumed the routine.
    bool ResumeOrPark(Waiter& waiter);

    std::vector<Waiter> _nextFrame;
    std::vector<Waiter> _endOfFrame;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> _timed;
    std::vector<std::function<void()>> _callbacks;
    std::vector<Task<>> _buried;
    std::set<double> _wakes;
    uint64_t _order = 0;
    size_t _resumed = 0;
};

}  // namespace Engine

#pragma once
// The one source of time: app time and frame delta for the frame loop, local wall-clock time for
// the game. Nothing else reads the system time, so a virtual clock makes every timed path testable.

#include <chrono>
#include <memory>

#include "engine/time/date_time.h"

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Local wall-clock time.
    virtual DateTime Now() const = 0;
    // Seconds since the app started, fixed for the duration of a frame.
    virtual double AppTime() const = 0;
    // Seconds between the start of the previous frame and this one.
    virtual double DeltaTime() const = 0;
    // Called by the frame loop at the start of each frame.
    virtual void BeginFrame() = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    DateTime Now() const override;
    double AppTime() const override { return _appTime; }
    double DeltaTime() const override { return _deltaTime; }
    void BeginFrame() override;

private:
    std::chrono::steady_clock::time_point _start;
    double _appTime = 0;
    double _deltaTime = 0;
};

// Moves only when told to. Advance is one frame's worth of time for app and wall clock alike;
// AdvanceWallClock moves the wall clock alone, as when the app is closed.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start);
    DateTime Now() const override { return _now; }
    double AppTime() const override { return _appTime; }
    double DeltaTime() const override { return _deltaTime; }
    void BeginFrame() override {}

    void Advance(double seconds);
    // `count` frames' worth of `step`, added one at a time (the same app time as `count` calls
    // of Advance), as one frame's delta: the frames between were left out.
    void AdvanceSteps(double step, int count);
    void AdvanceWallClock(double seconds);
    void SetNow(DateTime now) { _now = now; }

private:
    DateTime _now;
    double _appTime = 0;
    double _deltaTime = 0;
};

namespace Time {
// The clock in use; a real clock unless one was installed.
Clock& Current();
void Install(std::shared_ptr<Clock> clock);
inline DateTime Now() {
    return Current().Now();
}
}  // namespace Time

}  // namespace Engine

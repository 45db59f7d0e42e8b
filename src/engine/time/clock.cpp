/*
 * Implements one clock that samples the system and one moved by hand. The real one takes app time
 * from the steady clock once per BeginFrame and the date from the system clock at each call, so
 * setting the system time shifts Now but not the frame delta.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <ctime>

namespace Engine {

RealClock::RealClock() : _start(std::chrono::steady_clock::now()) {}

DateTime RealClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    // Ticks are 100 ns long: a quarter second gives 2,500,000.
    const int64_t fraction =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
    CivilTime civil{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    std::min(local.tm_sec, 59),  // a leap second reads as :59
                    std::clamp<int64_t>(fraction, 0, DateTime::TicksPerSecond - 1)};
    return DateTime::FromCivil(civil).value_or(DateTime());
}

void RealClock::BeginFrame() {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    // Must run before _appTime is overwritten, which still holds the previous frame's start.
    _deltaTime = now - _appTime;
    _appTime = now;
}

VirtualClock::VirtualClock(DateTime start) : _now(start) {}

void VirtualClock::Advance(double seconds) {
    _appTime += seconds;
    _deltaTime = seconds;
    _now = _now.AddSeconds(seconds);
}

void VirtualClock::AdvanceSteps(double step, int count) {
    const double before = _appTime;
    for (int i = 0; i < count; ++i) {
        _appTime += step;
        _now = _now.AddSeconds(step);
    }
    // The difference, not step * count, so the delta carries the same rounding as the repeated
    // additions.
    _deltaTime = _appTime - before;
}

void VirtualClock::AdvanceWallClock(double seconds) {
    _now = _now.AddSeconds(seconds);
}

}  // namespace Engine

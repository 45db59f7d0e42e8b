/*
 * Turns packed dates into date-times and tests days against the period between them. The bounds
 * are unpacked anew on each call, so changes to the stored fields take effect at once.
 */
#include "master/duration_form.h"

#include <algorithm>
#include <ctime>

#include "engine/time/clock.h"

namespace Kiln::Entities::Forms {

namespace {

constexpr int64_t TicksMask = (int64_t{1} << 62) - 1;
constexpr uint64_t UtcToLocalBit = uint64_t{1} << 63;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

Engine::DateTime UtcToLocal(int64_t utcTicks) {
    const int64_t sinceEpoch = utcTicks - UnixEpochTicks;
    // Rounds down for times before 1970 as well: -1 tick gives second -1 and a fraction of
    // 9,999,999, where plain division would give second 0 and a negative fraction.
    std::time_t seconds = static_cast<std::time_t>(
        sinceEpoch >= 0 ? sinceEpoch / Engine::DateTime::TicksPerSecond
                        : -((-sinceEpoch - 1) / Engine::DateTime::TicksPerSecond) - 1);
    const int64_t fraction = sinceEpoch - int64_t{seconds} * Engine::DateTime::TicksPerSecond;
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return Engine::DateTime::FromTicks(utcTicks);
    const Engine::CivilTime civil{
        local.tm_year + 1900, local.tm_mon + 1,           local.tm_mday, local.tm_hour,
        local.tm_min,         std::min(local.tm_sec, 59), fraction};
    return Engine::DateTime::FromCivil(civil).value_or(Engine::DateTime::FromTicks(utcTicks));
}

}  // namespace

Engine::DateTime DurationForm::Unpack(int64_t packed) {
    const int64_t ticks = packed & TicksMask;
    // Only the top bit matters here; the mask above has already removed bit 62, which has no
    // effect on the result.
    if ((static_cast<uint64_t>(packed) & UtcToLocalBit) != 0)
        return UtcToLocal(ticks);
    return Engine::DateTime::FromTicks(ticks);
}

bool DurationForm::InDuration(Engine::DateTime day) const {
    return StartDate() < day && day < EndDate();
}

// For a period from 10 to 20 and day 25, the result is 10 when now is 5, 20 when now is 12, and 25
// unchanged when now is 21.
Engine::DateTime DurationForm::GetNearInDuration(Engine::DateTime day) const {
    const Engine::DateTime now = Engine::Time::Now();
    if (EndDate() < now)
        return day;
    if (now < StartDate())
        return std::min(day, StartDate());
    return std::min(day, EndDate());
}

}  // namespace Kiln::Entities::Forms

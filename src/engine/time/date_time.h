#pragma once
// A local date-time without zone: 100-ns ticks from 0001-01-01 00:00:00, zero being that instant.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;  // ticks below one second
};

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr DateTime() = default;
    // Clamps into [0, MaxTicks] so arithmetic near the ends stays a valid date.
    static DateTime FromTicks(int64_t ticks);
    // None when a field is out of range (month 13, February 30, hour 24, year 0 ...).
    static std::optional<DateTime> FromCivil(const CivilTime& civil);
    // Reads the time text "yyyy-MM-dd HH:mm:ss"; none for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    bool IsZero() const { return _ticks == 0; }
    CivilTime ToCivil() const;
    // The time text: whole seconds, any fraction dropped, no zone.
    std::string ToText() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t ticks) const;
    // (this - earlier) in seconds; negative when `earlier` is later.
    double SecondsSince(DateTime earlier) const;
    DateTime WithoutFraction() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t ticks) : _ticks(ticks) {}
    int64_t _ticks = 0;
};

}  // namespace Engine

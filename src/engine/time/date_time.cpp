/*
 * Converts between a tick count and calendar fields, and does arithmetic that stops at the ends of
 * the range. Parse checks the layout and digits, then leaves the ranges to FromCivil, which turns
 * the date into a day count and adds the time of day. ToCivil goes the other way and ToText prints
 * its result. The day count helpers work with years that begin in March, which puts the leap day
 * at the very end of a year.
 */
#include "engine/time/date_time.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Engine {

namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as the last months of the year before.
    year -= month <= 2;
    // Division truncates towards zero, so a negative year is shifted first to round down: -1
    // belongs to era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int64_t daysFrom0000To0001 = 306;  // 0000-03-01 is day 0 of the era formula
    // For 0001-01-01 the year becomes 0 and dayOfYear 306, so the result is 0.
    return era * 146097 + dayOfEra - daysFrom0000To0001;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps day 146096, the final
    // day of the era, in year 399 instead of 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const int64_t monthPart = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthPart + 2) / 5 + 1);
    month = static_cast<int>(monthPart < 10 ? monthPart + 3 : monthPart - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be within 1 to 12, as it indexes the table.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool ReadDigits(std::string_view text, size_t at, size_t count, int& value) {
    if (at + count > text.size())
        return false;
    // Digits are checked first because from_chars would accept a minus sign and would stop quietly
    // at the first other character.
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    std::from_chars(text.data() + at, text.data() + at + count, value);
    return true;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0)
        return DateTime(0);
    if (ticks > MaxTicks)
        return DateTime(MaxTicks);
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12)
        return std::nullopt;
    // Must come after the month check, since DaysInMonth relies on it.
    if (c.day < 1 || c.day > DaysInMonth(c.year, c.month))
        return std::nullopt;
    if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59)
        return std::nullopt;
    if (c.fraction < 0 || c.fraction >= TicksPerSecond)
        return std::nullopt;
    const int64_t seconds =
        DaysFromCivil(c.year, c.month, c.day) * 86'400 + c.hour * 3600 + c.minute * 60 + c.second;
    return DateTime(seconds * TicksPerSecond + c.fraction);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    CivilTime c;
    if (!ReadDigits(text, 0, 4, c.year) || !ReadDigits(text, 5, 2, c.month) ||
        !ReadDigits(text, 8, 2, c.day) || !ReadDigits(text, 11, 2, c.hour) ||
        !ReadDigits(text, 14, 2, c.minute) || !ReadDigits(text, 17, 2, c.second))
        return std::nullopt;
    return FromCivil(c);
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    const int64_t days = _ticks / TicksPerDay;
    int64_t rest = _ticks % TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / (3600 * TicksPerSecond));
    rest %= 3600 * TicksPerSecond;
    c.minute = static_cast<int>(rest / (60 * TicksPerSecond));
    rest %= 60 * TicksPerSecond;
    c.second = static_cast<int>(rest / TicksPerSecond);
    c.fraction = rest % TicksPerSecond;
    return c;
}

std::string DateTime::ToText() const {
    const CivilTime c = ToCivil();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour,
                       c.minute, c.second);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares by subtraction because the sum itself could overflow. A negative amount cannot
    // overflow, as _ticks is never below zero, and FromTicks clamps the result.
    if (ticks > 0 && _ticks > MaxTicks - ticks)
        return DateTime(MaxTicks);
    return FromTicks(_ticks + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Converting a double outside the range of int64_t is undefined, so large values are caught
    // before the cast. The negated comparison also catches NaN, which ends up at MaxTicks.
    if (!(ticks < static_cast<double>(MaxTicks)))
        return DateTime(MaxTicks);
    if (!(ticks > -static_cast<double>(MaxTicks)))
        return DateTime(0);
    return AddTicks(static_cast<int64_t>(ticks));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracting as integers first keeps the difference exact until the division.
    return static_cast<double>(_ticks - earlier._ticks) / static_cast<double>(TicksPerSecond);
}

DateTime DateTime::WithoutFraction() const {
    return DateTime(_ticks - _ticks % TicksPerSecond);
}

}  // namespace Engine

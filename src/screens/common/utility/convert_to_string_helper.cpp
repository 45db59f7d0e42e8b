/*
 * Shortens numbers by testing the largest unit first, so each later branch can rely on the value
 * being below the earlier limits. Divisions truncate and never round up. Negative values fail
 * every unit test and come out as plain digits.
 */
#include "screens/common/utility/convert_to_string_helper.h"

#include <fmt/format.h>

namespace Kiln::Utility {

namespace {
constexpr int64_t Man = 10'000;
constexpr int64_t Oku = 100'000'000;

std::string WithUnit(int64_t whole, const char* unit) {
    return fmt::format("{}{}", whole, unit);
}
std::string WithDecimal(int64_t whole, int64_t decimal, const char* unit) {
    return fmt::format("{}.{}{}", whole, decimal, unit);
}
}  // namespace

std::string ConvertToStringHelper::ConvertExperiencePointToString(int64_t p) {
    if (p >= 100 * Oku)
        return WithUnit(p / Oku, "億");
    // The decimal appears only when it is not 0: 123,456,789 gives 1.2億, but 105,000,000 gives 1億.
    if (p >= Oku && p % Oku >= 10'000'000)
        return WithDecimal(p / Oku, (p % Oku) / 10'000'000, "億");
    if (p >= Oku)
        return WithUnit(p / Oku, "億");
    if (p >= 100 * Man)
        return WithUnit(p / Man, "万");
    if (p < Man)
        return fmt::format("{}", p);
    // 12,345 leaves 2,345 and gives 1.2万; 10,500 leaves 500 and gives 1万.
    if (p % Man >= 1000)
        return WithDecimal(p / Man, (p % Man) / 1000, "万");
    return WithUnit(p / Man, "万");
}

std::string ConvertToStringHelper::ConvertPriceToString(int price) {
    const int64_t p = price;
    if (p >= Oku && p % Oku <= 9'999'999)
        return WithUnit(p / Oku, "億");
    // No whole-number limit at 100億 is needed here, since a 32-bit price ends at 21.4億.
    if (p >= Oku)
        return WithDecimal(p / Oku, (p % Oku) / 10'000'000, "億");
    if (p < Man)
        return fmt::format("{}", p);
    if (p < 100 * Man && p % Man >= 1000)
        return WithDecimal(p / Man, (p % Man) / 1000, "万");
    return WithUnit(p / Man, "万");
}

}  // namespace Kiln::Utility

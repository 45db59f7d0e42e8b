#pragma once
// Short number texts with the units 万 and 億, one truncated decimal where it helps.

#include <cstdint>
#include <string>

namespace Kiln::Utility {

class ConvertToStringHelper {
public:
    static std::string ConvertExperiencePointToString(int64_t point);
    static std::string ConvertPriceToString(int price);
};

}  // namespace Kiln::Utility

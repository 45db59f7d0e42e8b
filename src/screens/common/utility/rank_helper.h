#pragma once

#include <string>

namespace Kiln::Utility {

class RankHelper {
public:
    // The rank name of a chapter id 1 to 18; "なし" for any other.
    static std::string GetRankName(int mainFormId);
};

}  // namespace Kiln::Utility

/*
 * Finds a rank name by position in a fixed table, checking the id before the table is read.
 */
#include "screens/common/utility/rank_helper.h"

#include <array>

namespace Kiln::Utility {

std::string RankHelper::GetRankName(int mainFormId) {
    static constexpr std::array<const char*, 18> names = {
        "スライム級", "ゴブリン級", "ゴースト級", "コボルト級", "トロール級", "ピクシー級",
        "ハーピィ級", "ガルーダ級", "ペガサス級", "キマイラ級", "ビヒモス級", "ゴリアテ級",
        "タイタン級", "アトラス級", "ドレイク級", "ハイドラ級", "ドラゴン級", "魔王級"};
    if (mainFormId < 1 || mainFormId > static_cast<int>(names.size()))
        return "なし";
    // Ids start at 1, the table at 0: id 18 reads entry 17, 魔王級.
    return names[static_cast<size_t>(mainFormId - 1)];
}

}  // namespace Kiln::Utility

#pragma once
// The rules the game relies on, checked over the whole content before anything is built.

#include <string>
#include <vector>

#include "content_set.h"

namespace KilnMaster {

inline constexpr int MaxLevel = 99;
inline constexpr int TutorialSteps = 4;
// The most coins a player can hold: a dearer item could never be bought.
inline constexpr int MaxCoin = 999'999'999;

// One line per broken rule, naming the source file and the record.
std::vector<std::string> CheckContent(const ContentSet& content);

}  // namespace KilnMaster

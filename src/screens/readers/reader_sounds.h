#pragma once
// The sound effect of every paged reader, played at each turn.

#include <string_view>

namespace Kiln::Controllers::Main::ReaderSounds {
inline constexpr std::string_view ChangePage = "click_change_page";
}  // namespace Kiln::Controllers::Main::ReaderSounds

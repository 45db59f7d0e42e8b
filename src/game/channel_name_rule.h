#pragma once
// The channel name: the stored name always ends with the suffix, and the player edits only the
// part before it. What the text input gives is cleaned before it can reach the save: broken
// UTF-8 and control characters are dropped, spaces at either end trimmed, and the rest cut to
// the length that still fits the home plate in its widest glyphs.

#include <optional>
#include <string>
#include <string_view>

namespace Kiln::Game::ChannelNameRule {

inline constexpr std::string_view Suffix = "チャンネル";
// Seven full-width letters and the suffix fill the home plate's label at its size.
inline constexpr int MaxEditableLength = 7;

// The stored name without its suffix (a name without one is all editable).
std::string Editable(std::string_view stored);
// The cleaned editable part.
std::string Clean(std::string_view typed);
// The name to store for what the player typed; none when nothing is left to confirm.
std::optional<std::string> Stored(std::string_view typed);

}  // namespace Kiln::Game::ChannelNameRule

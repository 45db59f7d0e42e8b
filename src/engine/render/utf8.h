#pragma once
// UTF-8 to code points and back. Invalid bytes decode as U+FFFD one byte at a time, so a broken
// text still shows (with replacement marks) instead of vanishing.

#include <string>
#include <string_view>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text);
// The code point at byte `at` (< text.size()), moving `at` past it.
char32_t DecodeNext(std::string_view text, size_t& at);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

}  // namespace Engine::Utf8

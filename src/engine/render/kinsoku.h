#pragma once
// The Japanese line-breaking rules (kinsoku) that go beyond the Unicode line-breaking algorithm:
// characters that may not start a line, characters that may not end one, and pairs that are
// never split.

namespace Engine::Kinsoku {

// Closing brackets, punctuation, small kana, the prolonged sound mark and iteration marks.
bool CannotStartLine(char32_t c);
// Opening brackets and quotes.
bool CannotEndLine(char32_t c);
// Doubled ellipses and dashes (…… ‥‥ ――) are one mark and stay on one line.
bool Inseparable(char32_t before, char32_t after);
// True when a line may end after `before` and the next one start with `after`, by these rules.
inline bool AllowsBreakBetween(char32_t before, char32_t after) {
    return !CannotEndLine(before) && !CannotStartLine(after) && !Inseparable(before, after);
}

}  // namespace Engine::Kinsoku

/*
 * Converts between the stored channel name, which ends in Suffix, and the part the player edits.
 * Stored passes the typed text through Clean and puts the suffix back, or gives none when nothing
 * usable is left.
 */
#include "game/channel_name_rule.h"

#include "engine/render/utf8.h"

namespace Kiln::Game::ChannelNameRule {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsDropped(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == Replacement || c == 0x2028 || c == 0x2029;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x3000;
}

}  // namespace

std::string Editable(std::string_view stored) {
    if (stored.ends_with(Suffix))
        stored.remove_suffix(Suffix.size());
    return std::string(stored);
}

std::string Clean(std::string_view typed) {
    std::u32string kept;
    // Working on decoded characters makes the length limit count code points, so the cut cannot
    // split a UTF-8 sequence.
    for (const char32_t c : Engine::Utf8::Decode(typed)) {
        if (!IsDropped(c))
            kept.push_back(c);
    }
    const auto first = kept.find_first_not_of(U" \u3000");
    if (first == std::u32string::npos)
        return {};
    const auto last = kept.find_last_not_of(U" \u3000");
    kept = kept.substr(first, last - first + 1);
    if (kept.size() > static_cast<size_t>(MaxEditableLength))
        kept.resize(static_cast<size_t>(MaxEditableLength));
    // The cut can leave a space at the end: with a limit of 5, "abcd efg" becomes "abcd " and then
    // "abcd".
    while (!kept.empty() && IsSpace(kept.back()))
        kept.pop_back();
    return Engine::Utf8::Encode(kept);
}

std::optional<std::string> Stored(std::string_view typed) {
    std::string editable = Clean(typed);
    if (editable.empty())
        return std::nullopt;
    return editable + std::string(Suffix);
}

}  // namespace Kiln::Game::ChannelNameRule

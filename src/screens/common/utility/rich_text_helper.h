#pragma once
// Text a player typed (the channel name), made safe to put into a rich-text label: it shows
// exactly as typed, never read as markup.

#include <string>
#include <string_view>

namespace Kiln::Utility {

class RichTextHelper {
public:
    // Each '<' goes into its own <noparse>, so no typed text can close or open a tag.
    static std::string Literal(std::string_view typed);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};

}  // namespace Kiln::Utility

/*
 * Escapes typed text one byte at a time and offers a plain left-to-right replacement of
 * substrings.
 */
#include "screens/common/utility/rich_text_helper.h"

namespace Kiln::Utility {

std::string RichTextHelper::Literal(std::string_view typed) {
    std::string literal;
    literal.reserve(typed.size());
    for (const char c : typed) {
        if (c == '<')
            literal += "<noparse><</noparse>";
        else
            literal += c;
    }
    return literal;
}

std::string RichTextHelper::ReplaceAll(std::string text, std::string_view from,
                                       std::string_view to) {
    // An empty `from` matches at every position, so the loop below would never end.
    if (from.empty())
        return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace Kiln::Utility

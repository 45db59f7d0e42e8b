/*
 * Reduces a name in three steps: cut at the last separator, drop control bytes, then replace an
 * unusable rest. For example, "a/b\c.png" becomes "c.png".
 */
#include "services/share_file_name.h"

namespace Kiln::Services {

std::string SafeFileName(std::string_view name, std::string_view fallback) {
    const auto separator = name.find_last_of("/\\");
    const auto last = separator == std::string_view::npos ? name : name.substr(separator + 1);
    std::string safe;
    for (const char c : last) {
        // The cast keeps bytes from 0x80 up, such as those of UTF-8 text, which a signed char
        // would compare as negative.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            safe += c;
    }
    // Tested after the filter, because dropping control bytes can itself leave an empty name or
    // "..".
    if (safe.empty() || safe == "." || safe == "..")
        return std::string(fallback);
    return safe;
}

}  // namespace Kiln::Services

/*
 * Tests a path against one rule after another and answers with the first it breaks, as a phrase
 * that completes a log line after the path.
 */
#include "engine/assets/relative_path.h"

namespace Engine::Resources {

std::optional<std::string_view> WhyRefused(std::string_view path, bool rootAllowed) {
    if (path.empty()) {
        if (rootAllowed)
            return std::nullopt;
        return "the path is empty";
    }
    if (path.front() == '/')
        return "it is absolute";
    if (path.find('\\') != std::string_view::npos)
        return "it has a backslash";
    if (path.find(':') != std::string_view::npos)
        return "it has a colon";
    if (path.find('\0') != std::string_view::npos)
        return "it has a NUL character";
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const auto part = path.substr(start, end == std::string_view::npos ? end : end - start);
        // Catches "a//b" and also a trailing slash: for "a/" the next start is 2, the length,
        // where substr is still valid and gives an empty part.
        if (part.empty())
            return "it has an empty part";
        if (part == "..")
            return "it has a \"..\" part";
        if (part == ".")
            return "it has a \".\" part";
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end + 1;
    }
}

}  // namespace Engine::Resources

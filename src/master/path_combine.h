#pragma once
// Builds a path part by part: "/" between parts, a rooted part replaces what came before.

#include <string>
#include <string_view>

namespace Kiln::Master {

class PathCombine {
public:
    PathCombine() = default;
    explicit PathCombine(std::string path) : url(std::move(path)) {}

    PathCombine& Append(std::string_view text);
    PathCombine& Append(long long number);
    std::string ToString() const { return url; }

    std::string url;
};

}  // namespace Kiln::Master

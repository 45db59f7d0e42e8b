/*
 * Joins path parts, adding a slash only where the path so far does not end in one.
 */
#include "master/path_combine.h"

namespace Kiln::Master {

PathCombine& PathCombine::Append(std::string_view text) {
    if (text.empty())
        return *this;
    // "a" then "b" gives "a/b"; a further "/c" gives just "/c".
    if (text.front() == '/' || url.empty()) {
        url = text;
    } else if (url.back() == '/') {
        url += text;
    } else {
        url += '/';
        url += text;
    }
    return *this;
}

PathCombine& PathCombine::Append(long long number) {
    return Append(std::to_string(number));
}

}  // namespace Kiln::Master

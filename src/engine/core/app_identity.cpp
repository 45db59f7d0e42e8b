/*
 * Keeps one process-wide set of names in a function-local static, which Set replaces whole.
 */
#include "engine/core/app_identity.h"

#include <algorithm>
#include <cctype>

namespace Engine::AppIdentity {

namespace {
Names& Current() {
    static Names names{"app", "App"};
    return names;
}
}  // namespace

void Set(Names names) {
    Current() = std::move(names);
}

const Names& Get() {
    return Current();
}

std::string EnvironmentPrefix() {
    std::string prefix = Current().id;
    // Whatever is not a letter or digit becomes an underscore: "my-app2" gives "MY_APP2".
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) {
        return std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    });
    return prefix;
}

}  // namespace Engine::AppIdentity

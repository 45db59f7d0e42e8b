#include "engine/prefs/user_folders.h"

#include <cstdlib>

#include "engine/core/app_identity.h"

namespace Engine::UserFolders {

namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::filesystem::path(value);
}

// An XDG folder variable must hold an absolute path; relative ones are to be ignored.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    if (auto folder = FromEnvironment(variable); folder && folder->is_absolute())
        return *folder / AppIdentity::Get().id;
    const auto home = FromEnvironment("HOME").value_or(std::filesystem::temp_directory_path());
    return home / homeRelative / AppIdentity::Get().id;
}

}  // namespace

std::filesystem::path Data(const std::optional<std::filesystem::path>& override) {
    if (override)
        return *override;
    if (auto folder = FromEnvironment((AppIdentity::EnvironmentPrefix() + "_DATA_DIR").c_str()))
        return *folder;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path State() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path Cache() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace Engine::UserFolders

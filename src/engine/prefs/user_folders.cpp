#include "engine/prefs/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/app_identity.h"

namespace Engine::UserFolders {

namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the next choice gets its turn.
    if (!value || !*value)
        return std::nullopt;
    return std::filesystem::path(value);
}

// An XDG folder variable must hold an absolute path; relative ones are to be ignored.
std::optional<std::filesystem::path> XdgFolder(const char* variable, const char* homeRelative) {
    if (auto folder = FromEnvironment(variable); folder && folder->is_absolute())
        return *folder / AppIdentity::Get().id;
    const auto home = FromEnvironment("HOME");
    if (!home)
        return std::nullopt;
    return *home / homeRelative / AppIdentity::Get().id;
}

}  // namespace

std::optional<std::filesystem::path> Data(const std::optional<std::filesystem::path>& override) {
    if (override)
        return *override;
    // Both overrides are taken as they stand: no app id is appended and a relative path is
    // accepted, unlike in XdgFolder.
    if (auto folder = FromEnvironment((AppIdentity::EnvironmentPrefix() + "_DATA_DIR").c_str()))
        return *folder;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> State() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::optional<std::filesystem::path> Cache() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool MakePrivateFolder(const std::filesystem::path& folder, std::string& why) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            why = fmt::format("Cannot create the folder {}: {}", partial.string(),
                              std::strerror(errno));
            return false;
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = fmt::format("{} is not a folder", folder.string());
        return false;
    }
    // Another user's folder could hold links planted to make the game write where they choose.
    if (info.st_uid != ::geteuid()) {
        why = fmt::format(
            "The folder {} belongs to another user; Kiln keeps its files only in "
            "folders of the user who plays",
            folder.string());
        return false;
    }
    // One made before, or by hand, is made private as a new one is.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        why = fmt::format("Cannot make the folder {} private: {}", folder.string(),
                          std::strerror(errno));
        return false;
    }
    return true;
}

namespace {

// The folder with links resolved as far as it exists, "..", "." and a trailing slash gone.
std::filesystem::path Resolved(const std::filesystem::path& folder) {
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(folder, error).lexically_normal();
    if (!resolved.has_filename() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

}  // namespace

bool IsSharedFolder(const std::filesystem::path& folder) {
    const auto resolved = Resolved(folder);
    if (resolved == resolved.root_path())
        return true;
    const auto home = FromEnvironment("HOME");
    return home && Resolved(*home) == resolved;
}

}  // namespace Engine::UserFolders

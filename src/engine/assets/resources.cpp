/*
 * Serves read-only asset files by relative path from the table that Mounts() returns. A caller's
 * path first passes Checked, which refuses malformed ones; the lookup in the table then tells a
 * file from a folder, a miss or a link that leads out of its mount. Successful mounts and
 * UnmountAll raise one process-wide counter, so a cache can keep MountGeneration beside what it
 * read and compare the two later. Failures are told through the return value.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include "engine/assets/mount_table.h"
#include "engine/assets/relative_path.h"
#include "engine/core/app_identity.h"
#include "engine/log/log.h"

namespace Engine::Resources {

namespace {

// Process-wide, so that what was stamped under one app context's mounts is stale in the next.
unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
}

// The path as PhysicsFS takes it, or none after logging why it is refused.
std::optional<std::string> Checked(std::string_view path, bool rootAllowed = false) {
    if (const auto why = WhyRefused(path, rootAllowed)) {
        Log::Error(fmt::format("Resources: refused {:?}: {}", path, *why));
        return std::nullopt;
    }
    return std::string(path);
}

void LogOutside(const std::string& path, const MountTable::Lookup& lookup) {
    Log::Error(fmt::format("Resources: refused {:?}: a symbolic link leads out of {}", path,
                           lookup.mount));
}

// Like MountTable::Find, but a link out of its folder is logged as refused.
MountTable::Lookup Find(const std::string& path) {
    auto lookup = Mounts().Find(path);
    if (lookup.entry == MountTable::Entry::Outside)
        LogOutside(path, lookup);
    return lookup;
}

MountTable::Entry Locate(const std::string& path) {
    return Find(path).entry;
}

bool Mount(const std::filesystem::path& target, bool isFolder) {
    std::string why;
    if (Mounts().Add(target, isFolder, why)) {
        // Raised only once the table has taken the mount, so a failed attempt does not make caches
        // stale.
        ++Generation();
        return true;
    }
    Log::Error(fmt::format("Resources: cannot mount the {} {}: {}", isFolder ? "folder" : "pack",
                           target.string(), why));
    return false;
}

}  // namespace

bool MountFolder(const std::filesystem::path& folder) {
    return Mount(folder, true);
}

bool MountPack(const std::filesystem::path& pack) {
    return Mount(pack, false);
}

bool MountAssets(const std::filesystem::path& assetsFolder) {
    auto folder = assetsFolder.lexically_normal();
    // A trailing slash leaves an empty last part. "game/assets/" is cut to "game/assets" here, so
    // the pack is looked for in "game" and not inside the assets folder itself.
    if (!folder.has_filename())
        folder = folder.parent_path();
    const auto pack = folder.parent_path() / (AppIdentity::Get().id + ".pack");
    std::error_code error;
    // With an error_code this answers false instead of throwing, and the folder is used.
    if (std::filesystem::exists(pack, error)) {
        if (MountPack(pack)) {
            Log::Info(fmt::format("Resources: using the pack {}", pack.string()));
            return true;
        }
        // Mount has already logged why the pack failed; a pack that cannot be mounted still leaves
        // the folder to try.
        Log::Warning(fmt::format("Resources: falling back to the folder {}", folder.string()));
    }
    if (!MountFolder(folder))
        return false;
    Log::Info(fmt::format("Resources: using the folder {}", folder.string()));
    return true;
}

void UnmountAll() {
    Mounts().Clear();
    // Counts on instead of going back to 0, since a reset would let stamps from earlier mounts
    // match again.
    ++Generation();
}

unsigned MountGeneration() {
    return Generation();
}

std::optional<std::string> ReadFile(std::string_view relativePath) {
    const auto path = Checked(relativePath);
    if (!path)
        return std::nullopt;
    if (Mounts().Empty()) {
        Log::Error(fmt::format("Resources: cannot read {:?}: no assets are mounted", *path));
        return std::nullopt;
    }
    auto contents = Mounts().Read(*path);
    if (contents.bytes)
        return std::move(contents.bytes);
    // Without bytes, the entry kind picks the message. File means that the path was found but
    // reading it failed, and only then is `why` logged.
    switch (contents.failure.entry) {
        case MountTable::Entry::Outside:
            LogOutside(*path, contents.failure);
            break;
        case MountTable::Entry::Missing:
            Log::Error(
                fmt::format("Resources: cannot read {:?}: no such file in the assets", *path));
            break;
        case MountTable::Entry::Folder:
            Log::Error(fmt::format("Resources: cannot read {:?}: it is a folder", *path));
            break;
        case MountTable::Entry::File:
            Log::Error(fmt::format("Resources: cannot read {:?}: {}", *path, contents.why));
            break;
    }
    return std::nullopt;
}

std::shared_ptr<const FileStream> OpenStream(std::string_view relativePath) {
    const auto path = Checked(relativePath);
    if (!path)
        return nullptr;
    // This reason stands when nothing is mounted, because the table is then not asked.
    std::string why = "no assets are mounted";
    auto stream = Mounts().Empty() ? nullptr : Mounts().OpenStream(*path, why);
    if (!stream)
        Log::Error(fmt::format("Resources: cannot open {:?}: {}", *path, why));
    return stream;
}

// A refused path counts as absent. It is logged by Checked, and a link out of its mount by Find,
// while a plain miss stays silent.
bool Exists(std::string_view relativePath) {
    const auto path = Checked(relativePath);
    return path && Locate(*path) == MountTable::Entry::File;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> files;
    const auto path = Checked(folder, true);
    if (!path)
        return files;
    std::string listed;  // PhysicsFS does not enumerate through a linked folder: list its target
    if (!path->empty()) {
        auto lookup = Find(*path);
        if (lookup.entry != MountTable::Entry::Folder)
            return files;
        // The names are read from the link's target, but the paths below keep the folder as the
        // caller wrote it.
        listed = std::move(lookup.resolved);
    }
    const std::string prefix = path->empty() ? "" : *path + "/";
    for (auto& name : Mounts().Names(listed)) {
        // Keeps files only and returns bare names. If "BGM" links to "Music", the names come from
        // "Music", "BGM/title.ogg" is looked up, and "title.ogg" is returned.
        if (Locate(prefix + name) == MountTable::Entry::File)
            files.push_back(std::move(name));
    }
    return files;
}

// Layout, Scene and Data share ".json", so finding a file does not prove its kind; that has to be
// settled by parsing it.
std::string_view ExtensionOf(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Layout:
        case ResourceKind::Scene:
        case ResourceKind::Data:
            return ".json";
        case ResourceKind::Bytes:
            return ".bytes";
        case ResourceKind::Picture:
            return ".png";
        case ResourceKind::Audio:
            return ".ogg";
        case ResourceKind::Font:
            return ".ttf";
    }
    return "";
}

std::optional<std::string> FindResource(std::string_view resourcePath, ResourceKind kind) {
    // Checked before the extension is added, since an empty path would otherwise turn into the
    // file name ".json".
    const auto path = Checked(resourcePath);
    if (!path)
        return std::nullopt;
    auto file = *path + std::string(ExtensionOf(kind));
    if (Locate(file) != MountTable::Entry::File)
        return std::nullopt;
    return file;
}

}  // namespace Engine::Resources

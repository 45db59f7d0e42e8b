#include "engine/assets/mount_table.h"

#include <physfs.h>

#include <algorithm>

namespace Engine::Resources {

namespace {

// Reading the code also clears it.
std::string LastPhysfsError(PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode()) {
    const char* text = PHYSFS_getErrorByCode(code);
    return text ? text : "unknown PhysicsFS error";
}

bool Inside(const std::filesystem::path& resolved, const std::string& root) {
    const std::string& text = resolved.native();
    return text.size() > root.size() && text.compare(0, root.size(), root) == 0 &&
           text[root.size()] == '/';
}

MountTable::Lookup FolderLookup(const std::string& root, const std::string& path,
                                PHYSFS_FileType type) {
    using Entry = MountTable::Entry;
    std::error_code error;
    const auto resolved = std::filesystem::canonical(std::filesystem::path(root) / path, error);
    if (error) return {Entry::Missing, root, {}};  // a dangling link
    if (!Inside(resolved, root)) return {Entry::Outside, root, {}};
    Entry entry = type == PHYSFS_FILETYPE_DIRECTORY ? Entry::Folder : Entry::File;
    if (type == PHYSFS_FILETYPE_SYMLINK) {
        entry = std::filesystem::is_directory(resolved, error)      ? Entry::Folder
                : std::filesystem::is_regular_file(resolved, error) ? Entry::File
                                                                    : Entry::Missing;
    }
    return {entry, root, resolved.native().substr(root.size() + 1)};
}

PHYSFS_EnumerateCallbackResult CollectName(void* data, const char*, const char* name) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(name);
    return PHYSFS_ENUM_OK;
}

}  // namespace

MountTable::~MountTable() { Clear(); }

bool MountTable::Add(const std::filesystem::path& target, bool isFolder, std::string& why) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(target, error);
    if (error) {
        why = error.message();
        return false;
    }
    if (isFolder != std::filesystem::is_directory(canonical, error)) {
        why = isFolder ? "it is not a folder" : "it is a folder, not a pack";
        return false;
    }
    const std::string name = canonical.native();
    const bool known = std::any_of(_mounts.begin(), _mounts.end(),
                                   [&](const Mount& mount) { return mount.name == name; });
    if (known) return true;
    if (!PHYSFS_isInit()) {
        if (!PHYSFS_init(nullptr)) {
            why = "PhysicsFS cannot start: " + LastPhysfsError();
            return false;
        }
        // Links are allowed so that Find can tell a link inside a folder from one leading out.
        PHYSFS_permitSymbolicLinks(1);
    }
    // Prepended: the newest mount is searched first.
    if (!PHYSFS_mount(name.c_str(), nullptr, 0)) {
        const auto code = PHYSFS_getLastErrorCode();
        why = code == PHYSFS_ERR_UNSUPPORTED ? "it is not an archive that PhysicsFS reads"
                                             : LastPhysfsError(code);
        if (_mounts.empty()) PHYSFS_deinit();
        return false;
    }
    _mounts.insert(_mounts.begin(), Mount{name, isFolder});
    return true;
}

void MountTable::Clear() {
    for (const auto& mount : _mounts) PHYSFS_unmount(mount.name.c_str());
    _mounts.clear();
    if (PHYSFS_isInit()) PHYSFS_deinit();
}

const MountTable::Mount* MountTable::Serving(const std::string& path) const {
    const char* name = PHYSFS_getRealDir(path.c_str());
    if (name == nullptr) return nullptr;
    for (const auto& mount : _mounts) {
        if (mount.name == name) return &mount;
    }
    return nullptr;
}

MountTable::Lookup MountTable::Find(const std::string& path) const {
    if (_mounts.empty()) return {};
    PHYSFS_Stat stat;
    if (!PHYSFS_stat(path.c_str(), &stat)) return {};
    const Mount* mount = Serving(path);
    if (mount == nullptr) return {};
    if (mount->isFolder) return FolderLookup(mount->name, path, stat.filetype);
    return {stat.filetype == PHYSFS_FILETYPE_DIRECTORY ? Entry::Folder : Entry::File, mount->name,
            path};
}

std::optional<std::string> MountTable::Read(const std::string& path, std::string& why) const {
    PHYSFS_File* file = PHYSFS_openRead(path.c_str());
    if (file == nullptr) {
        why = LastPhysfsError();
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    if (length < 0) {
        why = "its length is unknown: " + LastPhysfsError();
    } else {
        bytes.emplace(static_cast<size_t>(length), '\0');
        if (PHYSFS_readBytes(file, bytes->data(), static_cast<PHYSFS_uint64>(length)) != length) {
            why = "it ended early: " + LastPhysfsError();
            bytes.reset();
        }
    }
    PHYSFS_close(file);
    return bytes;
}

std::vector<std::string> MountTable::Names(const std::string& folder) const {
    std::vector<std::string> names;
    if (_mounts.empty()) return names;
    PHYSFS_enumerate(folder.c_str(), CollectName, &names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Engine::Resources

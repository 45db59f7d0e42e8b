/*
 * Finds and reads asset files by relative path across mounted folders and packs. `_mounts` mirrors
 * PhysicsFS's search order, and the canonical path names a mount in both, so an answer from
 * PhysicsFS can be matched to its `Mount`. `Read` and `OpenStream` ask `Find` first only when a
 * folder is mounted, because of links; `ServedBy` then gives the pack entry, whose bytes come
 * straight from the pack's file. Files in folders are read through PhysicsFS by `Read` and opened
 * directly by `OpenStream`. PhysicsFS runs from the first successful `Add` until `Clear`.
 */
#include "engine/assets/mount_table.h"

#include <physfs.h>
#include <sys/stat.h>

#include <algorithm>

namespace Engine::Resources {

namespace {

// Reading the code also clears it.
std::string LastPhysfsError(PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode()) {
    const char* text = PHYSFS_getErrorByCode(code);
    return text ? text : "unknown PhysicsFS error";
}

// Both paths must be canonical, since they are compared as text. The slash check keeps siblings
// apart: `/a/bc/x` begins with `/a/b` but is not inside it. The root itself does not count as
// inside.
bool Inside(const std::filesystem::path& resolved, const std::string& root) {
    const std::string& text = resolved.native();
    return text.size() > root.size() && text.compare(0, root.size(), root) == 0 &&
           text[root.size()] == '/';
}

MountTable::Lookup ResolvedLookup(const std::string& root, const std::string& path) {
    using Entry = MountTable::Entry;
    std::error_code error;
    const auto resolved = std::filesystem::canonical(std::filesystem::path(root) / path, error);
    if (error)
        return {Entry::Missing, root, {}};  // a dangling link
    if (!Inside(resolved, root))
        return {Entry::Outside, root, {}};
    // Anything that is neither a folder nor a regular file, such as a socket, counts as missing.
    const auto entry = std::filesystem::is_directory(resolved, error)      ? Entry::Folder
                       : std::filesystem::is_regular_file(resolved, error) ? Entry::File
                                                                           : Entry::Missing;
    // Cuts the root and its slash: `/data/img/a.png` under `/data` becomes `img/a.png`.
    return {entry, root, resolved.native().substr(root.size() + 1)};
}

// One lstat per part of the path; only a path through a link pays for resolving it.
MountTable::Lookup FolderLookup(const std::string& root, const std::string& path) {
    using Entry = MountTable::Entry;
    std::string prefix = root;
    struct stat info {};
    // For `img/a.png` this checks `root/img`, then `root/img/a.png`. The `<=` lets an empty path
    // run once, which checks the root itself. After the loop `info` describes the last part, known
    // not to be a link.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        prefix.append("/").append(path, start, end - start);
        if (::lstat(prefix.c_str(), &info) != 0)
            return {Entry::Missing, root, {}};
        if (S_ISLNK(info.st_mode))
            return ResolvedLookup(root, path);
        start = end + 1;
    }
    const auto entry = S_ISDIR(info.st_mode)   ? Entry::Folder
                       : S_ISREG(info.st_mode) ? Entry::File
                                               : Entry::Missing;
    return {entry, root, path};
}

std::string MountError() {
    // Fetched once and passed on, because a second fetch would find the code already cleared.
    const auto code = PHYSFS_getLastErrorCode();
    return code == PHYSFS_ERR_UNSUPPORTED ? "it is not an archive that PhysicsFS reads"
                                          : LastPhysfsError(code);
}

// Both prepend: the newest mount is searched first.
bool MountFolder(const std::string& name, std::string& why) {
    if (PHYSFS_mount(name.c_str(), nullptr, 0))
        return true;
    why = MountError();
    return false;
}

bool MountPack(const std::string& name, std::shared_ptr<const ReadOnlyFile>& file,
               PackEntries& entries, std::string& why) {
    PHYSFS_Io* io = OpenPackFile(name, file, entries, why);
    if (io == nullptr)
        return false;
    if (PHYSFS_mountIo(io, name.c_str(), nullptr, 0))
        return true;
    // The reason is taken before `destroy` runs, which might change PhysicsFS's last error.
    // PhysicsFS owns the input only after a successful mount, so here it must be destroyed by
    // hand.
    why = MountError();
    io->destroy(io);
    return false;
}

PHYSFS_EnumerateCallbackResult CollectName(void* data, const char*, const char* name) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(name);
    return PHYSFS_ENUM_OK;
}

}  // namespace

MountTable::~MountTable() {
    Clear();
}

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
    // The canonical name makes a second path to the same target, through a link say, count as
    // known. Adding it again succeeds but leaves it at its old place in the search order.
    const bool known = std::any_of(_mounts.begin(), _mounts.end(),
                                   [&](const Mount& mount) { return mount.name == name; });
    if (known)
        return true;
    if (!PHYSFS_isInit()) {
        // The program's path only names PhysicsFS's base folder, which the game never reads;
        // where the platform cannot tell it (a browser has no /proc), "/" serves.
        if (!PHYSFS_init("/")) {
            why = "PhysicsFS cannot start: " + LastPhysfsError();
            return false;
        }
        // Links are allowed so that Find can tell a link inside a folder from one leading out.
        PHYSFS_permitSymbolicLinks(1);
    }
    Mount mount{name, isFolder, nullptr, {}};
    if (!(isFolder ? MountFolder(name, why) : MountPack(name, mount.file, mount.entries, why))) {
        // A failed first mount shuts PhysicsFS down again, so it does not stay running with
        // nothing mounted.
        if (_mounts.empty())
            PHYSFS_deinit();
        return false;
    }
    // Inserted at the front to match the prepending mounts, and only after PhysicsFS accepted it,
    // so a failure leaves the table as it was.
    _mounts.insert(_mounts.begin(), std::move(mount));
    return true;
}

void MountTable::Clear() {
    for (const auto& mount : _mounts)
        PHYSFS_unmount(mount.name.c_str());
    _mounts.clear();
    if (PHYSFS_isInit())
        PHYSFS_deinit();
}

// PhysicsFS reports the name given at mount, which is `Mount::name`. The pointer returned is valid
// until the next `Add` or `Clear` changes `_mounts`.
const MountTable::Mount* MountTable::Serving(const std::string& path) const {
    const char* name = PHYSFS_getRealDir(path.c_str());
    if (name == nullptr)
        return nullptr;
    for (const auto& mount : _mounts) {
        if (mount.name == name)
            return &mount;
    }
    return nullptr;
}

// A folder comes back without an entry, a pack with its entry, and two nulls mean that no
// candidate has the path. Callers pass an empty `mount` only when no folder is mounted; otherwise
// the first folder would be returned without a check that it holds the path.
std::pair<const MountTable::Mount*, const PackEntry*> MountTable::ServedBy(
    const std::string& path, const std::string& mount) const {
    // With folders mounted, Find named the serving mount; packs alone are searched as PhysicsFS
    // does, newest first.
    for (const auto& candidate : _mounts) {
        if (!mount.empty() && candidate.name != mount)
            continue;
        if (candidate.isFolder)
            return {&candidate, nullptr};
        if (const auto found = candidate.entries.find(path); found != candidate.entries.end())
            return {&candidate, &found->second};
    }
    return {nullptr, nullptr};
}

bool MountTable::HasFolders() const {
    return std::any_of(_mounts.begin(), _mounts.end(),
                       [](const Mount& mount) { return mount.isFolder; });
}

MountTable::Lookup MountTable::Find(const std::string& path) const {
    if (_mounts.empty())
        return {};
    // Each lookup in a pack costs a search of its names: ask which mount serves the path only
    // when a folder might, since only a folder's links need checking.
    const Mount* mount = nullptr;
    if (HasFolders()) {
        mount = Serving(path);
        if (mount == nullptr)
            return {};
        if (mount->isFolder)
            return FolderLookup(mount->name, path);
    }
    PHYSFS_Stat stat;
    if (!PHYSFS_stat(path.c_str(), &stat))
        return {};
    const auto entry = stat.filetype == PHYSFS_FILETYPE_DIRECTORY ? Entry::Folder : Entry::File;
    return {entry, mount != nullptr ? mount->name : std::string(), path};
}

// `contents.failure` first carries the result of `Find`, and its `mount` steers `ServedBy` to the
// mount that was checked. With packs alone it stays empty and all of them are searched.
MountTable::Contents MountTable::Read(const std::string& path) const {
    Contents contents;
    if (_mounts.empty())
        return contents;
    if (HasFolders()) {
        contents.failure = Find(path);
        if (contents.failure.entry != Entry::File)
            return contents;
    }
    if (const auto [mount, entry] = ServedBy(path, contents.failure.mount); entry) {
        ReadEntry(*mount->file, *entry, contents);
        return contents;
    }
    // From packs alone the file is opened without a look first: the error says what was missing.
    PHYSFS_File* file = PHYSFS_openRead(path.c_str());
    if (file == nullptr) {
        const auto code = PHYSFS_getLastErrorCode();
        // Any other error means the path may well exist but could not be opened, so it is reported
        // as `File`, a failed read, with the reason in `why`.
        contents.failure.entry = code == PHYSFS_ERR_NOT_FOUND    ? Entry::Missing
                                 : code == PHYSFS_ERR_NOT_A_FILE ? Entry::Folder
                                                                 : Entry::File;
        contents.why = LastPhysfsError(code);
        return contents;
    }
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    contents.failure.entry = Entry::File;
    if (length < 0) {
        contents.why = "its length is unknown: " + LastPhysfsError();
    } else {
        // An empty file gives an empty string, which is distinct from no bytes at all.
        contents.bytes.emplace(static_cast<size_t>(length), '\0');
        if (PHYSFS_readBytes(file, contents.bytes->data(), static_cast<PHYSFS_uint64>(length)) !=
            length) {
            // A short read without an error code means that the file ended before its reported
            // length.
            const auto code = PHYSFS_getLastErrorCode();
            contents.why = code == PHYSFS_ERR_OK ? std::string("it ended early")
                                                 : "it ended early: " + LastPhysfsError(code);
            // Drops the partly filled buffer, so that `bytes` is set only for a complete read.
            contents.bytes.reset();
        }
    }
    PHYSFS_close(file);
    return contents;
}

// One pread of the stored bytes, where PhysicsFS would look the name up again and read the
// entry's header first.
void MountTable::ReadEntry(const ReadOnlyFile& pack, const PackEntry& entry, Contents& contents) {
    // Set before reading, so that a failure below reads as a file that could not be read, not as a
    // missing one. Offset, size and CRC date from the mount: a pack changed since then shows up as
    // a short read or as a CRC mismatch.
    contents.failure.entry = Entry::File;
    std::string bytes;
    if (!pack.ReadExactly(entry.offset, entry.size, bytes)) {
        contents.why =
            pack.Shrunk() ? "the pack was cut short after it was mounted" : "it ended early";
    } else if (Crc(bytes) != entry.crc) {
        contents.why = "its bytes are not those the pack had when mounted";
    } else {
        contents.bytes = std::move(bytes);
    }
}

std::shared_ptr<const FileStream> MountTable::OpenStream(const std::string& path,
                                                         std::string& why) const {
    Lookup lookup;
    if (HasFolders()) {
        lookup = Find(path);
        if (lookup.entry != Entry::File) {
            why = lookup.entry == Entry::Folder    ? "it is a folder"
                  : lookup.entry == Entry::Outside ? "a symbolic link leads out of " + lookup.mount
                                                   : "no such file in the assets";
            return nullptr;
        }
    }
    const auto [mount, entry] = ServedBy(path, lookup.mount);
    // The stream shares the pack's open file, so it goes on working after the table is cleared.
    if (entry)
        return std::make_shared<const FileStream>(mount->file, entry->offset, entry->size);
    if (mount == nullptr) {
        // Reached when no pack has an entry for the path; `Find` is asked only now, to tell a
        // folder from a missing file.
        why = Find(path).entry == Entry::Folder ? "it is a folder" : "no such file in the assets";
        return nullptr;
    }
    // Only a folder mount gets here, so `Find` has run and `resolved` is the path with its links
    // already followed.
    auto file = ReadOnlyFile::Open(std::filesystem::path(mount->name) / lookup.resolved, why);
    if (!file)
        return nullptr;
    // Taken while `file` still holds the handle, since the next line moves it into the stream.
    const uint64_t size = file->Size();
    return std::make_shared<const FileStream>(std::move(file), 0, size);
}

std::vector<std::string> MountTable::Names(const std::string& folder) const {
    std::vector<std::string> names;
    if (_mounts.empty())
        return names;
    // A name present in several mounts is collected more than once; sorting puts the repeats side
    // by side, which `unique` needs to drop them.
    PHYSFS_enumerate(folder.c_str(), CollectName, &names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Engine::Resources

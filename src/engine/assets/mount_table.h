#pragma once
// The folders and packs that PhysicsFS serves, newest first. Owns PhysicsFS: initialised with
// the first mount, shut down when the table is cleared or destroyed. Paths given here are
// already checked against the relative-path rule.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/file_stream.h"
#include "engine/assets/pack_file.h"

namespace Engine::Resources {

class MountTable {
public:
    enum class Entry { Missing, File, Folder, Outside };

    struct Lookup {
        Entry entry = Entry::Missing;
        std::string mount;     // the folder or pack that holds the path, when found
        std::string resolved;  // the path with a folder's links resolved, relative to it
    };

    MountTable() = default;
    ~MountTable();
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;

    // False with the reason in `why`.
    bool Add(const std::filesystem::path& target, bool isFolder, std::string& why);
    void Clear();
    bool Empty() const { return _mounts.empty(); }

    struct Contents {
        std::optional<std::string> bytes;
        Lookup failure;   // when there are no bytes: why, or `File` for a failed read
        std::string why;  // what failed in that read
    };

    // A folder mount's symbolic links are followed; one that resolves outside that folder makes
    // the path `Outside`. Without folder mounts, `Lookup::mount` stays empty.
    Lookup Find(const std::string& path) const;
    Contents Read(const std::string& path) const;
    // The file served for `path`, read on demand; none with the reason in `why`.
    std::shared_ptr<const FileStream> OpenStream(const std::string& path, std::string& why) const;
    // Every name directly in the folder, over all mounts, sorted and without repeats.
    std::vector<std::string> Names(const std::string& folder) const;

private:
    struct Mount {
        std::string name;  // the canonical path, as PhysicsFS reports it back
        bool isFolder;
        std::shared_ptr<const ReadOnlyFile> file;  // a pack's, and its entries
        PackEntries entries;
    };

    const Mount* Serving(const std::string& path) const;
    static void ReadEntry(const ReadOnlyFile& pack, const PackEntry& entry, Contents& contents);
    // The mount PhysicsFS serves `path` from (`mount` when known) and, from a pack, its entry.
    std::pair<const Mount*, const PackEntry*> ServedBy(const std::string& path,
                                                       const std::string& mount) const;
    bool HasFolders() const;

    std::vector<Mount> _mounts;
};

// The current app context's table.
MountTable& Mounts();

}  // namespace Engine::Resources

#pragma once
// Packing a whole folder: the files it holds, the listing that tells whether a pack is still
// current, and the pack itself.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace KilnPack {

struct FolderFile {
    std::string name;  // relative, '/' between parts
    std::filesystem::path source;
    uint64_t size;
    int64_t modified;  // nanoseconds of the file clock
};

// Every file below `folder`, sorted by name. Symbolic links are followed while they stay inside
// the folder; one that leads out, or a loop of folders, fails with the reason in `why`, since
// the game would refuse to read it from the folder.
bool CollectFiles(const std::filesystem::path& folder, std::vector<FolderFile>& files,
                  std::string& why);

// One line per file (size, time, name): equal listings mean an equal pack.
std::string Listing(const std::vector<FolderFile>& files);

// Writes the pack beside its final place and renames it there, so a failed run leaves the old
// pack whole.
bool WritePack(const std::vector<FolderFile>& files, const std::filesystem::path& pack,
               std::string& why);

}  // namespace KilnPack

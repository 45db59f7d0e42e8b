#pragma once
// A pack file read through its open descriptor with pread, offered to PhysicsFS as its input.
// PhysicsFS duplicates an archive's input for every file it opens; a duplicate shares the
// descriptor and has a cursor of its own. A pack cut short after mount reads short rather
// than faulting like a mapping would, and one rewritten by rename keeps the old file open.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct PHYSFS_Io;

namespace Engine::Resources {

// A file open for reading at any offset. Shared by every reader of the file; closed with the last.
class ReadOnlyFile {
public:
    // None, with the reason in `why`.
    static std::shared_ptr<const ReadOnlyFile> Open(const std::filesystem::path& file,
                                                    std::string& why);
    ReadOnlyFile(int descriptor, uint64_t size) : _descriptor(descriptor), _size(size) {}
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The size when opened: a file cut short since then reads short, not past its old end.
    uint64_t Size() const { return _size; }
    // True when the file is shorter now than when opened.
    bool Shrunk() const;
    // How many bytes arrived (fewer at the file's end), or -1 with errno set.
    int64_t ReadAt(uint64_t offset, void* buffer, uint64_t length) const;
    // Exactly `length` bytes at `offset` into `out`, or false.
    bool ReadExactly(uint64_t offset, uint64_t length, std::string& out) const;

private:
    int _descriptor;
    uint64_t _size;
};

// Where a pack stores an entry, and the CRC its directory gives it: what a read is checked
// against, since the file may change under the game after its check at mount.
struct PackEntry {
    uint32_t crc = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
};
using PackEntries = std::unordered_map<std::string, PackEntry>;

// An input that PhysicsFS owns once mounted (and destroys on unmount); none, with the reason in
// `why`, when the file cannot be read or an entry's bytes do not match their CRC. Every entry is
// checked here, streamed through a small buffer.
PHYSFS_Io* OpenPackFile(const std::filesystem::path& file,
                        std::shared_ptr<const ReadOnlyFile>& opened, PackEntries& entries,
                        std::string& why);

uint32_t Crc(std::string_view bytes);

}  // namespace Engine::Resources

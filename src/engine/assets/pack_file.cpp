/*
 * Opens a pack, verifies its entries, and serves it to PhysicsFS from the open descriptor without
 * holding the whole file in memory. `OpenPackFile` opens a `ReadOnlyFile`, and `FindDamagedEntry`
 * walks the ZIP directory, streams each entry through a CRC and records where its data lies.
 * `MakeIo` then builds the callback table over a `Cursor`. Cursors share the file but keep their
 * own position and read-ahead block; this works because `ReadAt` uses `pread`, which leaves the
 * descriptor's offset alone.
 */
#include "engine/assets/pack_file.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fmt/format.h>

namespace Engine::Resources {

namespace {

// PhysicsFS reads a ZIP's directory a field at a time: a small read is served from a block read
// ahead, not by a system call of its own.
constexpr uint64_t kReadAhead = 16 * 1024;

struct Cursor {
    std::shared_ptr<const ReadOnlyFile> pack;
    uint64_t position = 0;
    // Holds the file's bytes from `aheadAt` on; empty means nothing is buffered. Its size is what
    // was really read, which can be less than `kReadAhead` near the end of the file.
    std::string ahead;
    uint64_t aheadAt = 0;
};

Cursor& CursorOf(PHYSFS_Io* io) {
    return *static_cast<Cursor*>(io->opaque);
}

PHYSFS_Io* MakeIo(std::shared_ptr<const ReadOnlyFile> pack);

PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    Cursor& cursor = CursorOf(io);
    // Cannot wrap, because `Seek` keeps the position within `Size()` and reads never pass it.
    length = std::min<uint64_t>(length, cursor.pack->Size() - cursor.position);
    // True only when the block covers the whole request. With a block of 16384 bytes at 1000, a
    // read of 46 at 1022 ends at 1068, before 17384, and needs no system call.
    const bool buffered = cursor.position >= cursor.aheadAt &&
                          cursor.position + length <= cursor.aheadAt + cursor.ahead.size();
    if (!buffered && length < kReadAhead) {
        cursor.ahead.resize(kReadAhead);
        const int64_t count = cursor.pack->ReadAt(cursor.position, cursor.ahead.data(), kReadAhead);
        // A failed read empties the block, so stale bytes are not served; the direct read below
        // then tries again and reports the error.
        cursor.ahead.resize(count < 0 ? 0 : static_cast<size_t>(count));
        cursor.aheadAt = cursor.position;
    }
    int64_t count = 0;
    if (cursor.position >= cursor.aheadAt &&
        cursor.position < cursor.aheadAt + cursor.ahead.size()) {
        count = static_cast<int64_t>(
            std::min<uint64_t>(length, cursor.aheadAt + cursor.ahead.size() - cursor.position));
        std::memcpy(buffer, cursor.ahead.data() + (cursor.position - cursor.aheadAt),
                    static_cast<size_t>(count));
    } else if (length > 0) {
        count = cursor.pack->ReadAt(cursor.position, buffer, length);
    }
    if (count < 0) {
        PHYSFS_setErrorCode(PHYSFS_ERR_IO);
        // The position has not moved, so the same read can be repeated.
        return -1;
    }
    cursor.position += static_cast<uint64_t>(count);
    return count;
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    Cursor& cursor = CursorOf(io);
    if (offset > cursor.pack->Size()) {
        PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
        return 0;
    }
    // The block is kept: seeking back and forth within it costs no new read.
    cursor.position = offset;
    return 1;
}

PHYSFS_sint64 Tell(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(CursorOf(io).position);
}

PHYSFS_sint64 Length(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(CursorOf(io).pack->Size());
}

// Starts at position 0 with an empty block; only the open file is shared.
PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
    return MakeIo(CursorOf(io).pack);
}

int Flush(PHYSFS_Io*) {
    return 1;
}

// Drops this cursor's share of the file. The descriptor stays open while the mount table or
// another cursor still holds it.
void Destroy(PHYSFS_Io* io) {
    delete static_cast<Cursor*>(io->opaque);
    delete io;
}

PHYSFS_Io* MakeIo(std::shared_ptr<const ReadOnlyFile> pack) {
    return new PHYSFS_Io{0,      new Cursor{std::move(pack), 0, {}, 0},
                         Read,   Write,
                         Seek,   Tell,
                         Length, Duplicate,
                         Flush,  Destroy};
}

// Little-endian, built from the highest byte down: 50 4b 05 06 gives 0x06054b50. Nothing is
// bounds-checked, so callers test the size first.
uint32_t Read32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

uint16_t Read16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The CRC of `size` bytes at `offset`, read a chunk at a time; none when the file ends first.
std::optional<uint32_t> StreamedCrc(const ReadOnlyFile& pack, uint64_t offset, uint64_t size,
                                    std::string& buffer) {
    constexpr uint64_t kChunk = 256 * 1024;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (uint64_t at = 0; at < size;) {
        // An entry of 600 KiB is read as 256, 256 and 88 KiB. One of size 0 reads nothing and
        // yields the CRC of no bytes, 0.
        const uint64_t length = std::min(kChunk, size - at);
        if (!pack.ReadExactly(offset + at, length, buffer))
            return std::nullopt;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(length));
        at += length;
    }
    return static_cast<uint32_t>(crc);
}

// The first entry of the central directory whose stored bytes do not match its CRC, or the
// reason the directory cannot be read; empty when every entry is sound.
std::string FindDamagedEntry(const ReadOnlyFile& pack, PackEntries& entries) {
    constexpr uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
    constexpr size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30;
    const uint64_t size = pack.Size();
    if (size < kEndSize)
        return "it is too short to be a pack";
    // The end record sits at the very end, after a comment of at most 65535 bytes.
    const uint64_t tailStart = size > kEndSize + 0xffff ? size - kEndSize - 0xffff : 0;
    std::string tail;
    if (!pack.ReadExactly(tailStart, size - tailStart, tail))
        return "it cannot be read";
    size_t end = tail.size() - kEndSize;
    // Searches backwards, so the match nearest the end of the file wins.
    while (Read32(tail, end) != kEnd) {
        if (end == 0)
            return "its directory is missing";
        --end;
    }
    const uint16_t count = Read16(tail, end + 10);
    const uint64_t directoryStart = Read32(tail, end + 16);
    // `end` counts within the tail; adding `tailStart` turns it into a file offset. The directory
    // is taken to run up to the end record.
    const uint64_t directoryEnd = tailStart + end;
    std::string directory;
    if (directoryStart > directoryEnd ||
        !pack.ReadExactly(directoryStart, directoryEnd - directoryStart, directory)) {
        return "its directory is damaged";
    }
    std::string buffer;
    // Relative to `directory`, whereas `local` and `data` below are offsets in the pack.
    size_t at = 0;
    for (uint16_t i = 0; i < count; ++i) {
        if (at + kCentralSize > directory.size() || Read32(directory, at) != kCentral)
            return "its directory is damaged";
        const uint16_t method = Read16(directory, at + 10);
        const uint32_t crc = Read32(directory, at + 16);
        const uint64_t stored = Read32(directory, at + 20);
        const size_t nameLength = Read16(directory, at + 28);
        const size_t skip = nameLength + Read16(directory, at + 30) + Read16(directory, at + 32);
        const uint64_t local = Read32(directory, at + 42);
        if (at + kCentralSize + nameLength > directory.size())
            return "its directory is damaged";
        std::string name = directory.substr(at + kCentralSize, nameLength);
        std::string header;
        // Compressed entries are refused, because reads and streams later hand out the stored
        // bytes as they are. The header is inspected only after all 30 bytes arrived, so the fixed
        // offsets below exist.
        if (method != 0 || !pack.ReadExactly(local, kLocalSize, header) ||
            Read32(header, 0) != kLocal) {
            return fmt::format("the entry {} is damaged", name);
        }
        // Local header at 1000, a name of 9 bytes and no extra field put the data at 1039. The
        // lengths come from the local header, whose extra field may differ from the directory's.
        const uint64_t data = local + kLocalSize + Read16(header, 26) + Read16(header, 28);
        // `data` is compared first so the subtraction cannot wrap. An empty result from
        // `StreamedCrc` equals no CRC, so a file that ends early also counts as damaged.
        if (data > size || stored > size - data || StreamedCrc(pack, data, stored, buffer) != crc)
            return fmt::format("the entry {} is damaged", name);
        // Recorded only after its bytes matched. For a name that occurs twice, the later record
        // replaces the earlier one.
        entries.insert_or_assign(std::move(name), PackEntry{crc, data, stored});
        at += kCentralSize + skip;
    }
    return "";
}

}  // namespace

uint32_t Crc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < bytes.size();) {
        // zlib's length parameter is a `uInt`, so larger input is split and the running CRC
        // carried over; empty input gives 0.
        const size_t chunk = std::min<size_t>(bytes.size() - at, 1u << 30);
        crc =
            crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(chunk));
        at += chunk;
    }
    return static_cast<uint32_t>(crc);
}

// The object owns the descriptor it was constructed with, and copying is disabled so that it is
// closed once.
ReadOnlyFile::~ReadOnlyFile() {
    ::close(_descriptor);
}

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& file,
                                                       std::string& why) {
    // `O_CLOEXEC` keeps the descriptor from leaking into programs the process starts.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        // Taken before `close`, which may overwrite `errno`.
        why = std::strerror(errno);
        ::close(descriptor);
        return nullptr;
    }
    return std::make_shared<const ReadOnlyFile>(descriptor, static_cast<uint64_t>(info.st_size));
}

// Repeats `pread` until the request is filled, since one call may deliver less. Asked for 100
// bytes with 60 left in the file, it gets 60, then 0, and returns 60.
int64_t ReadOnlyFile::ReadAt(uint64_t offset, void* buffer, uint64_t length) const {
    uint64_t done = 0;
    while (done < length) {
        const ssize_t count = ::pread(_descriptor, static_cast<char*>(buffer) + done, length - done,
                                      static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        // An error discards the count so far, even if earlier rounds delivered bytes.
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += static_cast<uint64_t>(count);
    }
    return static_cast<int64_t>(done);
}

bool ReadOnlyFile::Shrunk() const {
    struct stat info {};
    // A failing `fstat` gives false, as does a file that has grown.
    return ::fstat(_descriptor, &info) == 0 && static_cast<uint64_t>(info.st_size) < _size;
}

bool ReadOnlyFile::ReadExactly(uint64_t offset, uint64_t length, std::string& out) const {
    // Resized before the read, so after a failure `out` has the full length but its content must
    // not be used.
    out.resize(length);
    return ReadAt(offset, out.data(), length) == static_cast<int64_t>(length);
}

PHYSFS_Io* OpenPackFile(const std::filesystem::path& file,
                        std::shared_ptr<const ReadOnlyFile>& opened, PackEntries& entries,
                        std::string& why) {
    // `opened` stays set when a later check fails; the returned null is what tells the caller to
    // discard it.
    opened = ReadOnlyFile::Open(file, why);
    if (!opened)
        return nullptr;
    if (opened->Size() == 0) {
        why = "it is empty";
        return nullptr;
    }
    why = FindDamagedEntry(*opened, entries);
    if (!why.empty())
        return nullptr;
    // Passes a second share of the file, so the caller's direct reads and PhysicsFS use the same
    // descriptor.
    return MakeIo(opened);
}

}  // namespace Engine::Resources

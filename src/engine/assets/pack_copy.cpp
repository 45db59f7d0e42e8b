/*
 * Loads a whole pack into memory, checks it, and presents it to PhysicsFS through a table of
 * callbacks. `OpenPackCopy` reads the file, has `FindDamagedEntry` compare each entry with its
 * CRC, and only then wraps the bytes in a shared `Copy`. `MakeIo` gives each input its own
 * `Cursor` on that copy, so duplicates read independently. The bytes are freed when the last
 * cursor is destroyed.
 */
#include "engine/assets/pack_copy.h"

#include <physfs.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <fmt/format.h>

namespace Engine::Resources {

namespace {

// Has no way to change the bytes after construction, so cursors can share one instance and the
// check made at load keeps holding.
class Copy {
public:
    explicit Copy(std::string bytes) : _bytes(std::move(bytes)) {}
    const char* Data() const { return _bytes.data(); }
    uint64_t Size() const { return _bytes.size(); }

private:
    std::string _bytes;
};

struct Cursor {
    std::shared_ptr<const Copy> pack;
    // Never beyond the pack's size: `Seek` refuses larger offsets and `Read` advances by no more
    // than what is left. The subtraction in `Read` relies on this.
    uint64_t position = 0;
};

Cursor& CursorOf(PHYSFS_Io* io) {
    return *static_cast<Cursor*>(io->opaque);
}

PHYSFS_Io* MakeIo(std::shared_ptr<const Copy> pack);

PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    Cursor& cursor = CursorOf(io);
    const uint64_t available = cursor.pack->Size() - cursor.position;
    // With 100 bytes in the pack and the position at 90, a request for 20 copies 10; the next one
    // returns 0, which means the end.
    const uint64_t count = length < available ? length : available;
    std::memcpy(buffer, cursor.pack->Data() + cursor.position, count);
    cursor.position += count;
    return static_cast<PHYSFS_sint64>(count);
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    Cursor& cursor = CursorOf(io);
    // An offset equal to the size is allowed and leaves nothing to read.
    if (offset > cursor.pack->Size()) {
        PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
        return 0;
    }
    cursor.position = offset;
    return 1;
}

PHYSFS_sint64 Tell(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(CursorOf(io).position);
}

PHYSFS_sint64 Length(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(CursorOf(io).pack->Size());
}

// The duplicate shares the bytes but starts at position 0, wherever the source stands.
PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
    return MakeIo(CursorOf(io).pack);
}

int Flush(PHYSFS_Io*) {
    return 1;
}

void Destroy(PHYSFS_Io* io) {
    delete static_cast<Cursor*>(io->opaque);
    delete io;
}

PHYSFS_Io* MakeIo(std::shared_ptr<const Copy> pack) {
    // The fields are positional: the interface version 0, the state, then the callbacks in the
    // order `PHYSFS_Io` declares them.
    return new PHYSFS_Io{
        0, new Cursor{std::move(pack)}, Read, Write, Seek, Tell, Length, Duplicate, Flush, Destroy};
}

// Assembles a little-endian value byte by byte, whatever the alignment or the host's byte order:
// 50 4b 01 02 gives 0x02014b50. The caller must make sure four bytes exist at `at`.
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

uint32_t Crc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < bytes.size();) {
        // zlib takes the length as a `uInt`, so large input goes in pieces of at most 1 GiB, each
        // continuing the previous CRC: 2.5 GiB takes three calls.
        const size_t chunk = std::min<size_t>(bytes.size() - at, 1u << 30);
        crc =
            crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(chunk));
        at += chunk;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace

std::string FindDamagedEntry(std::string_view zip) {
    constexpr uint32_t kEnd = 0x06054b50, kCentral = 0x02014b50, kLocal = 0x04034b50;
    constexpr size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30;
    if (zip.size() < kEndSize)
        return "it is too short to be a pack";
    // The end record sits at the very end, after a comment of at most 65535 bytes.
    size_t end = zip.size() - kEndSize;
    // Clamped at 0 so that a short pack does not wrap the unsigned subtraction.
    const size_t lowest = end > 0xffff ? end - 0xffff : 0;
    while (Read32(zip, end) != kEnd) {
        if (end == lowest)
            return "its directory is missing";
        --end;
    }
    const uint16_t count = Read16(zip, end + 10);
    size_t at = Read32(zip, end + 16);
    for (uint16_t i = 0; i < count; ++i) {
        if (at + kCentralSize > zip.size() || Read32(zip, at) != kCentral)
            return "its directory is damaged";
        const uint16_t method = Read16(zip, at + 10);
        const uint32_t crc = Read32(zip, at + 16);
        const uint64_t size = Read32(zip, at + 20);
        const size_t nameLength = Read16(zip, at + 28);
        // The name, extra field and comment follow the fixed part; all three must be skipped to
        // reach the next record.
        const size_t skip = nameLength + Read16(zip, at + 30) + Read16(zip, at + 32);
        const size_t local = Read32(zip, at + 42);
        if (at + kCentralSize + nameLength > zip.size())
            return "its directory is damaged";
        const std::string_view name = zip.substr(at + kCentralSize, nameLength);
        // Only method 0, stored without compression, is accepted, so the CRC can be taken over the
        // pack's bytes directly.
        if (local + kLocalSize > zip.size() || Read32(zip, local) != kLocal || method != 0)
            return fmt::format("the entry {} is damaged", name);
        // Uses the lengths in the local header, since its extra field may differ in size from the
        // directory's.
        const size_t data = local + kLocalSize + Read16(zip, local + 26) + Read16(zip, local + 28);
        // The order matters: once `data` is known to be within the pack, the subtraction cannot
        // wrap. With 1000 bytes and data at 900, a size of 200 exceeds the 100 left and is
        // refused.
        if (data > zip.size() || size > zip.size() - data || Crc(zip.substr(data, size)) != crc)
            return fmt::format("the entry {} is damaged", name);
        at += kCentralSize + skip;
    }
    return "";
}

PHYSFS_Io* OpenPackCopy(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that could not be opened leaves the stream failed but not at its end, and is reported
    // here.
    if (!in.good() && !in.eof()) {
        why = std::strerror(errno);
        return nullptr;
    }
    if (bytes.empty()) {
        why = in ? "it is empty" : std::strerror(errno);
        return nullptr;
    }
    // Checked once here: the copy cannot change afterwards, so every later read is checked too.
    why = FindDamagedEntry(bytes);
    if (!why.empty())
        return nullptr;
    return MakeIo(std::make_shared<const Copy>(std::move(bytes)));
}

}  // namespace Engine::Resources

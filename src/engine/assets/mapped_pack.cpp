#include "engine/assets/mapped_pack.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace Engine::Resources {

namespace {

// The mapping stays valid when the build replaces the pack, since kiln-pack renames a new file
// over the old one instead of writing into it.
class Mapping {
public:
    Mapping(const void* data, uint64_t size) : _data(static_cast<const char*>(data)), _size(size) {}
    ~Mapping() { ::munmap(const_cast<char*>(_data), _size); }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    const char* Data() const { return _data; }
    uint64_t Size() const { return _size; }

private:
    const char* _data;
    uint64_t _size;
};

struct Cursor {
    std::shared_ptr<const Mapping> mapping;
    uint64_t position = 0;
};

Cursor& CursorOf(PHYSFS_Io* io) {
    return *static_cast<Cursor*>(io->opaque);
}

PHYSFS_Io* MakeIo(std::shared_ptr<const Mapping> mapping);

// The bytes are copied out, so the pages of a large read (a picture, a font) are given back at
// once: resident pages of the mapping would count as the game's memory (8 MB once every picture
// was read), while the kernel's page cache keeps the next read fast. Small reads keep theirs:
// neighbouring small files share pages, and faulting those in again for every file slowed the
// start by some 60 ms.
constexpr uint64_t LargeRead = 64 * 1024;

void Release(const char* data, uint64_t from, uint64_t to) {
    static const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    const uint64_t first = (from + page - 1) / page * page;
    const uint64_t last = to / page * page;
    if (to - from >= LargeRead && last > first)
        ::madvise(const_cast<char*>(data) + first, last - first, MADV_DONTNEED);
}

PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    Cursor& cursor = CursorOf(io);
    const uint64_t available = cursor.mapping->Size() - cursor.position;
    const uint64_t count = length < available ? length : available;
    std::memcpy(buffer, cursor.mapping->Data() + cursor.position, count);
    Release(cursor.mapping->Data(), cursor.position, cursor.position + count);
    cursor.position += count;
    return static_cast<PHYSFS_sint64>(count);
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    Cursor& cursor = CursorOf(io);
    if (offset > cursor.mapping->Size()) {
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
    return static_cast<PHYSFS_sint64>(CursorOf(io).mapping->Size());
}

PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
    return MakeIo(CursorOf(io).mapping);
}

int Flush(PHYSFS_Io*) {
    return 1;
}

void Destroy(PHYSFS_Io* io) {
    delete static_cast<Cursor*>(io->opaque);
    delete io;
}

PHYSFS_Io* MakeIo(std::shared_ptr<const Mapping> mapping) {
    return new PHYSFS_Io{
        0,      new Cursor{std::move(mapping)}, Read, Write, Seek, Tell, Length, Duplicate, Flush,
        Destroy};
}

}  // namespace

PHYSFS_Io* OpenMappedPack(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (info.st_size == 0) {
        why = "it is empty";
    } else {
        data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED)
            why = std::string("cannot map it: ") + std::strerror(errno);
    }
    ::close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    return MakeIo(std::make_shared<const Mapping>(data, static_cast<uint64_t>(info.st_size)));
}

}  // namespace Engine::Resources

/*
 * The archive is written strictly forwards: Open creates the file, each Add appends a local header
 * with its content, and Finish appends the central directory and the end record, then closes.
 * `_written` counts the bytes so far and so gives each record's offset, while `_entries` keeps
 * what the directory must repeat about each file. No header is patched later, because the whole
 * content is in memory and its checksum and size are known beforehand. Open must succeed before
 * Add or Finish, and Finish comes last.
 */
#include "zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace KilnPack {

namespace {

// Put32 writes the low byte first, so this lands in the file as 50 4b 03 04, the familiar "PK"
// mark.
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint16_t kVersionStored = 10;
// The high byte names Unix as the host system, which tells readers to look for a file mode in the
// upper half of the external attributes.
constexpr uint16_t kMadeByUnix = (3 << 8) | 20;
constexpr uint16_t kUtf8Names = 0x0800;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDosTime = 0;
// The year since 1980 starts at bit 9, the month at bit 5 and the day at bit 0: 0 + 32 + 1 = 33.
constexpr uint16_t kDosDate = (1 << 5) | 1;  // 1980-01-01, the earliest a ZIP can say
constexpr uint32_t kRegularFileMode = 0100644u << 16;
// Without ZIP64 records, offsets and sizes must stay below 4 GiB and entries below 65,536.
constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
constexpr size_t kMaxEntries = std::numeric_limits<uint16_t>::max();

// ZIP fields are little-endian whatever the machine: 0x0800 becomes 00 08.
void Put16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// For empty content the loop does not run and the result is zlib's starting value, 0.
uint32_t Crc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // crc32 takes at most a uInt at a time.
    while (!bytes.empty()) {
        const size_t chunk = std::min<size_t>(bytes.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(chunk));
        bytes.remove_prefix(chunk);
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace

// Closes the file only when Finish did not get that far; the unfinished file stays on disk for the
// caller to remove.
ZipWriter::~ZipWriter() {
    if (_file != nullptr)
        std::fclose(_file);
}

bool ZipWriter::Open(const std::filesystem::path& file, std::string& why) {
    _path = file;
    _file = std::fopen(file.c_str(), "wb");
    if (_file == nullptr) {
        why = "cannot create " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ZipWriter::Put(const std::string& bytes, std::string& why) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) {
        why = "cannot write " + _path.string() + ": " + std::strerror(errno);
        return false;
    }
    // Counted only after a complete write, since the next record's offset is taken from here.
    _written += bytes.size();
    return true;
}

bool ZipWriter::Add(std::string_view name, std::string_view bytes, std::string& why) {
    if (_entries.size() == kMaxEntries) {
        why = "more than " + std::to_string(kMaxEntries) + " files";
        return false;
    }
    // 30 is the local header without its name: 4 for the mark, 14 for seven 16-bit fields and 12
    // for three 32-bit ones. The sum is 64-bit, so it cannot wrap before the comparison, and the
    // narrowing casts below rely on it.
    if (_written + 30 + name.size() + bytes.size() > kLimit || name.size() > 0xffff) {
        why = "the pack would pass 4 GiB at " + std::string(name);
        return false;
    }
    // The offset must be taken before Put, which moves `_written` past this record.
    const Entry entry{std::string(name), Crc(bytes), static_cast<uint32_t>(bytes.size()),
                      static_cast<uint32_t>(_written)};
    std::string header;
    Put32(header, kLocalHeader);
    Put16(header, kVersionStored);
    Put16(header, kUtf8Names);
    Put16(header, kStored);
    Put16(header, kDosTime);
    Put16(header, kDosDate);
    Put32(header, entry.crc);
    // Compressed and uncompressed size, equal because the content is stored as it is.
    Put32(header, entry.size);
    Put32(header, entry.size);
    Put16(header, static_cast<uint16_t>(name.size()));
    Put16(header, 0);
    header.append(name);
    header.append(bytes);
    if (!Put(header, why))
        return false;
    // Remembered only once the bytes are written, so the directory does not list a file that
    // failed.
    _entries.push_back(entry);
    return true;
}

// The values here must match the local headers, as readers find files through this directory.
// Without any entries the archive is just the end record.
bool ZipWriter::Finish(std::string& why) {
    std::string directory;
    for (const auto& entry : _entries) {
        Put32(directory, kCentralHeader);
        Put16(directory, kMadeByUnix);
        Put16(directory, kVersionStored);
        Put16(directory, kUtf8Names);
        Put16(directory, kStored);
        Put16(directory, kDosTime);
        Put16(directory, kDosDate);
        Put32(directory, entry.crc);
        Put32(directory, entry.size);
        Put32(directory, entry.size);
        Put16(directory, static_cast<uint16_t>(entry.name.size()));
        Put16(directory, 0);  // extra field
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // first disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, kRegularFileMode);
        Put32(directory, entry.offset);
        directory.append(entry.name);
    }
    // The directory's start and length must both fit 32 bits. The 22-byte end record is left out
    // of the sum because no field stores its position.
    if (_written + directory.size() > kLimit) {
        why = "the pack would pass 4 GiB";
        return false;
    }
    const auto directoryOffset = static_cast<uint32_t>(_written);
    const auto count = static_cast<uint16_t>(_entries.size());
    std::string end;
    Put32(end, kEndOfDirectory);
    Put16(end, 0);  // this disk
    Put16(end, 0);  // disk of the directory
    // Entries on this disk, then entries in total: the same for an archive in one piece.
    Put16(end, count);
    Put16(end, count);
    Put32(end, static_cast<uint32_t>(directory.size()));
    Put32(end, directoryOffset);
    Put16(end, 0);  // comment
    if (!Put(directory + end, why))
        return false;
    // Closing flushes the stream's buffer, so a full disk may show only here. The stream is gone
    // even when this fails, hence the null, which keeps the destructor from closing it twice.
    const bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    if (!closed)
        why = "cannot finish " + _path.string() + ": " + std::strerror(errno);
    return closed;
}

}  // namespace KilnPack

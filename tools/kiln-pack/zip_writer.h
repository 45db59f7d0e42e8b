#pragma once
// Writes a ZIP archive whose entries are stored uncompressed, which PhysicsFS reads with one
// seek per file. Names are UTF-8 with '/' between parts; every entry carries the same fixed
// time, so the same files always give the same bytes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace KilnPack {

class ZipWriter {
public:
    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Each call returns false with the reason in `why`; after a failure the archive is unusable.
    bool Open(const std::filesystem::path& file, std::string& why);
    bool Add(std::string_view name, std::string_view bytes, std::string& why);
    // Writes the central directory and closes the file.
    bool Finish(std::string& why);

private:
    struct Entry {
        std::string name;
        uint32_t crc;
        uint32_t size;
        uint32_t offset;
    };

    bool Put(const std::string& bytes, std::string& why);

    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    uint64_t _written = 0;
    std::vector<Entry> _entries;
};

}  // namespace KilnPack

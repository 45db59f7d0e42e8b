#pragma once
// A file of the assets read a piece at a time, for readers that seek through a big file (fonts)
// instead of holding it whole. It keeps its file open by itself, whatever is mounted afterwards.

#include <cstdint>
#include <memory>

#include "engine/assets/pack_file.h"

namespace Engine::Resources {

class FileStream {
public:
    FileStream(std::shared_ptr<const ReadOnlyFile> file, uint64_t offset, uint64_t size)
        : _file(std::move(file)), _offset(offset), _size(size) {}

    uint64_t Size() const { return _size; }
    // The bytes at `at`; fewer at the end, none when the file was cut short or cannot be read.
    uint64_t Read(uint64_t at, void* buffer, uint64_t length) const {
        if (at >= _size)
            return 0;
        const int64_t count = _file->ReadAt(_offset + at, buffer, std::min(length, _size - at));
        return count < 0 ? 0 : static_cast<uint64_t>(count);
    }

private:
    std::shared_ptr<const ReadOnlyFile> _file;
    uint64_t _offset;
    uint64_t _size;
};

}  // namespace Engine::Resources

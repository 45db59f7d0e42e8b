#pragma once
// Appends MessagePack values through msgpack-cxx's packer, which always takes the shortest form
// for a value: that is what makes the bytes of a record file (and so its checksum) the same
// wherever it is written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/bytes.h"

namespace Kiln::Entities::Forms {

class RecordWriter {
public:
    void Nil();
    void MapHeader(uint32_t count);
    void ArrayHeader(uint32_t count);
    void Integer(int64_t value);
    void Text(std::string_view text);
    void Text(const std::optional<std::string>& text);

    Bytes Take() { return std::move(_sink.bytes); }

    // The packer's output stream.
    struct Sink {
        Bytes bytes;
        void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }
    };

private:
    Sink _sink;
};

}  // namespace Kiln::Entities::Forms

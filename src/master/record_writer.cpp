/*
 * Each method wraps the writer's one sink in a short-lived packer and appends to it, so the order
 * of the calls is the order of the bytes. A header only announces a count; the caller must follow
 * it with that many elements, or that many key-value pairs for a map.
 */
#include "master/record_writer.h"

#include <msgpack.hpp>

namespace Kiln::Entities::Forms {

namespace {
msgpack::packer<RecordWriter::Sink> PackerOf(RecordWriter::Sink& sink) {
    return msgpack::packer<RecordWriter::Sink>(sink);
}
}  // namespace

void RecordWriter::Nil() {
    PackerOf(_sink).pack_nil();
}
void RecordWriter::MapHeader(uint32_t count) {
    PackerOf(_sink).pack_map(count);
}
void RecordWriter::ArrayHeader(uint32_t count) {
    PackerOf(_sink).pack_array(count);
}
void RecordWriter::Integer(int64_t value) {
    PackerOf(_sink).pack_int64(value);
}

void RecordWriter::Text(std::string_view text) {
    // A record text is never near 4 GiB; a longer one would not be readable anyway.
    const auto size = static_cast<uint32_t>(text.size());
    PackerOf(_sink).pack_str(size).pack_str_body(text.data(), size);
}

// An absent text is written as nil and an empty one as a string of length zero, so the two stay
// distinct in the bytes.
void RecordWriter::Text(const std::optional<std::string>& text) {
    if (text) {
        Text(std::string_view(*text));
    } else {
        Nil();
    }
}

}  // namespace Kiln::Entities::Forms

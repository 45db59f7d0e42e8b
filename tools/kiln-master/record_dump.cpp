/*
 * Shows a MessagePack buffer as indented JSON without needing to know which record type it holds.
 * DumpRecord unpacks the bytes and hands the root object to ToJson, which calls itself for the
 * members of arrays and maps. A failure in any of these steps comes back as an empty result with
 * its message in `error`.
 */
#include "record_dump.h"

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "master/message_pack_serializer.h"

namespace KilnMaster {

namespace {

nlohmann::ordered_json ToJson(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL:
            return nullptr;
        case msgpack::type::BOOLEAN:
            return object.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
            return object.via.u64;
        case msgpack::type::NEGATIVE_INTEGER:
            return object.via.i64;
        // The library widens a 32-bit float to double when unpacking, so both types are read from
        // the same member.
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return object.via.f64;
        case msgpack::type::STR:
            // The characters have no terminating zero, so the length must be passed along.
            return std::string(object.via.str.ptr, object.via.str.size);
        case msgpack::type::ARRAY: {
            auto array = nlohmann::ordered_json::array();
            for (uint32_t i = 0; i < object.via.array.size; ++i) {
                array.push_back(ToJson(object.via.array.ptr[i]));
            }
            return array;
        }
        case msgpack::type::MAP: {
            // Keys stay in file order; a key that is not a string is shown as its JSON text.
            auto map = nlohmann::ordered_json::object();
            for (uint32_t i = 0; i < object.via.map.size; ++i) {
                const auto& entry = object.via.map.ptr[i];
                const auto key = ToJson(entry.key);
                // An integer key 3 becomes "3". Should two keys give the same text, they share one
                // entry and the later value stays.
                map[key.is_string() ? key.get<std::string>() : key.dump()] = ToJson(entry.val);
            }
            return map;
        }
        case msgpack::type::BIN:
            // Raw bytes have no JSON form, so only their number is shown.
            return "<" + std::to_string(object.via.bin.size) + " bytes>";
        case msgpack::type::EXT:
            return "<ext " + std::to_string(object.via.ext.size) + " bytes>";
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> DumpRecord(std::span<const uint8_t> bytes, std::string& error) {
    try {
        // The handle owns the memory that the objects point into, so it must live until the
        // conversion is done.
        const msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr,
                            nullptr, Kiln::Master::GenericUnpackLimit());
        // Bytes that are not valid UTF-8 are replaced in the output; with the default handler dump
        // would throw and nothing would be shown.
        return ToJson(handle.get()).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace KilnMaster

#pragma once
// Reading and writing any type as MessagePack: the record types through their own formats, any
// other type through msgpack-cxx's generic object model (unpack, then convert), with explicit
// limits so that sizes announced by outside bytes cannot force huge allocations.

#include <exception>
#include <memory>
#include <span>
#include <type_traits>

#include <msgpack.hpp>

#include "master/quest_union_format.h"
#include "master/record_format.h"

namespace Kiln::Master {

namespace Forms = Kiln::Entities::Forms;

template <class T>
concept HasRecordFormat = Forms::PlainRecord<T> || std::is_same_v<T, Forms::QuestForm>;

// Generous for any record, small enough that a hostile header allocates little.
inline msgpack::unpack_limit GenericUnpackLimit() {
    return msgpack::unpack_limit(/*array=*/4096, /*map=*/4096, /*str=*/1 << 20, /*bin=*/1 << 20,
                                 /*ext=*/1 << 20, /*depth=*/64);
}

template <class T>
Forms::Decoded<T> Deserialize(std::span<const uint8_t> bytes) {
    if constexpr (HasRecordFormat<T>) {
        return Forms::RecordFormat<T>::Read(bytes);
    } else {
        try {
            const msgpack::object_handle handle =
                msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr,
                                nullptr, GenericUnpackLimit());
            if (handle.get().is_nil())
                return {};
            return {std::make_shared<T>(handle.get().as<T>()), {}};
        } catch (const std::exception& error) {
            return {nullptr, error.what()};
        }
    }
}

template <class T>
Forms::Bytes Serialize(const T* value) {
    if constexpr (HasRecordFormat<T>) {
        return Forms::RecordFormat<T>::Write(value);
    } else {
        Forms::RecordWriter::Sink sink;
        if (value == nullptr) {
            msgpack::pack(sink, msgpack::type::nil_t());
        } else {
            msgpack::pack(sink, *value);
        }
        return std::move(sink.bytes);
    }
}

}  // namespace Kiln::Master

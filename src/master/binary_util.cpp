/*
 * Computes MD5 checksums of bytes and files, compares and slices byte arrays, and converts JSON
 * values to CBOR and back. The file checksum reads the whole file into memory and passes it to the
 * span overload, which shares the local Md5 helper with the comparison of long arrays.
 */
#include "master/binary_util.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <md5.h>

#include "engine/log/log.h"

namespace Kiln::Master {

using Kiln::Entities::Forms::Bytes;

namespace {

constexpr size_t DigestComparisonLength = 100;

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, bytes.data(), bytes.size());
    MD5Final(digest.data(), &context);
    return digest;
}

}  // namespace

std::string BinaryUtil::GenerateCheckingSum(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(32);
    for (uint8_t b : Md5(bytes))
        fmt::format_to(std::back_inserter(text), "{:02x}", b);
    return text;
}

std::optional<std::string> BinaryUtil::GenerateCheckingSum(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Engine::Log::Error(fmt::format("Cannot read {} for its checksum", file.string()));
        return std::nullopt;
    }
    if (!in.is_open()) {
        Engine::Log::Error(fmt::format("Cannot open {} for its checksum", file.string()));
        return std::nullopt;
    }
    return GenerateCheckingSum(bytes);
}

bool BinaryUtil::CompareBytes(const Bytes* a, const Bytes* b) {
    if (a == nullptr || b == nullptr || a->size() != b->size())
        return false;
    // Arrays of up to 99 bytes are compared directly; from 100 on, equal digests count as equal
    // content.
    if (a->size() < DigestComparisonLength)
        return *a == *b;
    return Md5(*a) == Md5(*b);
}

Bytes BinaryUtil::SubByte(std::span<const uint8_t> original, size_t offset, size_t count) {
    if (offset >= original.size())
        return {};
    // The check above keeps this subtraction from wrapping, and offset + count is never formed
    // from an unclamped count. With 10 bytes, offset 8 and count 5, two bytes are copied.
    const size_t available = std::min(count, original.size() - offset);
    return Bytes(original.begin() + static_cast<std::ptrdiff_t>(offset),
                 original.begin() + static_cast<std::ptrdiff_t>(offset + available));
}

Bytes BinaryUtil::ObjectToByteArray(const nlohmann::json* object) {
    // Empty bytes stand for an absent object only; a JSON null that is present encodes as one
    // byte.
    if (object == nullptr)
        return {};
    return nlohmann::json::to_cbor(*object);
}

std::optional<nlohmann::json> BinaryUtil::ByteArrayToObject(std::span<const uint8_t> bytes) {
    // The flags reject bytes left over after the value and make a parse error return a discarded
    // value instead of throwing.
    auto object = nlohmann::json::from_cbor(bytes.begin(), bytes.end(), true, false);
    if (object.is_discarded()) {
        Engine::Log::Error("The bytes do not hold a serialized object");
        return std::nullopt;
    }
    return object;
}

}  // namespace Kiln::Master

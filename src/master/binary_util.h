#pragma once
// Checksums and byte operations of the content tools.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "master/bytes.h"

namespace Kiln::Master {

class BinaryUtil {
public:
    // The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string GenerateCheckingSum(std::span<const uint8_t> bytes);
    // The same over a whole file; none, with an error line, when it cannot be read.
    static std::optional<std::string> GenerateCheckingSum(const std::filesystem::path& file);
    // False when either is absent or the lengths differ; long arrays compare by digest.
    static bool CompareBytes(const Kiln::Entities::Forms::Bytes* a,
                             const Kiln::Entities::Forms::Bytes* b);
    // At most `count` bytes from `offset` on.
    static Kiln::Entities::Forms::Bytes SubByte(std::span<const uint8_t> original, size_t offset,
                                                size_t count);
    // A general object as self-describing bytes (CBOR); empty for no object.
    static Kiln::Entities::Forms::Bytes ObjectToByteArray(const nlohmann::json* object);
    // None, with an error line, for bytes that ObjectToByteArray did not write.
    static std::optional<nlohmann::json> ByteArrayToObject(std::span<const uint8_t> bytes);
};

}  // namespace Kiln::Master

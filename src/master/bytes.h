/*
 * Defines the owning byte array and a view of text as bytes.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Kiln::Entities::Forms {

using Bytes = std::vector<uint8_t>;

// Copies nothing: the span is valid only as long as the text's storage.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace Kiln::Entities::Forms

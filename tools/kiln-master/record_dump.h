#pragma once
// A record file as readable JSON, for people inspecting the built assets.

#include <optional>
#include <span>
#include <string>

namespace KilnMaster {

// None, with the reason in `error`, for bytes that are not one MessagePack value.
std::optional<std::string> DumpRecord(std::span<const uint8_t> bytes, std::string& error);

}  // namespace KilnMaster

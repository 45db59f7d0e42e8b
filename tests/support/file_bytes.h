#pragma once
// A whole file's bytes, for tests that compare what was written; empty when it cannot be read.

#include <filesystem>
#include <string>

namespace Testing {

std::string FileBytes(const std::filesystem::path& file);

}  // namespace Testing

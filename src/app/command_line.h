#pragma once
// The `kiln` command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kiln::App {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace Kiln::App

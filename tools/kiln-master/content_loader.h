#pragma once
// Reads the YAML sources of content/master (the format is in docs/content.md).

#include <filesystem>
#include <string>
#include <vector>

#include "content_set.h"

namespace KilnMaster {

// Every problem found is appended to `problems` as one line naming the file and the entry.
ContentSet LoadContent(const std::filesystem::path& folder, std::vector<std::string>& problems);

}  // namespace KilnMaster

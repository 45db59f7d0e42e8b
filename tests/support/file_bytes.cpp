/*
 * Copies the file through stream iterators; binary mode keeps line endings from being translated.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace Testing {

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Testing

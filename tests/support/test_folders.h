#pragma once
// The source and assets folders of the build the tests belong to, and where a test leaves its
// pictures for a look: under the build folder, whatever folder the test was started from.

#include <cstdlib>
#include <filesystem>

namespace KilnTest {

inline std::filesystem::path SourceDir() {
    const char* set = std::getenv("KILN_SOURCE_DIR");
    return set ? set : KILN_TEST_SOURCE_DIR;
}

inline std::filesystem::path AssetsDir() {
    const char* set = std::getenv("KILN_ASSETS_DIR");
    return set ? set : KILN_TEST_ASSETS_DIR;
}

inline std::filesystem::path CapturesDir() {
    return std::filesystem::path(KILN_TEST_BINARY_DIR) / "captures";
}

}  // namespace KilnTest

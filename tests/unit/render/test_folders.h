#pragma once
// The source and assets folders of the build the tests belong to.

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

}  // namespace KilnTest

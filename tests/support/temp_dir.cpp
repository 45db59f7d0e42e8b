/*
 * Makes a uniquely named folder for one test and deletes it with its contents when the object
 * goes.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace Testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kiln-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "mkdtemp failed";
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed deletion there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing

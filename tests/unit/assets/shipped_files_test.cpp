/*
 * Checks how FindShippedFiles chooses between a path in the build tree and an installed one, both
 * given relative to the executable's folder. It reports the two paths whatever it chooses;
 * inBuildTree says which one won, and Chosen() returns that one. The first test makes real files
 * in a temporary folder, as the choice depends on what exists; the second checks how the paths are
 * written.
 */
#include "engine/assets/shipped_files.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace Resources = Engine::Resources;

namespace {

// Each case says which files exist and which place must win. The marker is looked up inside the
// build-tree folder, so an assets folder holding just Theme.json does not count when
// MasterDatabase.json is the marker.
struct LookupCase {
    const char* name;
    std::vector<const char*> filesMade;  // relative to the prefix
    Resources::ShippedFiles files;
    bool inBuildTree;
};

// The prefix stands for both a build folder (bin/ as build/src/app) and an install prefix.
TEST(ShippedFiles, PrefersTheBuildTreeOnlyWhenItsMarkerIsThere) {
    const std::vector<LookupCase> cases = {
        {"built assets",
         {"assets/MasterDatabase.json"},
         {"../../assets", "MasterDatabase.json", "../share/kiln/assets"},
         true},
        {"half-made build folder",
         {"assets/Theme.json"},
         {"../../assets", "MasterDatabase.json", "../share/kiln/assets"},
         false},
        {"installed only",
         {"share/kiln/assets/MasterDatabase.json"},
         {"../../assets", "MasterDatabase.json", "../share/kiln/assets"},
         false},
        {"nothing anywhere",
         {},
         {"../../assets", "MasterDatabase.json", "../share/kiln/assets"},
         false},
        {"folder itself as marker",
         {"src/app/assets/Theme.json"},
         {"assets", "", "../share/kiln-ui-example/assets"},
         true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Testing::TempDir prefix;
        const auto executableFolder = prefix.Path() / "src" / "app";
        fs::create_directories(executableFolder);
        for (const fs::path made : testCase.filesMade) {
            fs::create_directories((prefix.Path() / made).parent_path());
            // A name ending in a slash has no filename and would make just the folder.
            if (made.has_filename())
                std::ofstream(prefix.Path() / made) << "{}";
        }
        const auto found = Resources::FindShippedFiles(testCase.files, executableFolder);
        EXPECT_EQ(found.inBuildTree, testCase.inBuildTree);
        // The executable sits in src/app, so "../../assets" normalizes to assets directly under
        // the prefix.
        EXPECT_EQ(found.buildTree,
                  (executableFolder / testCase.files.inBuildTree).lexically_normal());
        EXPECT_EQ(found.Chosen(), testCase.inBuildTree ? found.buildTree : found.installed);
    }
}

TEST(ShippedFiles, GivesPathsWithoutParentSteps) {
    const Resources::ShippedFiles pack{"../../assets", "Theme.json", "../share/kiln/kiln.pack"};
    const auto fromBuild = Resources::FindShippedFiles(pack, "/home/me/kiln/build/src/app");
    EXPECT_EQ(fromBuild.buildTree, fs::path("/home/me/kiln/build/assets"));
    const auto installed = Resources::FindShippedFiles(pack, "/opt/kiln/bin");
    // From /opt/kiln/bin the ".." removes bin, which leaves /opt/kiln/share/kiln/kiln.pack. An
    // install is chosen here without that file existing, because the build-tree marker is not
    // found.
    EXPECT_EQ(installed.installed, fs::path("/opt/kiln/share/kiln/kiln.pack"));
    EXPECT_EQ(installed.Chosen(), installed.installed);
}

}  // namespace

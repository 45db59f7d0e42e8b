// The pack the build wrote must hold what the assets folder holds, or the shipped game would
// read other files than the ones developers test against.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "pack_folder.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

TEST(BuiltPack, IsCurrentAndReadsLikeTheAssetsFolder) {
    const fs::path assets = KILN_TEST_ASSETS_DIR;
    const fs::path pack = assets.parent_path() / "kiln.pack";
    if (!fs::exists(pack))
        GTEST_SKIP() << "no pack yet; the default build target writes it";

    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(assets, files, why)) << why;
    EXPECT_EQ(Testing::FileBytes(pack.string() + ".files"), KilnPack::Listing(files))
        << "the assets changed after the pack was written";

    ASSERT_TRUE(Engine::Resources::MountPack(pack));
    for (const auto& file : files)
        EXPECT_EQ(Engine::Resources::ReadFile(file.name), Testing::FileBytes(file.source))
            << file.name;
    Engine::Resources::UnmountAll();
}

}  // namespace

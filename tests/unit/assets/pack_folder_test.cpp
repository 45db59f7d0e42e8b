#include "pack_folder.h"

#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "asset_fixture.h"
#include "engine/assets/pack_copy.h"

namespace fs = std::filesystem;
namespace Resources = Engine::Resources;
using Testing::SampleAssets;

namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PackFolder : public Testing::AssetFixture {};

TEST_F(PackFolder, PacksEveryFileReadableThroughTheResourcesAndAlwaysTheSameBytes) {
    fs::create_symlink("Master/RankForm.1.bytes", Folder() / "alias.bytes");
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.size(), SampleAssets().size() + 1);

    const auto first = Scratch() / "first.pack";
    const auto second = Scratch() / "second.pack";
    ASSERT_TRUE(KilnPack::WritePack(files, first, why)) << why;
    ASSERT_TRUE(KilnPack::WritePack(files, second, why)) << why;
    EXPECT_EQ(Bytes(first), Bytes(second));
    EXPECT_FALSE(fs::exists(first.string() + ".partial"));

    ASSERT_TRUE(Resources::MountPack(first));
    for (const auto& [name, bytes] : SampleAssets())
        EXPECT_EQ(Resources::ReadFile(name), bytes);
    EXPECT_EQ(Resources::ReadFile("alias.bytes"), SampleAssets().at("Master/RankForm.1.bytes"));
}

TEST_F(PackFolder, ListingChangesWhenAFileIsAddedChangedOrRemoved) {
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    const auto before = KilnPack::Listing(files);

    const std::function<void()> changes[] = {
        [&] { Testing::WriteFile(Folder() / "Images" / "new.png", "new"); },
        [&] { Testing::WriteFile(Folder() / "BGM" / "title.ogg", "OggS but longer"); },
        [&] { fs::remove(Folder() / "empty.bytes"); },
    };
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
        const auto after = KilnPack::Listing(files);
        EXPECT_NE(after, before);
        ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
        EXPECT_EQ(KilnPack::Listing(files), after) << "an unchanged folder lists the same";
    }
}

TEST_F(PackFolder, RefusesLinksOutOfTheFolderAndLoops) {
    struct Case {
        const char* link;
        fs::path target;
        const char* reason;
    };
    const Case cases[] = {
        {"leak.txt", Scratch() / "secret.txt", "link out"},
        {"Master/Again", Folder() / "Master", "contains itself"},
    };
    Testing::WriteFile(Scratch() / "secret.txt", "secret");
    for (const auto& c : cases) {
        fs::create_symlink(c.target, Folder() / c.link);
        std::vector<KilnPack::FolderFile> files;
        std::string why;
        EXPECT_FALSE(KilnPack::CollectFiles(Folder(), files, why)) << c.link;
        EXPECT_THAT(why, ::testing::HasSubstr(c.reason));
        EXPECT_THAT(why, ::testing::HasSubstr(c.link));
        fs::remove(Folder() / c.link);
    }
}

}  // namespace

namespace {
// Where the entry's stored bytes start in the pack.
size_t DataOffset(const std::string& pack, const std::string& name, const std::string& bytes) {
    const size_t header = pack.find(name);
    return pack.find(bytes, header + name.size());
}
}  // namespace

TEST_F(PackFolder, AnEntryWhoseBytesDoNotMatchItsCrcIsRefusedWithItsName) {
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    const auto pack = Scratch() / "sample.pack";
    ASSERT_TRUE(KilnPack::WritePack(files, pack, why)) << why;
    const std::string sound = Bytes(pack);
    EXPECT_EQ(Resources::FindDamagedEntry(sound), "");

    const std::string name = "Master/RankForm.1.bytes";
    const std::string& entry = SampleAssets().at(name);
    ASSERT_FALSE(entry.empty());
    struct Case {
        std::string bytes;
        const char* why;
    };
    std::string flipped = sound;
    flipped[DataOffset(sound, name, entry)] ^= 0x20;
    const Case cases[] = {
        {flipped, "the entry Master/RankForm.1.bytes is damaged"},
        {sound.substr(0, sound.size() / 2), "its directory is missing"},
        {sound.substr(0, 10), "it is too short to be a pack"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::FindDamagedEntry(c.bytes), c.why);
        std::ofstream(pack, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(Resources::MountPack(pack)) << c.why;
    }
}

// The pack cut short while the game runs (the game had it memory-mapped: SIGBUS).
TEST_F(PackFolder, APackCutShortAfterMountingReadsAsItWas) {
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    const auto pack = Scratch() / "sample.pack";
    ASSERT_TRUE(KilnPack::WritePack(files, pack, why)) << why;
    ASSERT_TRUE(Resources::MountPack(pack));
    fs::resize_file(pack, 64);
    for (const auto& [name, bytes] : SampleAssets())
        EXPECT_EQ(Resources::ReadFile(name), bytes) << name;
}

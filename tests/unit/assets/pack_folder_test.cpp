/*
 * Takes a small assets folder through the whole packing path: CollectFiles lists it, WritePack
 * turns the list into a pack, MountPack opens that, and ReadFile must give back the original
 * bytes. Listing gives the text form of a collected list, by which a changed folder is noticed.
 * The other tests break something on the way, such as a link, the pack before mounting or the pack
 * after mounting, and check both the refusal and its message. Mounts are global state, so tests
 * that mount in a loop or mount twice unmount in between.
 */
#include "pack_folder.h"

#include <fstream>
#include <functional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "asset_fixture.h"
#include "engine/log/log.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;
namespace Resources = Engine::Resources;
using Testing::SampleAssets;

namespace {

class PackFolder : public Testing::AssetFixture {};

TEST_F(PackFolder, PacksEveryFileReadableThroughTheResourcesAndAlwaysTheSameBytes) {
    // The target is relative to the link's own folder, so it stays inside the assets. The link is
    // packed as a file of its own, which makes nine names from eight sample files.
    fs::create_symlink("Master/RankForm.1.bytes", Folder() / "alias.bytes");
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.name);
    // Folder iteration comes in no fixed order; sorted names are what lets two packs of the same
    // files be equal byte for byte.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.size(), SampleAssets().size() + 1);

    const auto first = Scratch() / "first.pack";
    const auto second = Scratch() / "second.pack";
    ASSERT_TRUE(KilnPack::WritePack(files, first, why)) << why;
    ASSERT_TRUE(KilnPack::WritePack(files, second, why)) << why;
    EXPECT_EQ(Testing::FileBytes(first), Testing::FileBytes(second));
    // No ".partial" file may remain beside the finished pack.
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

    // The changes add up, and each result is compared with the listing from before the first one.
    // The changed sound grows from 4 to 15 bytes.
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
        // The same vector is passed in again, so CollectFiles has to replace its contents; if it
        // appended, the names would be listed twice and this comparison would fail.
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
    // The first target lies beside the assets folder, not in it. The second link points to the
    // folder that holds it, so following it would go on forever through Master/Again/Again.
    const Case cases[] = {
        {"leak.txt", Scratch() / "secret.txt", "link out"},
        {"Master/Again", Folder() / "Master", "contains itself"},
    };
    // The target has to exist, or the link would be a dangling one and not a link to a real file
    // outside.
    Testing::WriteFile(Scratch() / "secret.txt", "secret");
    for (const auto& c : cases) {
        fs::create_symlink(c.target, Folder() / c.link);
        std::vector<KilnPack::FolderFile> files;
        std::string why;
        EXPECT_FALSE(KilnPack::CollectFiles(Folder(), files, why)) << c.link;
        EXPECT_THAT(why, ::testing::HasSubstr(c.reason));
        EXPECT_THAT(why, ::testing::HasSubstr(c.link));
        // The link must go before the next case, which would otherwise meet two bad links and
        // could fail for the wrong reason.
        fs::remove(Folder() / c.link);
    }
}

}  // namespace

namespace {
// Where the entry's stored bytes start in the pack.
size_t DataOffset(const std::string& pack, const std::string& name, const std::string& bytes) {
    // In a ZIP the local headers with their names come before the central directory, so the first
    // match of the name is the entry's own header and its data follows. The search needs non-empty
    // bytes: an empty string would match right after the name.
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
    const std::string sound = Testing::FileBytes(pack);
    // The undamaged pack mounts first, so the refusals below can be put down to the damage alone.
    ASSERT_TRUE(Resources::MountPack(pack));
    Resources::UnmountAll();

    const std::string name = "Master/RankForm.1.bytes";
    const std::string& entry = SampleAssets().at(name);
    ASSERT_FALSE(entry.empty());
    struct Case {
        std::string bytes;
        const char* why;
    };
    std::string flipped = sound;
    // Flipping one bit turns the first byte 0x81 into 0xa1 and leaves every length and the
    // directory intact, so just the checksum can give it away.
    flipped[DataOffset(sound, name, entry)] ^= 0x20;
    const Case cases[] = {
        {flipped, "the entry Master/RankForm.1.bytes is damaged"},
        {sound.substr(0, sound.size() / 2), "its directory is missing"},
        {sound.substr(0, 10), "it is too short to be a pack"},
        {"", "it is empty"},
    };
    for (const auto& c : cases) {
        std::ofstream(pack, std::ios::binary | std::ios::trunc) << c.bytes;
        // A new capture for each case keeps an error from an earlier one from satisfying the
        // check.
        Engine::LogCapture log;
        EXPECT_FALSE(Resources::MountPack(pack)) << c.why;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.why)) << c.why;
    }
}

// The pack changed while the game runs (a mapping of it ended the game with SIGBUS). The build
// replaces it by rename, which leaves the mounted file as it was; a change in place makes the
// entries it reaches fail with an error line, never read as other bytes.
TEST_F(PackFolder, APackChangedAfterMountingReadsAsItWasOrFailsWithAnError) {
    std::vector<KilnPack::FolderFile> files;
    std::string why;
    ASSERT_TRUE(KilnPack::CollectFiles(Folder(), files, why)) << why;
    const auto pack = Scratch() / "sample.pack";
    ASSERT_TRUE(KilnPack::WritePack(files, pack, why)) << why;
    const std::string sound = Testing::FileBytes(pack);
    const std::string damagedName = "Master/RankForm.1.bytes";
    const size_t damagedAt = DataOffset(sound, damagedName, SampleAssets().at(damagedName));

    struct Case {
        const char* change;
        std::function<void()> apply;
        std::set<std::string> failing;  // entries that must fail; every other reads as it was
        const char* why = "";
    };
    // The empty entry is left out because it has no bytes that a cut could take away, so a failed
    // read is not demanded of it.
    const auto everyEntry = [] {
        std::set<std::string> names;
        for (const auto& [name, bytes] : SampleAssets()) {
            if (!bytes.empty())
                names.insert(name);
        }
        return names;
    };
    const Case cases[] = {
        {"replaced by rename",
         [&] {
             Testing::WritePackOf({{damagedName, "other"}}, Scratch() / "new.pack");
             // On POSIX a rename gives the path a new file while an already open one keeps its old
             // contents, so even the entry missing from the new pack must read as before.
             fs::rename(Scratch() / "new.pack", pack);
         },
         {}},
        {"one byte rewritten in place",
         [&] {
             std::fstream file(pack, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(static_cast<std::streamoff>(damagedAt));
             file.put(static_cast<char>(sound[damagedAt] ^ 0x20));
         },
         {damagedName},
         "its bytes are not those the pack had when mounted"},
        {"cut short in the first entry's header", [&] { fs::resize_file(pack, 16); }, everyEntry()},
    };
    for (const auto& c : cases) {
        // Restores the good bytes for each case. The previous round has unmounted by now, so this
        // rewrite does not reach a mounted pack.
        std::ofstream(pack, std::ios::binary | std::ios::trunc) << sound;
        ASSERT_TRUE(Resources::MountPack(pack)) << c.change;
        c.apply();
        for (const auto& [name, bytes] : SampleAssets()) {
            Engine::LogCapture log;
            const auto read = Resources::ReadFile(name);
            // An entry expected to fail must return nothing and log an error with its name. For
            // the others the bytes must match, except that the empty entry may also return
            // nothing.
            if (c.failing.contains(name)) {
                EXPECT_EQ(read, std::nullopt) << c.change << ": " << name;
                EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, name))
                    << c.change << ": " << name;
            } else if (read || !bytes.empty()) {
                EXPECT_EQ(read, bytes) << c.change << ": " << name;
            }
        }
        Resources::UnmountAll();
    }
}

/*
 * Pins down how files are found, read, streamed and listed once assets are mounted. The first
 * group of tests runs twice, over the folder and over a pack of the same files, so any difference
 * between the two fails one of the runs. The others set up their own mounts: hostile paths and
 * links, a folder laid over a pack, mounts that fail, and the choice MountAssets makes. Mounts
 * stay in force between calls until UnmountAll, which the fixture calls at the end, and LogCapture
 * tells a silent miss from a logged error.
 */
#include "engine/assets/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "asset_fixture.h"
#include "engine/assets/file_stream.h"
#include "engine/core/app_identity.h"
#include "engine/log/log.h"

namespace Resources = Engine::Resources;
using Engine::LogCapture;
using Engine::LogLevel;
using Resources::ResourceKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::SampleAssets;

namespace {

enum class Source { Folder, Pack };

// GoogleTest finds this by the namespace of Source, so it has to stay beside the enum; failure
// messages then name the mount instead of showing a raw value.
void PrintTo(Source source, std::ostream* out) {
    *out << (source == Source::Folder ? "folder" : "pack");
}

// Every behaviour that must not depend on where the files come from.
class ResourcesFromEither : public Testing::AssetFixture,
                            public ::testing::WithParamInterface<Source> {
protected:
    // Mounting happens here and not in a constructor because ASSERT_TRUE returns from the
    // function, which a constructor does not allow. When it fails, GoogleTest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(GetParam() == Source::Folder ? Resources::MountFolder(Folder())
                                                 : Resources::MountPack(Pack()));
    }
};

TEST_P(ResourcesFromEither, ReadsEveryFileByteForByte) {
    LogCapture log;
    for (const auto& [name, bytes] : SampleAssets()) {
        const auto read = Resources::ReadFile(name);
        // The samples include an empty file, which has to read as a value holding no bytes and not
        // as none.
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(*read, bytes) << name;
        EXPECT_TRUE(Resources::Exists(name)) << name;
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

// A stream is read in pieces at any offset, as FreeType reads a font, and keeps reading after
// everything is unmounted.
TEST_P(ResourcesFromEither, StreamsEveryFileInPiecesAndOutlivesTheMount) {
    std::map<std::string, std::shared_ptr<const Resources::FileStream>> streams;
    for (const auto& [name, bytes] : SampleAssets()) {
        auto stream = Resources::OpenStream(name);
        ASSERT_NE(stream, nullptr) << name;
        EXPECT_EQ(stream->Size(), bytes.size()) << name;
        streams[name] = std::move(stream);
    }
    // The streams are still held here, so each must keep alive whatever it reads from.
    Resources::UnmountAll();
    for (const auto& [name, bytes] : SampleAssets()) {
        const auto& stream = *streams.at(name);
        std::string read;
        char piece[3];
        // For the 8 bytes of item_001.png the reads are 5 to 8, 2 to 5 and 0 to 2, the last one
        // only two bytes long. The offsets are unsigned, so start is set to 0 where subtracting 3
        // would wrap around. An empty file skips the loop.
        for (uint64_t at = bytes.size(); at > 0;) {  // backwards, three bytes at a time
            const uint64_t start = at >= 3 ? at - 3 : 0;
            ASSERT_EQ(stream.Read(start, piece, at - start), at - start) << name;
            // The pieces arrive from the back of the file, so each goes in front of those already
            // read.
            read.insert(0, piece, at - start);
            at = start;
        }
        EXPECT_EQ(read, bytes) << name;
        // Reading exactly at the end gives 0 bytes; for the empty file that is offset 0.
        EXPECT_EQ(stream.Read(bytes.size(), piece, sizeof piece), 0u) << name;
    }
}

TEST_P(ResourcesFromEither, AStreamOfAMissingFileOrFolderIsNoneWithTheReason) {
    // A stream fails for the same reasons as a whole read, and a path that climbs out is refused
    // before it counts as missing.
    const std::pair<const char*, const char*> cases[] = {
        {"Master/CharacterForm.99.bytes", "no such file"},
        {"Master", "it is a folder"},
        {"../outside.bytes", "refused"},
    };
    for (const auto& [path, reason] : cases) {
        LogCapture log;
        EXPECT_EQ(Resources::OpenStream(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, reason)) << path;
    }
}

TEST_P(ResourcesFromEither, MissingFileOrFolderReadsAsNoneWithTheReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"Master/CharacterForm.99.bytes", "no such file"},
        {"Nowhere/file.json", "no such file"},
        {"Master", "it is a folder"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Resources::ReadFile(c.path).has_value()) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.path)) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.path;
        // Drops the lines ReadFile logged, so the check below sees only what Exists adds.
        log.Clear();
        EXPECT_FALSE(Resources::Exists(c.path)) << c.path;
        EXPECT_THAT(log.Lines(), IsEmpty()) << "a miss of Exists is not an error: " << c.path;
    }
}

TEST_P(ResourcesFromEither, ListsTheFilesOfAFolderButNotItsFolders) {
    // Names come back without their folder and in sorted order.
    EXPECT_THAT(Resources::List("Master"),
                ElementsAre("CharacterForm.12.bytes", "RankForm.1.bytes"));
    // An empty path means the top folder here, although ReadFile refuses one. The order is by byte
    // value, so the capital M comes before the small e.
    EXPECT_THAT(Resources::List(""), ElementsAre("MasterDatabase.json", "empty.bytes"));
    // Prefabs holds only the folder Main, so nothing is listed; a missing folder and a path that
    // names a file give the same empty list.
    EXPECT_THAT(Resources::List("Prefabs"), IsEmpty());
    EXPECT_THAT(Resources::List("Nowhere"), IsEmpty());
    EXPECT_THAT(Resources::List("MasterDatabase.json"), IsEmpty());
}

TEST_P(ResourcesFromEither, FindsResourcesByPathWithoutExtension) {
    struct Case {
        const char* resourcePath;
        ResourceKind kind;
        std::optional<std::string> found;
    };
    // The kind alone decides the extension, which is added to the path as it stands: the ".12" in
    // CharacterForm.12 stays part of the name and ".bytes" follows it. Layout, Scene and Data
    // share ".json", so one file can be found as more than one kind.
    const Case cases[] = {
        {"Prefabs/Main/HomeController", ResourceKind::Layout, "Prefabs/Main/HomeController.json"},
        {"Prefabs/Main/HomeController", ResourceKind::Scene, "Prefabs/Main/HomeController.json"},
        {"MasterDatabase", ResourceKind::Data, "MasterDatabase.json"},
        {"Master/CharacterForm.12", ResourceKind::Bytes, "Master/CharacterForm.12.bytes"},
        {"Images/Item/item_001", ResourceKind::Picture, "Images/Item/item_001.png"},
        {"BGM/title", ResourceKind::Audio, "BGM/title.ogg"},
        // Another kind than the file holds, and a missing one, are plain misses.
        {"BGM/title", ResourceKind::Picture, std::nullopt},
        {"Images/Item/item_001", ResourceKind::Bytes, std::nullopt},
        {"Images/Item/item_002", ResourceKind::Picture, std::nullopt},
        {"Master", ResourceKind::Data, std::nullopt},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Resources::FindResource(c.resourcePath, c.kind), c.found) << c.resourcePath;
        EXPECT_THAT(log.Lines(), IsEmpty()) << c.resourcePath;
    }
}

// The last argument turns the parameter into the ending of each test name, which GoogleTest
// requires to be unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Mounts, ResourcesFromEither,
                         ::testing::Values(Source::Folder, Source::Pack),
                         [](const ::testing::TestParamInfo<Source>& mount) {
                             return mount.param == Source::Folder ? "Folder" : "Pack";
                         });

TEST(Resources, KindsMapToTheirExtensions) {
    struct Case {
        ResourceKind kind;
        const char* extension;
    };
    const Case cases[] = {
        {ResourceKind::Layout, ".json"}, {ResourceKind::Scene, ".json"},
        {ResourceKind::Data, ".json"},   {ResourceKind::Bytes, ".bytes"},
        {ResourceKind::Picture, ".png"}, {ResourceKind::Audio, ".ogg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resources::ExtensionOf(c.kind), c.extension);
}

// Mounts nothing by itself; each test chooses what to mount and in which order.
class MountedAssets : public Testing::AssetFixture {};

TEST_F(MountedAssets, RefusesPathsThatWouldLeaveTheAssets) {
    // A file beside the folder, which a path that climbed out would find.
    Testing::WriteFile(Scratch() / "secret.txt", "secret");
    ASSERT_TRUE(Resources::MountFolder(Folder()));
    struct Case {
        std::string path;
        const char* reason;
    };
    // Each path breaks one rule, and the reason names that rule. Master/../../secret.txt would
    // reach the file written above, since its two steps up leave first Master and then the folder.
    // The last case passes its length, 19 + 1 + 4 = 24, because a plain literal would end at the
    // NUL and become the valid name MasterDatabase.json.
    const Case cases[] = {
        {"", "empty"},
        {(Scratch() / "secret.txt").string(), "absolute"},
        {"/MasterDatabase.json", "absolute"},
        {"../secret.txt", "\"..\""},
        {"Master/../../secret.txt", "\"..\""},
        {"./MasterDatabase.json", "\".\""},
        {"Master//RankForm.1.bytes", "empty part"},
        {"Master/", "empty part"},
        {"Master\\RankForm.1.bytes", "backslash"},
        {"C:/secret.txt", "colon"},
        {std::string("MasterDatabase.json\0.png", 24), "NUL"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Resources::ReadFile(c.path).has_value()) << c.path;
        EXPECT_FALSE(Resources::Exists(c.path)) << c.path;
        EXPECT_FALSE(Resources::FindResource(c.path, ResourceKind::Data).has_value()) << c.path;
        // One line for each of the three calls: a refused path is logged even by Exists and
        // FindResource, which stay silent on a plain miss.
        EXPECT_EQ(log.Count("refused"), 3u) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.path;
    }
}

TEST_F(MountedAssets, FollowsLinksInsideTheFolderAndRefusesLinksOut) {
    namespace fs = std::filesystem;
    Testing::WriteFile(Scratch() / "outside" / "secret.txt", "secret");
    fs::create_symlink(Scratch() / "outside" / "secret.txt", Folder() / "leak.txt");
    fs::create_directory_symlink(Scratch() / "outside", Folder() / "Leaked");
    // The ".." stands in the link's target and not in the requested path, so only the place it
    // leads to matters, and that is inside the folder.
    fs::create_symlink("../Master/RankForm.1.bytes", Folder() / "BGM" / "alias.bytes");
    fs::create_directory_symlink("Master", Folder() / "Records");
    ASSERT_TRUE(Resources::MountFolder(Folder()));

    LogCapture log;
    EXPECT_EQ(Resources::ReadFile("BGM/alias.bytes"), SampleAssets().at("Master/RankForm.1.bytes"));
    EXPECT_TRUE(Resources::Exists("Records/RankForm.1.bytes"));
    EXPECT_THAT(Resources::List("Records"),
                ElementsAre("CharacterForm.12.bytes", "RankForm.1.bytes"));
    EXPECT_THAT(log.Lines(), IsEmpty());

    // In the second path the link is the parent folder and secret.txt itself is a plain file, so
    // checking only the last part would let it through.
    for (const char* path : {"leak.txt", "Leaked/secret.txt"}) {
        log.Clear();
        EXPECT_FALSE(Resources::ReadFile(path).has_value()) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        // One line from ReadFile and one from Exists.
        EXPECT_EQ(log.Count("a symbolic link leads out"), 2u) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
    }
    log.Clear();
    // The link that leads out is left out of the list and logged, while the files beside it are
    // still listed. Records and Leaked are missing because they stand for folders.
    EXPECT_THAT(Resources::List(""), ElementsAre("MasterDatabase.json", "empty.bytes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "leak.txt"));
    EXPECT_THAT(Resources::List("Leaked"), IsEmpty());
}

TEST_F(MountedAssets, AFolderMountedOverAPackWins) {
    // The pack is built from the sample table and not from this folder, so it keeps the old
    // MasterDatabase.json and the title.ogg removed here.
    Testing::WriteFile(Folder() / "MasterDatabase.json", "edited");
    std::filesystem::remove(Folder() / "BGM" / "title.ogg");
    ASSERT_TRUE(Resources::MountPack(Pack()));
    ASSERT_TRUE(Resources::MountFolder(Folder()));

    EXPECT_EQ(Resources::ReadFile("MasterDatabase.json"), "edited");
    // A file the folder lacks is still found in the pack below it.
    EXPECT_EQ(Resources::ReadFile("BGM/title.ogg"), SampleAssets().at("BGM/title.ogg"));
    // Both mounts hold these two files, yet each name is listed once.
    EXPECT_THAT(Resources::List("Master"),
                ElementsAre("CharacterForm.12.bytes", "RankForm.1.bytes"));

    Resources::UnmountAll();
    LogCapture log;
    EXPECT_FALSE(Resources::ReadFile("MasterDatabase.json").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no assets are mounted"));
    EXPECT_FALSE(Resources::Exists("MasterDatabase.json"));
    EXPECT_THAT(Resources::List(""), IsEmpty());
}

TEST_F(MountedAssets, MountFailuresSayWhatAndWhy) {
    Testing::WriteFile(Scratch() / "not-a-pack.pack", "just text, no archive");
    struct Case {
        bool folder;
        std::filesystem::path target;
    };
    // A missing target and one of the wrong sort are tried for both calls: a file given as a
    // folder, and plain text or a folder given as a pack.
    const Case cases[] = {
        {true, Scratch() / "missing"},
        {true, Folder() / "MasterDatabase.json"},
        {false, Scratch() / "missing.pack"},
        {false, Scratch() / "not-a-pack.pack"},
        {false, Folder()},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.folder ? Resources::MountFolder(c.target) : Resources::MountPack(c.target))
            << c.target;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.target.string())) << c.target;
    }
    // The file does exist in the folder on disk, so finding it here would mean that a failed mount
    // had left something behind.
    EXPECT_FALSE(Resources::Exists("MasterDatabase.json"));
}

TEST_F(MountedAssets, MountAssetsPrefersThePackBesideTheFolder) {
    // The folder and the pack hold different text under this name, so reading it tells which of
    // them was mounted.
    Testing::WriteFile(Folder() / "where.txt", "folder");
    {
        LogCapture log;
        // Joining an empty path adds a trailing separator, so the folder is given as "assets/"
        // here and without the separator further down.
        ASSERT_TRUE(Resources::MountAssets(Folder() / ""));
        EXPECT_EQ(Resources::ReadFile("where.txt"), "folder");
        EXPECT_TRUE(log.Contains(LogLevel::Info, "using the folder"));
    }
    Resources::UnmountAll();
    // The pack is looked for in the folder's parent, under the application's id.
    Testing::WritePackOf({{"where.txt", "pack"}},
                         Scratch() / (Engine::AppIdentity::Get().id + ".pack"));
    LogCapture log;
    ASSERT_TRUE(Resources::MountAssets(Folder()));
    EXPECT_EQ(Resources::ReadFile("where.txt"), "pack");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "using the pack"));
}

TEST_F(MountedAssets, MountAssetsFallsBackToTheFolderWhenThePackIsBroken) {
    Testing::WriteFile(Folder() / "where.txt", "folder");
    // These nine characters are no archive. Mounting the pack fails and is logged with its name,
    // but MountAssets still succeeds with the folder.
    Testing::WriteFile(Scratch() / (Engine::AppIdentity::Get().id + ".pack"), "truncated");
    LogCapture log;
    ASSERT_TRUE(Resources::MountAssets(Folder()));
    EXPECT_EQ(Resources::ReadFile("where.txt"), "folder");
    EXPECT_TRUE(log.Contains(LogLevel::Error, Engine::AppIdentity::Get().id + ".pack"));
}

}  // namespace

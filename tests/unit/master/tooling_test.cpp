/*
 * Checks the helpers around the master data: checksums and byte comparison, conversion of objects
 * and records to bytes, and the building of asset paths. The tests share no state; they call a
 * helper with small inputs and compare the exact result, including the answers for a missing file,
 * null pointers and ranges past the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "master/binary_util.h"
#include "master/character_form.h"
#include "master/config.h"
#include "master/message_pack_util.h"
#include "master/path_combine.h"
#include "master/quest_union_format.h"
#include "master/record_format.h"
#include "support/temp_dir.h"

namespace {

using namespace Kiln::Master;
using Kiln::Entities::Forms::AsBytes;
using Kiln::Entities::Forms::Bytes;

TEST(BinaryUtil, ChecksumIsLowerCaseMd5) {
    EXPECT_EQ(BinaryUtil::GenerateCheckingSum(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BinaryUtil::GenerateCheckingSum(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    Testing::TempDir folder;
    const auto file = folder.Path() / "abc.bytes";
    std::ofstream(file, std::ios::binary) << "abc";
    // The path overload hashes the content of the file, not its name, so it agrees with the
    // in-memory checksum of the same three bytes.
    EXPECT_EQ(BinaryUtil::GenerateCheckingSum(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BinaryUtil::GenerateCheckingSum(folder.Path() / "missing"), std::nullopt);
}

TEST(BinaryUtil, CompareBytes) {
    struct Case {
        size_t lengthA, lengthB;
        bool differAtEnd, expected;
    };
    // The differing cases change only the last byte, so a comparison that stops early is caught,
    // at 99 as well as at 100 bytes.
    const Case cases[] = {{99, 99, false, true}, {100, 100, false, true}, {3, 4, false, false},
                          {99, 99, true, false}, {100, 100, true, false}, {0, 0, false, true}};
    for (const auto& c : cases) {
        const Bytes a(c.lengthA, 7);
        Bytes b(c.lengthB, 7);
        if (c.differAtEnd)
            b.back() = 8;
        EXPECT_EQ(BinaryUtil::CompareBytes(&a, &b), c.expected) << c.lengthA << " " << c.lengthB;
    }
    const Bytes a(3, 1);
    EXPECT_FALSE(BinaryUtil::CompareBytes(&a, nullptr));
    // Null does not compare equal even to null, whereas two empty arrays do.
    EXPECT_FALSE(BinaryUtil::CompareBytes(nullptr, nullptr));
}

TEST(BinaryUtil, SubByte) {
    const Bytes ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // From offset 8 only two of the five bytes asked for exist, so the result is cut short; an
    // offset at or past the end gives an empty result.
    EXPECT_EQ(BinaryUtil::SubByte(ten, 8, 5), (Bytes{8, 9}));
    EXPECT_EQ(BinaryUtil::SubByte(ten, 2, 3), (Bytes{2, 3, 4}));
    EXPECT_EQ(BinaryUtil::SubByte(ten, 10, 1), Bytes{});
    EXPECT_EQ(BinaryUtil::SubByte(ten, 50, 1), Bytes{});
}

TEST(BinaryUtil, ObjectBytesReadBack) {
    const nlohmann::json object{{"name", "ぬえ"}, {"ids", {1, 2}}};
    EXPECT_TRUE(BinaryUtil::ObjectToByteArray(nullptr).empty());
    EXPECT_EQ(BinaryUtil::ByteArrayToObject(BinaryUtil::ObjectToByteArray(&object)), object);
    EXPECT_EQ(BinaryUtil::ByteArrayToObject(Bytes{0xff, 0x00}), std::nullopt);
}

TEST(MessagePackUtil, WritesWithTheActualType) {
    Kiln::Entities::Forms::CharacterForm character;
    character.id = 1;
    // The call sees only a Form, so the format has to be picked by the dynamic type.
    const Kiln::Entities::Forms::Form& asForm = character;
    EXPECT_EQ(MessagePackUtil::ToByteAttary(asForm),
              Kiln::Entities::Forms::RecordFormat<Kiln::Entities::Forms::CharacterForm>::Write(
                  &character));
    Kiln::Entities::Forms::WorldEvent event;
    const auto bytes = MessagePackUtil::ToByteAttary(event);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->front(), 0x87) << "a plain map, not the union";
    EXPECT_EQ(MessagePackUtil::ToByteAttary(Kiln::Entities::Forms::Form()), std::nullopt);
}

TEST(PathCombine, JoinsWithOneSeparator) {
    EXPECT_EQ(PathCombine().Append("Assets").Append(3).ToString(), "Assets/3");
    EXPECT_EQ(PathCombine("a/").Append("b").ToString(), "a/b");
    // A part that begins with a slash replaces everything before it, as with
    // std::filesystem::path. An empty part, unlike there, adds no trailing separator.
    EXPECT_EQ(PathCombine("a").Append("/root").ToString(), "/root");
    EXPECT_EQ(PathCombine("a").Append("").ToString(), "a");
    EXPECT_EQ(PathCombine().ToString(), "");
}

TEST(Config, Paths) {
    EXPECT_EQ(Config::GetResourcePath(), "MasterConfig");
    EXPECT_EQ(Config::GetAssetPath(), "Assets/Kiln/Master/Editor/Resources/MasterConfig");
    EXPECT_FALSE(Config::Exists());
}

}  // namespace

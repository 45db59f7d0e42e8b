/*
 * Pins the byte format of master records in both directions. Records are written and compared with
 * MessagePack bytes put together by hand, and hand-made bytes are read into records or refused
 * with a given error text. A read has three outcomes: a record, no record without an error (nil,
 * or an unknown quest tag), or an error and no record. Quests have an extra layer, a two-element
 * array of tag and map, which tells the reader the concrete type to create.
 */
#include "master/record_format.h"

#include <gtest/gtest.h>

#include "master/message_pack_serializer.h"
#include "master/quest_union_format.h"

namespace {

using namespace Kiln::Entities::Forms;

// Builds MessagePack bytes by hand, so the tests state the exact bytes they feed or expect.
class Pack {
public:
    Pack& Raw(std::initializer_list<int> bytes) {
        for (int b : bytes)
            _bytes.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    // Writes the one-byte string header, which has five bits for the length, so the text must stay
    // within 31 bytes. "id" becomes a2 69 64; at 32 bytes the length bit would merge into the 0xa0
    // and announce an empty string.
    Pack& Str(std::string_view text) {
        Raw({0xa0 | static_cast<int>(text.size())});
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Map and Array write only the header, with the count in its low four bits, so at most 15; the
    // entries must follow through further calls. Map(2) gives 0x82 and expects two keys with their
    // values.
    Pack& Map(int count) { return Raw({0x80 | count}); }
    Pack& Array(int count) { return Raw({0x90 | count}); }
    const Bytes& Get() const { return _bytes; }

private:
    Bytes _bytes;
};

TEST(RecordWriter, RewardWithOnlyAnIdIsElevenOneByteEntries) {
    RewardForm reward;
    reward.id = 3;
    Pack expected;
    expected.Map(11);
    for (auto key : {"Character", "Item", "FirstExperiencePoint", "FirstCoin", "ExperiencePoint",
                     "Coin", "Goodness"}) {
        // Defaults are written out rather than dropped: a zero integer takes the single byte 0x00
        // and an unset string the single byte 0xc0.
        expected.Str(key).Raw({0x00});
    }
    expected.Str("id").Raw({0x03});
    for (auto key : {"displayName", "crc", "baseType"})
        expected.Str(key).Raw({0xc0});
    EXPECT_EQ(RecordFormat<RewardForm>::Write(&reward), expected.Get());
}

TEST(RecordWriter, IntegersTakeTheShortestForm) {
    struct Case {
        int64_t value;
        Bytes bytes;
    };
    // Values from zero up use the unsigned forms although the member is signed, so 128 is cc 80
    // rather than a three-byte int 16. Negative values need a wider form from -33, -129, -32769
    // and -2147483649 on, as big-endian two's complement: -129 is d1 ff 7f.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {255, {0xcc, 0xff}},
        {256, {0xcd, 0x01, 0x00}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {4294967296, {0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-129, {0xd1, 0xff, 0x7f}},
        {-32769, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
        {-2147483649, {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
    };
    for (const auto& c : cases) {
        RankForm rank;
        rank.TotalExperiencePoint = c.value;
        const Bytes bytes = RecordFormat<RankForm>::Write(&rank);
        // 0x86, "Correction" (11 bytes), 0, then "TotalExperiencePoint" (21 bytes) and the value.
        const Bytes value(bytes.begin() + 1 + 11 + 1 + 21,
                          bytes.begin() + 1 + 11 + 1 + 21 + static_cast<long>(c.bytes.size()));
        EXPECT_EQ(value, c.bytes) << c.value;
        EXPECT_EQ(RecordFormat<RankForm>::Read(bytes).record->TotalExperiencePoint, c.value);
    }
}

TEST(RecordWriter, StringsTakeTheShortestForm) {
    struct Case {
        size_t length;
        Bytes header;
    };
    // The header grows at 32, 256 and 65536 bytes. A length of 31 still fits the one-byte form,
    // 0xa0 | 31 = 0xbf, while 70000 is 0x11170, written after 0xdb as four big-endian bytes.
    const Case cases[] = {{31, {0xbf}},
                          {32, {0xd9, 0x20}},
                          {255, {0xd9, 0xff}},
                          {256, {0xda, 0x01, 0x00}},
                          {70000, {0xdb, 0x00, 0x01, 0x11, 0x70}}};
    for (const auto& c : cases) {
        CharacterForm character;
        character.Name = std::string(c.length, 'x');
        const Bytes bytes = RecordFormat<CharacterForm>::Write(&character);
        // Name is the first entry, so its value starts at byte 6: one byte of map header, one of
        // key header and the four letters of the key.
        const Bytes header(bytes.begin() + 6,
                           bytes.begin() + 6 + static_cast<long>(c.header.size()));
        EXPECT_EQ(header, c.header) << c.length;
        EXPECT_EQ(RecordFormat<CharacterForm>::Read(bytes).record->Name, character.Name);
    }
}

TEST(RecordWriter, AbsentRecordIsNil) {
    EXPECT_EQ(RecordFormat<ItemForm>::Write(nullptr), Bytes{0xc0});
    // The union writes a bare nil too, not a tag with nil behind it.
    EXPECT_EQ(RecordFormat<QuestForm>::Write(nullptr), Bytes{0xc0});
}

TEST(RecordFormat, EveryMemberRoundTrips) {
    DiaryForm diary;
    diary.id = 16;
    diary.CharacterFormId = 16;
    diary.Title = "ひみつの日記";
    diary.Text1 = "一行目\n二行目";
    // An empty string and an unset one must stay apart: Text2 returns as "", while baseType, which
    // is not set here, returns as no value.
    diary.Text2 = "";
    diary.displayName = "diary16";
    diary.crc = "900150983cd24fb0d6963f7d28e17f72";
    const auto read = RecordFormat<DiaryForm>::Read(RecordFormat<DiaryForm>::Write(&diary));
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->id, 16);
    EXPECT_EQ(read.record->CharacterFormId, 16);
    EXPECT_EQ(read.record->Title, diary.Title);
    EXPECT_EQ(read.record->Text1, diary.Text1);
    EXPECT_EQ(read.record->Text2, std::optional<std::string>(""));
    EXPECT_EQ(read.record->displayName, diary.displayName);
    EXPECT_EQ(read.record->crc, diary.crc);
    EXPECT_EQ(read.record->baseType, std::nullopt);
}

TEST(RecordReader, AcceptsWhatTheRulesAllow) {
    struct Case {
        const char* name;
        Bytes bytes;
        int32_t correction;
        int64_t total;
        int32_t id;
    };
    // In the second case cc c8 is 200 and the eight-byte d3 value is 7: the width in the bytes
    // need not match the member, only the value must fit. The skipped "extra" array hides an id of
    // 9 that must not leak into the record, and "ID" counts as unknown because keys are
    // case-sensitive, so its float is no error. The last case sits on the limits: d2 80 00 00 00
    // is the lowest 32-bit integer, and the unsigned 7f ff ff ff still fits the signed member.
    const Case cases[] = {
        {"missing keys keep defaults", Pack().Map(1).Str("id").Raw({0x05}).Get(), 0, 0, 5},
        {"uint 8 and int 64 read alike",
         Pack()
             .Map(2)
             .Str("TotalExperiencePoint")
             .Raw({0xcc, 0xc8})
             .Str("Correction")
             .Raw({0xd3, 0, 0, 0, 0, 0, 0, 0, 0x07})
             .Get(),
         7, 200, 0},
        {"the later of two equal keys wins",
         Pack().Map(2).Str("id").Raw({0x01}).Str("id").Raw({0x02}).Get(), 0, 0, 2},
        {"unknown keys are skipped whole",
         Pack()
             .Map(3)
             .Str("extra")
             .Array(2)
             .Map(1)
             .Str("id")
             .Raw({0x09})
             .Array(1)
             .Raw({0xc3})
             .Str("id")
             .Raw({0x04})
             .Str("ID")
             .Raw({0xca, 0, 0, 0, 0})
             .Get(),
         0, 0, 4},
        {"map 16 header", Pack().Raw({0xde, 0x00, 0x01}).Str("id").Raw({0x06}).Get(), 0, 0, 6},
        {"bytes after the value are not read",
         Pack().Map(1).Str("id").Raw({0x01, 0xc1, 0xc1}).Get(), 0, 0, 1},
        {"limits of the widths",
         Pack()
             .Map(3)
             .Str("Correction")
             .Raw({0xd2, 0x80, 0, 0, 0})
             .Str("id")
             .Raw({0xce, 0x7f, 0xff, 0xff, 0xff})
             .Str("TotalExperiencePoint")
             .Raw({0xcf, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})
             .Get(),
         INT32_MIN, INT64_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        const auto read = RecordFormat<RankForm>::Read(c.bytes);
        ASSERT_TRUE(read.Ok()) << c.name << ": " << read.error;
        ASSERT_TRUE(read.record) << c.name;
        EXPECT_EQ(read.record->Correction, c.correction) << c.name;
        EXPECT_EQ(read.record->TotalExperiencePoint, c.total) << c.name;
        EXPECT_EQ(read.record->id, c.id) << c.name;
    }
}

TEST(RecordReader, NilIsNoRecordAndConsumesOneByte) {
    // In the second input a map header follows the nil. Reading on would find a map with its entry
    // missing and report an error.
    for (const Bytes& bytes : {Bytes{0xc0}, Bytes{0xc0, 0x81}}) {
        const auto read = RecordFormat<CharacterForm>::Read(bytes);
        EXPECT_TRUE(read.Ok()) << read.error;
        EXPECT_FALSE(read.record);
    }
}

TEST(RecordReader, StringMembersAcceptNil) {
    const auto read =
        RecordFormat<CharacterForm>::Read(Pack().Map(1).Str("Name").Raw({0xc0}).Get());
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->Name, std::nullopt);
}

TEST(RecordReader, RefusesMalformedBytes) {
    // 5000 arrays of one element around a nil are well-formed, but a reader that recursed without
    // a limit could run out of stack.
    Bytes deep;
    for (int i = 0; i < 5000; ++i)
        deep.push_back(0x91);
    deep.push_back(0xc0);
    // Behind an unknown key the nesting has to be walked in order to be skipped. At the top level
    // its first byte, 0x91, is already refused for not being a map.
    Bytes deepInSkippedValue = Pack().Map(1).Str("skip").Get();
    deepInSkippedValue.insert(deepInSkippedValue.end(), deep.begin(), deep.end());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* fragment;
    };
    // The huge array claims 4294967295 elements in five bytes, so the count must not be relied on
    // before the elements are there. The range cases miss by one: ce 80 00 00 00 is 2147483648, d3
    // ff ff ff ff 7f ff ff ff is -2147483649, and cf 80 followed by zeros is 2^63.
    const Case cases[] = {
        {"empty", {}, "ends early"},
        {"truncated", Pack().Map(2).Str("id").Raw({0x01}).Str("Corr").Get(), "ends early"},
        {"huge array announced in 5 bytes", {0xdd, 0xff, 0xff, 0xff, 0xff}, "must be a map"},
        {"huge array as a skipped value",
         Pack().Map(1).Str("skip").Raw({0xdd, 0xff, 0xff, 0xff, 0xff}).Get(), "ends early"},
        {"top level integer", {0x05}, "must be a map"},
        {"integer key", Pack().Map(1).Raw({0x01, 0x01}).Get(), "key is not a string"},
        {"map key", Pack().Map(1).Map(0).Raw({0x01}).Get(), "key is not a string"},
        {"string for an integer", Pack().Map(1).Str("id").Str("1").Get(),
         "\"id\" is not an integer"},
        {"nil for an integer", Pack().Map(1).Str("Correction").Raw({0xc0}).Get(), "not an integer"},
        {"float for an integer", Pack().Map(1).Str("id").Raw({0xca, 0, 0, 0, 0}).Get(),
         "not an integer"},
        {"array for an integer", Pack().Map(1).Str("id").Array(0).Get(), "is an array"},
        {"integer for a string", Pack().Map(1).Str("crc").Raw({0x01}).Get(), "not a string"},
        {"bin for a string", Pack().Map(1).Str("crc").Raw({0xc4, 0x00}).Get(), "not a string"},
        {"uint 32 beyond int 32", Pack().Map(1).Str("id").Raw({0xce, 0x80, 0, 0, 0}).Get(),
         "does not fit a 32-bit integer"},
        {"int 64 below int 32",
         Pack()
             .Map(1)
             .Str("Correction")
             .Raw({0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff})
             .Get(),
         "does not fit a 32-bit integer"},
        {"uint 64 beyond int 64",
         Pack().Map(1).Str("TotalExperiencePoint").Raw({0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0}).Get(),
         "does not fit a 64-bit integer"},
        {"nesting thousands deep", deep, "must be a map"},
        {"nesting thousands deep in a skipped value", deepInSkippedValue, "nested too deeply"},
        {"reserved byte", {0xc1}, "malformed"},
    };
    for (const auto& c : cases) {
        const auto read = RecordFormat<RankForm>::Read(c.bytes);
        EXPECT_FALSE(read.Ok()) << c.name;
        // A failure must not hand out a half-filled record: in the truncated case id 1 comes
        // before the point where the bytes run out.
        EXPECT_FALSE(read.record) << c.name;
        EXPECT_NE(read.error.find(c.fragment), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(RecordReader, CharacterWithAnExtraArrayEntryReadsNormally) {
    CharacterForm character;
    character.id = 2;
    character.Name = "ぬえ";
    Bytes bytes = RecordFormat<CharacterForm>::Write(&character);
    bytes[0] = 0x88;  // one entry more than written
    // Appending works because the map header counts entries, not bytes. The array mixes an
    // integer, a string and an empty map, so skipping it has to treat each element by its own
    // form.
    const Bytes extra = Pack().Str("Tags").Array(3).Raw({0x01}).Str("a").Map(0).Get();
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    const auto read = RecordFormat<CharacterForm>::Read(bytes);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->id, 2);
    EXPECT_EQ(read.record->Name, character.Name);
}

class UnknownQuest final : public QuestForm {};

TEST(QuestUnion, WritesTheTagOfTheExactType) {
    struct Case {
        std::shared_ptr<QuestForm> record;
        int tag;
        uint8_t mapHeader;
    };
    // Header 0x87 announces seven entries and 0x86 six, so Normal and WorldEvent write one more
    // than the other three.
    const Case cases[] = {{std::make_shared<Normal>(), 0, 0x87},
                          {std::make_shared<Challenge>(), 1, 0x86},
                          {std::make_shared<Key>(), 2, 0x86},
                          {std::make_shared<Weekly>(), 3, 0x86},
                          {std::make_shared<WorldEvent>(), 4, 0x87}};
    for (const auto& c : cases) {
        c.record->id = 8;
        const Bytes bytes = RecordFormat<QuestForm>::Write(c.record.get());
        ASSERT_GE(bytes.size(), 3u);
        EXPECT_EQ(bytes[0], 0x92);
        EXPECT_EQ(bytes[1], c.tag);
        EXPECT_EQ(bytes[2], c.mapHeader);
        const auto read = RecordFormat<QuestForm>::Read(bytes);
        ASSERT_TRUE(read.record) << c.tag << ": " << read.error;
        const QuestForm& readRecord = *read.record;
        const QuestForm& writtenRecord = *c.record;
        EXPECT_EQ(typeid(readRecord), typeid(writtenRecord));
        EXPECT_EQ(read.record->id, 8);
    }
    UnknownQuest unknown;
    // The tag is chosen by exact type, so a class merely derived from QuestForm gets a lone nil
    // instead of an array.
    EXPECT_EQ(RecordFormat<QuestForm>::Write(&unknown), Bytes{0xc0});
}

TEST(QuestUnion, ReadsTheConcreteRecord) {
    WorldEvent event;
    event.id = 3;
    event.SlateId = 12;
    event.startDate = 5;
    event.endDate = -6;
    const auto read = RecordFormat<QuestForm>::Read(RecordFormat<QuestForm>::Write(&event));
    // The cast also gives null for a missing record, so one assertion covers both a failed read
    // and a wrong type.
    const auto* worldEvent = dynamic_cast<const WorldEvent*>(read.record.get());
    ASSERT_NE(worldEvent, nullptr) << read.error;
    EXPECT_EQ(worldEvent->SlateId, 12);
    EXPECT_EQ(worldEvent->startDate, 5);
    EXPECT_EQ(worldEvent->endDate, -6);
}

TEST(QuestUnion, LengthAndTagRules) {
    const std::string unionError =
        "Invalid Union data was detected. Type:global::Kiln.Entities.Forms.QuestForm";
    struct Case {
        const char* name;
        Bytes bytes;
        std::string error;  // empty: no record and no error
    };
    // The array must have exactly two elements; another length, or a map in its place, gives the
    // union error. With two, the tag decides: ff is -1, which like 9 matches no quest, so the
    // result is empty without an error. A known tag hands the second element to the reader of that
    // type, whose messages name the type, as in "Normal: the value of ...".
    const Case cases[] = {
        {"nil", {0xc0}, ""},
        {"unknown tag skips the second element",
         Pack().Array(2).Raw({0x09}).Array(1).Raw({0x01}).Get(), ""},
        {"negative tag", Pack().Array(2).Raw({0xff}).Map(0).Get(), ""},
        {"known tag holding nil", Pack().Array(2).Raw({0x01, 0xc0}).Get(), ""},
        {"one element", Pack().Array(1).Raw({0x00}).Get(), unionError},
        {"three elements", Pack().Array(3).Raw({0x00}).Map(0).Raw({0xc0}).Get(), unionError},
        {"a map", Pack().Map(0).Get(), unionError},
        {"huge array", {0xdd, 0xff, 0xff, 0xff, 0xff}, unionError},
        {"string tag", Pack().Array(2).Str("0").Map(0).Get(), "tag is not an integer"},
        {"record of the wrong form", Pack().Array(2).Raw({0x00}).Str("x").Get(), "must be a map"},
        {"member of the wrong form",
         Pack().Array(2).Raw({0x00}).Map(1).Str("SlateId").Str("x").Get(),
         "Normal: the value of \"SlateId\" is not an integer"},
    };
    for (const auto& c : cases) {
        const auto read = RecordFormat<QuestForm>::Read(c.bytes);
        EXPECT_FALSE(read.record) << c.name;
        if (c.error.empty()) {
            EXPECT_TRUE(read.Ok()) << c.name << ": " << read.error;
        } else {
            EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
        }
    }
}

// MSGPACK_DEFINE_MAP supplies the msgpack conversion, as a map keyed by member name, so the type
// needs no record format of its own.
struct PlainValue {
    int number = 0;
    std::string text;
    MSGPACK_DEFINE_MAP(number, text)
};

TEST(MessagePackSerializer, OtherTypesUseTheGenericFormats) {
    const PlainValue value{7, "seven"};
    const Bytes bytes = Kiln::Master::Serialize(&value);
    const auto read = Kiln::Master::Deserialize<PlainValue>(bytes);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->number, 7);
    EXPECT_EQ(read.record->text, "seven");
    // An array header with a huge count and nothing behind it must come back as an error result on
    // the generic path too, not as an exception.
    EXPECT_FALSE(Kiln::Master::Deserialize<PlainValue>(Bytes{0xdd, 0xff, 0xff, 0xff, 0xff}).Ok());
}

}  // namespace

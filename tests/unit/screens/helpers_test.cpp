/*
 * Pins the exact strings the screens' small helpers return, since players read them as text or the
 * game loads pictures by them. The number, rank and path tests call static functions that take a
 * plain value, and the share test turns a filled report into the toast's lines. The number, rank
 * and share tests keep their cases in a table and compare them in a loop, so one wrong case does
 * not hide the others. No test depends on another, and none needs a world, a renderer or assets.
 */
#include <gtest/gtest.h>

#include "screens/common/utility/convert_to_string_helper.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/common/utility/rank_helper.h"
#include "screens/common/utility/share_toast_text.h"

using namespace Kiln::Utility;

// Below 10000 the digits stand as they are; from there 万 counts ten thousands and 億 hundred
// millions. One decimal is kept while the whole part is below 100, and it is cut, not rounded:
// 999999 is 99.9999万 and reads 99.9万. A decimal of zero is dropped, so 10999, or 1.0999万, reads
// 1万.
TEST(ConvertToStringHelper, ExperienceTexts) {
    // The points need 64 bits: 9999999999 is already beyond a 32-bit int.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {9999, "9999"},
                                                     {10000, "1万"},
                                                     {12345, "1.2万"},
                                                     {10999, "1万"},
                                                     {10500, "1万"},
                                                     {999999, "99.9万"},
                                                     {1000000, "100万"},
                                                     {99999999, "9999万"},
                                                     {100000000, "1億"},
                                                     {123456789, "1.2億"},
                                                     {9999999999, "99.9億"},
                                                     {10000000000, "100億"},
                                                     {999999999999, "9999億"},
                                                     {-5, "-5"}};
    for (const auto& [point, text] : cases)
        EXPECT_EQ(ConvertToStringHelper::ConvertExperiencePointToString(point), text) << point;
}

// Prices follow the same cutting rule but come as int, so the largest case stays below 2147483647.
// 1234567 is 123.4567万 and loses its decimals because the whole part has reached 100.
TEST(ConvertToStringHelper, PriceTexts) {
    const std::pair<int, const char*> cases[] = {
        {500, "500"},       {15000, "1.5万"},     {10500, "1万"},
        {1500000, "150万"}, {150000000, "1.5億"}, {100000000, "1億"},
        {109999999, "1億"}, {999999999, "9.9億"}, {1234567, "123万"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(ConvertToStringHelper::ConvertPriceToString(price), text) << price;
}

// Ids run from 1 to 18. Both neighbours of that range, 0 and 19, and a negative id must give なし
// rather than read outside the names.
TEST(RankHelper, NamesOfTheEighteenRanks) {
    const std::pair<int, const char*> cases[] = {
        {1, "スライム級"}, {2, "ゴブリン級"}, {7, "ハーピィ級"}, {17, "ドラゴン級"},
        {18, "魔王級"},    {0, "なし"},       {19, "なし"},      {-1, "なし"}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(RankHelper::GetRankName(id), name) << id;
}

// The width is a minimum, three digits for most pictures and two for ranks: 7 becomes 007, while
// 1234 keeps all four digits.
TEST(PicturePaths, IdsArePaddedToTheirMinimumWidth) {
    EXPECT_EQ(ImageHelper::CharacterDetailPath(7), "Images/Character/Detail/character_007");
    EXPECT_EQ(IconHelper::CharacterPath(7), "Images/Character/Icon/character_007");
    EXPECT_EQ(IconHelper::ItemPath(123), "Images/Item/item_123");
    EXPECT_EQ(IconHelper::ItemPath(1234), "Images/Item/item_1234");
    EXPECT_EQ(IconHelper::ItemPath(0), "Images/Item/item_000");
    EXPECT_EQ(ImageHelper::MainPath(18), "Images/Main/main_018");
    EXPECT_EQ(ImageHelper::DigestPath(7), "Images/Digest/digest_007");
    EXPECT_EQ(ImageHelper::RankPath(5), "Images/UI/Common/header/rank-05");
    EXPECT_EQ(ImageHelper::RankPath(12), "Images/UI/Common/header/rank-12");
    // The sign does not count towards the two digits: -3 gives -03, which follows the hyphen of
    // the name itself.
    EXPECT_EQ(ImageHelper::RankPath(-3), "Images/UI/Common/header/rank--03");
}

// The picture and the text each get their own line, and a successful sheet replaces both with a
// single one. The browser remark needs a report that opens a page and a page that did not open.
TEST(ShareToastText, SaysWhatEachFormOfSharingDid) {
    using Engine::Platform::ShareReport;
    // Starts from a default report, so each case sets just the fields that matter to it and leaves
    // the rest at their defaults.
    const auto report = [](auto fill) {
        ShareReport shared;
        fill(shared);
        return shared;
    };
    const std::pair<ShareReport, const char*> cases[] = {
        {report([](ShareReport& r) {
             r.picture = "/home/p/Pictures/Kiln/share-1.png";
             r.pictureGiven = r.textCopied = r.pageOpened = true;
         }),
         "画像を保存しました：/home/p/Pictures/Kiln/share-1.png\nテキストをコピーしました"},
        {report([](ShareReport& r) { r.pictureGiven = true; }),
         "画像を保存できませんでした\nテキストをコピーできませんでした（ブラウザを開けませんでした"
         "）"},
        // A browser's share sheet took both.
        {report([](ShareReport& r) {
             r.opensPage = false;
             r.sharedThroughSheet = r.pictureGiven = true;
             r.picture = "share.png";
         }),
         "共有しました"},
        // Without a sheet: the picture downloaded, the text copied, and no page to open.
        {report([](ShareReport& r) {
             r.opensPage = false;
             r.picture = "share.png";
             r.pictureGiven = r.pictureDownloaded = r.textCopied = true;
         }),
         "画像をダウンロードしました：share.png\nテキストをコピーしました"},
        {report([](ShareReport& r) { r.opensPage = false; }), "テキストをコピーできませんでした"},
    };
    // A picture that was given but has no path reads as a failed save; one that was not given, as
    // in the last case, gets no line at all.
    for (const auto& [shared, text] : cases)
        EXPECT_EQ(ShareToastText(shared), text);
}

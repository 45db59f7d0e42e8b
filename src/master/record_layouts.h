/*
 * Binds record members to the key and kind they have in the file. RecordFormat walks these tables
 * to write and build records, and RecordVisitor searches them by key when reading. An entry's
 * position decides its place in the output and its slot in FieldValues, while input may hold the
 * keys in another order. The number given to WithFormFields is the count of entries listed with
 * it, so the two change together. After a key is renamed, files with the old one still read, but
 * that value is skipped as unknown.
 */
#pragma once
// The entries of every plain record type, in written order.

#include "master/character_form.h"
#include "master/diary_form.h"
#include "master/digest_form.h"
#include "master/digest_story_form.h"
#include "master/duration_form.h"
#include "master/field_layout.h"
#include "master/item_form.h"
#include "master/main_form.h"
#include "master/main_story_form.h"
#include "master/quest_form.h"
#include "master/rank_form.h"
#include "master/reward_form.h"
#include "master/tutorial_form.h"

namespace Kiln::Entities::Forms {

template <>
struct RecordLayout<CharacterForm> {
    using T = CharacterForm;
    // A text may be nil in the file, which reads as an absent text and not as an error.
    static constexpr auto Fields = WithFormFields<T, 3>({
        TextField<T>("Name", &T::Name),
        TextField<T>("FavoriteField", &T::FavoriteField),
        TextField<T>("Description", &T::Description),
    });
};

template <>
struct RecordLayout<ItemForm> {
    using T = ItemForm;
    // Price is stricter than the texts around it: nil under its key fails the whole record.
    static constexpr auto Fields = WithFormFields<T, 5>({
        TextField<T>("Name", &T::Name),
        TextField<T>("Description", &T::Description),
        Int32Field<T>("Price", &T::Price),
        TextField<T>("Reviewer", &T::Reviewer),
        TextField<T>("Review", &T::Review),
    });
};

template <>
struct RecordLayout<RewardForm> {
    using T = RewardForm;
    // These are held to the 32-bit range on reading, so 2147483648 in one of them is refused.
    static constexpr auto Fields = WithFormFields<T, 7>({
        Int32Field<T>("Character", &T::Character),
        Int32Field<T>("Item", &T::Item),
        Int32Field<T>("FirstExperiencePoint", &T::FirstExperiencePoint),
        Int32Field<T>("FirstCoin", &T::FirstCoin),
        Int32Field<T>("ExperiencePoint", &T::ExperiencePoint),
        Int32Field<T>("Coin", &T::Coin),
        Int32Field<T>("Goodness", &T::Goodness),
    });
};

template <>
struct RecordLayout<RankForm> {
    using T = RankForm;
    // The kinds differ in range: 3000000000 is accepted for TotalExperiencePoint but refused for
    // Correction, which ends at 2147483647.
    static constexpr auto Fields = WithFormFields<T, 2>({
        Int32Field<T>("Correction", &T::Correction),
        Int64Field<T>("TotalExperiencePoint", &T::TotalExperiencePoint),
    });
};

template <>
struct RecordLayout<MainForm> {
    using T = MainForm;
    // Rank is text although Level is a number, so an integer under "Rank" is an error.
    static constexpr auto Fields = WithFormFields<T, 5>({
        Int32Field<T>("Level", &T::Level),
        TextField<T>("Rank", &T::Rank),
        TextField<T>("RankName", &T::RankName),
        Int32Field<T>("Character", &T::Character),
        TextField<T>("Title", &T::Title),
    });
};

template <>
struct RecordLayout<MainStoryForm> {
    using T = MainStoryForm;
    static constexpr auto Fields = WithFormFields<T, 3>({
        Int32Field<T>("Main", &T::Main),
        Int32Field<T>("Page", &T::Page),
        TextField<T>("Story", &T::Story),
    });
};

template <>
struct RecordLayout<DigestForm> {
    using T = DigestForm;
    static constexpr auto Fields = WithFormFields<T, 4>({
        Int32Field<T>("Character", &T::Character),
        Int32Field<T>("Item", &T::Item),
        TextField<T>("Title", &T::Title),
        Int32Field<T>("WaitTime", &T::WaitTime),
    });
};

template <>
struct RecordLayout<DigestStoryForm> {
    using T = DigestStoryForm;
    static constexpr auto Fields = WithFormFields<T, 3>({
        Int32Field<T>("Digest", &T::Digest),
        Int32Field<T>("Page", &T::Page),
        TextField<T>("Story", &T::Story),
    });
};

template <>
struct RecordLayout<DiaryForm> {
    using T = DiaryForm;
    // The key here is "CharacterFormId", not "Character" as in other tables; keys must match
    // exactly.
    static constexpr auto Fields = WithFormFields<T, 4>({
        Int32Field<T>("CharacterFormId", &T::CharacterFormId),
        TextField<T>("Title", &T::Title),
        TextField<T>("Text1", &T::Text1),
        TextField<T>("Text2", &T::Text2),
    });
};

template <>
struct RecordLayout<TutorialForm> {
    using T = TutorialForm;
    static constexpr auto Fields = WithFormFields<T, 3>({
        Int32Field<T>("Tutorial", &T::Tutorial),
        Int32Field<T>("Page", &T::Page),
        TextField<T>("Description", &T::Description),
    });
};

// The timed records: a period, with Normal and WorldEvent adding a slate first.
template <class T>
struct DurationLayout {
    // Key matching is case-sensitive, so the small first letters are part of the format:
    // "StartDate" would be skipped as unknown.
    static constexpr auto Fields = WithFormFields<T, 2>({
        Int64Field<T>("startDate", &T::startDate),
        Int64Field<T>("endDate", &T::endDate),
    });
};
template <class T>
struct SlateDurationLayout {
    static constexpr auto Fields = WithFormFields<T, 3>({
        Int32Field<T>("SlateId", &T::SlateId),
        Int64Field<T>("startDate", &T::startDate),
        Int64Field<T>("endDate", &T::endDate),
    });
};

// Inheriting is enough to make the type a PlainRecord, since Fields is found through the base.
template <>
struct RecordLayout<DurationForm> : DurationLayout<DurationForm> {};
template <>
struct RecordLayout<Challenge> : DurationLayout<Challenge> {};
template <>
struct RecordLayout<Key> : DurationLayout<Key> {};
template <>
struct RecordLayout<Weekly> : DurationLayout<Weekly> {};
template <>
struct RecordLayout<Normal> : SlateDurationLayout<Normal> {};
// WorldEvent needs the slate table for the SlateId it inherits from Normal; the shorter one would
// drop that value in both directions.
template <>
struct RecordLayout<WorldEvent> : SlateDurationLayout<WorldEvent> {};

}  // namespace Kiln::Entities::Forms

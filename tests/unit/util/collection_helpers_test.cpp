/*
 * Checks the container helpers on ordinary content and on the two special states they share: an
 * absent container, passed as a null pointer, and one shared empty instance for each type. Reading
 * helpers answer nothing, zero or false for an absent container. Adding helpers take the caller's
 * pointer itself, so they can create the container on first use, and Clear can set the pointer
 * back to null instead of touching the shared instance.
 */
#include <gtest/gtest.h>

#include "util/array_utility.h"
#include "util/dictionary_utility.h"
#include "util/hash_set_utility.h"
#include "util/list_dictionary.h"
#include "util/list_utility.h"

namespace {

using namespace Kiln::Utility;

// Stands in for the random source where no draw may happen. Being called fails the test; the 0 it
// returns is still a valid index into the one-element containers it is used with.
size_t NeverDraw(size_t) {
    ADD_FAILURE() << "drew a random number";
    return 0;
}

TEST(ArrayUtility, AbsentAndEmptyArrays) {
    const std::vector<int> empty;
    EXPECT_EQ(ArrayUtility::Last(&empty), std::nullopt);
    EXPECT_EQ(ArrayUtility::Last<int>(nullptr), std::nullopt);
    // Addresses are compared, not contents: an absent array must give the shared empty instance
    // itself, not just some empty array.
    EXPECT_EQ(&ArrayUtility::EmptyIfNull<int>(nullptr), &ArrayUtility::Empty<int>());
    EXPECT_EQ(ArrayUtility::Sum<int>(nullptr, [](int v) { return v; }), 0);
    EXPECT_EQ(ArrayUtility::Choice(&empty), std::nullopt);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ArrayUtility::Cast<int, double>(nullptr)), std::nullopt);
}

TEST(ArrayUtility, Elements) {
    const std::vector<int> values{3, 1, 4};
    EXPECT_EQ(ArrayUtility::Last(&values), 4);
    EXPECT_EQ(ArrayUtility::GetNames(values), (std::vector<std::string>{"3", "1", "4"}));
    EXPECT_EQ((ArrayUtility::Cast<int, double>(&values)), (std::vector<double>{3.0, 1.0, 4.0}));
    const std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(2), nullptr,
                                                     std::make_shared<int>(5)};
    // The lambda dereferences without a check, so the null in the middle has to be skipped before
    // the lambda is called: 2 + 5 = 7.
    EXPECT_EQ(ArrayUtility::Sum(&pointers, [](const auto& p) { return *p; }), 7)
        << "absent elements are skipped";
}

TEST(ArrayUtility, ChoiceDrawsOnlyFromSeveral) {
    const std::vector<int> one{9};
    EXPECT_EQ(ArrayUtility::Choice(&one, NeverDraw), 9);
    const std::vector<int> three{5, 6, 7};
    size_t askedFor = 0;
    // The stub notes the number of elements it is asked to choose from, then returns index 2,
    // which picks 7 from {5, 6, 7}.
    EXPECT_EQ(ArrayUtility::Choice(&three, [&](size_t count) { return askedFor = count, 2u; }), 7);
    EXPECT_EQ(askedFor, 3u);
    // These draws use the default random source, so only the range of the result can be checked,
    // not its value.
    for (int i = 0; i < 50; ++i) {
        const auto picked = ArrayUtility::Choice(&three);
        ASSERT_TRUE(picked);
        EXPECT_GE(*picked, 5);
        EXPECT_LE(*picked, 7);
    }
}

TEST(ListUtility, AbsentListsAndTheSharedEmptyOne) {
    ListUtility::List<int> list;
    EXPECT_EQ(ListUtility::GetCount(list), 0u);
    EXPECT_FALSE(ListUtility::Remove(list, 1));
    EXPECT_EQ(ListUtility::Choice(list), std::nullopt);
    // Both sides are shared pointers, so this compares identity: the same empty list is handed out
    // again.
    EXPECT_EQ(ListUtility::EmptyIfNull(list), ListUtility::Empty<int>());

    list = ListUtility::Empty<int>();
    ListUtility::Clear(list);
    // Emptying the shared list in place would leave the caller holding an instance that others use
    // too. With the pointer null, the next Add creates a list of its own.
    EXPECT_EQ(list, nullptr) << "the shared empty list is replaced by none";
    ListUtility::Add(list, 4);
    EXPECT_NE(list, ListUtility::Empty<int>());
    // Had the 4 gone into the shared list, every later user of it would see that value.
    EXPECT_TRUE(ListUtility::Empty<int>()->empty());
    ListUtility::Clear(list);
    ASSERT_NE(list, nullptr) << "any other list is emptied";
    EXPECT_TRUE(list->empty());
}

TEST(ListUtility, AddRemoveAndChoice) {
    ListUtility::List<int> list;
    const std::vector<int> more{2, 1};
    ListUtility::AddRange(list, &more);
    // An absent source adds nothing. The template arguments are spelled out because a bare nullptr
    // gives the compiler nothing to deduce them from.
    ListUtility::AddRange<int, std::vector<int>>(list, nullptr);
    ListUtility::Add(list, 1);
    // The list is {2, 1, 1} here and one call takes out a single 1, leaving {2, 1}.
    EXPECT_TRUE(ListUtility::Remove(list, 1));
    EXPECT_EQ(*list, (std::vector<int>{2, 1}));
    EXPECT_EQ(ListUtility::Sum(list, [](int v) { return v * 10; }), 30);
    // This is the count-and-value constructor: one element with the value 8, not the two elements
    // 1 and 8.
    ListUtility::List<int> one = std::make_shared<std::vector<int>>(1, 8);
    EXPECT_EQ(ListUtility::Choice(one, NeverDraw), 8);
    EXPECT_EQ(*(ListUtility::Cast<int, long>(list)), (std::vector<long>{2, 1}));
}

TEST(DictionaryUtility, SharedEmptyAndNullSafety) {
    // Two calls must return the same pointer, or Clear could not recognise the shared instance.
    EXPECT_EQ((DictionaryUtility::Empty<int, std::string>()),
              (DictionaryUtility::Empty<int, std::string>()));
    DictionaryUtility::Dictionary<int, std::string> dic;
    EXPECT_FALSE(DictionaryUtility::ContainsKey(dic, 1));
    EXPECT_FALSE(DictionaryUtility::Remove(dic, 1));
    EXPECT_EQ(DictionaryUtility::TryGetValue(dic, 1), std::nullopt);
    // The dictionary is still null here; Add creates it before storing the pair.
    EXPECT_TRUE(DictionaryUtility::Add(dic, 1, std::string("one")));
    EXPECT_FALSE(DictionaryUtility::Add(dic, 1, std::string("uno"))) << "a present key";
    // The refused second Add must not have replaced "one" with "uno".
    EXPECT_EQ(DictionaryUtility::TryGetValue(dic, 1), "one");
    EXPECT_TRUE(DictionaryUtility::Remove(dic, 1));
    dic = DictionaryUtility::Empty<int, std::string>();
    DictionaryUtility::Clear(dic);
    EXPECT_EQ(dic, nullptr);
}

TEST(HashSetUtility, AddTellsWhetherNew) {
    HashSetUtility::Set<int> set;
    EXPECT_FALSE(HashSetUtility::Remove(set, 3));
    // The set starts as null, so this call both creates it and reports the value as new.
    EXPECT_TRUE(HashSetUtility::Add(set, 3));
    EXPECT_FALSE(HashSetUtility::Add(set, 3));
    EXPECT_TRUE(HashSetUtility::Remove(set, 3));
    set = HashSetUtility::Empty<int>();
    HashSetUtility::Clear(set);
    EXPECT_EQ(set, nullptr);
}

TEST(ListDictionary, RemovingValuesDropsAnEmptiedKey) {
    ListDictionary<std::string, int> dic;
    dic.Add("a", 1);
    dic.Add("a", 2);
    dic.Add("a", 1);
    // Removing a value takes out each of its occurrences and returns how many there were: {1, 2,
    // 1} loses two and keeps {2}.
    EXPECT_EQ(dic.Remove("a", 1), 2u);
    EXPECT_EQ(*dic.TryGetValue("a"), std::vector<int>{2});
    EXPECT_EQ(dic.Remove("a", 2), 1u);
    // Taking the last value also drops the key, so a key never stays behind with an empty list
    // here, and the next Remove finds nothing and returns 0.
    EXPECT_FALSE(dic.ContainsKey("a"));
    EXPECT_EQ(dic.Remove("a", 2), 0u);
}

TEST(ListDictionary, PairsAndKeys) {
    ListDictionary<int, int> dic;
    EXPECT_TRUE(dic.Add(1, std::vector<int>{5, 6, 7}));
    EXPECT_FALSE(dic.Add(1, std::vector<int>{9})) << "a present key";
    // An empty list of values counts as contained for a key that is present.
    EXPECT_TRUE(dic.ContainsPair(1, {}));
    // One match is enough for true: 5 and 7 are removed, 8 was not there, and 6 stays. A list
    // without a single match, or an absent key, gives false.
    EXPECT_TRUE(dic.RemovePair(1, {5, 7, 8}));
    EXPECT_EQ(*dic.TryGetValue(1), std::vector<int>{6});
    EXPECT_FALSE(dic.RemovePair(1, {8}));
    EXPECT_FALSE(dic.RemovePair(2, {6}));
    EXPECT_TRUE(dic.RemovePair(1, {6}));
    // Removing 6, the last value, took the key with it.
    EXPECT_EQ(dic.Count(), 0u);
    dic.Set(3, {1});
    EXPECT_EQ(dic.Keys(), std::vector<int>{3});
    EXPECT_EQ(dic.Values(), (std::vector<std::vector<int>>{{1}}));
    // With a key alone, Remove drops the whole list and answers whether the key was there, rather
    // than a count of values.
    EXPECT_TRUE(dic.Remove(3));
    EXPECT_FALSE(dic.Remove(3));
}

TEST(ListDictionary, StaticHelpers) {
    using Multimap = ListDictionary<int, int>;
    Multimap::Pointer dic;
    EXPECT_FALSE(Multimap::Remove(dic, 1));
    EXPECT_EQ(Multimap::EmptyIfNull(dic), Multimap::Empty());
    // The static Add takes the pointer by reference and creates the map when it is null, like the
    // helpers for the other containers.
    Multimap::Add(dic, 1, 2);
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->Count(), 1u);
    dic = Multimap::Empty();
    Multimap::Clear(dic);
    EXPECT_EQ(dic, nullptr);
}

}  // namespace

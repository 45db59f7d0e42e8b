// The answers of the map helpers to a caller's mistakes: an error line, nothing changed.

#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "util/dictionary_utility.h"
#include "util/list_dictionary.h"

namespace {

using namespace Kiln::Utility;

// Holds when a constant map accepts the call CopyTo(array, 0). A CopyTo that is missing or cannot
// be called makes this false instead of stopping the build, so a refusal can be asserted.
template <class M>
concept CopiesToAnArray = requires(const M& dic, std::vector<typename M::Map::value_type>& array) {
    dic.CopyTo(array, 0);
};
// A counterexample for the concept. Without it, a mistake in the requires expression that made it
// false for every type would go unnoticed. Its CopyTo is only looked at by the compiler, never
// run.
struct CopyingMap {
    using Map = std::unordered_map<int, int>;
    void CopyTo(std::vector<Map::value_type>&, size_t) const {}
};

// Each mistake is one error line naming it, leaves the map as it was and answers none or false.
TEST(ListDictionary, CallerMistakesAreLoggedAndChangeNothing) {
    using Multimap = ListDictionary<std::string, int>;
    struct Case {
        const char* name;
        // Makes the mistake and checks the answer itself; the loop checks the log and the map
        // afterwards.
        std::function<void(Multimap&)> mistake;
        const char* error;
    };
    const Case cases[] = {
        {"adding a present key with a list",
         [](Multimap& dic) { EXPECT_FALSE(dic.Add("a", std::vector<int>{9})); },
         "ListDictionary: the key \"a\" was added again"},
        {"reading an absent key", [](Multimap& dic) { EXPECT_TRUE(dic["b"].empty()); },
         "ListDictionary: no list for the key \"b\""},
        {"the empty map of other types",
         [](Multimap&) { EXPECT_EQ(Multimap::Empty(typeid(int), typeid(int)), Multimap::Empty()); },
         "ListDictionary: the empty map of other types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Multimap dic;
        dic.Add("a", 1);
        // Starts after the map has been filled, so it holds only what the mistake logs.
        Engine::LogCapture log;
        c.mistake(dic);
        EXPECT_EQ(log.Count(c.error), 1u);
        // Together with the count above, this means that the expected line is the only one.
        EXPECT_EQ(log.Lines().size(), 1u);
        // Reading the absent "b" must not insert it, as operator[] of a standard map would.
        EXPECT_EQ(dic.Keys(), std::vector<std::string>{"a"});
        EXPECT_EQ(dic["a"], std::vector<int>{1});
    }
    Engine::LogCapture log;
    // Naming the map's own key and value types is the correct use: it returns the same shared
    // instance and logs nothing.
    EXPECT_EQ(Multimap::Empty(typeid(std::string), typeid(int)), Multimap::Empty());
    EXPECT_TRUE(log.Lines().empty()) << "its own types";
    static_assert(!CopiesToAnArray<Multimap>, "copying into an array is refused by the compiler");
    static_assert(CopiesToAnArray<CopyingMap>, "the check itself sees a CopyTo");
}

TEST(DictionaryUtility, AddingAPresentKeyIsLoggedAndKeepsTheValue) {
    DictionaryUtility::Dictionary<int, std::string> dic;
    EXPECT_TRUE(DictionaryUtility::Add(dic, 1, std::string("one")));
    // The capture begins after the first, valid Add, so the counted line can come only from the
    // repeated one.
    Engine::LogCapture log;
    EXPECT_FALSE(DictionaryUtility::Add(dic, 1, std::string("uno")));
    EXPECT_EQ(log.Count("DictionaryUtility: a key that is already there was added again"), 1u);
    EXPECT_EQ(DictionaryUtility::TryGetValue(dic, 1), "one");
}

TEST(ListDictionary, TheIndexerReadsTheKeysList) {
    ListDictionary<int, int> dic;
    dic.Add(1, std::vector<int>{5, 6});
    // A single value is appended to the list that is already there, whereas adding a whole list to
    // a present key is refused.
    dic.Add(1, 7);
    EXPECT_EQ(dic[1], (std::vector<int>{5, 6, 7}));
}

}  // namespace

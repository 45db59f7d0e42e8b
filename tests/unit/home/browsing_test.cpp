// The character and item lists: what they list, on how many pages, and what a tap on a cell
// does. The pickers are opened on their own, as the studio will.

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "home_fixture.h"
#include "screens/browsing/item_content.h"
#include "screens/browsing/item_list.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/select_character.h"
#include "screens/browsing/select_item.h"
#include "screens/details/character_detail.h"
#include "screens/details/item_detail.h"
#include "widgets/page_navi_number.h"

namespace HomeTesting {
namespace {

using Kiln::Controllers::Main::CharacterDetail;
using Kiln::Controllers::Main::ItemDetail;
using Kiln::Controllers::Main::ItemList;
using Kiln::Controllers::Main::SelectCharacter;
using Kiln::Controllers::Main::SelectItem;
using Kiln::Utility::UI::PageNaviNumber;

class BrowsingTest : public HomeTest {
protected:
    // The ids shown, page by page.
    template <class Page>
    static std::vector<std::vector<int>> Shown(Engine::SceneObject& root) {
        // Follows child order, so the result reflects the arrangement on screen and not the order
        // of the player data.
        std::vector<std::vector<int>> pages;
        for (size_t p = 0; p < root.ChildCount(); ++p) {
            auto* page = root.Child(p).GetComponent<Page>();
            if (!page)
                continue;
            // Added before the cells are looked at, so a page with nothing on it still counts: an
            // empty list reads as {{}}, not {}.
            pages.emplace_back();
            for (size_t c = 0; c < page->Owner().ChildCount(); ++c) {
                // The template keyword is needed because the object's type depends on Page. Cells
                // without a form are passed over, so a last page holding one item reads as {9}.
                auto* cell = page->Owner().Child(c).template GetComponent<typename Page::Cell>();
                if (cell && cell->Form())
                    pages.back().push_back(cell->Form()->id);
            }
        }
        return pages;
    }
    // Presents a page and lets its cells fill in (they are awaited after the page has loaded);
    // the current page's short name.
    std::string Show(const Screens::Entry& screen) {
        Present(screen);
        Settle();
        return CurrentPageName();
    }
    // Both dereferences need a current page that binds _pagesRoot, so a test calls this after Show
    // has succeeded.
    Engine::SceneObject& PagesRoot() { return *Testing::Bound(*CurrentPage(), "_pagesRoot"); }
    // The raw text in the preference store, not the data in memory, so a test can tell whether a
    // change was really saved.
    std::string StoredDocument() {
        return Engine::Preferences::Current().GetString(Kiln::SaveData::GameData::SaveKey);
    }
};

TEST_F(BrowsingTest, ListsOwnedItemsByIdFourToAPage) {
    struct Case {
        std::vector<int> owned;
        std::vector<std::vector<int>> pages;
    };
    // The third row sorts to 1, 2, 3, 5, 9: four fill the first page and 9 goes alone onto the
    // second. No items still makes one page, and an id owned twice gets two cells.
    const Case cases[] = {
        {{}, {{}}},
        {{4, 3, 2, 1}, {{1, 2, 3, 4}}},
        {{5, 2, 9, 1, 3}, {{1, 2, 3, 5}, {9}}},
        {{2, 2, 1}, {{1, 2, 2}}},  // listed as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned.size());
        // Starts the player data afresh, so one row's items cannot leak into the next.
        NewGame();
        Player().Items(c.owned);
        ASSERT_EQ(Show(Screens::ItemList), "ItemList");
        EXPECT_EQ(Shown<Kiln::Views::ItemListPage>(PagesRoot()), c.pages);
        auto* list = static_cast<ItemList*>(CurrentPage());
        // PageSize is the number of pages here, not of cells on a page: 2 for the five items of
        // the third row.
        EXPECT_EQ(list->Pages()->PageSize(), static_cast<int>(c.pages.size()));
        EXPECT_FALSE(HasButton("OnPressDetail")) << "the item list has no detail buttons";
    }
}

TEST_F(BrowsingTest, AnEmptyListSaysSoAndKeepsItsPageNumbers) {
    struct Case {
        const Screens::Entry& screen;
        bool owned;
    };
    const Case cases[] = {
        {Screens::ItemList, false},        {Screens::ItemList, true},
        {Screens::SelectCharacter, false}, {Screens::SelectCharacter, true},
        {Screens::SelectItem, false},      {Screens::SelectItem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + (c.owned ? " with one" : " with none"));
        NewGame();
        // Characters and items are both set or both empty, so a row need not say which of them its
        // screen lists.
        Player().Characters(c.owned ? std::vector<int>{1} : std::vector<int>{});
        Player().Items(c.owned ? std::vector<int>{1} : std::vector<int>{});
        ASSERT_EQ(Show(c.screen), c.screen.name);
        auto* notice = Testing::Bound(*CurrentPage(), "_empty");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->ActiveInHierarchy(), !c.owned);
        auto* number = CurrentPage()->Owner().GetComponentInChildren<PageNaviNumber>();
        ASSERT_TRUE(number);
        // The same "1/1" is expected with and without an entry, since an empty list still has one
        // blank page.
        EXPECT_EQ(number->CurrentText() + "/" + number->TotalText(), "1/1");
    }
}

TEST_F(BrowsingTest, TwoHundredOwnedItemsStillOpen) {
    std::vector<int> owned;
    // The ids run through 1 to 24 again and again: 200 is 8 times 24 plus 8, so 1 to 8 come nine
    // times and 9 to 24 eight times. Sorted, the list ends in eight 24s, which is why the fiftieth
    // page holds nothing else.
    for (int i = 0; i < 200; ++i)
        owned.push_back(i % 24 + 1);
    Player().Items(owned);
    ASSERT_EQ(Show(Screens::ItemList), "ItemList");
    const auto pages = Shown<Kiln::Views::ItemListPage>(PagesRoot());
    ASSERT_EQ(pages.size(), 50u);
    EXPECT_EQ(pages.back(), (std::vector<int>{24, 24, 24, 24}));
    EXPECT_EQ(static_cast<ItemList*>(CurrentPage())->Pages()->PageSize(), 50);
}

TEST_F(BrowsingTest, AnIdTheMasterDataLacksIsLeftOutWithAWarningAndTheSaveKept) {
    ExpectLogged(Engine::LogLevel::Warning, "ItemForm 9999 is owned but not in the master data");
    Player().Items({3, 9999, 1});
    // Saved and copied before the list opens. The comparison at the end then shows that leaving
    // out 9999 on screen did not strip it from the stored data.
    Kiln::SaveData::GameData::Instance().Save();
    const std::string stored = StoredDocument();
    ASSERT_EQ(Show(Screens::ItemList), "ItemList");
    EXPECT_EQ(Shown<Kiln::Views::ItemListPage>(PagesRoot()),
              (std::vector<std::vector<int>>{{1, 3}}));
    EXPECT_TRUE(Logged("ItemForm 9999 is owned but not in the master data"));
    EXPECT_EQ(StoredDocument(), stored);
}

TEST_F(BrowsingTest, ATapOnAnItemOpensItsDetail) {
    // Stored in reverse on purpose: the cells show 1, 2, so index 1 must give id 2. Going by the
    // stored order would give 1.
    Player().Items({2, 1});
    ASSERT_EQ(Show(Screens::ItemList), "ItemList");
    ASSERT_TRUE(Tap("OnPress", 1));
    Settle();
    auto* detail = FindDialog<ItemDetail>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Item()->id, 2);
}

TEST_F(BrowsingTest, ThePickersStoreTheChoiceSaveAndClose) {
    struct Case {
        const Screens::Entry& screen;
        int chosen;
        bool character;
    };
    const Case cases[] = {
        {Screens::SelectCharacter, 3, true},
        {Screens::SelectItem, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        NewGame();
        Player().Characters({5, 1, 3});
        Player().Items({5, 1, 3});
        // Choosing what is already chosen stores it again.
        Broadcast().Character(3);
        // With the tutorial done, home opens without the tutorial dialog on top.
        Player().IsTutorialDone(true);
        // Home has to be there first, so that the picker has a page to return to when it closes.
        ASSERT_EQ(Show(Screens::Home), "Home");
        ASSERT_NE(Show(c.screen), "Home") << "the picker replaced home";
        // The owned ids 5, 1, 3 are shown as 1, 3, 5; the second of the stored order would have
        // been 1.
        ASSERT_TRUE(Tap("OnPress", 1));  // the second cell: id 3
        Settle();
        // Parsed from the store, so the choice must have been written out and not merely set in
        // memory. The object is const, and its operator[] then requires the keys to exist instead
        // of adding them.
        const auto stored = nlohmann::json::parse(StoredDocument());
        EXPECT_EQ(stored["_broadcastParameter"][c.character ? "_character" : "_item"], c.chosen);
        ASSERT_TRUE(CurrentPage());
        EXPECT_EQ(ShortName(*CurrentPage()), "Home") << "the picker closed";
    }
}

TEST_F(BrowsingTest, ThePickersDetailButtonsOpenTheDetailWithoutStory) {
    // A single character leaves one detail button, so Tap needs no index.
    Player().Characters({2});
    ASSERT_EQ(Show(Screens::SelectCharacter), "SelectCharacter");
    ASSERT_TRUE(Tap("OnPressDetail"));
    Settle();
    auto* detail = FindDialog<CharacterDetail>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Character()->id, 2);
    EXPECT_FALSE(HasButton("OnClickStory"));
    // The detail button and the cell itself are separate targets: pressing the cell would have
    // stored the choice and closed the picker.
    EXPECT_EQ(ShortName(*CurrentPage()), "SelectCharacter") << "nothing was chosen";
}

}  // namespace
}  // namespace HomeTesting

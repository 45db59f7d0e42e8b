/*
 * Checks the holders that refer to master records by id or by the record itself, and the similar
 * holders for named assets. A single container pairs an id with an optional record; a list keeps
 * such containers in order and offers their ids and records as parallel views. The cases
 * concentrate on what counts as usable: ids from 1 up are, while zero, negative ids and null are
 * skipped or refused unless the caller asks otherwise. The asset holders return null where nothing
 * of the requested kind is cached.
 */
#include "master/containers.h"

#include <gtest/gtest.h>

#include "master/character_form.h"
#include "master/quest_containers.h"
#include "master/typed_object_containers.h"

namespace {

using namespace Kiln::Entities::Containers;
using Kiln::Entities::Forms::CharacterForm;
using CharacterContainer = Container<CharacterForm>;
using CharacterContainers = Containers<CharacterContainer, CharacterForm>;

// Only the id is filled in, since the containers are tested on nothing else.
std::shared_ptr<const CharacterForm> Character(int id) {
    auto character = std::make_shared<CharacterForm>();
    character->id = id;
    return character;
}

TEST(Container, RecordWithAnInvalidIdIsHeldButNotGiven) {
    CharacterContainer container;
    container.Set(Character(0));
    EXPECT_EQ(container.Form(), nullptr);
    EXPECT_EQ(container.GetAssetName(), "");
    container.Set(Character(12));
    EXPECT_EQ(container.Id(), 12);
    EXPECT_EQ(container.Form()->id, 12);
    EXPECT_EQ(container.GetAssetName(), "CharacterForm.12.bytes");
    container.Set(nullptr);
    EXPECT_EQ(container.Id(), 0);
    container.Set(Character(5));
    // Setting a bare id must not leave the record of id 5 behind under id 7.
    container.Set(7);
    EXPECT_EQ(container.Form(), nullptr) << "a new id drops the record";
    container.Reset();
    EXPECT_EQ(container.Id(), 0);
    EXPECT_FALSE(container.IsValid());
}

TEST(Containers, AddSkipsWhatIsNotARecord) {
    CharacterContainers list;
    list.Add(0);
    list.Add(-2);
    list.Add(nullptr);
    list.Add(Character(0));
    EXPECT_EQ(list.Count(), 0u);
    // The second argument lets an invalid id in, so the list can hold a deliberate placeholder.
    list.Add(0, true);
    list.Add(3);
    list.Add(Character(4));
    EXPECT_EQ(list.Ids(), (std::vector<int>{0, 3, 4}));
    const auto& forms = list.Forms();
    ASSERT_EQ(forms.size(), 3u);
    // Forms keeps one slot per entry. Ids 0 and 3 were added without a record and give null; only
    // the third entry brought one.
    EXPECT_EQ(forms[0], nullptr);
    EXPECT_EQ(forms[1], nullptr);
    EXPECT_EQ(forms[2]->id, 4);
}

TEST(Containers, UnionOfOneFormFindsOrAppends) {
    CharacterContainers list;
    list.Add(Character(2));
    list.Add(Character(5));
    // Reading the ids here fills the cache, so the last check of this test can show that Union
    // drops it.
    EXPECT_EQ(list.Ids(), (std::vector<int>{2, 5}));
    // Union returns a position, not an id: 5 is found at index 1, 9 is appended at index 2, and an
    // unusable form gives -1 and leaves the list as it was.
    EXPECT_EQ(list.Union(Character(5)), 1);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Union(Character(9)), 2);
    EXPECT_EQ(list.Union(Character(0)), -1);
    EXPECT_EQ(list.Union(nullptr), -1);
    EXPECT_EQ(list.Ids(), (std::vector<int>{2, 5, 9})) << "changes drop the cached ids";
}

TEST(Containers, UnionOfManyStopsAtTheFirstUnusableForm) {
    CharacterContainers list;
    list.Add(1);
    // Record 1 is already listed and is not added again. Both records with id 2 are added, because
    // neither was in the list before the call. The null then ends the work, so 3 is never reached.
    list.Union({Character(1), Character(2), Character(2), nullptr, Character(3)});
    EXPECT_EQ(list.Ids(), (std::vector<int>{1, 2, 2}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.Ids().empty());
}

TEST(Containers, ToArrayGivesTheContainersInOrder) {
    QuestContainers quests;
    quests.Add(4);
    quests.Add(6);
    const auto all = quests.ToArray();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->GetAssetName(), "QuestForm.6.bytes");
}

TEST(ObjectContainers, NamesAndLoads) {
    ObjectContainers list({ObjectContainer("Images/a"), ObjectContainer("")});
    EXPECT_EQ(list.GetAssetNames(), (std::vector<std::string>{"Images/a", ""}));
    const auto sprite = list.GetContainer<SpriteContainer>(0);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetAssetName(), "Images/a");
    EXPECT_EQ(sprite->Asset(), nullptr) << "nothing fills the assets";
    // An index past the end gives null instead of failing.
    EXPECT_FALSE(list.GetContainer<SpriteContainer>(2));
    const auto loaded = list.Load<int>();
    // The result has one entry per container even when nothing loads, so positions still match the
    // names.
    EXPECT_EQ(loaded, (std::vector<std::shared_ptr<int>>{nullptr, nullptr}));

    ObjectContainer held("x");
    held.Cache(std::make_shared<int>(3));
    EXPECT_EQ(*held.Load<int>(), 3);
    EXPECT_EQ(held.Load<std::string>(), nullptr) << "another kind is none";
    held.ClearCache();
    EXPECT_EQ(held.Load<int>(), nullptr);
    held.Clear();
    EXPECT_EQ(held.GetAssetName(), "");
}

}  // namespace

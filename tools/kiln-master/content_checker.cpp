/*
 * Checks a loaded content set against the rules and gathers each breach as one text line instead
 * of stopping at the first. CheckContent builds one Checker over the set and runs the rules on it;
 * the free functions for rewards, prices and story add to the same list, and Take moves that list
 * out at the end. The rules that look for something missing, such as gaps in ids, reward pairs or
 * pages, first ask whether their source file was there. The content is only read, and Checker
 * holds it by reference, so it must outlive the checker.
 */
#include "content_checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace KilnMaster {

namespace {

using namespace Kiln::Entities::Forms;

template <class T>
std::string TypeName() {
    return std::string(ClassNameOf(T::QualifiedName));
}

class Checker {
public:
    explicit Checker(const ContentSet& content) : _content(content) {}

    template <class T>
    void UniqueIds() {
        // An id that fails the validity test never enters the set, so two records with id 0 both
        // get the "no id" line and neither is called a repeat. Of several records sharing a valid
        // id, the first passes and each later one is reported.
        std::set<int32_t> seen;
        for (const auto& entry : _content.Of<T>()) {
            if (!Form::IsValidId(entry.record->id)) {
                Problem(entry, "has no id greater than 0");
            } else if (!seen.insert(entry.record->id).second) {
                Problem(entry, "repeats an id");
            }
        }
    }

    // Ids 1 to N without gaps, N at least `atLeast`.
    template <class T>
    void IdsOneToN(const std::string& file, int atLeast = 1) {
        // A file that is there but holds no entries does not stop here: N is then `atLeast`, and
        // the ids 1 to N are all reported missing.
        if (!_content.sources.contains(file))
            return;
        std::set<int32_t> ids;
        for (const auto& entry : _content.Of<T>())
            ids.insert(entry.record->id);
        // N comes from the number of distinct ids, so a repeated id does not raise it. Ids 1, 2
        // and 4 give N = 3: id 3 is missing and 4 is beyond 1 to 3. With `atLeast` 99 and only ids
        // 1 to 5, N is 99 and the ids 6 to 99 are each reported.
        const int count = std::max(atLeast, static_cast<int>(ids.size()));
        for (int id = 1; id <= count; ++id) {
            if (!ids.contains(id)) {
                _problems.push_back(fmt::format("{}: {} {} is missing (ids run 1 to {})", file,
                                                TypeName<T>(), id, count));
            }
        }
        // An id below 1 gets no line from this loop, yet it was counted into N above.
        for (int32_t id : ids) {
            if (id > count) {
                _problems.push_back(
                    fmt::format("{}: {} {} is beyond 1 to {}", file, TypeName<T>(), id, count));
            }
        }
    }

    // Reports each T whose `field` holds an id that no R has. `member` is only the key name shown
    // in the message. This rule does not ask whether R's file was there, so with no R records each
    // reference is reported, except a 0 where `zeroForNone` allows it.
    template <class T, class R>
    void Refers(const char* member, int32_t T::*field, bool zeroForNone) {
        std::set<int32_t> ids;
        for (const auto& target : _content.Of<R>())
            ids.insert(target.record->id);
        for (const auto& entry : _content.Of<T>()) {
            const int32_t id = entry.record.get()->*field;
            if (zeroForNone && id == 0)
                continue;
            if (!ids.contains(id)) {
                Problem(entry, fmt::format("names {} {} in \"{}\", which does not exist",
                                           TypeName<R>(), id, member));
            }
        }
    }

    // The pages of every owner run 1 to N, and every owner has a page.
    template <class P, class Owner>
    void Pages(int32_t P::*link, const std::vector<int32_t>& owners, const std::string& ownerName,
               const std::string& file) {
        if (!_content.sources.contains(file))
            return;
        // The map points into the content's own lists, which stay unchanged while the checker
        // runs.
        std::map<int32_t, std::vector<const SourceRecord<P>*>> byOwner;
        for (const auto& page : _content.Of<P>())
            byOwner[page.record.get()->*link].push_back(&page);
        for (int32_t owner : owners) {
            const auto found = byOwner.find(owner);
            // Moving on here also protects the test below: an owner found in the map has at least
            // one page, so `numbers` is never empty when its ends are read.
            if (found == byOwner.end()) {
                _problems.push_back(fmt::format("{}: {} {} has no pages", file, ownerName, owner));
                continue;
            }
            std::set<int32_t> numbers;
            for (const auto* page : found->second)
                numbers.insert(page->record->Page);
            const auto count = static_cast<int32_t>(found->second.size());
            // N different numbers with smallest 1 and largest N can only be 1 to N, in whatever
            // order they come. Pages 1, 2, 2 fail because the set has 2 members for 3 pages; pages
            // 1, 3 fail because the largest is 3 and not 2.
            if (numbers.size() != found->second.size() || *numbers.begin() != 1 ||
                *numbers.rbegin() != count) {
                _problems.push_back(fmt::format("{}: the pages of {} {} do not run 1 to {}", file,
                                                ownerName, owner, count));
            }
        }
    }

    template <class T>
    void Problem(const SourceRecord<T>& entry, const std::string& what) {
        _problems.push_back(Describe(entry) + " " + what);
    }
    void Add(std::string line) { _problems.push_back(std::move(line)); }

    // Empties the checker's list into the result, so it belongs after the last rule.
    std::vector<std::string> Take() { return std::move(_problems); }

private:
    const ContentSet& _content;
    std::vector<std::string> _problems;
};

// Keeps list order and repeated ids, so a rule that walks the result can report the same id twice.
template <class T>
std::vector<int32_t> IdsOf(const ContentSet& content) {
    std::vector<int32_t> ids;
    for (const auto& entry : content.Of<T>())
        ids.push_back(entry.record->id);
    return ids;
}

// Characters and items form a full grid with one reward in each cell: 3 characters and 4 items
// need 12 rewards. Repeated pairs are found while the map is filled, empty cells by walking the
// grid afterwards.
void CheckRewards(const ContentSet& content, Checker& checker) {
    std::map<std::pair<int32_t, int32_t>, const SourceRecord<RewardForm>*> pairs;
    for (const auto& entry : content.Of<RewardForm>()) {
        const auto& reward = *entry.record;
        if (reward.Goodness < 1 || reward.Goodness > 3)
            checker.Problem(entry, "has a Goodness outside 1 to 3");
        // The map keeps the first record of a pair, and each later one is reported.
        if (!pairs.emplace(std::pair{reward.Character, reward.Item}, &entry).second) {
            checker.Problem(entry, fmt::format("repeats the pair of character {} and item {}",
                                               reward.Character, reward.Item));
        }
    }
    // Without this return an absent rewards file would give one line for every cell of the grid.
    if (!content.sources.contains("rewards.yaml"))
        return;
    for (int32_t character : IdsOf<CharacterForm>(content)) {
        for (int32_t item : IdsOf<ItemForm>(content)) {
            if (!pairs.contains({character, item})) {
                checker.Add(fmt::format("rewards.yaml: no RewardForm for character {} and item {}",
                                        character, item));
            }
        }
    }
}

void CheckPrices(const ContentSet& content, Checker& checker) {
    for (const auto& entry : content.Of<ItemForm>()) {
        const int32_t price = entry.record->Price;
        // Both ends are allowed, so a price of 0 passes.
        if (price < 0 || price > MaxCoin) {
            checker.Problem(entry,
                            fmt::format("has the Price {}, outside 0 to {} (the most coins a "
                                        "player can hold)",
                                        price, MaxCoin));
        }
    }
}

void CheckStory(const ContentSet& content, Checker& checker) {
    const auto& chapters = content.Of<MainForm>();
    // The first chapter is found by its id, not by its position in the file. When no chapter has
    // id 1 this rule stays silent, because IdsOneToN already reports the gap.
    const auto first = std::find_if(chapters.begin(), chapters.end(),
                                    [](const auto& entry) { return entry.record->id == 1; });
    if (first != chapters.end() && first->record->Character == 0) {
        checker.Problem(*first, "names no character; the first chapter brings the first one");
    }
    for (const auto& entry : content.Of<DiaryForm>()) {
        // Together with unique diary ids this keeps two diaries from belonging to the same
        // character.
        if (entry.record->CharacterFormId != entry.record->id) {
            checker.Problem(entry,
                            fmt::format("belongs to character {}; diary k belongs to character k",
                                        entry.record->CharacterFormId));
        }
    }
}

}  // namespace

// Each rule reads only the content, so the order of the calls decides just the order of the lines.
// A new record type needs its own calls here.
std::vector<std::string> CheckContent(const ContentSet& content) {
    Checker checker(content);
    checker.UniqueIds<CharacterForm>();
    checker.UniqueIds<ItemForm>();
    checker.UniqueIds<RewardForm>();
    checker.UniqueIds<RankForm>();
    checker.UniqueIds<MainForm>();
    checker.UniqueIds<DigestForm>();
    checker.UniqueIds<DiaryForm>();
    checker.IdsOneToN<CharacterForm>("characters.yaml");
    checker.IdsOneToN<ItemForm>("items.yaml");
    checker.IdsOneToN<MainForm>("chapters.yaml");
    checker.IdsOneToN<DiaryForm>("diaries.yaml");
    // Ranks are the one type with a fixed minimum: each level from 1 to MaxLevel needs a record.
    checker.IdsOneToN<RankForm>("ranks.yaml", MaxLevel);

    checker.Refers<RewardForm, CharacterForm>("Character", &RewardForm::Character, false);
    checker.Refers<RewardForm, ItemForm>("Item", &RewardForm::Item, false);
    // Only a chapter may leave its character at 0, meaning none; CheckStory then takes that
    // freedom away from chapter 1.
    checker.Refers<MainForm, CharacterForm>("Character", &MainForm::Character, true);
    checker.Refers<DigestForm, CharacterForm>("Character", &DigestForm::Character, false);
    checker.Refers<DigestForm, ItemForm>("Item", &DigestForm::Item, false);
    checker.Refers<DiaryForm, CharacterForm>("CharacterFormId", &DiaryForm::CharacterFormId, false);
    CheckRewards(content, checker);
    CheckPrices(content, checker);
    CheckStory(content, checker);

    checker.Pages<MainStoryForm, MainForm>(&MainStoryForm::Main, IdsOf<MainForm>(content),
                                           "MainForm", "chapters.yaml");
    checker.Pages<DigestStoryForm, DigestForm>(&DigestStoryForm::Digest, IdsOf<DigestForm>(content),
                                               "DigestForm", "digests.yaml");
    // Tutorial steps have no records to take ids from, so the owners are the numbers 1 to
    // TutorialSteps, made here.
    std::vector<int32_t> steps;
    for (int step = 1; step <= TutorialSteps; ++step)
        steps.push_back(step);
    checker.Pages<TutorialForm, TutorialForm>(&TutorialForm::Tutorial, steps, "tutorial step",
                                              "tutorial.yaml");
    return checker.Take();
}

}  // namespace KilnMaster

#pragma once
// The player's progress. Caps apply in the setters only, never on load.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/json_fields.h"

namespace Kiln::SaveData {

class PlayerParameter {
public:
    // The caps are upper bounds only: the setters store any lower value as given, negative ones
    // included.
    static constexpr int maxLevel = 99;
    static constexpr int64_t maxExperiencePoint = 999'999'999'999;
    static constexpr int maxCoin = 999'999'999;
    // IsClearedLevel compares with this constant, but IsCleared uses the literal 48 and IsMaxLevel
    // the literal 98, so a change here or to maxLevel has to be made there too.
    static constexpr int clearedLevel = 49;

    const std::string& Name() const { return _name; }
    void Name(std::string value) { _name = std::move(value); }
    int MaxLevel() const { return maxLevel; }
    int Level() const { return _level; }
    void Level(int value);
    int64_t MaxExperiencePoint() const { return maxExperiencePoint; }
    int64_t TotalExperiencePoint() const { return _totalExperiencePoint; }
    void TotalExperiencePoint(int64_t value);
    int Coin() const { return _coin; }
    void Coin(int value);
    // Sums in 64 bits through the setters: a hand-edited total at or past the cap never wraps.
    void AddCoin(int64_t amount);
    void AddExperiencePoint(int64_t amount);

    // Hands out the member itself, so edits show in the next ToJson; replacing or growing the list
    // invalidates iterators a caller still holds.
    std::vector<int>& Digests() { return _digests; }
    const std::vector<int>& Digests() const { return _digests; }
    void Digests(std::vector<int> value) { _digests = std::move(value); }
    std::vector<int>& Items() { return _items; }
    const std::vector<int>& Items() const { return _items; }
    void Items(std::vector<int> value) { _items = std::move(value); }
    std::vector<int>& Characters() { return _characters; }
    const std::vector<int>& Characters() const { return _characters; }
    void Characters(std::vector<int> value) { _characters = std::move(value); }

    bool IsTutorialDone() const { return _isTutorialDone; }
    void IsTutorialDone(bool value) { _isTutorialDone = value; }
    int TutorialIndex() const { return _tutorialIndex; }
    void TutorialIndex(int value) { _tutorialIndex = value; }
    // The time text the home screen's bonus counts from; none until the home screen sets it.
    const std::optional<std::string>& BonusResetTime() const { return _bonusResetTime; }
    void BonusResetTime(std::optional<std::string> value) { _bonusResetTime = std::move(value); }

    std::vector<int>& BroadcastedCharacters() { return _broadcastedCharacters; }
    const std::vector<int>& BroadcastedCharacters() const { return _broadcastedCharacters; }
    void BroadcastedCharacters(std::vector<int> value) {
        _broadcastedCharacters = std::move(value);
    }
    std::vector<int>& BroadcastedItems() { return _broadcastedItems; }
    const std::vector<int>& BroadcastedItems() const { return _broadcastedItems; }
    void BroadcastedItems(std::vector<int> value) { _broadcastedItems = std::move(value); }

    bool IsOpenedDiary() const { return _isOpenedDiary; }
    void IsOpenedDiary(bool value) { _isOpenedDiary = value; }

    // True from 99 upward, so a loaded level of 120 counts as well.
    bool IsMaxLevel() const { return _level > 98; }
    bool IsCleared() const { return _level > 48; }
    // True at exactly 49, while IsCleared stays true above it: at level 60 IsCleared holds and
    // this does not.
    bool IsClearedLevel() const { return _level == clearedLevel; }

    // Owned items, characters and digests hold each id once: a hand-edited list that repeats
    // one would list it once per copy. Keeps the first of each; how many were dropped.
    size_t DropRepeatedOwnedIds();
    // A hand-edited name may hold control characters: a NUL cuts it on the clipboard, a line
    // break makes it overflow the name plate. Drops them; how many were dropped.
    size_t DropControlCharactersFromName();

    nlohmann::ordered_json ToJson() const;
    // The members that could not be read (they keep their defaults).
    std::vector<std::string> FromJson(const nlohmann::json& object);

private:
    // Each stored member once, in the document's order.
    static constexpr auto Fields() {
        using JsonFields::Member;
        return std::tuple(
            Member("_name", &PlayerParameter::_name), Member("_level", &PlayerParameter::_level),
            Member("_totalExperiencePoint", &PlayerParameter::_totalExperiencePoint),
            Member("_coin", &PlayerParameter::_coin),
            Member("_digests", &PlayerParameter::_digests),
            Member("_items", &PlayerParameter::_items),
            Member("_characters", &PlayerParameter::_characters),
            Member("_isTutorialDone", &PlayerParameter::_isTutorialDone),
            Member("_tutorialIndex", &PlayerParameter::_tutorialIndex),
            Member("_bonusResetTime", &PlayerParameter::_bonusResetTime),
            Member("_broadcastedCharacters", &PlayerParameter::_broadcastedCharacters),
            Member("_broadcastedItems", &PlayerParameter::_broadcastedItems),
            Member("_isOpenedDiary", &PlayerParameter::_isOpenedDiary));
    }

    std::string _name = "zudチャンネル";
    int _level = 1;
    int64_t _totalExperiencePoint = 0;
    int _coin = 0;
    std::vector<int> _digests;
    // The braces make a list with the single element 1, so a new record does not start with an
    // empty item list.
    std::vector<int> _items{1};
    std::vector<int> _characters;
    bool _isTutorialDone = false;
    int _tutorialIndex = 1;
    std::optional<std::string> _bonusResetTime;
    std::vector<int> _broadcastedCharacters;
    std::vector<int> _broadcastedItems;
    bool _isOpenedDiary = false;
};

}  // namespace Kiln::SaveData

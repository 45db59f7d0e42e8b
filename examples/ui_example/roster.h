#pragma once
// The demonstration's cards and units: fixed data held in memory for the run, nothing saved.

#include <string>
#include <vector>

namespace UIExample {

struct Card {
    std::string name;
    int cost = 0;
    std::string text;
};

struct Unit {
    std::string name;
    int level = 1;
    // Indexes into the cards.
    std::vector<size_t> cards;
};

class Roster {
public:
    static constexpr int MaxLevel = 99;

    // The one roster of the app context; Reset brings back the starting units.
    static Roster& Current();
    // The starting units; the app context makes the one it holds.
    Roster();
    void Reset();

    const std::vector<Card>& Cards() const { return _cards; }
    const std::vector<Unit>& Units() const { return _units; }
    // None when out of range.
    const Unit* FindUnit(size_t index) const;
    // Raises the unit's level by `levels`, at most MaxLevel.
    void RaiseLevel(size_t index, int levels);

private:
    std::vector<Card> _cards;
    std::vector<Unit> _units;
};

}  // namespace UIExample

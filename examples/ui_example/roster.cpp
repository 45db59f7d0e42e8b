/*
 * Holds the example's cards and units in memory and guards access to units by index.
 */
#include "roster.h"

#include <algorithm>

#include "engine/context/app_context.h"

namespace UIExample {

Roster::Roster() {
    _cards = {
        {"ほのおの剣", 3, "相手に3のダメージ。"},
        {"こおりの盾", 2, "次のダメージを2減らす。"},
        {"かぜの羽", 1, "カードを1枚引く。"},
        {"いかずちの槍", 5, "相手全員に2のダメージ。"},
        {"いやしの泉", 4, "味方の体力を4回復する。"},
        {"やみの鏡", 6, "相手のカードを1枚写しとる。"},
        {"ひかりの冠", 7, "このターン、コストが0になる。"},
    };
    // Shares the starting units with later resets; the cards are set only here.
    Reset();
}

Roster& Roster::Current() {
    return Engine::AppContext::Current().Service<Roster>();
}

void Roster::Reset() {
    // The last list holds positions in `_cards`, so {0, 1, 3} is the first, second and fourth
    // card; reordering the cards changes the units.
    _units = {
        {"あかの騎士団", 12, {0, 1, 3}},
        {"あおの魔導団", 8, {2, 4, 5}},
        {"しろの聖歌隊", 3, {4, 6}},
    };
}

const Unit* Roster::FindUnit(size_t index) const {
    return index < _units.size() ? &_units[index] : nullptr;
}

void Roster::RaiseLevel(size_t index, int levels) {
    // Kept within 1 and MaxLevel: 95 plus 10 gives 99. An index out of range changes nothing.
    if (index < _units.size())
        _units[index].level = std::clamp(_units[index].level + levels, 1, MaxLevel);
}

}  // namespace UIExample

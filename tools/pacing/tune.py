#!/usr/bin/env python3
"""Writes rewards.yaml and ranks.yaml and the item prices from the pacing targets.

The pair table comes from each character's taste (which items suit them and
which do not). The ranks and prices are fitted to the simulated player of
pacing.py: thresholds so that the level climbs on the target curve of
broadcasts, prices so that each item becomes affordable at its target
broadcast. Run it again after changing a target; it rewrites the files.
"""
import argparse
import math
import re
import sys
from pathlib import Path

import pacing

# Items that suit a character (Goodness 3) and items that do not (Goodness 1);
# every other pair is a fair recording (Goodness 2).
TASTES = {
    1: ((1, 2, 3, 20), (5, 11, 18)),
    2: ((6, 9, 16, 17), (2, 7, 20)),
    3: ((5, 14, 19, 20), (11, 18, 22)),
    4: ((3, 15, 19, 23), (5, 7, 10)),
    5: ((2, 7, 8, 20), (16, 21, 22)),
    6: ((1, 8, 21, 22), (9, 11, 15)),
    7: ((14, 15, 17, 19), (3, 10, 13)),
    8: ((4, 20, 22, 23), (10, 11, 14)),
    9: ((5, 14, 19, 20), (9, 11, 22)),
    10: ((4, 13, 15, 16), (2, 7, 21)),
    11: ((3, 8, 10, 21), (9, 18, 22)),
    12: ((2, 3, 12, 22), (9, 11, 18)),
    13: ((8, 14, 19, 21), (9, 18, 22)),
    14: ((6, 13, 15, 23), (3, 7, 18)),
    15: ((6, 16, 18, 22), (2, 7, 12)),
    16: ((15, 19, 23, 24), (6, 11, 13)),
}
EXPERIENCE_BY_GOODNESS = {1: 70, 2: 100, 3: 140}
COIN_BY_GOODNESS = {1: 6, 2: 10, 3: 15}
ITEM_STEP = 0.03  # each dearer item pays a little more
FIRST_EXPERIENCE_FACTOR = 3
FIRST_COIN_FACTOR = 2

# Level curve in broadcasts: level 2 after the first, 49 after about three
# weeks of the simulated routine, 99 after about half a year.
BROADCASTS_TO_CLEARED = 180
BROADCASTS_TO_MAX = 1500
SECOND_LEVEL_TOTAL = 50
# Experience per coefficient unit grows by these factors per level, before
# and after the story ends; the subscriber counts stay readable with them.
GROWTH_TO_CLEARED = 1.25
GROWTH_AFTER_CLEARED = 1.08

# Broadcast count at which item k (2..24) should just be affordable.
FIRST_ITEM_AT = 3
ITEM_GAP_GROWTH = 1.28
ITEM_GAP_MIN = 2
FITTING_ROUNDS = 12
PRICE_STEP_MIN = 1.2  # each item at least this much dearer than the one before
START_PRICE_GROWTH = 1.6  # first guess of the prices, refined by the fitting


def item_factor(item):
    return 1.0 + ITEM_STEP * (item - 1)


def goodness(character, item):
    good, poor = TASTES[character]
    return 3 if item in good else 1 if item in poor else 2


def make_rewards(characters, items):
    rewards = []
    for character in characters:
        for item in items:
            grade = goodness(character, item)
            experience = round(EXPERIENCE_BY_GOODNESS[grade] * item_factor(item))
            coin = round(COIN_BY_GOODNESS[grade] * item_factor(item))
            rewards.append({
                "Character": character, "Item": item,
                "FirstExperiencePoint": experience * FIRST_EXPERIENCE_FACTOR,
                "FirstCoin": coin * FIRST_COIN_FACTOR,
                "ExperiencePoint": experience, "Coin": coin, "Goodness": grade,
            })
    return rewards


def target_broadcasts(level):
    """Broadcasts collected when the player reaches level (level 1 at 0)."""
    if level <= 1:
        return 0
    if level <= pacing.CLEARED_LEVEL:
        share = (level - 2) / (pacing.CLEARED_LEVEL - 2)
        return 1 + (BROADCASTS_TO_CLEARED - 1) * share ** 1.1
    share = (level - pacing.CLEARED_LEVEL) / (pacing.MAX_LEVEL - pacing.CLEARED_LEVEL)
    return BROADCASTS_TO_CLEARED + (BROADCASTS_TO_MAX - BROADCASTS_TO_CLEARED) * share ** 1.5


def make_corrections():
    corrections = {1: 1}
    scale = pacing.experience_scale(1)
    for level in range(2, pacing.MAX_LEVEL + 1):
        scale *= GROWTH_TO_CLEARED if level <= pacing.CLEARED_LEVEL else GROWTH_AFTER_CLEARED
        corrections[level] = max(1, round(pacing.experience_scale(level) / scale))
    return corrections


def make_totals(corrections, average_coefficient):
    totals = {1: 0, 2: SECOND_LEVEL_TOTAL}
    for level in range(2, pacing.MAX_LEVEL):
        per_broadcast = average_coefficient.get(level, 200) * \
            pacing.experience_scale(level) / corrections[level]
        count = target_broadcasts(level + 1) - target_broadcasts(level)
        totals[level + 1] = totals[level] + max(1, round(count * per_broadcast))
    return totals


def nice_price(value):
    """Two significant digits, rounded down, so the target stays reachable."""
    if value < 100:
        return max(10, int(value) // 10 * 10)
    digits = 10 ** (int(math.log10(value)) - 1)
    return int(value) // digits * digits


def item_targets(items):
    targets, at = {}, float(FIRST_ITEM_AT)
    for item in items[1:]:
        targets[item] = round(at)
        at = max(at * ITEM_GAP_GROWTH, at + ITEM_GAP_MIN)
    return targets


def make_prices(simulation, items, targets, prices):
    """Price of each item: the coins the player earned since the previous item's target."""
    earned_at = {index: record.coins_after
                 for index, record in enumerate(simulation.broadcasts, 1)}
    last = max(earned_at)
    new_prices = {items[0]: prices[items[0]]}
    previous = 0
    for item in items[1:]:
        reached = earned_at[min(targets[item], last)]
        new_prices[item] = nice_price(max(reached - previous, 10))
        previous += new_prices[item]
    # Prices must rise with the id: the shop lists them in id order.
    for item in items[1:]:
        new_prices[item] = max(new_prices[item], nice_price(new_prices[item - 1] * PRICE_STEP_MIN))
    return new_prices


def average_coefficients(simulation):
    sums, counts = {}, {}
    for record in simulation.broadcasts:
        sums[record.level] = sums.get(record.level, 0) + record.coefficient
        counts[record.level] = counts.get(record.level, 0) + 1
    return {level: sums[level] / counts[level] for level in sums}


def fit(content, items):
    corrections = make_corrections()
    averages = {}
    targets = item_targets(items)
    # Start from a fixed guess, not from the file, so that a run is repeatable.
    content.prices = {item: nice_price(content.prices[items[0]] * START_PRICE_GROWTH ** index)
                      for index, item in enumerate(items)}
    for _ in range(FITTING_ROUNDS):
        totals = make_totals(corrections, averages)
        content.corrections, content.totals = corrections, totals
        simulation = pacing.Simulation(content)
        simulation.run_until(lambda sim: sim.player.level >= pacing.MAX_LEVEL)
        averages = {**averages, **average_coefficients(simulation)}
        content.prices = make_prices(simulation, items, targets, content.prices)
    if totals[pacing.MAX_LEVEL] >= pacing.MAX_EXPERIENCE:
        raise SystemExit("level 99 lies above the experience cap; lower the growth")
    return corrections, totals, content.prices


def write_rewards(path, rewards):
    lines = ["# Generated by tools/pacing/tune.py from the characters' tastes; edit the",
             "# tastes there, not this file. One record per character-and-item pair."]
    for reward in rewards:
        fields = ", ".join(f"{key}: {value}" for key, value in reward.items())
        lines.append(f"- {{{fields}}}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_ranks(path, corrections, totals):
    lines = ["# Generated by tools/pacing/tune.py from the pacing targets; id is the level."]
    for level in range(1, pacing.MAX_LEVEL + 1):
        lines.append(f"- {{id: {level}, Correction: {corrections[level]}, "
                     f"TotalExperiencePoint: {totals[level]}}}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_prices(path, prices):
    text = path.read_text(encoding="utf-8")
    records = re.split(r"(?m)^(?=- id: )", text)
    for index, record in enumerate(records):
        match = re.match(r"- id: (\d+)", record)
        if match:
            records[index] = re.sub(r"(?m)^  Price: \d+$",
                                    f"  Price: {prices[int(match.group(1))]}", record)
    path.write_text("".join(records), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="content/master")
    arguments = parser.parse_args()
    folder = Path(arguments.folder)
    characters = [record["id"] for record in pacing.load_yaml(folder, "characters")]
    items = [record["id"] for record in pacing.load_yaml(folder, "items")]
    for digest in pacing.load_yaml(folder, "digests"):
        if goodness(digest["Character"], digest["Item"]) != 3:
            raise SystemExit(f"digest {digest['id']} is not a pair the character likes")
    rewards = make_rewards(characters, items)
    write_rewards(folder / "rewards.yaml", rewards)
    if not (folder / "ranks.yaml").exists():
        write_ranks(folder / "ranks.yaml", make_corrections(), make_totals(make_corrections(), {}))
    content = pacing.Content.load(folder)
    corrections, totals, prices = fit(content, items)
    write_ranks(folder / "ranks.yaml", corrections, totals)
    write_prices(folder / "items.yaml", prices)
    return 0


if __name__ == "__main__":
    sys.exit(main())

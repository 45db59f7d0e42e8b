#!/usr/bin/env python3
"""Pacing simulation: how fast a regular player climbs with the master content.

The player opens the game for two short sessions a day and once at bedtime,
starts a broadcast whenever one has ended, takes the time bonus whenever it
shows, buys the cheapest item the coins allow, tries pairs it has never
broadcast before and otherwise repeats the pair that pays best per minute.
The reward arithmetic is the game's own, single precision where the game uses it.
"""
import argparse
import math
import random
import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

import yaml

DEFAULT_WAIT = 600
CLEARED_LEVEL = 49
MAX_LEVEL = 99
MAX_EXPERIENCE = 999999999999
MAX_COIN = 999999999
BONUS_CAP_SECONDS = 3600
BONUS_DELAY_SECONDS = 60
COIN_SPREAD = 3.0
SEED = 20240601

MINUTE = 60
HOUR = 60 * MINUTE
DAY = 24 * HOUR
# (start, end) of each visit, seconds after midnight. The bedtime visit only
# collects and starts the broadcast that runs overnight.
SESSIONS = ((7 * HOUR + 30 * MINUTE, 8 * HOUR),
            (19 * HOUR, 19 * HOUR + 30 * MINUTE),
            (22 * HOUR + 30 * MINUTE, 22 * HOUR + 30 * MINUTE))
FIRST_VISIT = 19 * HOUR  # a new player starts on an evening


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def experience_scale(level):
    """Experience per unit of coefficient at a level before the Correction divisor."""
    return (float(level) ** 4.2 / float((155 - level) ** 2)) * 14000.0


def calculate_experience(coefficient, level, correction):
    return round((float(coefficient) * experience_scale(level)) / float(correction))


def calculate_coin(coefficient, level, rng):
    spread = f32(rng.uniform(-COIN_SPREAD, COIN_SPREAD))
    total = f32(f32(float(coefficient)) + spread)
    return round(f32(f32(float(level)) * total))


def load_yaml(folder, name):
    with (Path(folder) / f"{name}.yaml").open(encoding="utf-8") as stream:
        return yaml.safe_load(stream)


@dataclass
class Content:
    prices: dict
    rewards: dict
    corrections: dict
    totals: dict
    chapters: list
    waits: dict

    @staticmethod
    def load(folder):
        items = load_yaml(folder, "items")
        rewards = load_yaml(folder, "rewards")
        ranks = load_yaml(folder, "ranks")
        chapters = load_yaml(folder, "chapters")
        digests = load_yaml(folder, "digests")
        waits = {}
        for digest in digests:
            waits.setdefault((digest["Character"], digest["Item"]), digest["WaitTime"])
        return Content(
            prices={item["id"]: item["Price"] for item in items},
            rewards={(reward["Character"], reward["Item"]): reward for reward in rewards},
            corrections={rank["id"]: rank["Correction"] for rank in ranks},
            totals={rank["id"]: rank["TotalExperiencePoint"] for rank in ranks},
            chapters=sorted(chapters, key=lambda chapter: chapter["id"]),
            waits=waits)


@dataclass
class Broadcast:
    level: int
    coefficient: int
    experience: int
    coins_after: int  # all coins earned so far, bonus included
    level_after: int


@dataclass
class Player:
    level: int = 1
    experience: int = 0
    coin: int = 0
    items: list = field(default_factory=lambda: [1])
    characters: list = field(default_factory=lambda: [1])
    broadcasted: set = field(default_factory=set)
    bonus_time: int = 0


class Simulation:
    def __init__(self, content, seed=SEED):
        self.content = content
        self.rng = random.Random(seed)
        self.player = Player()
        self.clock = FIRST_VISIT
        self.player.bonus_time = FIRST_VISIT
        self.running = None  # (pair, end time)
        self.best = {}  # pair -> experience per second of a repeat
        self.broadcasts = []
        self.chapter_days = {1: 1}
        self.item_days = {1: 1}
        self.level_days = {1: 1}
        self.coins_earned = 0
        self._visits = self.visits()

    def day(self):
        return self.clock // DAY + 1

    # --- the player's actions -------------------------------------------------

    def take_bonus(self):
        if self.clock <= self.player.bonus_time + BONUS_DELAY_SECONDS:
            return
        elapsed = min(self.clock - self.player.bonus_time, BONUS_CAP_SECONDS)
        gift = int(math.ceil(elapsed * (float(self.player.level) ** 3.0 / 20.0 / 60.0)))
        self.add_coin(gift)
        self.player.bonus_time = self.clock

    def add_coin(self, amount):
        self.coins_earned += amount
        self.player.coin = min(self.player.coin + amount, MAX_COIN)

    def shop(self):
        for item in sorted(self.content.prices):
            price = self.content.prices[item]
            if item not in self.player.items and self.player.coin >= price:
                self.player.coin -= price
                self.player.items.append(item)
                self.item_days[item] = self.day()

    def choose_pair(self):
        pairs = [(character, item) for character in dict.fromkeys(self.player.characters)
                 for item in self.player.items]
        fresh = [pair for pair in pairs if pair not in self.player.broadcasted]
        if fresh:
            return self.rng.choice(fresh)
        return max(pairs, key=lambda pair: self.best.get(pair, 0.0))

    def start(self):
        pair = self.choose_pair()
        self.running = (pair, self.clock + self.content.waits.get(pair, DEFAULT_WAIT))

    def collect(self):
        pair, _ = self.running
        self.running = None
        reward = self.content.rewards.get(pair)
        if reward is None:
            return
        player = self.player
        first = pair not in player.broadcasted
        level = player.level
        correction = self.content.corrections[level]
        coefficient = reward["FirstExperiencePoint" if first else "ExperiencePoint"]
        experience = calculate_experience(coefficient, level, correction)
        coin = calculate_coin(reward["FirstCoin" if first else "Coin"], level, self.rng)
        self.add_experience(experience)
        self.add_coin(coin)
        player.broadcasted.add(pair)
        # A first result is inflated by the first-pairing bonus; the grade text
        # tells the player what the pair is worth from then on.
        repeat = calculate_experience(reward["ExperiencePoint"], level, correction)
        self.best[pair] = repeat / self.content.waits.get(pair, DEFAULT_WAIT)
        self.broadcasts.append(Broadcast(level, coefficient, experience, self.coins_earned,
                                         player.level))

    def add_experience(self, experience):
        player = self.player
        before = player.level
        player.experience = min(player.experience + experience, MAX_EXPERIENCE)
        while player.level < MAX_LEVEL and player.level + 1 in self.content.totals \
                and player.experience >= self.content.totals[player.level + 1]:
            player.level += 1
            self.level_days.setdefault(player.level, self.day())
        if player.level == before:
            return
        player.characters = []
        for chapter in self.content.chapters:
            if chapter["Level"] > player.level:
                continue
            if chapter["Level"] > before:
                self.chapter_days.setdefault(chapter["id"], self.day())
            if chapter.get("Character"):
                player.characters.append(chapter["Character"])

    # --- the day -------------------------------------------------------------

    def visit(self, start, end):
        """One stay in the game from start to end (seconds since the first midnight)."""
        self.clock = start
        while True:
            if self.running and self.running[1] <= self.clock:
                self.collect()
            self.take_bonus()
            self.shop()
            if self.running is None:
                self.start()
            if self.running[1] > end:
                return
            self.clock = self.running[1]

    def visits(self):
        """The visit times, day after day, from the evening of the first day."""
        for day in range(366):
            for start, end in SESSIONS:
                if day * DAY + start >= FIRST_VISIT:
                    yield day * DAY + start, day * DAY + end

    def run_until(self, stop):
        """Goes on visiting until stop(self) holds or a year has passed."""
        while not stop(self):
            visit = next(self._visits, None)
            if visit is None:
                return
            self.visit(*visit)


def chapter_titles(content):
    return {chapter["id"]: chapter["Title"] for chapter in content.chapters}


def daily_rows(content, seed=SEED):
    """One row per day, the state after the bedtime visit, until level 99."""
    simulation = Simulation(content, seed)
    rows = []
    day = 1
    while simulation.player.level < MAX_LEVEL and day <= 366:
        bedtime = (day - 1) * DAY + SESSIONS[-1][0]
        simulation.run_until(lambda sim: sim.clock >= bedtime)
        player = simulation.player
        rows.append({
            "day": day,
            "level": player.level,
            "chapters": sorted(chapter for chapter, opened in simulation.chapter_days.items()
                               if opened == day),
            "experience": player.experience,
            "coin": player.coin,
            "items": len(player.items),
            "broadcasts": len(simulation.broadcasts),
        })
        day += 1
    return rows, simulation


def shown(row, is_last):
    """Every day for four weeks, then chapter days, every fortnight and the last day."""
    return row["day"] <= 28 or row["chapters"] or is_last or row["day"] % 14 == 0


def format_table(content, rows):
    titles = chapter_titles(content)
    lines = ["| day | level | chapter opened | subscribers | coins | items owned | broadcasts |",
             "|---:|---:|---|---:|---:|---:|---:|"]
    for index, row in enumerate(rows):
        if not shown(row, index == len(rows) - 1):
            continue
        opened = ", ".join(f"{chapter} {titles[chapter]}" for chapter in row["chapters"])
        lines.append(f"| {row['day']} | {row['level']} | {opened} | {row['experience']:,} | "
                     f"{row['coin']:,} | {row['items']} | {row['broadcasts']} |")
    return "\n".join(lines)


def milestones(content, simulation):
    lines = [f"level after the first broadcast: {simulation.broadcasts[0].level_after}"]
    for level in (10, 20, 30, CLEARED_LEVEL, 60, 70, 80, 90, MAX_LEVEL):
        if level in simulation.level_days:
            lines.append(f"level {level} on day {simulation.level_days[level]}")
    last_item = max(simulation.item_days.values())
    lines.append(f"{len(simulation.item_days)} of {len(content.prices)} items owned, "
                 f"the last on day {last_item}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="content/master")
    parser.add_argument("--seed", type=int, default=SEED)
    arguments = parser.parse_args()
    content = Content.load(arguments.folder)
    rows, simulation = daily_rows(content, arguments.seed)
    print(format_table(content, rows))
    print()
    print(milestones(content, simulation))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the simulation's reward arithmetic and the pacing targets of the shipped content."""
import random
import sys
import unittest
from pathlib import Path

import pacing

CONTENT = Path(__file__).resolve().parents[2] / "content" / "master"


class FixedSpread(random.Random):
    def __init__(self, value):
        super().__init__()
        self.value = value

    def uniform(self, low, high):
        return self.value


class RewardArithmetic(unittest.TestCase):
    def test_experience(self):
        cases = [  # coefficient, level, correction, experience
            (100, 1, 1, 59), (1, 1, 1, 1), (100, 10, 1, 1055339), (100, 2, 1, 1099),
            (300, 2, 15, 220)]
        for coefficient, level, correction, expected in cases:
            with self.subTest(coefficient=coefficient, level=level, correction=correction):
                self.assertEqual(pacing.calculate_experience(coefficient, level, correction),
                                 expected)

    def test_coin_spread(self):
        cases = [  # coefficient, level, fixed spread, coins
            (10, 3, 0.5, 32), (10, 1, -3.0, 7), (10, 1, 3.0, 13), (2, 5, -3.0, -5)]
        for coefficient, level, spread, expected in cases:
            with self.subTest(coefficient=coefficient, level=level, spread=spread):
                self.assertEqual(pacing.calculate_coin(coefficient, level, FixedSpread(spread)),
                                 expected)

    def test_one_result_can_cross_several_levels(self):
        content = pacing.Content(prices={1: 100}, rewards={}, corrections={},
                                 totals={1: 0, 2: 10, 3: 20, 4: 30, 5: 1000},
                                 chapters=[{"id": 1, "Level": 1, "Character": 1},
                                           {"id": 2, "Level": 3, "Character": 2},
                                           {"id": 3, "Level": 4, "Character": 0}],
                                 waits={})
        simulation = pacing.Simulation(content)
        simulation.add_experience(35)
        self.assertEqual(simulation.player.level, 4)
        self.assertEqual(simulation.player.characters, [1, 2])
        self.assertEqual(sorted(simulation.chapter_days), [1, 2, 3])


class ShippedPacing(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        content = pacing.Content.load(CONTENT)
        cls.rows, cls.simulation = pacing.daily_rows(content)

    def test_first_broadcast_reaches_level_two(self):
        self.assertEqual(self.simulation.broadcasts[0].level_after, 2)

    def test_story_ends_after_about_three_weeks(self):
        self.assertIn(self.simulation.level_days[pacing.CLEARED_LEVEL], range(18, 27))

    def test_a_chapter_every_day_or_two_in_the_first_week(self):
        days = sorted(day for day in self.simulation.chapter_days.values() if day <= 7)
        self.assertGreaterEqual(len(days), 5)
        self.assertTrue(all(later - earlier <= 2 for earlier, later in zip(days, days[1:])))

    def test_top_level_is_a_goal_of_months(self):
        self.assertGreaterEqual(self.simulation.level_days[pacing.MAX_LEVEL], 90)

    def test_coins_never_run_negative(self):
        self.assertTrue(all(row["coin"] >= 0 for row in self.rows))


if __name__ == "__main__":
    sys.exit(unittest.main())

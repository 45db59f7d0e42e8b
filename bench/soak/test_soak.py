#!/usr/bin/env python3
"""Checks how the soak judges a stored document against the one before: what counts as lost."""
import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import soak  # noqa: E402


def document(**changes):
    player = {"_name": "ヌエ", "_level": 12, "_totalExperiencePoint": 5000, "_coin": 800,
              "_digests": [1, 2], "_items": [1, 2, 3], "_characters": [1, 2],
              "_isTutorialDone": True, "_tutorialIndex": 9, "_bonusResetTime": "",
              "_broadcastedCharacters": [1, 2], "_broadcastedItems": [1, 3],
              "_isOpenedDiary": False}
    broadcast = {"_isWating": True, "_startTime": "2026-04-05 19:00:10",
                 "_endTime": "2026-04-05 19:20:10", "_character": 2, "_item": 3}
    for key, value in changes.items():
        (broadcast if key in broadcast else player)[key] = value
    return json.dumps({"_playerParameter": player, "_broadcastParameter": broadcast,
                       "_setting": {}})


COLLECTED = dict(_isWating=False, _startTime="0001-01-01 00:00:00",
                 _endTime="0001-01-01 00:00:00", _character=0, _item=0)


class Regressions(unittest.TestCase):
    def test_what_counts_as_lost(self):
        cases = [  # what, the document after, the fields named lost
            ("the same", document(), []),
            ("a level and a broadcast on", document(_level=13, _totalExperiencePoint=9000,
                                                    _startTime="2026-04-05 22:30:00"), []),
            ("an item bought", document(_coin=100, _items=[1, 2, 3, 4]), []),
            ("the broadcast collected", document(_totalExperiencePoint=6000, **COLLECTED), []),
            ("the diary opened", document(_isOpenedDiary=True), []),
            ("a level back", document(_level=11), ["level"]),
            ("experience back", document(_totalExperiencePoint=4999), ["experience"]),
            ("an item gone", document(_items=[1, 3]), ["items"]),
            ("an item swapped", document(_items=[1, 2, 4]), ["items"]),
            ("a character gone", document(_characters=[1]), ["characters"]),
            ("a digest gone", document(_digests=[2]), ["digests"]),
            ("a pair forgotten", document(_broadcastedCharacters=[1], _broadcastedItems=[1]),
             ["broadcasted"]),
            ("the tutorial undone", document(_isTutorialDone=False), ["tutorial"]),
            ("coins gone, nothing bought", document(_coin=799), ["coins"]),
            ("the broadcast gone unpaid", document(**COLLECTED), ["broadcast"]),
            ("a new game", document(_level=1, _totalExperiencePoint=0, _coin=0, _items=[1],
                                    _digests=[], _broadcastedCharacters=[],
                                    _broadcastedItems=[]),
             ["level", "experience", "items", "digests", "broadcasted"]),
        ]
        before = soak.facts(document())
        for what, after, lost in cases:
            with self.subTest(what):
                found = soak.regressions(before, soak.facts(after))
                self.assertEqual([line.split()[0] for line in found], lost, found)

    def test_a_game_with_no_broadcast_yet(self):
        # A new game stores null times; the kill may land before its first broadcast.
        never = dict(_isWating=False, _startTime=None, _endTime=None, _character=0, _item=0)
        cases = [  # what, the document after, the fields named lost
            ("still none", document(**never), []),
            ("the first broadcast started", document(), []),
            ("collected back to zero times", document(_totalExperiencePoint=6000, **COLLECTED),
             []),
        ]
        before = soak.facts(document(**never))
        for what, after, lost in cases:
            with self.subTest(what):
                found = soak.regressions(before, soak.facts(after))
                self.assertEqual([line.split()[0] for line in found], lost, found)
        unpaid = soak.regressions(soak.facts(document()), soak.facts(document(**never)))
        self.assertEqual([line.split()[0] for line in unpaid], ["broadcast"], unpaid)

    def test_a_soak_killed_every_day_still_reports(self):
        every_day_killed = soak.Soak(None, 4, Path("/nonexistent"))
        every_day_killed.kills = every_day_killed.restarts = 3
        self.assertIn("3 kills", every_day_killed.line())
        self.assertIn("no day played whole", every_day_killed.line())

    def test_a_broken_document_is_not_whole(self):
        for text in ("", "{", "[]", '{"_playerParameter": {}}', document()[:-40],
                     json.dumps({"_playerParameter": None, "_broadcastParameter": {}}),
                     document(_startTime=5)):
            with self.subTest(text=text[:30]):
                with self.assertRaises(soak.Lost):
                    soak.facts(text)

    def test_nothing_stored_after_something_is_lost(self):
        with self.assertRaisesRegex(soak.Lost, "seed 3 day 9: nothing is stored after the kill"):
            soak.require_kept(3, 9, document(), None, "after the kill")
        soak.require_kept(3, 1, None, None, "after the kill")


if __name__ == "__main__":
    unittest.main()

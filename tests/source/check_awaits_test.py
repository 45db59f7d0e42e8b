#!/usr/bin/env python3
"""The await check finds a lambda anywhere in an awaited expression and nothing outside one."""
import unittest

import check_awaits

# (source, lines the check reports)
CASES = [
    ("co_await WaitUntil([p] { return p->done; });", [1]),
    ("co_await WaitUntil(\n    [this] { return Ready(); }, 0.1);", [1]),
    ("x = co_await Create(a, b, [&](Icon& i) { Press(i); });", [1]),
    ("co_await WaitUntil([x]() mutable { return ++x > 2; });", [1]),
    ("auto wait = WaitUntil([p] { return p->done; });\nco_await wait;", []),
    ("co_await Load(paths[i], sizes[0]);", []),
    ("if (auto t = co_await Threshold(level)) { Use([t] { return t; }); }", []),
    ("co_await NextFrame();\nauto f = [this] { return 1; };", []),
    ("// co_await WaitUntil([p] { return p; });", []),
]


class AwaitRules(unittest.TestCase):
    def test_cases(self):
        for source, lines in CASES:
            with self.subTest(source=source):
                self.assertEqual(check_awaits.offending_lines(source), lines)


if __name__ == "__main__":
    unittest.main()

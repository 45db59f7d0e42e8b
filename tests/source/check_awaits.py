#!/usr/bin/env python3
"""Fails when a lambda is written inside an awaited expression.

GCC 12 destroys a lambda built inside a `co_await` expression twice: its captures (a shared
pointer, a weak handle) are released twice and the heap is corrupted later, far from the cause.
Name the task first (`auto wait = WaitUntil([..] {..}); co_await wait;`).

Usage: check_awaits.py SOURCE_ROOT. Prints one line per offending await: file, line.
"""
import os
import re
import sys

LAMBDA = re.compile(r"\[[^\[\]]*\]\s*(\(|\{|mutable\b)")
AWAIT = re.compile(r"\bco_await\b")
FOLDERS = ("src", "tests", "tools", "bench", "examples")


def awaited_expression(text, start):
    """The text of the expression that the co_await at `start` awaits."""
    depth = 0
    at = start
    while at < len(text):
        c = text[at]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                break
        elif c in ";," and depth == 0:
            break
        at += 1
    return text[start:at]


def offending_lines(text):
    """Line numbers of the awaits in `text` whose expression holds a lambda."""
    lines = []
    for found in AWAIT.finditer(text):
        line_start = text.rfind("\n", 0, found.start()) + 1
        if text[line_start : found.start()].lstrip().startswith("//"):
            continue
        if LAMBDA.search(awaited_expression(text, found.end())):
            lines.append(text.count("\n", 0, found.start()) + 1)
    return lines


def violations(root):
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for line in offending_lines(text):
                    yield f"{os.path.relpath(path, root)}:{line}: a lambda inside a co_await expression"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = list(violations(sys.argv[1]))
    for line in found:
        print(line)
    if found:
        print("Name the awaited task first: GCC 12 destroys a lambda built in a co_await twice.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

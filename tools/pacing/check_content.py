#!/usr/bin/env python3
"""Quick consistency check of the master content, for writers.

Checks what the game relies on (ids 1..N, pages 1..N, a reward for every
pair, references that exist) and warns about texts that will not fit their
boxes. kiln-master check is the authority; this is the fast loop while writing.
"""
import argparse
import sys
from pathlib import Path

import yaml

PAGE_LIMITS = (100, 260)  # characters of a story page that fit a phone screen
NAME_LIMIT = 12
FAVORITE_LIMIT = 14
LINE_LIMIT = 28


def load(folder, name):
    path = Path(folder) / f"{name}.yaml"
    if not path.exists():
        return None
    with path.open(encoding="utf-8") as stream:
        return yaml.safe_load(stream) or []


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, message):
        self.errors.append(f"{where}: {message}")

    def warn(self, where, message):
        self.warnings.append(f"{where}: {message}")


def check_ids(report, name, records):
    ids = [record.get("id") for record in records]
    if ids != list(range(1, len(ids) + 1)):
        report.error(name, f"ids are not 1..{len(ids)} in order: {ids}")
    return set(ids)


def check_lines(report, where, text):
    for line in text.split("\n"):
        if len(line) > LINE_LIMIT:
            report.warn(where, f"line of {len(line)} characters: {line}")


def check_pages(report, where, pages, low, high):
    if not pages or not (low <= len(pages) <= high):
        report.error(where, f"{len(pages or [])} pages, expected {low} to {high}")
        return
    for number, page in enumerate(pages, 1):
        size = len(page.replace("\n", ""))
        if not (PAGE_LIMITS[0] <= size <= PAGE_LIMITS[1]):
            report.warn(f"{where} page {number}", f"{size} characters")
        check_lines(report, f"{where} page {number}", page)


def check(folder):
    report = Report()
    characters = load(folder, "characters") or []
    items = load(folder, "items") or []
    character_ids = check_ids(report, "characters", characters)
    item_ids = check_ids(report, "items", items)
    for record in characters:
        where = f"character {record['id']}"
        if len(record["Name"]) > NAME_LIMIT:
            report.warn(where, "long Name")
        if len(record["FavoriteField"]) > FAVORITE_LIMIT:
            report.warn(where, "long FavoriteField")
        check_lines(report, where, record["Description"])
    for record in items:
        where = f"item {record['id']}"
        if len(record["Name"]) > NAME_LIMIT:
            report.warn(where, "long Name")
        if record.get("Price", 0) <= 0:
            report.error(where, "Price must be positive")
        check_lines(report, where, record["Description"])
        check_lines(report, where, record["Review"])

    rewards = load(folder, "rewards")
    if rewards is not None:
        pairs = {}
        for record in rewards:
            pair = (record["Character"], record["Item"])
            if pair in pairs:
                report.error("rewards", f"pair {pair} twice")
            pairs[pair] = record
            if record["Goodness"] not in (1, 2, 3):
                report.error("rewards", f"pair {pair} Goodness {record['Goodness']}")
            if record["Character"] not in character_ids or record["Item"] not in item_ids:
                report.error("rewards", f"pair {pair} names a missing record")
        for character in character_ids:
            for item in item_ids:
                if (character, item) not in pairs:
                    report.error("rewards", f"no reward for pair {(character, item)}")

    ranks = load(folder, "ranks")
    if ranks is not None:
        check_ids(report, "ranks", ranks)
        if len(ranks) != 99:
            report.error("ranks", f"{len(ranks)} levels, expected 99")
        totals = [record["TotalExperiencePoint"] for record in ranks]
        if any(later <= earlier for earlier, later in zip(totals, totals[1:])):
            report.error("ranks", "TotalExperiencePoint does not rise with every level")
        if any(record["Correction"] < 1 for record in ranks):
            report.error("ranks", "Correction below 1")

    chapters = load(folder, "chapters")
    if chapters is not None:
        check_ids(report, "chapters", chapters)
        if chapters and not chapters[0].get("Character"):
            report.error("chapter 1", "names no character")
        for record in chapters:
            where = f"chapter {record['id']}"
            character = record.get("Character") or 0
            if character and character not in character_ids:
                report.error(where, f"character {character} does not exist")
            check_pages(report, where, record.get("pages"), 3, 8)
        brought = [record.get("Character") for record in chapters if record.get("Character")]
        missing = character_ids - set(brought)
        if missing:
            report.warn("chapters", f"characters no chapter brings: {sorted(missing)}")

    digests = load(folder, "digests")
    if digests is not None:
        check_ids(report, "digests", digests)
        seen = set()
        for record in digests:
            where = f"digest {record['id']}"
            pair = (record["Character"], record["Item"])
            if pair in seen:
                report.error(where, f"pair {pair} already has a digest")
            seen.add(pair)
            if record["Character"] not in character_ids or record["Item"] not in item_ids:
                report.error(where, f"pair {pair} names a missing record")
            if record["WaitTime"] <= 600:
                report.warn(where, "WaitTime not above the default 600 s")
            check_pages(report, where, record.get("pages"), 2, 5)

    diaries = load(folder, "diaries")
    if diaries is not None:
        check_ids(report, "diaries", diaries)
        for record in diaries:
            if record["CharacterFormId"] != record["id"]:
                report.error(f"diary {record['id']}", "belongs to another character")
            for key in ("Text1", "Text2"):
                size = len(record[key].replace("\n", ""))
                if not (PAGE_LIMITS[0] <= size <= PAGE_LIMITS[1]):
                    report.warn(f"diary {record['id']} {key}", f"{size} characters")
        if {record["id"] for record in diaries} != character_ids:
            report.error("diaries", "not one diary per character")

    tutorial = load(folder, "tutorial")
    if tutorial is not None:
        steps = sorted(record["Tutorial"] for record in tutorial)
        if steps != [1, 2, 3, 4]:
            report.error("tutorial", f"steps {steps}, expected 1 to 4")
        for record in tutorial:
            if not record.get("pages"):
                report.error(f"tutorial {record['Tutorial']}", "has no pages")
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="content/master")
    parser.add_argument("--quiet", action="store_true", help="errors only")
    arguments = parser.parse_args()
    report = check(arguments.folder)
    if not arguments.quiet:
        for warning in report.warnings:
            print(f"warning: {warning}")
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The autoplayer as a soak: each seed's game played one process a day (a restart every day) on
its own data folder, and once a week the day's process killed with SIGKILL at a random moment;
the stored document after each kill must be the last one stored before it or a newer one, whole,
and the next day must go on from it. Every game must reach the top level within the days.

Run it as `bash bench/run --only soak` (README.md, Benchmarks) or directly:
`bench/soak/soak.py --kiln build/src/app/kiln --assets build/assets --seeds 1,2,3`.
"""

import argparse
import json
import os
import random
import re
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CLOCK = "2026-04-01 09:00:00"
SAVE_KEY = "gameData"
CLEARED_LEVEL = 49  # the story's last chapter opens with it
FINISHED = re.compile(r"^finished after (\d+) days: level (\d+)", re.MULTILINE)
# How often the stored document is read while a process that is to be killed runs.
POLL_SECONDS = 0.005


class Lost(Exception):
    """The soak found a fault: the seed, the day and what differs."""


def stored_text(data):
    """The stored document's text as the store holds it now, or None before the first save."""
    database = data / "preferences.sqlite3"
    if not database.exists():
        return None
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=5)
    try:
        row = connection.execute("SELECT value FROM prefs WHERE key = ?", (SAVE_KEY,)).fetchone()
        return row[0] if row else None
    finally:
        connection.close()


def unreadable_kept(data):
    """Keys the game put an unreadable document aside under: it found one it could not read."""
    connection = sqlite3.connect(f"file:{data / 'preferences.sqlite3'}?mode=ro", uri=True)
    try:
        return [row[0] for row in connection.execute(
            "SELECT key FROM prefs WHERE key LIKE ?", (SAVE_KEY + ".unreadable.%",))]
    finally:
        connection.close()


# A new game stores no broadcast times (null): they order as the zero time, before any broadcast.
ZERO_TIME = "0001-01-01 00:00:00"


def time_text(value):
    if value is None:
        return ZERO_TIME
    if not isinstance(value, str):
        raise TypeError(f"a time that is not text: {value!r}")
    return value


def facts(text):
    """What a stored document holds that must never be lost. Raises Lost when it is not whole."""
    try:
        document = json.loads(text)
        player, broadcast = document["_playerParameter"], document["_broadcastParameter"]
        return {
            "level": player["_level"],
            "experience": player["_totalExperiencePoint"],
            "coins": player["_coin"],
            "items": sorted(player["_items"]),
            "characters": sorted(player["_characters"]),
            # The chapters open with the level; the digests are the stills they give.
            "digests": sorted(player["_digests"]),
            "broadcasted": sorted(zip(player["_broadcastedCharacters"],
                                      player["_broadcastedItems"])),
            "tutorial": player["_isTutorialDone"],
            "diary": player["_isOpenedDiary"],
            "broadcast": (broadcast["_isWating"], time_text(broadcast["_startTime"]),
                          time_text(broadcast["_endTime"]), broadcast["_character"],
                          broadcast["_item"]),
        }
    except (TypeError, ValueError, KeyError) as error:
        raise Lost(f"the stored document is not whole ({error!r}): {text[:200]!r}") from error


def contains(more, fewer):
    remaining = list(more)
    for value in fewer:
        if value not in remaining:
            return False
        remaining.remove(value)
    return True


def regressions(before, after):
    """How `after` is older than `before`: empty when it is the same or has only gone on."""
    found = []
    for field in ("level", "experience"):
        if after[field] < before[field]:
            found.append(f"{field} {before[field]} -> {after[field]}")
    for field in ("items", "characters", "digests", "broadcasted"):
        if not contains(after[field], before[field]):
            found.append(f"{field} {before[field]} -> {after[field]}")
    for field in ("tutorial", "diary"):
        if before[field] and not after[field]:
            found.append(f"{field} done -> not done")
    # A broadcast ends only by being collected, which pays experience.
    paid = after["experience"] > before["experience"]
    if after["broadcast"][1] < before["broadcast"][1] and not paid:
        found.append(f"broadcast {before['broadcast']} -> {after['broadcast']} with nothing paid")
    # Coins go down only by buying.
    if after["coins"] < before["coins"] and after["items"] == before["items"]:
        found.append(f"coins {before['coins']} -> {after['coins']} with nothing bought")
    return found


def require_kept(seed, day, before, after, what):
    if before is None:
        return
    if after is None:
        raise Lost(f"seed {seed} day {day}: nothing is stored {what}")
    lost = regressions(facts(before), facts(after))
    if lost:
        raise Lost(f"seed {seed} day {day}: the stored document {what} is older: "
                   + "; ".join(lost))


class Watcher(threading.Thread):
    """Reads the stored document over and over while a process runs: the last text it read is
    the newest the game had stored when it is killed."""

    def __init__(self, data, first):
        super().__init__(daemon=True)
        self.data = data
        self.last = first
        self.stop = threading.Event()

    def run(self):
        while not self.stop.is_set():
            try:
                text = stored_text(self.data)
            except sqlite3.Error:
                text = None  # the store is being created
            if text is not None:
                self.last = text
            time.sleep(POLL_SECONDS)


class Soak:
    def __init__(self, arguments, seed, work):
        self.arguments = arguments
        self.seed = seed
        self.random = random.Random(seed)
        self.data = work / "data"
        self.environment = dict(os.environ, XDG_STATE_HOME=str(work / "state"))
        self.walls = []
        self.kills = 0
        self.kills_late = 0
        self.restarts = 0
        self.cleared = None  # the day of the top level
        self.story_cleared = None

    def command(self, day):
        command = [str(self.arguments.kiln), "--headless", "--data-dir", str(self.data),
                   "--clock", CLOCK, "--seed", str(self.seed), "--autoplay", str(day),
                   "--autoplay-from", str(day)]
        if self.arguments.assets:
            command += ["--assets", str(self.arguments.assets)]
        return command

    def play(self):
        every = self.arguments.kill_every
        planned, pending = 0, False
        for day in range(1, self.arguments.days + 1):
            if (day - 1) % every == 0:
                planned = day + self.random.randrange(every)
            kill = pending or day == planned
            # A day that ends before the moment comes passes the kill on to the next.
            killed = self.play_day(day, kill)
            pending = kill and not killed
            stored = stored_text(self.data)
            if not self.story_cleared and stored and facts(stored)["level"] >= CLEARED_LEVEL:
                self.story_cleared = day
            if self.cleared:
                break
        if self.cleared is None and not self.arguments.allow_unfinished:
            raise Lost(f"seed {self.seed}: not at the top level after {self.arguments.days} days")
        if self.kills < self.arguments.require_kills:
            raise Lost(f"seed {self.seed}: {self.kills} kills, fewer than "
                       f"{self.arguments.require_kills}: every process ended first")
        return self

    def play_day(self, day, kill):
        """Plays the day; True when it was killed."""
        before = stored_text(self.data)
        started = time.monotonic()
        process = subprocess.Popen(self.command(day), env=self.environment,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        killed = None
        if kill:
            killed = self.kill(process, day, before)
        out, err = process.communicate()
        self.restarts += 1
        if killed:
            return True
        self.walls.append(time.monotonic() - started)
        if process.returncode != 0:
            raise Lost(f"seed {self.seed} day {day}: the game stopped with status "
                       f"{process.returncode}:\n{out[-3000:]}{err[-3000:]}")
        after = stored_text(self.data)
        require_kept(self.seed, day, before, after, "after the day")
        kept = unreadable_kept(self.data)
        if kept:
            raise Lost(f"seed {self.seed} day {day}: the game found its document unreadable "
                       f"and started anew ({kept})")
        if found := FINISHED.search(out):
            self.cleared = int(found[1])
        return False

    def kill(self, process, day, before):
        # A moment within a usual day's process, start-up included (short of its very end, so
        # that the kill is seldom passed on).
        usual = statistics.median(self.walls) if self.walls else 1.0
        moment = self.random.uniform(0, 0.9 * usual)
        watcher = Watcher(self.data, before)
        watcher.start()
        try:
            process.wait(timeout=moment)
            return False
        except subprocess.TimeoutExpired:
            pass
        finally:
            watcher.stop.set()
            watcher.join()
        last = watcher.last
        process.send_signal(signal.SIGKILL)
        process.wait()
        after = stored_text(self.data)
        if last is not None and after is None:
            raise Lost(f"seed {self.seed} day {day}: nothing is stored after the kill at "
                       f"{moment:.2f} s")
        if after is not None:
            facts(after)
        require_kept(self.seed, day, last, after, f"after the kill at {moment:.2f} s")
        self.kills += 1
        self.kills_late += after != last
        return True

    @staticmethod
    def day(found):
        return found if found else "-"

    def line(self):
        return (f"seed {self.seed}: the clear on day {self.day(self.story_cleared)}, the top "
                f"level on day {self.day(self.cleared)}, "
                f"{self.restarts} processes (a restart a day), {self.kills} kills "
                f"({self.kills_late} stored a newer document after the last one read), "
                f"{self.pace()}")

    def pace(self):
        # With a kill every day no day is played whole.
        if not self.walls:
            return "no day played whole"
        return f"{statistics.median(self.walls):.2f} s a day"


def run_seed(arguments, seed, work):
    folder = work / f"seed-{seed}"
    folder.mkdir(parents=True)
    return Soak(arguments, seed, folder).play()


def soak(arguments):
    """One line a seed and a closing line; raises Lost on the first fault."""
    with tempfile.TemporaryDirectory(prefix="kiln-soak-") as temporary:
        work = arguments.keep or Path(temporary)
        with ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            runs = [pool.submit(run_seed, arguments, seed, work) for seed in arguments.seeds]
            soaks = [run.result() for run in runs]
    lines = [soak.line() for soak in soaks]
    lines.append(f"soak: seeds {','.join(map(str, arguments.seeds))}, {arguments.days} days, "
                 f"restarts {sum(s.restarts for s in soaks)}, kills {sum(s.kills for s in soaks)}, "
                 f"days to the clear {','.join(str(s.day(s.story_cleared)) for s in soaks)} and "
                 f"to the top level {','.join(str(s.day(s.cleared)) for s in soaks)}, "
                 f"nothing lost: yes")
    return lines


def parse_arguments(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kiln", type=Path, required=True)
    parser.add_argument("--assets", type=Path)
    parser.add_argument("--seeds", default="1,2,3", help="comma-separated (default 1,2,3)")
    parser.add_argument("--days", type=int, default=365)
    parser.add_argument("--kill-every", type=int, default=7, help="days (default 7: weekly)")
    parser.add_argument("--jobs", type=int, default=3, help="seeds played at once")
    parser.add_argument("--allow-unfinished", action="store_true",
                        help="a short soak: the top level need not be reached")
    parser.add_argument("--keep", type=Path,
                        help="play in this folder and keep it (seed-N/data, seed-N/state)")
    parser.add_argument("--require-kills", type=int, default=0,
                        help="fail with fewer kills of each seed than this")
    arguments = parser.parse_args(argv)
    arguments.seeds = [int(seed) for seed in arguments.seeds.split(",")]
    return arguments


def main():
    arguments = parse_arguments()
    try:
        for line in soak(arguments):
            print(line)
    except Lost as lost:
        print(f"soak: FAILED: {lost}\nsoak: nothing lost: no")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

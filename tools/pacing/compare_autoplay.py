#!/usr/bin/env python3
"""Compares the game's pacing, as the autoplayer plays it, with the pacing model.

Runs `kiln --headless --autoplay DAYS` (or reads what an earlier run printed,
--played), reads its milestone lines (the day of level 2, of every tenth level,
49 and 99, and of every chapter read) and puts them beside the days the model
predicts for the same player. A milestone more than --tolerance off (relative
to the model's day, at least one day) fails.
"""
import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import pacing

MILESTONE = re.compile(r"^milestone (level|chapter) (\d+) day (\d+)$")


def model_days(content, days):
    simulation = pacing.Simulation(content, pacing.SEED)
    last = (days - 1) * pacing.DAY + pacing.SESSIONS[-1][0]
    simulation.run_until(lambda sim: sim.clock > last or sim.player.level >= pacing.MAX_LEVEL)
    milestones = {("level", level): day for level, day in simulation.level_days.items()}
    milestones.update({("chapter", chapter): day
                       for chapter, day in simulation.chapter_days.items()})
    return milestones


def autoplay(kiln, assets, days, seed):
    """The autoplayer's status and what it printed."""
    with tempfile.TemporaryDirectory() as folder:
        command = [kiln, "--headless", "--data-dir", f"{folder}/data", "--clock",
                   "2026-04-01 09:00:00", "--seed", str(seed), "--autoplay", str(days)]
        if assets:
            command += ["--assets", assets]
        run = subprocess.run(command, capture_output=True, text=True,
                             env={"XDG_STATE_HOME": f"{folder}/state", "PATH": "/usr/bin:/bin"})
    return run.returncode, run.stdout + run.stderr[-4000:]


def game_days(printed):
    milestones = {}
    for line in printed.splitlines():
        if found := MILESTONE.match(line):
            milestones[(found[1], int(found[2]))] = int(found[3])
    return milestones


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content", help="the content/master folder")
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--kiln", help="the game to run the autoplayer of")
    source.add_argument("--played", type=Path,
                        help="what an autoplayer run of the same days and seed printed")
    parser.add_argument("--assets")
    parser.add_argument("--days", type=int, default=365)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tolerance", type=float, default=0.10)
    arguments = parser.parse_args()
    if arguments.played:
        status, printed = 0, arguments.played.read_text(encoding="utf-8")
    else:
        status, printed = autoplay(arguments.kiln, arguments.assets, arguments.days,
                                   arguments.seed)
    if status != 0 or "error: " in printed:
        print(printed[-8000:])
        print(f"the autoplayer stopped (status {status})")
        return 1
    game = game_days(printed)
    model = model_days(pacing.Content.load(arguments.content), arguments.days)
    wanted = {key for key in game if key[0] == "chapter" or key in model}
    wanted |= {key for key in model if key[0] == "chapter" or key[1] in (2, 49, 99)
               or key[1] % 10 == 0}
    failed = []
    rows = ["| milestone | game day | model day | off |", "|---|---:|---:|---:|"]
    for kind, number in sorted(wanted):
        ours, theirs = game.get((kind, number)), model.get((kind, number))
        if ours is None or theirs is None:
            off = "missing"
            failed.append((kind, number))
        else:
            difference = abs(ours - theirs)
            off = f"{difference / theirs:.0%}"
            if difference > max(1, arguments.tolerance * theirs):
                failed.append((kind, number))
        rows.append(f"| {kind} {number} | {ours if ours is not None else '-'} | "
                    f"{theirs if theirs is not None else '-'} | {off} |")
    print(f"pacing of seed {arguments.seed}")
    print("\n".join(rows))
    summary = [line for line in printed.splitlines() if "finished after" in line]
    print("\n".join(summary))
    if failed:
        print(f"{len(failed)} milestone(s) more than {arguments.tolerance:.0%} off: "
              + ", ".join(f"{kind} {number}" for kind, number in failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

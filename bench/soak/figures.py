"""The figures of the whole game autoplayed in one process, as CTest's scenario.autoplay plays
it: its wall time, frames and peak memory beside its first day alone (the floor: the start-up and
the tutorial; a peak that grows with the days shows there), and the pacing table of
tools/pacing/compare_autoplay.py for what it played.
"""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
CLOCK = "2026-04-01 09:00:00"
SUMMARY = re.compile(r"^(not )?finished after (\d+) days: .* (\d+) frames, seed \d+$",
                     re.MULTILINE)


def measured(command, environment):
    """Status, output, wall seconds and peak memory in MB of one run of `command`."""
    started = time.monotonic()
    with tempfile.TemporaryFile("w+") as out:
        process = subprocess.Popen(command, env=environment, stdout=out,
                                   stderr=subprocess.DEVNULL, text=True)
        # wait4 gives this child's own peak, where getrusage would give the largest of all.
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
        process.returncode = os.waitstatus_to_exitcode(status)  # reaped: Popen must not wait
        out.seek(0)
        return process.returncode, out.read(), wall, usage.ru_maxrss / 1024


def autoplay(kiln, assets, days, pin=()):
    """The one-process autoplay of seed 1 and of its first day alone: a dict of the figures
    and the pacing table's lines."""
    with tempfile.TemporaryDirectory(prefix="kiln-autoplay-") as work:
        environment = dict(os.environ, XDG_STATE_HOME=f"{work}/state")
        common = [*pin, str(kiln), "--headless", "--clock", CLOCK, "--seed", "1"]
        common += ["--assets", str(assets)] if assets else []
        floor = measured(common + ["--data-dir", f"{work}/floor", "--autoplay", "1"],
                         environment)
        status, printed, wall, memory = measured(
            common + ["--data-dir", f"{work}/data", "--autoplay", str(days)], environment)
        summary = SUMMARY.search(printed)
        if status != 0 or not summary:
            sys.exit(f"bench/soak: the autoplay stopped (status {status}):\n{printed[-3000:]}")
        played = Path(work) / "days.txt"
        played.write_text(printed, encoding="utf-8")
        pacing = subprocess.run(
            [sys.executable, "-B", str(REPO / "tools/pacing/compare_autoplay.py"),
             str(REPO / "content/master"), "--played", str(played), "--days", str(days),
             "--seed", "1"], capture_output=True, text=True)
    return {"wall": wall, "memory": memory, "frames": int(summary[3]),
            "finished": None if summary[1] else int(summary[2]),
            "floor wall": floor[2], "floor memory": floor[3],
            "pacing": (pacing.stdout + pacing.stderr).splitlines(),
            "pacing met": pacing.returncode == 0}

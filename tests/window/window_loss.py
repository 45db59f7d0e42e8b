#!/usr/bin/env python3
"""The game's window taken away from outside, on its own Xvfb, with no sound device to open.

window_loss.py KILN ASSETS WORKDIR

`xdotool windowclose` destroys the window (no close request): the game closes as if asked, says
why and exits with status 0. `xdotool windowkill` cuts the game off the display: it says so and
exits with status 3. Neither may fault, and neither may print Xlib's own error report.

Exits 77 (skipped) when Xvfb or xdotool is missing.
"""

import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from window_session import (SKIP, Window, exit_status, fail, game_in_window,  # noqa: E402
                            skipped_without, wait_for_log, xvfb)

CASES = [
    # xdotool command, exit status, what the log must say
    ("windowclose", 0, "The window was destroyed by another program"),
    ("windowkill", 3, "The connection to the display was lost"),
]
XLIB_REPORTS = ("X Error of failed request", "X connection to", "Segmentation", "Sanitizer")


def lose_window(kiln, assets, command, work):
    """The game's exit status and standard error once `command` took its window away."""
    stderr_path = work / "stderr.txt"
    with xvfb("800x1400x24") as display, \
            game_in_window(kiln, work / "data", assets, display, work / "state", stderr_path,
                           audio="no-such-driver", arguments=("--seed", "1")) as game:
        window = Window(display, game.pid)
        wait_for_log(stderr_path, "Title: loaded", 20)
        window.xdotool(command, str(window.id))
        status = exit_status(game)
    return status, stderr_path.read_text(errors="replace")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    kiln, assets, work = sys.argv[1:]
    if skipped_without(("Xvfb", "xdotool")):
        return SKIP
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    for command, want, said in CASES:
        case = work / command
        case.mkdir(parents=True)
        status, log = lose_window(kiln, assets, command, case)
        if status != want:
            fail(f"after xdotool {command} the game exited with status {status}, not {want}:\n{log}")
        if said not in log:
            fail(f"after xdotool {command} the game did not say {said!r}:\n{log}")
        reports = [line for line in log.splitlines() if any(r in line for r in XLIB_REPORTS)]
        if reports:
            fail(f"after xdotool {command}:\n" + "\n".join(reports))
        print(f"xdotool {command}: status {status}, and the game said why", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

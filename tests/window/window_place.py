#!/usr/bin/env python3
"""Where the game's window opens, on its own Xvfb.

window_place.py KILN ASSETS WORKDIR

1. A first start on a 3840 x 2160 screen without a window manager opens the canvas's own size,
   750 x 1334, centred.
2. Under a window manager that decorates its windows (openbox), the window keeps the place it
   first took over ten restarts: what is remembered at the close is where the next start puts
   it, with no creep by the frame's size.

Exits 77 (skipped) when Xvfb, xdotool or openbox is missing.
"""

import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import x11_close  # noqa: E402
from window_session import (APPEAR_TIMEOUT, EXIT_TIMEOUT, SKIP, fail,  # noqa: E402
                            find_window, leak_options, skipped_without, xvfb)

SCREEN = (3840, 2160)
FIRST_SIZE = (750, 1334)
RESTARTS = 10
SETTLE_SECONDS = 0.2   # the same geometry this long: the window manager is done with it


def geometry(env, window):
    """(x, y, width, height) of the window's content on the screen; None when the window is
    gone."""
    result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=env,
                            capture_output=True, text=True, timeout=APPEAR_TIMEOUT)
    if result.returncode != 0:
        return None
    values = dict(line.split("=", 1) for line in result.stdout.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def settled_geometry(env, pid):
    """The game's window and where it came to rest. The window is looked up again when the one
    found has gone (SDL may make its window again while it picks a renderer)."""
    window, last, since = None, None, time.monotonic()
    deadline = since + APPEAR_TIMEOUT
    while time.monotonic() < deadline:
        now = geometry(env, window) if window else None
        if now is None:
            window = find_window(env, pid)
            now = geometry(env, window)
        if now != last:
            last, since = now, time.monotonic()
        elif now is not None and time.monotonic() - since >= SETTLE_SECONDS:
            return window, now
        time.sleep(0.05)
    fail(f"the window did not come to rest (last at {last})")


def await_window_manager(env):
    deadline = time.monotonic() + APPEAR_TIMEOUT
    while time.monotonic() < deadline:
        # Answered only once a window manager has put its desktops on the root window.
        if subprocess.run(["xdotool", "get_num_desktops"], env=env,
                          capture_output=True).returncode == 0:
            return
        time.sleep(0.05)
    fail("openbox did not start")


def open_and_close(kiln, assets, work, env):
    """Starts the game in a window, returns where it settled, and closes it as a window
    manager's close button does."""
    game = subprocess.Popen([kiln, "--data-dir", work / "data", "--assets", assets], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        window, place = settled_geometry(env, game.pid)
        x11_close.request_close(env["DISPLAY"], window)
        _, errors = game.communicate(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the game did not exit after its window was closed")
    if game.returncode != 0:
        fail(f"the game exited with {game.returncode}:\n{errors}")
    return place


def place_over_restarts(kiln, assets, work, display):
    manager = None
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
               HOME=str(work), XDG_CONFIG_HOME=str(work / "config"),
               XDG_STATE_HOME=str(work / "state"), LSAN_OPTIONS=leak_options())
    try:
        x, y, width, height = open_and_close(kiln, assets, work, env)
        if (width, height) != FIRST_SIZE:
            fail(f"the first window is {width}x{height}, not {FIRST_SIZE[0]}x{FIRST_SIZE[1]}")
        centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
        if abs(x - centred[0]) > 1 or abs(y - centred[1]) > 1:
            fail(f"the first window is at {x},{y}, not centred at {centred[0]},{centred[1]}")
        print(f"first start: {width}x{height} at {x},{y}")

        shutil.rmtree(work / "data")
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        await_window_manager(env)
        places = [open_and_close(kiln, assets, work, env) for _ in range(RESTARTS + 1)]
        print("under openbox: " + "; ".join(f"{w}x{h} at {x},{y}" for x, y, w, h in places))
        if len(set(places)) != 1:
            fail("the window moved between restarts")
        print("ok")
        return 0
    finally:
        if manager:
            manager.terminate()
            manager.wait()


def main():
    kiln, assets, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    if skipped_without(("Xvfb", "xdotool", "openbox")):
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    with xvfb(f"{SCREEN[0]}x{SCREEN[1]}x24") as display:
        return place_over_restarts(kiln, assets, work, display)


if __name__ == "__main__":
    sys.exit(main())

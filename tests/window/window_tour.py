#!/usr/bin/env python3
"""The game in a real window: played like the headless tour, and matched against it picture by
picture.

window_tour.py KILN ASSETS TOUR AFTER_CLOSE WORKDIR

1. TOUR is played headless (fresh data folder, seed 1). Its output says where every tap pressed
   and its `screenshot` steps leave the expected pictures.
2. The game starts in a window on its own Xvfb (SDL_VIDEODRIVER=x11), is moved to the screen's
   corner and sized 750 x 1334, the canvas's own size, so a canvas point is a window pixel.
3. The same steps are played with xdotool: taps on the same canvas points, the same keys and
   text. A `screenshot` step waits until `xwd` of the window matches the headless picture within
   the tolerance below (polled, with a timeout), so no step runs before its screen is there.
4. The window is asked to close (WM_DELETE_WINDOW); the game must exit with status 0, and
   AFTER_CLOSE, played headless on the window's data folder, checks what it saved.

Exits 77 (skipped) when Xvfb, xdotool or xwd is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import images  # noqa: E402
import x11_close  # noqa: E402

SKIP = 77
CANVAS = (750, 1334)
SCREEN = "800x1400x24"

# The tolerance, from measuring the window (SDL's opengl renderer on llvmpipe) against the
# headless software rendering of the same states: they differ only in the edges of scaled
# pictures and glyphs.
MEAN_AT_MOST = 1.0      # mean absolute difference over all channels, 0-255
OFF_BY = 48             # a pixel is off when a channel differs by more than this ...
OFF_SHARE_AT_MOST = 0.005  # ... and at most this share of the pixels may be off

# A state named *_animated keeps moving (rays turning behind a dialog): only this box of window
# pixels around the point of the next tap is matched.
ANIMATED_BOX = (320, 160)
STATE_TIMEOUT = 15.0    # seconds for a screen to appear in the window
QUICK_STEP = 7          # the polling looks at every 7th pixel; the match is confirmed on all
EXIT_TIMEOUT = 10.0
KEYS = {"Return": "Return", "Backspace": "BackSpace", "Escape": "Escape"}
TAP_AT = re.compile(r"\(at (-?[\d.]+), (-?[\d.]+)\)$")


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def run_headless(kiln, assets, script, data, shots, state):
    result = subprocess.run(
        [kiln, "--headless", "--data-dir", data, "--assets", assets, "--seed", "1",
         "--screenshot-dir", shots, "--script", script],
        env=dict(os.environ, XDG_STATE_HOME=str(state)), capture_output=True, text=True,
        timeout=120)
    if result.returncode != 0:
        fail(f"the headless run of {script} failed:\n{result.stdout}{result.stderr}")
    return result.stdout.splitlines()


def played_steps(output):
    """(step, detail) of every step line the headless run printed, in order."""
    steps = []
    for line in output:
        match = re.match(r"ok   line \d+: (.*?)(?: \((.*)\))?$", line)
        if match:
            steps.append((match.group(1), line))
    return steps


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not say which display it took")
    return server, f":{number}"


class Window:
    def __init__(self, display, pid):
        self.env = dict(os.environ, DISPLAY=display)
        self.display = display
        found = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid),
                             timeout=20).split()
        if not found:
            fail("the game's window did not appear")
        self.id = int(found[0])

    def xdotool(self, *args, timeout=10):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              check=True, timeout=timeout).stdout

    def place(self):
        self.xdotool("windowmove", "--sync", str(self.id), "0", "0")
        self.xdotool("windowsize", "--sync", str(self.id), str(CANVAS[0]), str(CANVAS[1]))
        self.xdotool("windowfocus", "--sync", str(self.id))

    def capture(self):
        dump = subprocess.run(["xwd", "-silent", "-id", str(self.id)], env=self.env,
                              capture_output=True, check=True, timeout=10).stdout
        return images.read_xwd(dump)

    def tap(self, x, y):
        # Canvas points have their origin bottom left; window pixels top left.
        wx, wy = round(x), round(CANVAS[1] - y)
        self.xdotool("mousemove", "--window", str(self.id), str(wx), str(wy), "click", "1")

    def key(self, name):
        self.xdotool("key", "--window", str(self.id), KEYS[name])

    def type(self, text):
        self.xdotool("type", "--window", str(self.id), "--delay", "30", text)


def within_tolerance(d):
    return d.mean <= MEAN_AT_MOST and d.off_share <= OFF_SHARE_AT_MOST


def await_state(window, expected, name, out_dir, box):
    """Polls the window until it shows `expected` (inside `box` only, when there is one); the
    figures of the match, and how long it took."""
    def looked_at(picture):
        return images.crop(picture, *box) if box else picture

    expected = looked_at(expected)
    start = time.monotonic()
    last = None
    while time.monotonic() - start < STATE_TIMEOUT:
        shown = window.capture()
        if (shown.width, shown.height) != CANVAS:
            last = f"the window is {shown.width}x{shown.height}"
        elif within_tolerance(images.difference(looked_at(shown), expected, OFF_BY, QUICK_STEP)):
            full = images.difference(looked_at(shown), expected, OFF_BY)
            if within_tolerance(full):
                images.write_png(shown, out_dir / f"{name}.png")
                return full, time.monotonic() - start
            last = str(full)
        time.sleep(0.05)
    shown = window.capture()
    images.write_png(shown, out_dir / f"{name}.png")
    if last is None:
        last = str(images.difference(looked_at(shown), expected, OFF_BY))
    fail(f"the window did not show {name} within {STATE_TIMEOUT:.0f} s ({last}); "
         f"see {out_dir / (name + '.png')}")


def tap_point(line):
    at = TAP_AT.search(line)
    if not at:
        fail(f"the headless run did not say where it tapped: {line}")
    return float(at.group(1)), float(at.group(2))


def box_around_next_tap(steps, index):
    """The window pixels around the point the next tap presses."""
    for step, line in steps[index + 1:]:
        if step.split(" ")[0] in ("tap", "tap-at", "tap-anywhere"):
            x, y = tap_point(line)
            return (round(x) - ANIMATED_BOX[0] // 2, round(CANVAS[1] - y) - ANIMATED_BOX[1] // 2,
                    *ANIMATED_BOX)
    fail(f"{steps[index][0]}: an animated state needs a tap after it")


def play(window, steps, shots, out_dir):
    figures = []
    for index, (step, line) in enumerate(steps):
        verb, _, rest = step.partition(" ")
        if verb == "screenshot":
            expected = images.read_png(shots / f"{rest}.png")
            box = box_around_next_tap(steps, index) if rest.endswith("_animated") else None
            difference, seconds = await_state(window, expected, rest, out_dir, box)
            figures.append((rest, difference, seconds))
            where = " around the next tap" if box else ""
            print(f"state {rest}{where}: {difference}, shown after {seconds:.2f} s", flush=True)
        elif verb in ("tap", "tap-at", "tap-anywhere"):
            window.tap(*tap_point(line))
        elif verb == "key" or verb == "back":
            window.key("Escape" if verb == "back" else rest)
        elif verb == "type":
            window.type(rest)
        elif verb == "wait" or verb.startswith("expect-"):
            continue  # the headless run checked it; the window waits on the pictures instead
        else:
            fail(f"the window tour cannot play {step!r}")
    return figures


def exit_status(game):
    try:
        return game.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail(f"the game did not exit within {EXIT_TIMEOUT:.0f} s of the close request")


def wait_for_log(path, text, timeout):
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if path.exists() and text in path.read_text(errors="replace"):
            return
        time.sleep(0.05)
    fail(f"the game did not log {text!r} within {timeout:.0f} s")


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    kiln, assets, tour, after_close, work = sys.argv[1:]
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if not shutil.which(tool)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (tools/debian-packages.txt)")
        return SKIP
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    shots, seen = work / "headless", work / "window"
    seen.mkdir(parents=True)

    steps = played_steps(run_headless(kiln, assets, tour, work / "headless-data", shots,
                                      work / "headless-state"))
    server, display = start_xvfb()
    stderr_path = work / "window-stderr.txt"
    try:
        with open(stderr_path, "w") as stderr:
            game = subprocess.Popen(
                [kiln, "--data-dir", str(work / "window-data"), "--assets", assets,
                 "--seed", "1"],
                env=dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                         SDL_AUDIODRIVER="dummy", XDG_STATE_HOME=str(work / "window-state")),
                stdout=subprocess.DEVNULL, stderr=stderr)
        try:
            window = Window(display, game.pid)
            window.place()
            wait_for_log(stderr_path, "Title: loaded", 20)
            figures = play(window, steps, shots, seen)
            x11_close.request_close(display, window.id)
            status = exit_status(game)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
    finally:
        server.terminate()
        server.wait()
    log = stderr_path.read_text(errors="replace")
    if status != 0:
        fail(f"the game exited with status {status} after the close request:\n{log}")
    errors = [line for line in log.splitlines() if "[error]" in line]
    if errors:
        fail("the window run logged errors:\n" + "\n".join(errors))
    run_headless(kiln, assets, after_close, work / "window-data", work / "after-close",
                 work / "after-close-state")
    worst = max(figures, key=lambda f: f[1].mean)
    print(f"{len(figures)} states matched; the largest mean difference {worst[1].mean:.3f} "
          f"({worst[0]}); the window closed with status 0 and its save reads back")
    return 0


if __name__ == "__main__":
    sys.exit(main())

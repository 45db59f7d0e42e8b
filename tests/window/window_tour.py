#!/usr/bin/env python3
"""The game in a real window: played like the headless tour, and matched against it picture by
picture.

window_tour.py KILN ASSETS TOUR AFTER_CLOSE WORKDIR

1. TOUR is played headless (fresh data folder, seed 1), while the window follows it: its output
   says where every tap pressed and its `screenshot` steps leave the expected pictures. Each is taken twice, the second
   LATER_SECONDS on (`screenshot NAME.later`, unless the tour takes that one itself after a wait
   of its own): what changed between them moves by itself (a breathing label, turning rays, a
   countdown) and is left out of the match.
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
from window_session import (SKIP, Window, exit_status, fail, game_in_window,  # noqa: E402
                            skipped_without, wait_for_log, xvfb)

CANVAS = (750, 1334)
SCREEN = "800x1400x24"
AWAY = (795, 1395)  # where the pointer rests between taps: off the window, so no capture shows it

# The tolerance, from measuring the window (SDL's opengl renderer on Mesa llvmpipe) against the
# headless software renderer over the tour's settled states: a mean of at most 0.71 and no
# channel of any pixel off by more than 5, once what moves by itself is left out. Three letters
# typed differently into a field are 0.1% of the pixels off by more than 48; another page of a
# dialog, 1.8%; another screen, several percent.
MEAN_AT_MOST = 1.0          # mean absolute difference over all channels, 0-255
OFF_BY = 24                 # a pixel is off when a channel differs by more than this ...
OFF_SHARE_AT_MOST = 0.0005  # ... and at most this share of the pixels may be off
LATER_SECONDS = 0.25
MOVED_MARGIN = 2            # pixels around what moved by itself, also left out

# Home's gift button shows a minute of real time after home first appears. The headless run's
# clock reaches that minute later than a window on a loaded machine may, so its place (the
# button and its label, in canvas points: x0, y0, x1, y1) is never compared.
GIFT_BUTTON = (0, 160, 180, 340)

STATE_TIMEOUT = 15.0        # seconds for a screen to appear in the window
QUICK_STEP = 7              # the polling looks at every 7th pixel; the match is confirmed on all
KEYS = {"Return": "Return", "Backspace": "BackSpace", "Escape": "Escape"}
TAPS = ("tap", "tap-at", "tap-anywhere")
TAP_AT = re.compile(r"\(at (-?[\d.]+), (-?[\d.]+)\)$")
LATER = ".later"


def with_later_screenshots(tour):
    """The tour with a second `screenshot NAME.later` after each one that lacks it."""
    lines = tour.read_text().splitlines()
    out = []
    for index, line in enumerate(lines):
        out.append(line)
        verb, _, name = line.strip().partition(" ")
        if verb != "screenshot" or name.endswith(LATER):
            continue
        following = [text.strip() for text in lines[index + 1:]
                     if text.strip() and not text.strip().startswith("#")]
        takes_own = any(text == f"screenshot {name}{LATER}" for text in following[:2])
        if not takes_own:
            out += [f"wait {LATER_SECONDS}", f"screenshot {name}{LATER}"]
    return "\n".join(out) + "\n"


def check_headless(kiln, assets, script, data, shots, state):
    result = subprocess.run(
        [kiln, "--headless", "--data-dir", data, "--assets", assets, "--seed", "1",
         "--screenshot-dir", shots, "--script", script],
        env=dict(os.environ, XDG_STATE_HOME=str(state)), capture_output=True, text=True,
        timeout=120)
    if result.returncode != 0:
        fail(f"the headless run of {script} failed:\n{result.stdout}{result.stderr}")


class HeadlessTour:
    """The tour played headless while the window plays it: its steps are read as it prints
    them, and a screenshot's pictures are there once its line is."""

    def __init__(self, kiln, assets, script, work):
        self.script = script
        self.shots = work / "headless"
        self.printed = []
        self.run = subprocess.Popen(
            [kiln, "--headless", "--data-dir", work / "headless-data", "--assets", assets,
             "--seed", "1", "--screenshot-dir", self.shots, "--script", script],
            env=dict(os.environ, XDG_STATE_HOME=str(work / "headless-state")),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def steps(self):
        """(step, line) of every step, in order, as the run prints them."""
        for line in self.run.stdout:
            self.printed.append(line)
            if line.startswith("FAIL"):
                self.stop()
                fail(f"the headless run of {self.script} failed:\n{''.join(self.printed)}")
            match = re.match(r"ok   line \d+: (.*?)(?: \(.*\))?$", line.rstrip("\n"))
            if match:
                yield match.group(1), line
        if self.run.wait(timeout=60) != 0:
            fail(f"the headless run of {self.script} failed:\n{''.join(self.printed)}")

    def stop(self):
        if self.run.poll() is None:
            self.run.kill()
        self.run.wait()


class TourWindow(Window):
    """The game's window at the canvas's size in the screen's corner, played like the tour."""

    def place(self):
        self.xdotool("windowmove", "--sync", str(self.id), "0", "0")
        self.xdotool("windowsize", "--sync", str(self.id), str(CANVAS[0]), str(CANVAS[1]))
        self.xdotool("windowfocus", "--sync", str(self.id))
        self.xdotool("mousemove", str(AWAY[0]), str(AWAY[1]))

    def capture(self):
        dump = subprocess.run(["xwd", "-silent", "-id", str(self.id)], env=self.env,
                              capture_output=True, check=True, timeout=10).stdout
        return images.read_xwd(dump)

    def tap(self, x, y):
        # Canvas points have their origin bottom left; window pixels top left.
        wx, wy = round(x), round(CANVAS[1] - y)
        self.xdotool("mousemove", "--window", str(self.id), str(wx), str(wy), "click", "1",
                     "mousemove", str(AWAY[0]), str(AWAY[1]))

    def key(self, name):
        self.xdotool("key", "--window", str(self.id), KEYS[name])

    def type(self, text):
        self.xdotool("type", "--window", str(self.id), "--delay", "30", text)


def within_tolerance(d):
    return d.mean <= MEAN_AT_MOST and d.off_share <= OFF_SHARE_AT_MOST


def await_state(window, expected, keep, name, out_dir):
    """Polls the window until it shows `expected` on the pixels `keep` keeps, in two captures
    running (a fade's last frames can pass once); the figures of the match, and its time."""
    start = time.monotonic()
    last, before = None, False
    while time.monotonic() - start < STATE_TIMEOUT:
        shown = window.capture()
        if (shown.width, shown.height) != CANVAS:
            last, now = f"the window is {shown.width}x{shown.height}", False
        else:
            now = within_tolerance(images.difference(shown, expected, OFF_BY, QUICK_STEP, keep))
        if now and before:
            full = images.difference(shown, expected, OFF_BY, keep=keep)
            if within_tolerance(full):
                images.write_png(shown, out_dir / f"{name}.png")
                return full, time.monotonic() - start
            last = str(full)
        before = now
        time.sleep(0.05)
    shown = window.capture()
    images.write_png(shown, out_dir / f"{name}.png")
    if last is None:
        last = str(images.difference(shown, expected, OFF_BY, keep=keep))
    fail(f"the window did not show {name} within {STATE_TIMEOUT:.0f} s ({last}); "
         f"see {out_dir / (name + '.png')}")


def without_gift_button(keep):
    kept = bytearray(keep)
    x0, y0, x1, y1 = GIFT_BUTTON
    for y in range(y0, y1):
        kept[y * CANVAS[0] + x0:y * CANVAS[0] + x1] = bytes(x1 - x0)
    return bytes(kept)


def tap_point(line):
    at = TAP_AT.search(line)
    if not at:
        fail(f"the headless run did not say where it tapped: {line}")
    return float(at.group(1)), float(at.group(2))


def later_picture(steps, name, shots):
    """The second picture of a state: the tour takes it after nothing but waiting."""
    for step, _ in steps:
        if step == f"screenshot {name}{LATER}":
            return images.read_png(shots / f"{name}{LATER}.png")
        if not step.startswith("wait "):
            break
    fail(f"screenshot {name} is not followed by a wait and screenshot {name}{LATER}")


def play(window, tour, out_dir):
    figures = []
    steps = tour.steps()
    for step, line in steps:
        verb, _, rest = step.partition(" ")
        if verb == "screenshot":
            expected = images.read_png(tour.shots / f"{rest}.png")
            keep = without_gift_button(images.still_pixels(
                expected, later_picture(steps, rest, tour.shots), MOVED_MARGIN))
            difference, seconds = await_state(window, expected, keep, rest, out_dir)
            left_out = 1 - sum(keep) / len(keep)
            figures.append((rest, difference, seconds))
            print(f"state {rest}: {difference}; {100 * left_out:.2f}% left out as moving; "
                  f"shown after {seconds:.2f} s", flush=True)
        elif verb in TAPS:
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


def play_in_window(kiln, assets, tour, work):
    """The figures of every state, and the window log, once the game has exited with status 0."""
    seen = work / "window"
    seen.mkdir(parents=True)
    stderr_path = work / "window-stderr.txt"
    with xvfb(SCREEN) as display, \
            game_in_window(kiln, work / "window-data", assets, display, work / "window-state",
                           stderr_path, arguments=("--seed", "1")) as game:
        window = TourWindow(display, game.pid)
        window.place()
        wait_for_log(stderr_path, "Title: loaded", 20)
        figures = play(window, tour, seen)
        x11_close.request_close(display, window.id)
        status = exit_status(game)
    log = stderr_path.read_text(errors="replace")
    if status != 0:
        fail(f"the game exited with status {status} after the close request:\n{log}")
    errors = [line for line in log.splitlines() if "[error]" in line]
    if errors:
        fail("the window run logged errors:\n" + "\n".join(errors))
    return figures


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    kiln, assets, tour, after_close, work = sys.argv[1:]
    if skipped_without(("Xvfb", "xdotool", "xwd")):
        return SKIP
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    script = work / "tour.kiln"
    script.write_text(with_later_screenshots(Path(tour)))
    headless = HeadlessTour(kiln, assets, script, work)
    try:
        figures = play_in_window(kiln, assets, headless, work)
    finally:
        headless.stop()
    check_headless(kiln, assets, after_close, work / "window-data", work / "after-close",
                 work / "after-close-state")
    worst = max(figures, key=lambda f: f[1].mean)
    print(f"{len(figures)} states matched, the largest mean difference {worst[1].mean:.3f} "
          f"({worst[0]}); the window closed with status 0 and its save reads back", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

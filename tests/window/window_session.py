"""What the window tests share: a private Xvfb, the game started in a window on it, xdotool on
that window, and how a check fails or is skipped.
"""

import os
import shutil
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

SKIP = 77
EXIT_TIMEOUT = 10.0
APPEAR_TIMEOUT = 20.0


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def skipped_without(tools):
    """True, having said why, when one of `tools` is not installed."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (tools/debian-packages.txt)")
    return bool(missing)


@contextmanager
def xvfb(screen):
    """A display of its own ("WIDTHxHEIGHTxDEPTH"), its name given; the server ends with it."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    try:
        if not number:
            fail("Xvfb did not say which display it took")
        yield f":{number}"
    finally:
        server.terminate()
        server.wait()


def leak_options():
    """The caller's LeakSanitizer options, with the leaks of the system's libraries left out."""
    suppressions = Path(__file__).resolve().parent / "lsan_suppressions.txt"
    given = os.environ.get("LSAN_OPTIONS", "")
    return ":".join(filter(None, [given, f"suppressions={suppressions}"]))


@contextmanager
def game_in_window(kiln, data, assets, display, state, stderr_path, audio="dummy",
                   arguments=()):
    """The game started in a window on `display`, its standard error in `stderr_path`; killed
    at the end if it is still running."""
    with open(stderr_path, "w") as stderr:
        game = subprocess.Popen(
            [kiln, "--data-dir", str(data), "--assets", assets, *arguments],
            env=dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER=audio,
                     XDG_STATE_HOME=str(state), LSAN_OPTIONS=leak_options()),
            stdout=subprocess.DEVNULL, stderr=stderr)
    try:
        yield game
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def find_window(env, pid, timeout=APPEAR_TIMEOUT):
    """The id of the process's visible window, once it has one. A search fails with BadWindow
    when another window goes while it looks (the window manager's, SDL's own), so it is
    asked again rather than taken as an answer."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        search = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                env=env, capture_output=True, text=True, timeout=timeout)
        if search.returncode == 0 and search.stdout.split():
            return int(search.stdout.split()[0])
        time.sleep(0.05)
    fail("the game's window did not appear")


class Window:
    """The visible window of process `pid`, driven with xdotool."""

    def __init__(self, display, pid):
        self.env = dict(os.environ, DISPLAY=display)
        self.id = find_window(self.env, pid)

    def xdotool(self, *args, timeout=10):
        try:
            return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                  text=True, check=True, timeout=timeout).stdout
        except subprocess.TimeoutExpired:
            fail(f"xdotool {' '.join(args)} did not finish within {timeout} s")
        except subprocess.CalledProcessError as error:
            fail(f"xdotool {' '.join(args)} failed: {error.stderr.strip()}")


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

#!/usr/bin/env python3
"""The channel name typed through a real input method: ibus with mozc, on the game's own Xvfb.

input_method.py KILN ASSETS WORKDIR

A new game's tutorial opens the channel name dialog with the keyboard in its field. Typed into
the window as a player types, "kanji" goes through ibus to mozc and composes かんじ, Space
converts it, Return commits the kanji and a second Return confirms the name. The stored channel
name is the old one with the kanji after it. A picture of the composition stays in WORKDIR.

Mozc's server will not run as root: run as root, everything but the X server runs as nobody.

Exits 77 (skipped) when Xvfb, xdotool, ibus or mozc is missing.
"""

import json
import os
import pwd
import shutil
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import images  # noqa: E402
import x11_close  # noqa: E402
from window_session import (SKIP, Window, exit_status, fail, leak_options,  # noqa: E402
                            wait_for_log, xvfb)

MOZC_ENGINE = Path("/usr/lib/ibus-mozc/ibus-engine-mozc")
MOZC_SERVER = "mozc_server"
START_TIMEOUT = 30.0
# The name the new game's dialog holds and the suffix every stored name has.
OLD_NAME = "zud"
SUFFIX = "チャンネル"
# Mozc starts in direct input unless told to start composing.
MOZC_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
"""


def as_player():
    """The command prefix that runs a program as an ordinary user (none unless run as root)."""
    if os.geteuid() != 0:
        return []
    nobody = pwd.getpwnam("nobody")
    return ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]


def hand_over(folder):
    """The folder and all in it, to the user the programs run as."""
    if os.geteuid() != 0:
        return
    nobody = pwd.getpwnam("nobody")
    for path in [folder, *folder.rglob("*")]:
        os.chown(path, nobody.pw_uid, nobody.pw_gid)


def missing_tool():
    for tool in ("Xvfb", "xdotool", "xwd", "dbus-daemon", "ibus-daemon", "ibus", "setpriv"):
        if not shutil.which(tool):
            return f"{tool} is not installed"
    if not MOZC_ENGINE.exists():
        return "ibus-mozc is not installed"
    return None


def until(condition, what, timeout=START_TIMEOUT, period=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(period)
    fail(f"{what} within {timeout:.0f} s")


def start_session_bus(env):
    """A D-Bus session bus of the run's own: SDL reaches ibus only with one."""
    bus = subprocess.Popen([*as_player(), "dbus-daemon", "--session", "--nofork",
                            "--print-address=1"], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        fail("dbus-daemon did not give its address")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


def start_input_method(env):
    """ibus with mozc as its engine; the daemon, once it answers."""
    daemon = subprocess.Popen([*as_player(), "ibus-daemon", "--xim", "--panel=disable",
                               "--config=disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)

    def mozc_on():
        subprocess.run([*as_player(), "ibus", "engine", "mozc-jp"], env=env, capture_output=True)
        shown = subprocess.run([*as_player(), "ibus", "engine"], env=env, capture_output=True,
                               text=True)
        return shown.stdout.strip() == "mozc-jp"

    until(mozc_on, "ibus did not take mozc as its engine")
    return daemon


def our_mozc_servers(home):
    """The mozc servers started for this run's home folder (mozc leaves its server running)."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            if (entry / "comm").read_text().strip() != MOZC_SERVER:
                continue
            environment = (entry / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if f"HOME={home}".encode() in environment:
            found.append(int(entry.name))
    return found


def stored_name(data):
    with sqlite3.connect(data / "preferences.sqlite3") as store:
        rows = store.execute("SELECT value FROM prefs WHERE key = 'gameData'").fetchall()
    if not rows:
        fail("nothing is stored")
    return json.loads(rows[0][0])["_playerParameter"]["_name"]


def capture(window, path):
    dump = subprocess.run(["xwd", "-silent", "-id", str(window.id)], env=window.env,
                          capture_output=True, check=True).stdout
    images.write_png(images.read_xwd(dump), path)


def tap_above_the_middle(window):
    """A tap that turns the title and the tutorial's pages and lands on the name dialog's
    message, away from its field and its buttons."""
    shape = dict(line.split("=", 1)
                 for line in window.xdotool("getwindowgeometry", "--shell", str(window.id)).split())
    x, y = int(shape["WIDTH"]) // 2, int(shape["HEIGHT"]) * 2 // 5
    window.xdotool("mousemove", "--window", str(window.id), str(x), str(y), "click", "1")


def type_a_name(kiln, assets, work, home, runtime, display):
    """Types かんじ into the channel name through ibus and mozc and checks what is stored."""
    env = dict(os.environ, DISPLAY=display, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
               XDG_CACHE_HOME=str(home / "cache"), XDG_DATA_HOME=str(home / "share"),
               XDG_STATE_HOME=str(work / "state"), XDG_RUNTIME_DIR=str(runtime),
               SDL_IM_MODULE="ibus", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
               LSAN_OPTIONS=leak_options())
    env.pop("IBUS_ADDRESS", None)
    bus = daemon = game = None
    log = work / "state" / "kiln" / "kiln.log"
    try:
        bus = start_session_bus(env)
        daemon = start_input_method(env)
        game = subprocess.Popen(
            [*as_player(), kiln, "--data-dir", work / "data", "--assets", assets, "--seed", "1"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        window = Window(display, game.pid)
        window.env = env
        window.xdotool("windowfocus", "--sync", str(window.id))
        wait_for_log(log, "Title: loaded", START_TIMEOUT)
        # The title, then the tutorial's three pages, each tapped until the next one answers:
        # the channel name dialog gives its field the keyboard.
        until(lambda: "Window: text input on" in log.read_text() or tap_above_the_middle(window),
              "the channel name dialog did not take the keyboard", period=0.8)
        window.xdotool("type", "--delay", "80", "kanji")
        time.sleep(1)
        capture(window, work / "composing.png")
        window.xdotool("key", "--delay", "300", "space", "Return")
        time.sleep(1)
        window.xdotool("key", "Return")
        wait_for_log(log, "Window: text input off", START_TIMEOUT)
        x11_close.request_close(display, window.id)
        if exit_status(game) != 0:
            fail(f"the game exited with {game.returncode}:\n{game.stderr.read()}")
        name = stored_name(work / "data")
        print(f"stored channel name: {name}")
        # Mozc's first candidate for かんじ on a fresh profile (感じ or 漢字): no romaji.
        added = name.removeprefix(OLD_NAME).removesuffix(SUFFIX)
        if not name.startswith(OLD_NAME) or not name.endswith(SUFFIX) or \
                not any("\u4e00" <= c <= "\u9fff" for c in added) or \
                any(c.isascii() for c in added):
            fail(f"the stored name is {name!r}, not {OLD_NAME}, kanji for かんじ and {SUFFIX}")
        print("ok")
        return 0
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        if daemon:
            subprocess.run([*as_player(), "ibus", "exit"], env=env, capture_output=True)
            daemon.terminate()
            daemon.wait()
        for pid in our_mozc_servers(home):
            os.kill(pid, 15)
        if bus:
            bus.terminate()
            bus.wait()


def main():
    kiln, assets, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    missing = missing_tool()
    if missing:
        print(f"skipped: {missing}")
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    home = work / "home"
    (home / "config" / "mozc").mkdir(parents=True)
    (home / "config" / "mozc" / "ibus_config.textproto").write_text(MOZC_CONFIG)
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    hand_over(work)
    with xvfb("800x1400x24") as display:
        return type_a_name(kiln, assets, work, home, runtime, display)


if __name__ == "__main__":
    sys.exit(main())

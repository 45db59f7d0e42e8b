"""The table of screens left open in a real window: each state is reached by taps as a player
would, left open, and measured beside a floor from the same run. A still screen's floor is a
bare SDL_WaitEvent window; a moving one's is a bare window that redraws an area of the pixels
the game drew a frame, at the rate the game presented. Both renderers, since a machine without a
GPU gets one of them by default.
"""

import math
import re
import subprocess
import time
from pathlib import Path

import bench_game  # noqa: E402  (its Child and window size)

CANVAS = (750, 1334)
SINCE_TAP = re.compile(r"Window: since the last tap ([\d.]+) s, (\d+) frames, (\d+) presented, "
                       r"(\d+) pixels drawn a presented frame")
# A new game with one character and one item, a broadcast started and running when the window
# opens (it runs 600 s of real time from the preparation on).
PREPARE_BROADCAST = bench_game.PREPARE_HOME + """\
set-save /_playerParameter/_characters [1]
set-save /_playerParameter/_items [1]
set-save /_broadcastParameter/_character 1
set-save /_broadcastParameter/_item 1
restart
wait 5
tap-anywhere
wait 3
tap OnClickStudio
wait 2
tap OnClickStart
wait 3
expect-page Broadcast
"""
# Canvas points of the taps on the way (from the headless script's tap lines).
TITLE = (CANVAS[0] / 2, CANVAS[1] / 2)
STUDIO_ON_HOME = (475, 136)
CANCEL_ON_BROADCAST = (205, 300)
MENU_ON_HOME = (690, 1260)
SETTINGS_IN_MENU = (375, 889)
FAQ_IN_MENU = (375, 609)
ITEMS_ON_HOME = (105, 124)
SHOP_ON_HOME = (275, 124)
# (row name, preparation, taps)
STATES = (
    ("title", bench_game.PREPARE_HOME, ()),
    ("home", bench_game.PREPARE_HOME, (TITLE,)),
    ("home's menu open", bench_game.PREPARE_HOME, (TITLE, MENU_ON_HOME)),
    ("settings", bench_game.PREPARE_HOME, (TITLE, MENU_ON_HOME, SETTINGS_IN_MENU)),
    ("the FAQ dialog", bench_game.PREPARE_HOME, (TITLE, MENU_ON_HOME, FAQ_IN_MENU)),
    ("item list", bench_game.PREPARE_HOME, (TITLE, ITEMS_ON_HOME)),
    ("shop", bench_game.PREPARE_HOME, (TITLE, SHOP_ON_HOME)),
    ("studio", bench_game.PREPARE_HOME, (TITLE, STUDIO_ON_HOME)),
    ("broadcast screen, a broadcast running", PREPARE_BROADCAST, (TITLE, STUDIO_ON_HOME)),
    ("broadcast screen, the cancel dialog open", PREPARE_BROADCAST,
     (TITLE, STUDIO_ON_HOME, CANCEL_ON_BROADCAST)),
)
# At most this many presents a second counts as still (a clock label ticking once a second).
STILL_PRESENTS = 1.5


DIALOG_OPEN = PREPARE_BROADCAST + """\
tap OnClickCancel
wait 1
expect-dialog CancelBroadcastDialog
"""
HEADLESS_SECONDS = 600


def headless_dialog_speed(report):
    """Game seconds a second of a headless wait with the cancel dialog open: the same script with
    and without the wait, so that the start-up and the way there are not counted."""
    walls = []
    for wait in ("", f"wait {HEADLESS_SECONDS}\n"):
        script = report.work / "headless-dialog.kiln"
        script.write_text(DIALOG_OPEN + wait)
        started = time.monotonic()
        subprocess.run(report.pin + [str(report.kiln), "--headless", "--data-dir",
                                     str(report.folder()), "--script", str(script)],
                       env=report.environment, capture_output=True, check=True)
        walls.append(time.monotonic() - started)
    return HEADLESS_SECONDS / max(walls[1] - walls[0], 0.01)


def window_point(point):
    """A canvas point (bottom-left origin) in the bench's window, letterboxed as the game does."""
    width, height = bench_game.WINDOW_SIZE
    scale = min(width / CANVAS[0], height / CANVAS[1])
    left = (width - CANVAS[0] * scale) / 2
    top = (height - CANVAS[1] * scale) / 2
    return round(left + point[0] * scale), round(top + (CANVAS[1] - point[1]) * scale)


def thread_cpu(child):
    """CPU seconds so far of each thread, by thread name (the main thread as "main")."""
    seconds = {}
    for task in Path(f"/proc/{child.process.pid}/task").iterdir():
        try:
            text = (task / "stat").read_text()
        except OSError:
            continue  # a thread that ended meanwhile
        name = "main" if task.name == str(child.process.pid) else text.split("(", 1)[1].rsplit(")", 1)[0]
        fields = text.rsplit(")", 1)[1].split()
        spent = (int(fields[11]) + int(fields[12])) / bench_game.TICKS_PER_SECOND
        seconds[name] = seconds.get(name, 0) + spent
    return seconds


def open_state(report, preparation, taps, environment):
    script = report.work / "prepare-screen.kiln"
    script.write_text(preparation)
    data = report.folder()
    subprocess.run([str(report.kiln), "--headless", "--data-dir", str(data), "--script",
                    str(script)], env=environment, capture_output=True, check=True)
    child = report.game(data, environment)
    report.shown(child)
    child.wait_for(bench_game.TITLE_LOADED.pattern, 30)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(child.process.pid), "--name", "^Kiln$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if not found:
        child.stop()
        raise RuntimeError("no game window to tap")
    for point in taps:
        x, y = window_point(point)
        subprocess.run(["xdotool", "mousemove", "--window", found[0], str(x), str(y), "click",
                        "1"], check=True, timeout=20)
        time.sleep(3)
    # The pointer leaves the window, as a player's hand does.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True, timeout=20)
    return child


def measure_state(report, preparation, taps, environment):
    child = open_state(report, preparation, taps, environment)
    before = thread_cpu(child)
    figures = report.measure(child, settle=2)
    after = thread_cpu(child)
    threads = {name: spent - before.get(name, 0) for name, spent in after.items()}
    figures["main"] = threads.pop("main", 0)
    figures["threads"] = sorted(threads.items(), key=lambda item: -item[1])
    child.stop()
    match = SINCE_TAP.search(child.output())
    if match:
        seconds = float(match.group(1))
        figures["fps"] = int(match.group(2)) / seconds
        figures["presents"] = int(match.group(3)) / seconds
        figures["pixels"] = int(match.group(4))
    else:
        figures.update(fps=float("nan"), presents=float("nan"), pixels=0)
    return figures


def floor_for(report, figures, environment):
    """The bare window doing what the screen needs: waiting, or redrawing its area at its rate."""
    if not figures["presents"] > STILL_PRESENTS:
        return "SDL_WaitEvent", report.bare("--wait", environment)
    side = max(1, round(math.sqrt(max(figures["pixels"], 1))))
    rate = max(1, round(figures["presents"]))
    child = report.floor_command(["--area", str(side), str(side), str(rate)], environment)
    report.shown(child)
    floor = report.measure(child)
    child.stop()
    return f"{side}x{side} px at {rate}/s", floor


def screen_rows(report):
    seconds = report.arguments.seconds
    report.add(f"headless speed, the cancel dialog open ({HEADLESS_SECONDS} game s)",
               headless_dialog_speed(report), 1, "x", ("min", 1000))
    for renderer in ("opengl", "software"):
        environment = dict(report.environment, SDL_RENDER_DRIVER=renderer)
        for name, preparation, taps in STATES:
            figures = measure_state(report, preparation, taps, environment)
            what, floor = floor_for(report, figures, environment)
            label = f"{name}, {renderer}"
            report.add(f"{label}: CPU in {seconds:g} s", figures["cpu"] * 1000,
                       floor["cpu"] * 1000, "ms", ("ratio", 1.5))
            report.add("    main thread's CPU", figures["main"] * 1000, floor["cpu"] * 1000, "ms")
            report.add("    main-thread wake-ups", figures["wakeups"], floor["wakeups"], "/s",
                       ("max", 1) if what == "SDL_WaitEvent" else None, ratio=False)
            others = ", ".join(f"{name} {spent * 1000:.0f} ms" for name, spent in
                               figures["threads"] if spent >= 0.05) or "none"
            report.notes.append(f"{label}: {figures['fps']:.1f} frames/s, "
                                f"{figures['presents']:.1f} presented/s, {figures['pixels']:,} "
                                f"pixels drawn a presented frame; other threads: {others}; "
                                f"floor: {what}")
            if name == "title":
                # The title's own goal: against clearing and presenting the whole window 60
                # times a second.
                frames60 = report.bare("--fps60", environment)
                report.add("    against clearing the window at 60 fps", figures["cpu"] * 1000,
                           frames60["cpu"] * 1000, "ms", ("ratio", 3))

#!/usr/bin/env python3
"""The game in a window against a bare SDL2 window, side by side in one run:

- process start to the first frame shown (median of several runs);
- the title's load (master database and the ten preloads), beside the preloads' polling period;
- CPU time (user + sys) of the idle home screen against a loop that redraws once a second;
- peak memory (VmHWM) on the home screen against the bare window;
- then the engine's own idle-window figures (bench_presentation).

Everything runs under its own Xvfb with SDL's x11 driver. See README.md in this folder.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
UNDER_XVFB = "KILN_BENCH_UNDER_XVFB"
WINDOW_SIZE = (450, 800)
# The game sizes its first window for the screen; the bench asks for the bare window's size.
WINDOW_ARGUMENTS = ["--window-size", f"{WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}"]
FIRST_FRAME = "first frame shown"
TITLE_LOADED = re.compile(r"Title: loaded in (\d+) ms")
RENDERER = re.compile(r"renderer: (\S+)")
PRELOAD_POLL_MS = 100
# Log lines of the game's start, in order, to show where its start-up time goes.
MILESTONES = (("assets mounted", "Resources: using"), ("window and renderer", "renderer: "),
              ("sound tried", "audio"), ("game started", "Kiln started"),
              ("first frame", FIRST_FRAME))
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")

# Brings a new game to home and finishes the tutorial, so that a later start in a window goes
# splash, title, and one tap to an idle home.
PREPARE_HOME = """\
wait 5
tap-anywhere
wait 3
expect-page Home
set-save /_playerParameter/_isTutorialDone true
"""


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=REPO / "build",
                        help="the build folder (default: build/)")
    parser.add_argument("--runs", type=int, default=7, help="start-up runs of each (default 7)")
    parser.add_argument("--idle", type=float, default=20,
                        help="seconds of idle CPU measured on each side (default 20)")
    parser.add_argument("--settle", type=float, default=3,
                        help="seconds to let home (and the bare window) settle before measuring")
    parser.add_argument("--presentation", type=float, default=10,
                        help="seconds per loop of bench_presentation; 0 skips it (default 10)")
    parser.add_argument("--full", action="store_true",
                        help="the goals' durations: 60 s of idle CPU, 60 s per presentation loop")
    parser.add_argument("--renderer", help="force SDL's render driver on both sides "
                        "(SDL_RENDER_DRIVER, for example software or opengl)")
    parser.add_argument("--screenshot", type=Path,
                        help="save the home screen after its idle time as this PNG")
    arguments = parser.parse_args()
    if arguments.full:
        arguments.idle = 60
        arguments.presentation = 60 if arguments.presentation else 0
    return arguments


def rerun_under_xvfb():
    if os.environ.get(UNDER_XVFB) == "1":
        return
    if not shutil.which("xvfb-run"):
        sys.exit("bench_game: xvfb-run is missing (bash tools/setup.sh)")
    environment = dict(os.environ, **{UNDER_XVFB: "1"})
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
               str(Path(__file__).resolve())] + sys.argv[1:]
    sys.exit(subprocess.call(command, env=environment))


class Child:
    """A program whose standard error lines are read as they come, each with its time since
    the program was started."""

    def __init__(self, command, environment):
        self._lines = []
        self._changed = threading.Condition()
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, errors="replace")
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stderr:
            with self._changed:
                self._lines.append((time.monotonic() - self.started, line.rstrip("\n")))
                self._changed.notify_all()
        with self._changed:
            self._lines.append((time.monotonic() - self.started, None))
            self._changed.notify_all()

    def wait_for(self, pattern, timeout):
        """The first line matching the regular expression, and its time; (None, None) when the
        program ends or the time runs out first."""
        expression = re.compile(pattern)
        deadline = time.monotonic() + timeout
        seen = 0
        with self._changed:
            while True:
                for at, line in self._lines[seen:]:
                    if line is None:
                        return None, None
                    match = expression.search(line)
                    if match:
                        return match, at
                seen = len(self._lines)
                left = deadline - time.monotonic()
                if left <= 0:
                    return None, None
                self._changed.wait(left)

    def output(self):
        with self._changed:
            return "\n".join(line for _, line in self._lines if line is not None)

    def cpu_seconds(self):
        """User + system time so far, from /proc/PID/stat (in clock ticks)."""
        text = Path(f"/proc/{self.process.pid}/stat").read_text()
        fields = text.rsplit(")", 1)[1].split()
        # Fields 14 and 15 of the file, counting the pid and the name as 1 and 2.
        return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND

    def memory_kib(self, key):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith(key + ":"):
                return int(line.split()[1])
        raise RuntimeError(f"no {key} in /proc/{self.process.pid}/status")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._reader.join(5)


class Bench:
    def __init__(self, arguments, work):
        self.arguments = arguments
        self.work = work
        self.kiln = arguments.build / "src/app/kiln"
        self.bare = arguments.build / "bench/game/bench_bare_window"
        for program in (self.kiln, self.bare):
            if not program.exists():
                sys.exit(f"bench_game: {program} is missing: configure and build first "
                         f"(cmake -S . -B {arguments.build} && cmake --build {arguments.build})")
        self.environment = dict(os.environ, SDL_VIDEODRIVER="x11",
                                XDG_STATE_HOME=str(work / "state"))
        if arguments.renderer:
            self.environment["SDL_RENDER_DRIVER"] = arguments.renderer
        self._folders = 0

    def fail(self, child, what):
        child.stop()
        sys.exit(f"bench_game: {what}; its output:\n{child.output()}")

    def new_data_folder(self):
        self._folders += 1
        folder = self.work / f"data-{self._folders}"
        folder.mkdir()
        return folder

    def start_game(self, data_folder, environment=None):
        return Child([str(self.kiln), "--data-dir", str(data_folder)] + WINDOW_ARGUMENTS,
                     environment or self.environment)

    def start_bare(self):
        return Child([str(self.bare)], self.environment)

    def first_frame(self, child, timeout=30):
        match, at = child.wait_for(FIRST_FRAME, timeout)
        if not match:
            self.fail(child, f"no '{FIRST_FRAME}' line within {timeout} s "
                      "(a build from before the frame loop logged it?)")
        renderer, _ = child.wait_for(RENDERER.pattern, 1)
        return at, renderer.group(1) if renderer else "?"

    def title_loaded(self, child, timeout=30):
        match, at = child.wait_for(TITLE_LOADED.pattern, timeout)
        if not match:
            self.fail(child, f"the title did not log its load within {timeout} s")
        return int(match.group(1)), at

    def start_up(self):
        """Start-up runs of both, taken in turn so that both see the same machine."""
        bare_times, game_times, silent_times, title_loads, renderers = [], [], [], [], set()
        # Without a sound card SDL's failed open waits for its device watcher to stop; SDL's
        # dummy driver opens at once, which shows what the sound device costs.
        silent = dict(self.environment, SDL_AUDIODRIVER="dummy")
        milestones = {name: [] for name, _ in MILESTONES}
        for _ in range(self.arguments.runs):
            bare = self.start_bare()
            at, renderer = self.first_frame(bare)
            bare.stop()
            bare_times.append(at)
            renderers.add(("bare", renderer))

            game = self.start_game(self.new_data_folder())
            at, renderer = self.first_frame(game)
            game_times.append(at)
            renderers.add(("game", renderer))
            for name, text in MILESTONES:
                match, seen = game.wait_for(re.escape(text), 0)
                if match:
                    milestones[name].append(seen)
            title_loads.append(self.title_loaded(game)[0])
            game.stop()

            game = self.start_game(self.new_data_folder(), silent)
            silent_times.append(self.first_frame(game)[0])
            game.stop()
        return bare_times, game_times, silent_times, title_loads, renderers, milestones

    def prepare_home(self):
        folder = self.new_data_folder()
        script = self.work / "prepare_home.kiln"
        script.write_text(PREPARE_HOME)
        result = subprocess.run([str(self.kiln), "--headless", "--data-dir", str(folder),
                                 "--script", str(script)], env=self.environment,
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"bench_game: the headless run that prepares home failed:\n"
                     f"{result.stdout}{result.stderr}")
        return folder

    def tap_window(self, child, name):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(child.process.pid), "--name", name],
                               capture_output=True, text=True, timeout=20)
        windows = found.stdout.split()
        if not windows:
            self.fail(child, f"no window named {name} of process {child.process.pid}")
        x, y = WINDOW_SIZE[0] // 2, WINDOW_SIZE[1] // 2
        subprocess.run(["xdotool", "mousemove", "--window", windows[0], str(x), str(y),
                        "click", "1"], check=True, timeout=20)
        return windows[0]

    def idle(self, child, settle):
        time.sleep(settle)
        start = child.cpu_seconds()
        time.sleep(self.arguments.idle)
        if child.process.poll() is not None:
            self.fail(child, "it ended during its idle time")
        return child.cpu_seconds() - start, child.memory_kib("VmHWM"), child.memory_kib("VmRSS")

    def home_idle(self):
        game = self.start_game(self.prepare_home())
        self.first_frame(game)
        on_the_way = {"first frame": game.memory_kib("VmHWM")}
        self.title_loaded(game)
        on_the_way["title loaded"] = game.memory_kib("VmHWM")
        window = self.tap_window(game, "^Kiln$")
        figures = self.idle(game, self.arguments.settle)
        if self.arguments.screenshot:
            subprocess.run(["import", "-window", window, str(self.arguments.screenshot)],
                           check=False, timeout=20)
        problems = [line for line in game.output().splitlines() if line.startswith("[error]")
                    and "audio" not in line]
        game.stop()
        return figures, on_the_way, problems

    def bare_idle(self):
        bare = self.start_bare()
        self.first_frame(bare)
        figures = self.idle(bare, self.arguments.settle)
        bare.stop()
        return figures

    def title_load_headless(self):
        program = self.arguments.build / "bench/shell/bench_title_load"
        if not program.exists():
            return None
        result = subprocess.run([str(program)], capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else None

    def presentation(self):
        program = self.arguments.build / "bench/presentation/bench_presentation"
        if not self.arguments.presentation or not program.exists():
            return None
        result = subprocess.run([str(program), f"{self.arguments.presentation:g}"],
                                env=self.environment, capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else result.stderr.strip()


def ratio(ours, bare):
    return ours / bare if bare > 0 else None


def row(label, game, bare, unit, goal=None):
    """One figure of the game beside the bare program's, their ratio and the goal's verdict."""
    value = ratio(game, bare)
    digits = 1 if unit == "MB" else 0
    text = f"{label:<44}{game:>9.{digits}f} {unit}{bare:>9.{digits}f} {unit}"
    text += f"{value:>8.2f}" if value is not None else f"{'-':>8}"
    if goal is not None:
        if value is None:
            text += "  not measurable: nothing counted on the bare side"
        else:
            text += f"  <= {goal} " + ("met" if value <= goal else "MISSED")
    print(text)


def milliseconds(times):
    return ", ".join(f"{at * 1000:.0f}" for at in times) + " ms"


def main():
    arguments = parse_arguments()
    rerun_under_xvfb()
    work = Path(tempfile.mkdtemp(prefix="kiln-bench-game-"))
    try:
        bench = Bench(arguments, work)
        print(f"kiln: {bench.kiln}", flush=True)
        bare_times, game_times, silent_times, title_loads, renderers, milestones = \
            bench.start_up()
        (game_cpu, game_hwm, game_rss), on_the_way, problems = bench.home_idle()
        bare_cpu, bare_hwm, bare_rss = bench.bare_idle()
        headless_title = bench.title_load_headless()
        presentation = bench.presentation()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    bare_start = statistics.median(bare_times) * 1000
    title = statistics.median(title_loads)
    print("renderers: " + ", ".join(f"{who} {name}" for who, name in sorted(renderers)))
    print(f"{'figure':<44}{'game':>12}{'bare SDL2':>12}{'ratio':>8}  goal")
    row(f"start to first frame, median of {arguments.runs}",
        statistics.median(game_times) * 1000, bare_start, "ms", 1.2)
    row("  the same with SDL_AUDIODRIVER=dummy", statistics.median(silent_times) * 1000,
        bare_start, "ms")
    row(f"CPU (user+sys) of {arguments.idle:g} s idle on home", game_cpu * 1000,
        bare_cpu * 1000, "ms", 1.5)
    row("peak memory (VmHWM) on home", game_hwm / 1024, bare_hwm / 1024, "MB", 1.5)
    row("resident memory (VmRSS) after the idle time", game_rss / 1024, bare_rss / 1024, "MB")
    print("  the game's VmHWM on the way: " + ", ".join(
        f"{name} {kib / 1024:.1f} MB" for name, kib in on_the_way.items()))
    print(f"title load in the window, median of {arguments.runs}: {title:.0f} ms "
          f"(runs {', '.join(str(load) for load in title_loads)}), with the preloads polling "
          f"every {PRELOAD_POLL_MS} ms: {title / PRELOAD_POLL_MS:.1f} periods")
    print("  game start-up, medians of the log lines' arrival: " + ", ".join(
        f"{name} {statistics.median(times) * 1000:.0f} ms"
        for name, times in milestones.items() if times))
    print(f"  start-up runs, game: {milliseconds(game_times)}; bare: {milliseconds(bare_times)}; "
          f"game with the dummy sound driver: {milliseconds(silent_times)}")
    print(f"  CPU is counted in ticks of {1000 / TICKS_PER_SECOND:.0f} ms")
    if headless_title:
        print(f"headless (bench_title_load): {headless_title}")
    for problem in problems:
        print(f"  logged on the way home: {problem}")
    if presentation:
        print(f"engine (bench_presentation {arguments.presentation:g}):")
        for line in presentation.splitlines():
            print(f"  {line}")


if __name__ == "__main__":
    main()

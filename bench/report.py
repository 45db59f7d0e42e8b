#!/usr/bin/env python3
"""The benchmark report: every figure of bench/ beside a floor measured in the same run, the
ratio, the goal and whether it is met, in one table. Run it as `bash bench/run` (README.md,
Benchmarks). Each game program and its floor run on the same cores, one after the other, under
one Xvfb with SDL's x11 driver; the Google Benchmark programs follow, their lines as printed.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "game"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent / "soak"))
import bench_game  # noqa: E402  (its Child, Xvfb re-run and home preparation)
import figures  # noqa: E402  (the one-process autoplay)
import screens  # noqa: E402  (the table of screens left open)
import soak  # noqa: E402  (the autoplayer one process a day, killed once a week)

REPO = Path(__file__).resolve().parents[1]
HEADLESS_GAME_SECONDS = 6000
HEADLESS_SCRIPT = """\
set-save /_playerParameter/_isTutorialDone true
restart
wait 5
tap-anywhere
wait 3
expect-page Home
{waits}
"""
LONGEST_WAIT = 3600  # a script's wait step takes at most this
# The other programs of bench/, their own lines after the table ({work}: a throwaway folder).
BRIEF = "--benchmark_min_time=0.05"
MICRO = (("engine_core/bench_engine_core", [BRIEF]), ("anim/bench_anim", []),
         ("master/bench_master_records", []), ("master/bench_master_preload", []),
         ("shell/bench_title_load", []), ("assets/bench_assets", ["{work}/assets", "20", "2"]),
         ("save/bench_save", ["{work}/save", "100"]))
LABEL_LINE = re.compile(r"label changing every second: ([\d.]+) s CPU .* vs bare ([\d.]+) s CPU")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=REPO / "build",
                        help="the build with the floors and the game (default build/)")
    parser.add_argument("--game-build", type=Path,
                        help="take the game's programs from this build instead (a before/after)")
    parser.add_argument("--seconds", type=float, default=20,
                        help="seconds of each idle and loop measurement (default 20; goals: 60)")
    parser.add_argument("--full", action="store_true", help="60 s per measurement")
    parser.add_argument("--runs", type=int, default=5, help="start-up runs of each (default 5)")
    parser.add_argument("--cores", default=None,
                        help="cores both sides of each pair run on (default: the last two)")
    parser.add_argument("--no-micro", action="store_true", help="skip the Google Benchmarks")
    parser.add_argument("--only", choices=["soak"],
                        help="soak: only the autoplay's figures and the soak (no Xvfb needed)")
    parser.add_argument("--only-screens", action="store_true",
                        help="only the table of screens left open")
    parser.add_argument("--no-screens", action="store_true",
                        help="skip the table of screens left open")
    parser.add_argument("--no-soak", action="store_true",
                        help="skip the autoplay's figures and the soak")
    parser.add_argument("--soak-seeds", default="1,2,3", help="the soak's seeds (default 1,2,3)")
    parser.add_argument("--soak-days", type=int, default=365, help="the soak's days (default 365)")
    arguments = parser.parse_args()
    if arguments.full:
        arguments.seconds = 60
    if not arguments.cores:
        cores = sorted(os.sched_getaffinity(0))
        arguments.cores = ",".join(str(c) for c in cores[-2:])
    arguments.game_build = arguments.game_build or arguments.build
    return arguments


class Report:
    def __init__(self, arguments, work):
        self.arguments = arguments
        self.work = work
        self.kiln = arguments.game_build / "src/app/kiln"
        self.bare_program = arguments.build / "bench/game/bench_bare_window"
        for program in (self.kiln, self.bare_program):
            if not program.exists():
                sys.exit(f"bench/report: {program} is missing: build first")
        self.pin = ["taskset", "-c", arguments.cores]
        # opengl unless a row names another: the game itself takes SDL's software renderer
        # on a GL that draws on the CPU (Xvfb's llvmpipe), the bare window does not.
        self.environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_RENDER_DRIVER="opengl",
                                XDG_STATE_HOME=str(work / "state"))
        self.rows = []
        self.notes = []
        self._folders = 0

    # Starting and watching programs.
    def folder(self):
        self._folders += 1
        path = self.work / f"data-{self._folders}"
        path.mkdir()
        return path

    def game(self, data, environment=None):
        return bench_game.Child(self.pin + [str(self.kiln), "--data-dir", str(data)] +
                                bench_game.WINDOW_ARGUMENTS,
                                environment or self.environment)

    def floor(self, mode, environment=None):
        return self.floor_command([mode], environment)

    def floor_command(self, arguments, environment=None):
        return bench_game.Child(self.pin + [str(self.bare_program)] + arguments,
                                environment or self.environment)

    def shown(self, child):
        match, at = child.wait_for(bench_game.FIRST_FRAME, 30)
        if not match:
            child.stop()
            sys.exit(f"bench/report: no first frame; output:\n{child.output()}")
        return at

    @staticmethod
    def wakeups(child):
        """Voluntary and forced context switches of the main thread: its wake-ups."""
        status = Path(f"/proc/{child.process.pid}/task/{child.process.pid}/status").read_text()
        return sum(int(line.split()[1]) for line in status.splitlines()
                   if "ctxt_switches:" in line)

    def measure(self, child, settle=2):
        time.sleep(settle)
        cpu, woke = child.cpu_seconds(), self.wakeups(child)
        time.sleep(self.arguments.seconds)
        if child.process.poll() is not None:
            sys.exit(f"bench/report: a program ended while measured:\n{child.output()}")
        return {"cpu": child.cpu_seconds() - cpu,
                "wakeups": (self.wakeups(child) - woke) / self.arguments.seconds,
                "hwm": child.memory_kib("VmHWM") / 1024}

    def home(self, environment=None):
        prepare = self.work / "prepare.kiln"
        prepare.write_text(bench_game.PREPARE_HOME)
        data = self.folder()
        subprocess.run([str(self.kiln), "--headless", "--data-dir", str(data), "--script",
                        str(prepare)], env=self.environment, capture_output=True, check=True)
        child = self.game(data, environment)
        self.shown(child)
        child.wait_for(bench_game.TITLE_LOADED.pattern, 30)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(child.process.pid), "--name", "^Kiln$"],
                               capture_output=True, text=True, timeout=20).stdout.split()
        if not found:
            child.stop()
            sys.exit("bench/report: no game window to tap")
        x, y = bench_game.WINDOW_SIZE[0] // 2, bench_game.WINDOW_SIZE[1] // 2
        subprocess.run(["xdotool", "mousemove", "--window", found[0], str(x), str(y), "click",
                        "1"], check=True, timeout=20)
        figures = self.measure(child, settle=3)
        child.stop()
        return figures

    def bare(self, mode, environment=None):
        child = self.floor(mode, environment)
        self.shown(child)
        figures = self.measure(child)
        child.stop()
        return figures

    # The table.
    def add(self, figure, kiln, floor, unit, goal=None, ratio=True):
        """A row. `goal` is (kind, value): kind "ratio" compares kiln / floor, "max" and "min"
        compare the Kiln figure itself."""
        self.rows.append((figure, kiln, floor, unit, goal, ratio))

    def print_table(self):
        print(f"{'figure':<46}{'Kiln':>12}{'floor':>12}{'ratio':>8}  {'goal':<14}verdict")
        for figure, kiln, floor, unit, goal, with_ratio in self.rows:
            value = kiln / floor if with_ratio and floor else None
            digits = 1 if unit in ("MB", "/s", "s") else 0
            line = f"{figure:<46}{kiln:>9.{digits}f} {unit:<2}{floor:>9.{digits}f} {unit:<2}"
            line += f"{value:>8.2f}" if value is not None else f"{'-':>8}"
            if goal:
                kind, target = goal
                if kind == "ratio":
                    # Both at zero (counters tick every 10 ms) is as good as the floor.
                    text, met = f"<= {target}x", kiln <= target * floor
                elif kind == "max":
                    text, met = f"<= {target} {unit}", kiln <= target
                else:
                    text, met = f">= {target}x", kiln >= target
                line += f"  {text:<14}{'met' if met else 'MISSED'}"
            print(line)
        for note in self.notes:
            print(f"  {note}")


def run(report):
    arguments = report.arguments
    seconds = arguments.seconds
    software = dict(report.environment, SDL_RENDER_DRIVER="software")

    bare_times, game_times = [], []
    for _ in range(arguments.runs):
        child = report.floor("--wait")
        bare_times.append(report.shown(child))
        child.stop()
        child = report.game(report.folder())
        game_times.append(report.shown(child))
        child.stop()
    report.add(f"start to first frame, median of {arguments.runs}",
               statistics.median(game_times) * 1000, statistics.median(bare_times) * 1000, "ms",
               ("ratio", 1.2))

    home = report.home()
    strict = report.bare("--wait")
    tick = report.bare("--tick")
    report.add(f"CPU of {seconds:g} s idle on home (floor: wakes 1/s)", home["cpu"] * 1000,
               tick["cpu"] * 1000, "ms", ("ratio", 1.5))
    report.add("  the same against a strict SDL_WaitEvent window", home["cpu"] * 1000,
               strict["cpu"] * 1000, "ms")
    report.add("wake-ups per second on home (main thread)", home["wakeups"], strict["wakeups"],
               "/s", ("max", 1), ratio=False)
    report.add("peak memory on home, opengl", home["hwm"], strict["hwm"], "MB", ("ratio", 1.5))
    home_software = report.home(software)
    strict_software = report.bare("--wait", software)
    report.add("peak memory on home, software", home_software["hwm"], strict_software["hwm"],
               "MB", ("ratio", 1.5))

    child = report.game(report.folder())
    report.shown(child)
    child.wait_for(bench_game.TITLE_LOADED.pattern, 30)
    title = report.measure(child, settle=1)
    child.stop()
    frames60 = report.bare("--fps60")
    report.add(f"CPU of {seconds:g} s on the title (floor: 60 fps)", title["cpu"] * 1000,
               frames60["cpu"] * 1000, "ms", ("ratio", 3))

    presentation = report.arguments.game_build / "bench/presentation/bench_presentation"
    if presentation.exists():
        result = subprocess.run(report.pin + [str(presentation), f"{seconds:g}"],
                                env=report.environment, capture_output=True, text=True)
        match = LABEL_LINE.search(result.stdout)
        if match:
            report.add("a clock label ticking 1/s (floor: redraws 1/s)",
                       float(match.group(1)) * 1000, float(match.group(2)) * 1000, "ms",
                       ("ratio", 1.5))
        report.notes += ["bench_presentation: " + line for line in result.stdout.splitlines()]

    # The game's seconds on an idle home per second of wall time: the same script with and
    # without the long wait, so that the start-up and the way to home are not counted.
    walls = []
    for seconds_on_home in (0, HEADLESS_GAME_SECONDS):
        script = report.work / f"headless-{seconds_on_home}.kiln"
        waits = [f"wait {min(LONGEST_WAIT, seconds_on_home - start)}"
                 for start in range(0, seconds_on_home, LONGEST_WAIT)]
        script.write_text(HEADLESS_SCRIPT.format(waits="\n".join(waits)))
        started = time.monotonic()
        subprocess.run(report.pin + [str(report.kiln), "--headless", "--data-dir",
                                     str(report.folder()), "--script", str(script)],
                       env=report.environment, capture_output=True, check=True)
        walls.append(time.monotonic() - started)
    # Below 10 ms the difference of two start-ups is noise: the speed is then at least this.
    spent = max(walls[1] - walls[0], 0.01)
    report.add(f"headless speed on home ({HEADLESS_GAME_SECONDS} game s)",
               HEADLESS_GAME_SECONDS / spent, 1, "x", ("min", 1000))
    report.notes.append(f"renderers: opengl (llvmpipe under Xvfb) unless named; "
                        f"cores {arguments.cores}; {seconds:g} s per measurement")


def autoplay_and_soak(report):
    arguments = report.arguments
    assets = arguments.game_build / "assets"
    played = figures.autoplay(report.kiln, assets, arguments.soak_days, report.pin)
    report.add("the whole game autoplayed (floor: its day 1)", played["wall"],
               played["floor wall"], "s")
    report.add("  its peak memory (floor: its day 1)", played["memory"],
               played["floor memory"], "MB")
    finished = (f"the top level on day {played['finished']}" if played["finished"]
                else f"NOT finished in {arguments.soak_days} days")
    report.notes.append(f"autoplay of seed 1: {finished}, {played['frames']:,} frames "
                        f"({'within' if played['pacing met'] else 'NOT within'} the pacing "
                        f"tolerance)")
    report.notes += ["  " + line for line in played["pacing"]]
    try:
        report.notes += soak.soak(soak.parse_arguments(
            ["--kiln", str(report.kiln), "--assets", str(assets), "--seeds",
             arguments.soak_seeds, "--days", str(arguments.soak_days)]))
    except soak.Lost as lost:
        report.notes += [f"soak: FAILED: {lost}", "soak: nothing lost: no"]
        return False
    return played["finished"] is not None and played["pacing met"]


def micro(report):
    for name, arguments in MICRO:
        program = report.arguments.game_build / "bench" / name
        if not program.exists():
            continue
        command = report.pin + [str(program)]
        command += [argument.format(work=report.work) for argument in arguments]
        result = subprocess.run(command, capture_output=True, text=True)
        print(f"{name}:")
        for line in (result.stdout + result.stderr).splitlines():
            if line and not line.startswith(("-", "Run on", "CPU Caches", "  L", "Load Average",
                                             "***", "Benchmark ")):
                print(f"  {line}")


def rerun_under_xvfb():
    if os.environ.get(bench_game.UNDER_XVFB) == "1":
        return
    for tool in ("xvfb-run", "xdotool", "taskset"):
        if not shutil.which(tool):
            sys.exit(f"bench/report: {tool} is missing (bash tools/setup.sh)")
    environment = dict(os.environ, **{bench_game.UNDER_XVFB: "1"})
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
               str(Path(__file__).resolve())] + sys.argv[1:]
    sys.exit(subprocess.call(command, env=environment))


def main():
    arguments = parse_arguments()
    if not arguments.only:
        rerun_under_xvfb()
    work = Path(tempfile.mkdtemp(prefix="kiln-bench-report-"))
    try:
        report = Report(arguments, work)
        if arguments.only_screens:
            screens.screen_rows(report)
            report.print_table()
            return 0
        if not arguments.only:
            run(report)
            if not arguments.no_screens:
                screens.screen_rows(report)
        played = arguments.no_soak or autoplay_and_soak(report)
        report.print_table()
        if not arguments.no_micro and not arguments.only:
            micro(report)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    # A fault of the soak or an autoplay off its pacing fails the report, after its figures.
    return 0 if played else 1


if __name__ == "__main__":
    sys.exit(main())

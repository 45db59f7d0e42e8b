#!/usr/bin/env python3
"""The benchmark report: every figure of bench/ beside a floor measured in the same run, the
ratio, the goal and whether it is met, in one table. Run it as `bash bench/run` (README.md,
Benchmarks). Each game program and its floor run on the same cores, one after the other, under
one Xvfb with SDL's x11 driver, the game with its sound device open (SDL's disk driver writing
to /dev/null mixes for real); the Google Benchmark programs follow, their lines as printed.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "game"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent / "soak"))
import bench_game  # noqa: E402  (its Child, Xvfb re-run and home preparation)
import figures  # noqa: E402  (the one-process autoplay)
import screens  # noqa: E402  (the table of screens left open)
import soak  # noqa: E402  (the autoplayer one process a day, killed once a week)

REPO = Path(__file__).resolve().parents[1]
# A sound device that opens and mixes for real, paced as a sound card is, heard by nobody.
SOUND_ON = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "/dev/null"}
# Idle home is measured over this long, and the time bonus's button appears halfway through.
HOME_IDLE_SECONDS = 60
BONUS_DELAY_SECONDS = 60
HOME_SETTLE_SECONDS = 3
# The animated screens a headless run plays: (name, the way there, game seconds to wait there).
# Long enough that the wait takes a tenth of a second or more at 1000 x.
HEADLESS_SCREENS = (("title", "wait 5\nexpect-page Title\n", 7200),
                    ("broadcast screen", screens.PREPARE_BROADCAST, 500))
LONGEST_WAIT = 3600  # a script's wait step takes at most this
# The other programs of bench/, their own lines after the table ({work}: a throwaway folder).
BRIEF = "--benchmark_min_time=0.05"
MICRO = (("engine_core/bench_engine_core", [BRIEF]), ("anim/bench_anim", []),
         ("master/bench_master_records", []), ("master/bench_master_preload", []),
         ("shell/bench_title_load", []), ("assets/bench_assets", ["{work}/assets", "20", "2"]),
         ("save/bench_save", ["{work}/save", "100"]))
# A verdict counts its repeats when a figure is measured more than once.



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
    parser.add_argument("--repeats", type=int, default=3,
                        help="measurements of each figure near its goal: idle home, its memory "
                             "(default 3; the verdict then gives min/median/max)")
    parser.add_argument("--no-sound", action="store_true",
                        help="the game with SDL's silent dummy sound driver instead")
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
        self.sound = {"SDL_AUDIODRIVER": "dummy"} if arguments.no_sound else SOUND_ON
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
                                dict(environment or self.environment, **self.sound))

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

    @staticmethod
    def thread_seconds(child):
        """Each thread's time on a CPU in seconds, from /proc/PID/task/TID/schedstat (counted in
        nanoseconds, unlike the 10-ms ticks of /proc/PID/stat)."""
        spent = {}
        for task in Path(f"/proc/{child.process.pid}/task").iterdir():
            try:
                spent[task.name] = int((task / "schedstat").read_text().split()[0]) / 1e9
            except (OSError, ValueError, IndexError):
                pass  # the thread ended meanwhile
        return spent

    def measure(self, child, settle=2, seconds=None):
        """CPU of every thread alive at the end (a thread that ends within the time is not
        counted), main-thread wake-ups a second and peak memory over `seconds`."""
        seconds = seconds or self.arguments.seconds
        time.sleep(settle)
        before, woke = self.thread_seconds(child), self.wakeups(child)
        time.sleep(seconds)
        if child.process.poll() is not None:
            sys.exit(f"bench/report: a program ended while measured:\n{child.output()}")
        after = self.thread_seconds(child)
        return {"cpu": sum(spent - before.get(tid, 0) for tid, spent in after.items()),
                "wakeups": (self.wakeups(child) - woke) / seconds,
                "hwm": child.memory_kib("VmHWM") / 1024}

    def home(self, environment=None, seconds=None):
        """Idle home in the window over `seconds` (default the full idle time), the time
        bonus's button due halfway through it."""
        seconds = seconds or HOME_IDLE_SECONDS
        # The button shows a delay after the stored time of the last gift: set so that it comes
        # halfway through the measurement (the start, the title and the settling take a few s).
        due = datetime.now() + timedelta(seconds=4 + HOME_SETTLE_SECONDS + seconds / 2)
        last_gift = (due - timedelta(seconds=BONUS_DELAY_SECONDS)).strftime("%Y-%m-%d %H:%M:%S")
        prepare = self.work / "prepare.kiln"
        prepare.write_text(bench_game.PREPARE_HOME +
                           f'set-save /_playerParameter/_bonusResetTime "{last_gift}"\n')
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
        figures = self.measure(child, settle=HOME_SETTLE_SECONDS, seconds=seconds)
        child.stop()
        return figures

    def bare_with_mixer(self, seconds):
        """CPU over `seconds` of the bare window waking once a second beside a bare SDL_mixer
        program streaming home's track on the same sound driver: the least a window with that
        music costs."""
        program = self.arguments.build / "bench/sound/bench_bare_mixer"
        track = self.arguments.game_build / "assets/BGM/home.ogg"
        mixer = bench_game.Child(self.pin + [str(program), "--stream", str(track)],
                                 dict(self.environment, **self.sound))
        if not mixer.wait_for("playing", 20)[0]:
            mixer.stop()
            sys.exit(f"bench/report: the bare mixer did not play:\n{mixer.output()}")
        child = self.floor("--tick")
        self.shown(child)
        time.sleep(2)
        before = [self.thread_seconds(c) for c in (child, mixer)]
        time.sleep(seconds)
        after = [self.thread_seconds(c) for c in (child, mixer)]
        for program_child in (child, mixer):
            program_child.stop()
        return sum(spent - start.get(tid, 0) for start, end in zip(before, after)
                   for tid, spent in end.items())

    def bare(self, mode, environment=None, seconds=None):
        child = self.floor(mode, environment)
        self.shown(child)
        figures = self.measure(child, seconds=seconds)
        child.stop()
        return figures

    # The table.
    def add(self, figure, kiln, floor, unit, goal=None, ratio=True):
        """A row. `kiln` and `floor` are a figure each, or lists of one figure a repeat (paired
        in order): the row then shows their medians and the ratio's min/median/max, and the
        verdict says in how many repeats the goal was met. `goal` is (kind, value): kind "ratio"
        compares kiln / floor, "max" and "min" compare the Kiln figure itself."""
        kilns = kiln if isinstance(kiln, list) else [kiln]
        floors = floor if isinstance(floor, list) else [floor]
        self.rows.append((figure, kilns, floors, unit, goal, ratio))

    @staticmethod
    def met(goal, kiln, floor):
        kind, target = goal
        if kind == "ratio":
            # Both at zero is as good as the floor.
            return kiln <= target * floor
        return kiln <= target if kind == "max" else kiln >= target

    def print_table(self):
        print(f"{'figure':<50}{'Kiln':>12}{'floor':>12}{'ratio':>8}{'min-max':>12}  "
              f"{'goal':<14}verdict")
        for figure, kilns, floors, unit, goal, with_ratio in self.rows:
            kiln, floor = statistics.median(kilns), statistics.median(floors)
            ratios = [k / f for k, f in zip(kilns, floors) if f] if with_ratio else []
            digits = 1 if unit in ("MB", "/s", "s") else 0
            line = f"{figure:<50}{kiln:>9.{digits}f} {unit:<2}{floor:>9.{digits}f} {unit:<2}"
            line += f"{statistics.median(ratios):>8.2f}" if ratios else f"{'-':>8}"
            spread = f"{min(ratios):.2f}-{max(ratios):.2f}" if len(ratios) > 1 else ""
            line += f"{spread:>12}"
            if goal:
                kind, target = goal
                text = {"ratio": f"<= {target}x", "max": f"<= {target} {unit}"}.get(
                    kind, f">= {target}x")
                met = sum(self.met(goal, k, f) for k, f in zip(kilns, floors))
                if len(kilns) == 1:
                    verdict = "met" if met else "MISSED"
                else:
                    verdict = {len(kilns): "met", 0: "MISSED"}.get(met, "MISSED in some")
                    verdict += f" ({met} of {len(kilns)})"
                line += f"  {text:<14}{verdict}"
            print(line)
        for note in self.notes:
            print(f"  {note}")


def headless_speed(report, way, game_seconds):
    """Game seconds a second of wall time of a headless wait on a screen: the same script with
    and without the waits, so that the start-up and the way there are not counted (the median
    difference over the repeats, since each start moves by some milliseconds)."""
    waits = "".join(f"wait {min(LONGEST_WAIT, game_seconds - start)}\n"
                    for start in range(0, game_seconds, LONGEST_WAIT))
    differences = []
    for _ in range(report.arguments.repeats):
        walls = []
        for script_text in (way, way + waits):
            script = report.work / "headless.kiln"
            script.write_text(script_text)
            started = time.monotonic()
            subprocess.run(report.pin + [str(report.kiln), "--headless", "--data-dir",
                                         str(report.folder()), "--script", str(script)],
                           env=report.environment, capture_output=True, check=True)
            walls.append(time.monotonic() - started)
        differences.append(walls[1] - walls[0])
    return game_seconds / max(statistics.median(differences), 0.001)


def run(report):
    arguments = report.arguments
    seconds = arguments.seconds
    software = dict(report.environment, SDL_RENDER_DRIVER="software")

    bare_times, game_times = [], []
    for _ in range(arguments.runs):
        child = report.floor("--wait")
        bare_times.append(report.shown(child) * 1000)
        child.stop()
        child = report.game(report.folder())
        game_times.append(report.shown(child) * 1000)
        child.stop()
    report.add(f"start to first frame, {arguments.runs} runs", game_times, bare_times, "ms",
               ("ratio", 1.2))

    homes, stricts, ticks, mixers = [], [], [], []
    for _ in range(arguments.repeats):
        homes.append(report.home())
        ticks.append(report.bare("--tick", seconds=HOME_IDLE_SECONDS))
        stricts.append(report.bare("--wait"))
        if not arguments.no_sound:
            mixers.append(report.bare_with_mixer(HOME_IDLE_SECONDS) * 1000)

    def each(measured, key, scale=1):
        return [figures[key] * scale for figures in measured]

    report.add(f"CPU of {HOME_IDLE_SECONDS} s idle on home, the bonus shown (floor: wakes 1/s)",
               each(homes, "cpu", 1000), each(ticks, "cpu", 1000), "ms", ("ratio", 1.5))
    report.add("  the same against a strict SDL_WaitEvent window", each(homes, "cpu", 1000),
               each(stricts, "cpu", 1000), "ms")
    if mixers:
        report.add("  against the 1/s window and a bare mixer streaming home's track",
                   each(homes, "cpu", 1000), mixers, "ms", ("ratio", 1.5))
    report.add("wake-ups per second on home (main thread)", each(homes, "wakeups"),
               each(stricts, "wakeups"), "/s", ("max", 1), ratio=False)
    report.add("peak memory on home, opengl", each(homes, "hwm"), each(stricts, "hwm"), "MB",
               ("ratio", 1.5))
    home_software = report.home(software, seconds=seconds)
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

    for name, way, game_seconds in HEADLESS_SCREENS:
        report.add(f"headless speed on the {name} ({game_seconds} game s)",
                   headless_speed(report, way, game_seconds), 1, "x", ("min", 1000))

    # An engine figure on a layout of its own, not a screen of the game: a note, not a row.
    presentation = report.arguments.game_build / "bench/presentation/bench_presentation"
    if presentation.exists():
        result = subprocess.run(report.pin + [str(presentation), f"{seconds:g}"],
                                env=report.environment, capture_output=True, text=True)
        report.notes += ["bench_presentation (a test layout): " + line
                         for line in result.stdout.splitlines()]
    sound = "SDL's dummy driver" if arguments.no_sound else "SDL's disk driver to /dev/null"
    report.notes.append(f"renderers: opengl (llvmpipe under Xvfb) unless named; "
                        f"the game's sound: {sound}; cores {arguments.cores}; "
                        f"{seconds:g} s per measurement but idle home's {HOME_IDLE_SECONDS} s; "
                        f"CPU from each thread's schedstat (nanoseconds); {arguments.repeats} "
                        f"repeats of idle home")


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

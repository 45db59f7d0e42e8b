#!/usr/bin/env python3
"""CPU time (user + sys) of 60 s on the home screen, in the window under Xvfb with SDL's dummy
sound output: with its music playing, with the music switched off in the stored document, and
a bare SDL_mixer program looping the same OGG (bench_bare_mixer), printed side by side.

The difference between the first two is what mixing the music costs the game; the bare program
is the floor for that mixing. Uses the game benchmark's helpers (bench/game/bench_game.py).
"""

import argparse
import os
import subprocess
import sys
import tempfile
import shutil
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "bench" / "game"))
import bench_game  # noqa: E402

MUSIC_OFF = "set-save /_setting/_canMusic false\n"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=REPO / "build")
    parser.add_argument("--idle", type=float, default=60, help="seconds measured (default 60)")
    parser.add_argument("--settle", type=float, default=3)
    parser.add_argument("--driver", default="dummy", help="SDL_AUDIODRIVER (default dummy)")
    arguments = parser.parse_args()
    arguments.renderer = None
    arguments.runs = 0
    return arguments


def rerun_under_xvfb():
    """This script again under its own Xvfb (bench_game's helper would rerun bench_game)."""
    if os.environ.get(bench_game.UNDER_XVFB) == "1":
        return
    if not shutil.which("xvfb-run"):
        sys.exit("bench_sound: xvfb-run is missing (bash tools/setup.sh)")
    environment = dict(os.environ, **{bench_game.UNDER_XVFB: "1"})
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
               str(Path(__file__).resolve())] + sys.argv[1:]
    sys.exit(subprocess.call(command, env=environment))


def home_cpu(bench, folder):
    game = bench.start_game(folder)
    bench.first_frame(game)
    bench.title_loaded(game)
    bench.tap_window(game, "^Kiln$")
    seconds, _, rss = bench.idle(game, bench.arguments.settle)
    errors = [line for line in game.output().splitlines() if line.startswith("[error]")]
    game.stop()
    return seconds, rss, errors


def bare_cpu(bench, track):
    program = bench.arguments.build / "bench/sound/bench_bare_mixer"
    bare = bench_game.Child([str(program), str(track)], bench.environment)
    match, _ = bare.wait_for("^playing$", 20)
    if not match:
        bench.fail(bare, "the bare mixer did not start playing")
    seconds, _, rss = bench.idle(bare, bench.arguments.settle)
    bare.stop()
    return seconds, rss


def main():
    arguments = parse_arguments()
    rerun_under_xvfb()
    work = Path(tempfile.mkdtemp(prefix="kiln-bench-sound-"))
    try:
        bench = bench_game.Bench(arguments, work)
        bench.environment["SDL_AUDIODRIVER"] = arguments.driver
        track = arguments.build / "assets/BGM/home.ogg"
        with_music = bench.prepare_home()
        without_music = bench.prepare_home()
        script = work / "music_off.kiln"
        script.write_text(MUSIC_OFF)
        subprocess.run([str(bench.kiln), "--headless", "--data-dir", str(without_music),
                        "--script", str(script)], env=bench.environment, check=True,
                       capture_output=True)
        print(f"{arguments.idle:g} s each, SDL_AUDIODRIVER={arguments.driver}, "
              f"the game in a {bench_game.WINDOW_SIZE[0]}x{bench_game.WINDOW_SIZE[1]} window")
        music, music_rss, errors = home_cpu(bench, with_music)
        silent, silent_rss, _ = home_cpu(bench, without_music)
        bare, bare_rss = bare_cpu(bench, track)
        print(f"{'':<44}{'game':>12}{'bare mixer':>13}{'ratio':>8}")
        ms = 1000
        bench_game.row("CPU, home with music", music * ms, bare * ms, "ms", goal=1.3)
        bench_game.row("CPU, home with the music off", silent * ms, bare * ms, "ms")
        bench_game.row("CPU of the music (with - without)", (music - silent) * ms, bare * ms,
                       "ms", goal=1.3)
        bench_game.row("resident memory, home with music", music_rss / 1024, bare_rss / 1024, "MB")
        bench_game.row("resident memory, music off", silent_rss / 1024, bare_rss / 1024, "MB")
        for line in errors:
            print(f"  game: {line}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

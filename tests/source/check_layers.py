#!/usr/bin/env python3
"""Fails when a file under src/ includes from a layer above its own, from an engine folder above its
place in the engine, or SDL outside its backend.

Usage: check_layers.py SOURCE_ROOT. Prints one line per offending include: file, line, rule.
"""
import os
import re
import sys

MODEL = ("state", "master", "widgets", "sound", "services", "util")
ABOVE_ENGINE = ("framework",) + MODEL + ("game", "screens", "app")
ABOVE_FRAMEWORK = MODEL + ("game", "screens", "app")
# The engine's inner order: each folder with the folders it builds on directly; it may include
# those and everything they build on, nothing else of the engine.
ENGINE_INNER = {
    "log": (),
    "math": (),
    "time": ("log",),
    "input": ("math", "time"),
    "async": ("time",),
    "core": ("input", "async"),
    "assets": ("core",),
    "prefs": ("core",),
    "reflect": ("assets",),
    "render": ("assets",),
    "audio": ("assets",),
    "layout": ("reflect", "render"),
    "di": ("layout",),
    "platform": ("prefs",),
    "ui": ("reflect", "render"),
    "anim": ("ui",),
    "backends": ("di", "platform", "anim", "audio"),
    # Owns what one run holds, so it sits over everything it builds; nothing includes it.
    "context": ("di", "platform", "anim", "audio"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SDL = re.compile(r"^SDL2?(_\w+)?(\.h|/)")


def top_folder(path):
    return path.split("/", 1)[0]


def engine_below(folder):
    """Every engine folder that `folder` may include."""
    below = set()
    pending = list(ENGINE_INNER[folder])
    while pending:
        lower = pending.pop()
        if lower not in below:
            below.add(lower)
            pending.extend(ENGINE_INNER[lower])
    return below


def engine_folder(path):
    """The engine folder of a path under src/ ("engine/core/world.h": "core"), or None."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "engine" else None


def broken_engine_order(source, included):
    inside, target = engine_folder(source), engine_folder(included)
    if not inside or not target or inside == target:
        return None
    for folder in (inside, target):
        if folder not in ENGINE_INNER:
            return f"engine/{folder} has no place in the engine's inner order"
    if target not in engine_below(inside):
        return f"engine/{inside} never includes engine/{target} (the engine's inner order)"
    return None


def broken_rule(source, included):
    """The rule that `source` (relative to src/) breaks by including `included`, or None."""
    layer = top_folder(source)
    target = top_folder(included)
    if SDL.match(included) and not source.startswith("engine/backends/sdl/"):
        return "only engine/backends/sdl includes SDL"
    if layer == "engine" and target in ABOVE_ENGINE:
        return "the engine never includes framework or above"
    if layer == "engine" and target == "engine":
        return broken_engine_order(source, included)
    if layer == "framework" and target in ABOVE_FRAMEWORK:
        return "the framework never includes the game's folders"
    if layer in MODEL and target in ("game", "screens", "app"):
        return f"{layer}/ never includes game, screens or app"
    if layer == "game" and target in ("framework", "screens", "app"):
        return "game/ never includes screens or framework"
    if source.startswith("screens/common/") and target == "screens" and not included.startswith(
        "screens/common/"
    ):
        return "screens/common never includes another screens/ group"
    return None


def violations(src):
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            source = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    rule = match and broken_rule(source, match.group(1))
                    if rule:
                        yield f'src/{source}:{number}: includes "{match.group(1)}": {rule}'


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = sorted(violations(os.path.join(sys.argv[1], "src")))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) reach up a layer (README, \"Layout of the code\").")
        return 1
    print("every include under src/ reaches down only")
    return 0


if __name__ == "__main__":
    sys.exit(main())

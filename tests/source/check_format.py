#!/usr/bin/env python3
"""Fails when a tracked C++ file differs from the repository's .clang-format.

Usage: check_format.py CLANG_FORMAT SOURCE_ROOT. Names every file that differs and the command
that fixes them.
"""
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SKIP = 77  # CTest's skip code: not a git checkout
BATCH = 40
VIOLATION = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): code should be clang-formatted")


def tracked_files(root):
    listed = subprocess.run(
        ["git", "-C", root, "ls-files", "-z", "--", "*.cpp", "*.h"],
        capture_output=True,
        text=True,
    )
    if listed.returncode != 0:
        return None
    return [name for name in listed.stdout.split("\0") if name]


def unformatted(clang_format, root, files):
    run = subprocess.run(
        [clang_format, "--dry-run", "-Werror", *files],
        cwd=root,
        capture_output=True,
        text=True,
    )
    differing = {m.group(1) for m in map(VIOLATION.match, run.stderr.splitlines()) if m}
    if run.returncode != 0 and not differing:
        raise RuntimeError(run.stderr.strip() or f"{clang_format} failed ({run.returncode})")
    return differing


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    clang_format, root = sys.argv[1], sys.argv[2]
    files = tracked_files(root)
    if files is None:
        print(f"{root} is not a git checkout; nothing to check")
        return SKIP
    batches = [files[i : i + BATCH] for i in range(0, len(files), BATCH)]
    with ThreadPoolExecutor(max_workers=4) as pool:
        found = sorted(set().union(*pool.map(lambda b: unformatted(clang_format, root, b), batches)))
    if not found:
        print(f"all {len(files)} tracked C++ files are formatted")
        return 0
    print(f"{len(found)} of {len(files)} tracked C++ files differ from .clang-format:")
    for name in found:
        print(f"  {name}")
    print("Fix them from the repository's root with:")
    print(f"  {os.path.basename(clang_format)} -i " + " ".join(found))
    return 1


if __name__ == "__main__":
    sys.exit(main())

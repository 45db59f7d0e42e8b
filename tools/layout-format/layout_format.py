#!/usr/bin/env python3
"""Formats layout, scene and theme files (content/layouts/**/*.json) in the one style of the
repository: two-space indents, keys in their written order, a value on one line when it fits in
100 columns, and a node's children always one per line so that the tree reads as a tree.

    layout_format.py PATH...          rewrite the files (folders: every .json below them)
    layout_format.py --check PATH...  list the files that differ; exit 1 when any
"""

import json
import pathlib
import sys

WIDTH = 100
INDENT = "  "


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def is_node(value):
    return isinstance(value, dict) and "name" in value and (
        "children" in value or "prefab" in value or "overrides" in value)


def write(value, indent, prefix):
    """`value` written at `indent`, after `prefix` on its first line ("key": )."""
    one_line = compact(value)
    if len(indent) + len(prefix) + len(one_line) <= WIDTH and not (
            is_node(value) and value.get("children")):
        return one_line
    inner = indent + INDENT
    if isinstance(value, dict) and value:
        items = [inner + json.dumps(key, ensure_ascii=False) + ": " +
                 write(item, inner, json.dumps(key, ensure_ascii=False) + ": ")
                 for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    if isinstance(value, list) and value:
        items = [inner + write(item, inner, "") for item in value]
        return "[\n" + ",\n".join(items) + "\n" + indent + "]"
    return one_line


def formatted(text):
    return write(json.loads(text), "", "") + "\n"


def files(paths):
    for path in map(pathlib.Path, paths):
        yield from sorted(path.rglob("*.json")) if path.is_dir() else [path]


def main(arguments):
    check = arguments[:1] == ["--check"]
    paths = arguments[1:] if check else arguments
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    differing = []
    for file in files(paths):
        text = file.read_text(encoding="utf-8")
        try:
            wanted = formatted(text)
        except json.JSONDecodeError as error:
            print(f"{file}: not valid JSON: {error}", file=sys.stderr)
            return 1
        if text == wanted:
            continue
        differing.append(str(file))
        if not check:
            file.write_text(wanted, encoding="utf-8")
    if check and differing:
        print("These layout files are not formatted:\n  " + "\n  ".join(differing) +
              "\nFix them with: python3 tools/layout-format/layout_format.py " + " ".join(paths),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The house's rules of the sources that the configure step's layering check cannot see.

Every source of the application, its modules and the tools (C++, QML, JavaScript) is under 1,000
lines. Within the configuration library, the schema (schema/: what the pages know of each field
beyond the descriptor) includes nothing of the models or the verbs (models/, verbs/), which build
on it. Each file that breaks a rule is named with the rule; the program fails while any does.
"""

import argparse
import pathlib
import re
import sys

MOST_LINES = 999
SOURCE_FOLDERS = ("app", "modules", "qml", "tools")
SOURCE_SUFFIXES = {".cpp", ".h", ".qml", ".js"}

CONFIG = "app/common/src/presenter/config"
# A folder of the configuration library, and the folders built on it, whose headers it never
# includes.
BUILT_ON = {"schema": ("models", "verbs")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def long_files(source_dir):
    for folder in SOURCE_FOLDERS:
        for path in sorted((source_dir / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").count("\n")
            if lines > MOST_LINES:
                yield "%s: %d lines, where a file keeps under 1,000" % (
                    path.relative_to(source_dir).as_posix(), lines)


def includes_from_above(source_dir):
    config = source_dir / CONFIG
    for folder, above in BUILT_ON.items():
        headers = {}
        for other in above:
            for header in (config / other).glob("*.h"):
                headers[header.name] = other
        for path in sorted((config / folder).iterdir()):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                if name in headers:
                    yield "%s: includes %s of %s/, which builds on %s/" % (
                        path.relative_to(source_dir).as_posix(), name, headers[name], folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True, type=pathlib.Path)
    source_dir = parser.parse_args().source_dir.resolve()
    if not (source_dir / CONFIG / "schema").is_dir():
        sys.exit("No configuration library under %s" % source_dir)
    faults = list(long_files(source_dir)) + list(includes_from_above(source_dir))
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("Every source is under 1,000 lines, and the schema includes nothing built on it")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Finds the tests that skip themselves for want of the test X server with a plain QSKIP.

A skip reads as a pass. Where the run is one of continuous integration (CI set) and the test X
server is missing, the tests that need it must fail instead, which SKIP_WITHOUT_TEST_DISPLAY of
testdisplay.h does; a QSKIP whose condition or reason is the display (the platform's name, the
X server, LUMARET_TEST_DISPLAY) is reported by file and line, and the program fails while any is
left.
"""

import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from waitbounds import arguments, line_of, without_comments_and_texts  # noqa: E402

SKIP = re.compile(r"\bQSKIP\s*\(")
# What tells a skip for want of the display, in its condition or its reason.
DISPLAY = re.compile(r"platformName|LUMARET_TEST_DISPLAY|\"DISPLAY\"|\bxcb\b|X server")
# The lines before a skip that hold its condition.
CONDITION_LINES = 3
CODE_SUFFIXES = {".cpp", ".h"}
# Where SKIP_WITHOUT_TEST_DISPLAY skips, as it must, once it has failed under CI.
OWN_FILE = "testdisplay.h"


def without_comments(source):
    """The source with its comments blanked and its texts kept, lines kept where they were."""
    code = without_comments_and_texts(source)
    out = []
    in_text = False
    for kept, original in zip(code, source):
        if kept in "\"'":
            in_text = not in_text
        # A comment is blanked in both; a text only in the code, between the quotes it keeps.
        out.append(original if in_text or kept == original else
                   (original if original == "\n" else " "))
    return "".join(out)


def display_skips(source):
    """The lines of the plain skips for want of the display in one file."""
    code = without_comments_and_texts(source)
    readable = without_comments(source)
    lines = readable.splitlines()
    found = []
    for match in SKIP.finditer(code):
        line = line_of(code, match.start())
        last = line_of(code, match.end() + len(arguments(code, match.end() - 1)))
        # The condition before it and the reason, as written, texts included.
        around = "\n".join(lines[max(0, line - 1 - CONDITION_LINES):last])
        if DISPLAY.search(around):
            found.append(line)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True, type=pathlib.Path)
    args = parser.parse_args()
    source_dir = args.source_dir.resolve()
    tests = source_dir / "tests"
    files = 0
    reports = []
    for path in sorted(tests.rglob("*")):
        if path.suffix not in CODE_SUFFIXES or not path.is_file():
            continue
        # The small trees the checks of the tests run on, and the skip's own file.
        if "fixture" in path.relative_to(tests).parts or path.name == OWN_FILE:
            continue
        files += 1
        for line in display_skips(path.read_text(encoding="utf-8", errors="replace")):
            reports.append("%s:%d" % (path.relative_to(source_dir).as_posix(), line))
    if not files:
        sys.exit("No test sources under %s" % source_dir)
    print("%d test sources" % files)
    if reports:
        print("%d skips for want of the test X server that pass under CI (use "
              "SKIP_WITHOUT_TEST_DISPLAY):" % len(reports))
        for report in reports:
            print("  " + report)
        return 1
    print("every skip for want of the test X server fails under CI")
    return 0


if __name__ == "__main__":
    sys.exit(main())

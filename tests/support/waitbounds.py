#!/usr/bin/env python3
"""Finds the waits of the window and pixel tests, and of the shared helpers, that are not held to
the one bound of statewait.h.

A window test drives the whole window (`WindowFixture`), a pixel test checks what is drawn (its
`main` is `runOnTestDisplay`), and the shared helpers are the files of tests/support. Each of their
waits waits for a state within `stateTimeoutMs()`: through WAIT_VERIFY, WAIT_VERIFY2, WAIT_COMPARE
or `waitForState`, or a wait of Qt Test, Qt Quick Test or the simulator handed that bound. A QTRY_
check (Qt Test's five seconds, or a time of its own) or a wait for a time is reported, by file and
line; the program fails while any is left.
"""

import argparse
import pathlib
import re
import sys

# Where the bound is set: its own waits are the ones the others go through.
BOUND_FILE = "tests/support/statewait.h"

# A check of Qt Test that waits with a bound of its own, and a wait for a time instead of a state.
UNBOUNDED = re.compile(r"\b(QTRY_\w+|QTest::qWait|QTest::qSleep)\s*\(")
# The waits that take a bound as an argument: each must be given the one of statewait.h.
BOUNDED = re.compile(r"\b(qWaitFor\w*|waitForRequests)\s*\(")
BOUND = "stateTimeoutMs()"

CODE_SUFFIXES = {".cpp", ".h"}


def without_comments_and_texts(source):
    """The source with its comments and the contents of its string and character literals blanked,
    lines kept where they were."""
    out = []
    i = 0
    n = len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", source[i:end]))
            i = end
        elif c == '"' and i > 0 and source[i - 1] == "R":
            # A raw string: R"delimiter( ... )delimiter".
            open_paren = source.find("(", i)
            close = ")" + source[i + 1:open_paren] + '"'
            end = source.find(close, open_paren)
            end = n if end < 0 else end + len(close)
            out.append(re.sub(r"[^\n]", " ", source[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def arguments(code, open_paren):
    """The text between the parenthesis at `open_paren` and the one that closes it."""
    depth = 0
    for j in range(open_paren, len(code)):
        if code[j] == "(":
            depth += 1
        elif code[j] == ")":
            depth -= 1
            if depth == 0:
                return code[open_paren + 1:j]
    return code[open_paren + 1:]


def line_of(code, offset):
    return code.count("\n", 0, offset) + 1


def waits_without_the_bound(code):
    """(line, what) of each wait in the code that is not held to the bound."""
    found = []
    for match in UNBOUNDED.finditer(code):
        name = match.group(1)
        found.append((line_of(code, match.start()),
                      "%s waits %s" % (name, "with a bound of its own" if name.startswith("QTRY_")
                                       else "for a time, not for a state")))
    for match in BOUNDED.finditer(code):
        if BOUND not in arguments(code, match.end() - 1):
            found.append((line_of(code, match.start()),
                          "%s is not given %s" % (match.group(1), BOUND)))
    return sorted(found)


def covered_files(source_dir):
    """The window tests, the pixel tests and the shared helpers, as paths relative to the tree."""
    tests = source_dir / "tests"
    files = []
    for path in sorted(tests.rglob("*")):
        if path.suffix not in CODE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(source_dir).as_posix()
        # The bound's own file, and the small trees the checks of the tests run on.
        if relative == BOUND_FILE or "fixture" in path.relative_to(tests).parts:
            continue
        if path.parent == tests / "support":
            files.append((relative, path))
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if "WindowFixture" in text or "runOnTestDisplay" in text:
            files.append((relative, path))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True, type=pathlib.Path)
    args = parser.parse_args()
    source_dir = args.source_dir.resolve()
    files = covered_files(source_dir)
    if not files:
        sys.exit("No window or pixel tests under %s" % source_dir)
    reports = []
    for relative, path in files:
        code = without_comments_and_texts(path.read_text(encoding="utf-8", errors="replace"))
        for line, what in waits_without_the_bound(code):
            reports.append("%s:%d: %s" % (relative, line, what))
    print("%d files of window and pixel tests and shared helpers" % len(files))
    if reports:
        print("%d waits not held to the bound of %s:" % (len(reports), BOUND_FILE))
        for report in reports:
            print("  " + report)
        return 1
    print("every wait is held to the bound of %s" % BOUND_FILE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

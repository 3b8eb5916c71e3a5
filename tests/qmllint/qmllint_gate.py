#!/usr/bin/env python3
"""Runs qmllint over every QML file of the window with the built modules on its import path.

Reads of the context properties that start-up publishes are the only warnings allowed: qmllint
cannot know them. Every other warning is counted by file and kind and compared with the
checked-in baseline: a count above it fails (a new warning), a count below it fails too until the
baseline is lowered with --update, so that the baseline only ever falls.
"""

import argparse
import collections
import json
import pathlib
import re
import subprocess
import sys

# The names start-up publishes on the window's root context.
CONTEXT_PROPERTIES = {
    "quickView", "isBetaBuild", "settingsPresenter", "helpPresenter", "releaseNotesPresenter",
    "channelManager", "realtimeChannelData", "config", "pagePresenter", "device", "files",
    "trackFiles", "logDownloadPresenter", "status", "liveDataListModel", "liveEventListModel",
    "canMessageListModel", "canMessageFilterModel", "serializer", "access", "comms",
    "serialConsolePresenter", "dataLoggerPresenter", "channelPreferencesPresenter",
    "processPresenter", "screenMousePosition",
}

# Warnings Qt 6.4's qmllint gives where it cannot follow the code: (file pattern, message
# pattern, reason). Each one is checked by hand before it goes here.
SUPPRESSIONS = [
    (r"", r'^Property "callLater" is a QJSValue property',
     "Qt 6.4's type information lists Qt.callLater as a property, not as the method it is"),
    (r"", r'^Cannot defer property assignment to "(contentItem|background)"',
     "a control's content item with an id is made at once, which these controls rely on"),
    (r"", r'^Type "QQmlPropertyMap" of property "data" not found',
     "Qt 6.4's type information does not declare QQmlPropertyMap, the configuration models' map"),
    (r"", r'^Type "QLocale" of property "locale" not found',
     "Qt 6.4's type information does not declare QLocale, the controls' locale"),
    (r"", r'^(Type "" of property|No type found for property|Cannot deduce type of alias)'
          r' "(channelId|plottedIds)"',
     "Qt 6.4's type information has no unsigned integer, the type of a channel's id (a plot's"
     " channel ids are a list of them)"),
    (r"", r'^Property "(mousePressAndHoldInterval|startDragDistance)" not found on type "QObject"',
     "Qt 6.4's type information gives Qt.styleHints as a plain QObject"),
    (r"^modules/Tavrel/Helpers/TvCatalogueList\.qml$",
     r'^Property "channelId" not found on type "QQuickItem"',
     "the list's current row, known only as an Item; Qt 6.4's `as` gives null at run time for"
     " the inline component that would type it"),
    (r"", r'^Unqualified access to "StandardKey"$',
     "Qt 6.4's qmllint does not know StandardKey, which QtQuick exports as the enumeration of a"
     " value type"),
    (r"", r'^Type "qlonglong" of property "[^"]*" not found',
     "Qt 6.4's type information has no 64-bit integer (byte counts, sizes)"),
    (r"", r'^Property "toString" not found on type "QUrl"',
     "Qt 6.4's type information lists no methods of url values"),
    (r"", r'QtWebSockets/plugins\.qmltypes:.*Meta object revision and export version differ'
          r'|^Warnings occurred while importing module "QtWebSockets"',
     "Qt 6.4's own type information of QtWebSockets is inconsistent"),
]

# Besides those: Qt 6.4's qmllint does not follow an id of the same file into a component
# declared inline (a delegate, a Component-typed property such as a list editor's detail), though
# the engine resolves it there through the component's creation context; "pragma
# ComponentBehavior: Bound", which tells it, is Qt 6.5's. Such reads are counted apart and allowed.
ID_DECLARATION = re.compile(r"^\s*id\s*:\s*([A-Za-z_][A-Za-z0-9_]*)\s*;?\s*$", re.MULTILINE)

KINDS = [
    ("context-property", None),
    ("unqualified", re.compile(r"^Unqualified access")),
    ("unresolved-type", re.compile(r"was not found\. Did you add all import paths\?"
                                   r"|is used but it is not resolved|No type found for property"
                                   r"|Type .* of property .* not found|Cannot deduce type")),
    ("unknown-property", re.compile(r"no property .* exists|Property .* not found|"
                                    r"Could not find property|is not a property")),
    ("handler", re.compile(r"no matching signal|signal handler|Signal handler")),
    ("member", re.compile(r"Member .* not found")),
    ("type-mismatch", re.compile(r"Cannot assign|incompatible|mismatch")),
    ("import", re.compile(r"[Ii]mport|qmldir")),
]


def kind_of(message):
    for kind, pattern in KINDS[1:]:
        if pattern.search(message):
            return kind
    return "other"


def qml_files(source_dir):
    roots = [source_dir / "qml", source_dir / "modules"]
    return sorted(p for root in roots for p in root.rglob("*.qml"))


def lint(qmllint, import_dirs, resource_dir, source_dir):
    files = qml_files(source_dir)
    command = [qmllint, "--json", "-"]
    for d in import_dirs:
        command += ["-I", d]
    # The modules' resource files map each source to its place in its module, beside its qmldir.
    for qrc in sorted(pathlib.Path(resource_dir).glob("**/.rcc/*.qrc")):
        command += ["--resource", str(qrc)]
    command += [str(f) for f in files]
    run = subprocess.run(command, capture_output=True, text=True)
    try:
        report = json.loads(run.stdout)
    except json.JSONDecodeError:
        sys.exit("qmllint gave no report:\n" + run.stderr)
    counts = collections.Counter()
    listed = collections.defaultdict(list)
    allowed = 0
    own_ids = 0
    for entry in report["files"]:
        path = pathlib.Path(entry["filename"])
        rel = path.relative_to(source_dir).as_posix()
        text = path.read_text(encoding="utf-8")
        ids = set(ID_DECLARATION.findall(text))
        for warning in entry.get("warnings", []):
            if warning["type"] != "warning" and warning["type"] != "critical":
                continue
            message = warning["message"]
            kind = kind_of(message)
            if kind == "unqualified":
                offset = warning.get("charOffset", 0)
                name = text[offset:offset + warning.get("length", 0)]
                if name in CONTEXT_PROPERTIES:
                    allowed += 1
                    continue
                if name in ids:
                    own_ids += 1
                    continue
                message = 'Unqualified access to "%s"' % name
            if any(re.search(f, rel) and re.search(m, message, re.DOTALL)
                   for f, m, _ in SUPPRESSIONS):
                continue
            counts[(rel, kind)] += 1
            listed[rel].append("%s:%s:%s: %s" % (rel, warning.get("line"), warning.get("column"),
                                                  message))
    return files, counts, listed, allowed, own_ids


def read_baseline(path):
    baseline = collections.Counter()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                count, kind, rel = line.split(None, 2)
                baseline[(rel, kind)] = int(count)
    return baseline


def write_baseline(path, counts):
    lines = ["# qmllint warnings left, by file and kind: count kind file. Only ever lowered"
             " (tests/qmllint/qmllint_gate.py --update)."]
    for (rel, kind), count in sorted(counts.items()):
        lines.append("%d %s %s" % (count, kind, rel))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qmllint", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--import-dir", action="append", default=[])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()

    source_dir = pathlib.Path(args.source_dir).resolve()
    baseline_path = pathlib.Path(args.baseline)
    files, counts, listed, allowed, own_ids = lint(args.qmllint, args.import_dir, args.build_dir, source_dir)
    by_kind = collections.Counter()
    for (rel, kind), count in counts.items():
        by_kind[kind] += count
    print("%d QML files, %d reads of context properties, %d of the file's own ids inside a"
          " component, %d other warnings in %d files"
          % (len(files), allowed, own_ids, sum(counts.values()), len({rel for rel, _ in counts})))
    for kind, count in sorted(by_kind.items()):
        print("  %5d %s" % (count, kind))

    if args.update:
        write_baseline(baseline_path, counts)
        return 0

    baseline = read_baseline(baseline_path)
    failed = False
    for key in sorted(set(counts) | set(baseline)):
        rel, kind = key
        if counts[key] > baseline[key]:
            failed = True
            print("\nNEW: %s has %d %s warnings, %d allowed:" % (rel, counts[key], kind,
                                                                 baseline[key]))
            for line in listed[rel]:
                print("  " + line)
        elif counts[key] < baseline[key]:
            failed = True
            print("\nFEWER: %s has %d %s warnings, the baseline %d: lower it with"
                  " `cmake --build build --target update_qmllint_baseline`"
                  % (rel, counts[key], kind, baseline[key]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

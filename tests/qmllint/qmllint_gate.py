#!/usr/bin/env python3
"""Runs qmllint over every QML file of the window with the built modules on its import path.

Reads of an id that the engine resolves where qmllint cannot follow it (qmlscopes.py) are the only
warnings allowed. The window reads the objects start-up publishes on its root context through the
singleton Published, which types them; a read of a published name itself, which qmllint cannot
type, is a warning like any other (kind "context-property"). Every warning is counted by file and
kind (a read of an id that the engine refuses by file and id) and compared with the checked-in
baseline: a count above it fails (a new warning), a count below it fails too until the baseline is
lowered with --update, so that the baseline only ever falls.
"""

import argparse
import bisect
import collections
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import qmlscopes

# The names start-up publishes on the window's root context, read from their list
# (LUMARET_PUBLISHED): read as Published.<name>, typed.
PUBLISHED_NAMES = pathlib.Path(__file__).resolve().parents[2] / "modules/Tavrel/publishednames.h"


def published_names(header):
    names = set(re.findall(r"^\s*PUBLISHED\([^,()]+,\s*(\w+)\)", header.read_text(encoding="utf-8"),
                           re.MULTILINE))
    if not names:
        sys.exit("No published names in %s" % header)
    return names


CONTEXT_PROPERTIES = published_names(PUBLISHED_NAMES)

# The methods of a JavaScript array in Qt 6.4's engine (Array.prototype, less its constructor and
# length), which a list value has in QML.
ARRAY_METHODS = "|".join([
    "concat", "copyWithin", "entries", "every", "fill", "filter", "find", "findIndex", "forEach",
    "includes", "indexOf", "join", "keys", "lastIndexOf", "map", "pop", "push", "reduce",
    "reduceRight", "reverse", "shift", "slice", "some", "sort", "splice", "toLocaleString",
    "toString", "unshift", "values"])

# Warnings Qt 6.4's qmllint gives where it cannot follow the code: (file pattern, message
# pattern, reason). Each one is checked by hand before it goes here.
SUPPRESSIONS = [
    (r"", r'^Property "callLater" is a QJSValue property',
     "Qt 6.4's type information lists Qt.callLater as a property, not as the method it is"),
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
    (r"", r'^Cannot assign binding of type QStringList to QList<QString>$',
     "Qt 6.4's qmllint tells a QStringList from a list<string>, which are the same type"),
    (r"", r'^Property "[^"]*" not found on type "QVariantMap"',
     "Qt 6.4's qmllint takes a key of a map value for a member of its type"),
    (r"", (r'^Property "(%s)" not found on type "(QVariantList|QList<[^"]*>)"$'
           r'|^Type is a list\. You cannot access "(%s)" from here\.$')
     % (ARRAY_METHODS, ARRAY_METHODS),
     "Qt 6.4's type information lists no JavaScript array methods of list values; a member of a"
     " list that is no array method is reported"),
    (r"", r'QtWebSockets/plugins\.qmltypes:.*Meta object revision and export version differ'
          r'|^Warnings occurred while importing module "QtWebSockets"',
     "Qt 6.4's own type information of QtWebSockets is inconsistent"),
]

# Warnings of what these files do on purpose, each with the reason it is right.
INTENDED = [
    (r"", r'^Cannot defer property assignment to "(contentItem|background)"',
     "Qt Quick Controls make a control's content item or background after the control, unless it"
     " or an object inside it has an id: then the engine makes it at once, with the control. These"
     " controls name such an item by its id and mean it to be made at once; the warning states"
     " that trade, no fault"),
    (r"^modules/Tavrel/Helpers/Config(TabbedList|ListEditor)\.qml$",
     r'^Property "(newElement|removeElement)" is a variant property',
     "the functions that make and remove an element are handed in by the list's user"),
]

# Besides those: Qt 6.4's qmllint does not follow an id of the same file into a component
# declared inline (a delegate, a Component-typed property such as a list editor's detail), though
# the engine resolves it there through the component's creation context; "pragma
# ComponentBehavior: Bound", which tells it, is Qt 6.5's. Such reads are counted apart and allowed
# where the id is declared in the component of the read or in one around it (qmlscopes.py). A
# read of an id declared in another component (a sibling, or one inside the reader) fails at run
# time with a ReferenceError: it is counted by file and id, kind "sibling-id:<id>", against the
# baseline.

KINDS = [
    ("context-property", None),
    ("unqualified", re.compile(r"^Unqualified access")),
    ("unresolved-type", re.compile(r"was not found\. Did you add all import paths\?"
                                   r"|is used but it is not resolved|No type found for property"
                                   r"|Type .* of property .* not found|Cannot deduce type")),
    ("unknown-property", re.compile(r"no property .* exists|Property .* not found|"
                                    r"Could not find property|is not a property|"
                                    r"^Type is a list\. You cannot access")),
    ("handler", re.compile(r"no matching signal|signal handler|Signal handler")),
    ("member", re.compile(r"Member .* not found")),
    ("type-mismatch", re.compile(r"Cannot assign|incompatible|mismatch")),
    ("import", re.compile(r"[Ii]mport|qmldir")),
]


# qmllint's compiler checks what its other checks leave alone, a write to a member among them; of
# its messages only those of such writes count, as a missing property: the others tell where it
# could not compile, which the probe of unchecked reads measures.
def qmllint_command(qmllint):
    return [qmllint, "--compiler", "warning", "--json", "-"]


COMPILER = re.compile(r'^(Could not compile |Functions without type annotations|Cannot resolve |'
                      r'Instruction ")')
WRITE_TO_MISSING = re.compile(r"Type (\w+) of .* does not have a property (\w+) for writing$")


def gate_message(message):
    """The warning as the gate judges it, or None for one of the compiler's it leaves alone."""
    if not COMPILER.match(message):
        return message
    write = WRITE_TO_MISSING.search(message)
    # A value qmllint cannot type has no property at all: not a missing one.
    if write and write.group(1) != "QVariant":
        return 'Property "%s" not found on type "%s", to which it is written' % (write.group(2),
                                                                                write.group(1))
    return None


def kind_of(message):
    for kind, pattern in KINDS[1:]:
        if pattern.search(message):
            return kind
    return "other"


def qml_files(source_dir):
    roots = [source_dir / "qml", source_dir / "modules"]
    return sorted(p for root in roots for p in root.rglob("*.qml"))


def qmltypes_files(dirs):
    return sorted(p for d in dirs for p in pathlib.Path(d).rglob("*.qmltypes"))


def lint(qmllint, import_dirs, resource_dir, source_dir, qt_qml_dir):
    files = qml_files(source_dir)
    component_properties, component_defaults = qmlscopes.component_typing(
        qmltypes_files([qt_qml_dir] + import_dirs), files)
    command = qmllint_command(qmllint)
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
    enclosing_ids = 0
    for entry in report["files"]:
        path = pathlib.Path(entry["filename"])
        rel = path.relative_to(source_dir).as_posix()
        text = path.read_text(encoding="utf-8")
        scopes = None
        for warning in entry.get("warnings", []):
            if warning["type"] != "warning" and warning["type"] != "critical":
                continue
            message = gate_message(warning["message"])
            if message is None:
                continue
            kind = kind_of(message)
            if kind == "unqualified":
                offset = warning.get("charOffset", 0)
                name = text[offset:offset + warning.get("length", 0)]
                if name in CONTEXT_PROPERTIES:
                    counts[(rel, "context-property")] += 1
                    listed[rel].append("%s:%s:%s: Read of the published name \"%s\", which qmllint"
                                       " cannot type: read it as Published.%s"
                                       % (rel, warning.get("line"), warning.get("column"), name,
                                          name))
                    continue
                scopes = scopes or qmlscopes.Scopes(text, component_properties, component_defaults)
                if scopes.declares(name):
                    if scopes.reaches(offset, name):
                        enclosing_ids += 1
                        continue
                    kind = "sibling-id:" + name
                    message = 'Read of the id "%s", declared in another component' % name
                else:
                    message = 'Unqualified access to "%s"' % name
            if not failing(rel, message):
                continue
            counts[(rel, kind)] += 1
            listed[rel].append("%s:%s:%s: %s" % (rel, warning.get("line"), warning.get("column"),
                                                  message))
    return files, counts, listed, enclosing_ids


PROBE_SUFFIX = "Zq"
# Names a member chain may start at that name nothing of the file: what the language gives.
NOT_OF_THE_FILE = {"console", "arguments", "undefined", "null", "true", "false", "globalThis",
                   "return", "typeof", "new", "delete", "void", "in", "of", "instanceof", "case",
                   "if", "else", "for", "while", "do", "switch", "let", "const", "var", "function",
                   "import", "property", "readonly", "required", "signal", "alias", "default",
                   "pragma", "component", "throw", "catch", "try", "finally", "break", "continue"}
# Assignments: a member before one is written (qmllint's compiler checks that).
WRITES = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", ">>>=", "**=",
          "&&=", "||=", "??="}
# What starts a member of a QML object besides a binding's name.
MEMBER_WORDS = {"property", "readonly", "required", "default", "signal", "function", "component",
                "enum", "id"}
Read = collections.namedtuple("Read", "rel line column chain member write member_of")


def member_reads(source_dir, files):
    """Every member read of the files' code: each member of a chain `a.b.c` that starts at a name
    of the code (an id, a property, a parameter, a variable, parent, model, Published), by file,
    line, column, the chain up to it and whether it is the target of a write. Chains that start at
    a type (Math, Qt, an enumeration, a singleton) and the names of grouped bindings
    (`anchors.fill:`) are no reads of the code."""
    reads = []
    for path in files:
        rel = path.relative_to(source_dir).as_posix()
        text = path.read_text(encoding="utf-8")
        line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
        tokens = list(qmlscopes._tokens(text))
        unit_of = members(tokens, text)
        i = 0
        while i < len(tokens):
            kind, value, pos = tokens[i]
            previous = tokens[i - 1][1] if i else None
            if kind != "name" or previous == "." or value in NOT_OF_THE_FILE \
                    or not (value[0].islower() or value[0] == "_" or value == "Published"):
                i += 1
                continue
            j = i
            while j + 2 < len(tokens) and tokens[j + 1][1] == "." and tokens[j + 2][0] == "name":
                j += 2
            if j == i:
                i += 1
                continue
            line_start = text.rfind("\n", 0, pos) + 1
            after = tokens[j + 1][1] if j + 1 < len(tokens) else None
            binding = after == ":" and (previous in ("{", ";")
                                        or not text[line_start:pos].strip())
            if not binding and not text[line_start:pos].lstrip().startswith("import"):
                write = after in WRITES
                for k in range(i + 2, j + 1, 2):
                    _, member, at = tokens[k]
                    line = bisect.bisect_right(line_starts, at)
                    chain = text[pos:at + len(member)]
                    reads.append(Read(rel, line, at - line_starts[line - 1], chain, member,
                                      write and k == j, unit_of[k]))
            i = j + 1
    return reads


def members(tokens, text):
    """For each token, the member of a QML object (a binding, a function, a handler, a
    declaration) its code belongs to, by number: qmllint analyses each on its own. Code in
    brackets (a handler's block, a list) belongs to the member it is in; objects declared in a
    list count as code of that member, which only joins members."""
    of = [0] * len(tokens)
    counter = 0
    stack = [["object", 0]]
    for index, (kind, value, pos) in enumerate(tokens):
        frame = stack[-1]
        if frame[0] == "object":
            previous = tokens[index - 1][1] if index else None
            first = previous in (None, "{", ";") or \
                not text[text.rfind("\n", 0, pos) + 1:pos].strip()
            if first and kind == "name":
                j = index
                while j + 2 < len(tokens) and tokens[j + 1][1] == "." \
                        and tokens[j + 2][0] == "name":
                    j += 2
                following = tokens[j + 1][1] if j + 1 < len(tokens) else None
                if value in MEMBER_WORDS or following in (":", "{", "on"):
                    counter += 1
                    frame[1] = counter
        of[index] = frame[1]
        if kind != "punct":
            continue
        if value == "{":
            j = index - 1
            while j >= 2 and tokens[j - 1][1] == "." and tokens[j][0] == "name":
                j -= 2
            typed = j >= 0 and tokens[j][0] == "name" and tokens[index - 1][1][:1].isupper()
            after_on = index >= 3 and tokens[index - 2][1] == "on" \
                and tokens[index - 3][1][:1].isupper()
            if frame[0] == "object" and (typed or after_on):
                stack.append(["object", frame[1]])
            else:
                stack.append(["code", frame[1]])
        elif value in "([":
            stack.append(["code", frame[1]])
        elif value in ")]}" and len(stack) > 1:
            stack.pop()
    return of



def failing(rel, message):
    """Whether the gate fails on a warning: not one Qt 6.4's tooling gives where it cannot follow
    the code, nor one of what a file does on purpose."""
    return not any(re.search(f, rel) and re.search(m, message, re.DOTALL)
                   for f, m, _ in SUPPRESSIONS + INTENDED)


def unchecked_reads(qmllint, import_dirs, resource_dir, source_dir):
    """The member reads the gate does not check.

    Qt 6.4's qmllint stops analysing a function or binding at the first statement it cannot type
    (a handler that declares its parameters, a `for (let …)` loop, a call of a function held in a
    property) and cannot type a member of a `var` property, an untyped parameter or a map. On a
    copy of the files each read and write is misspelt; those qmllint reports with a warning the
    gate fails on are checked. A misspelling it reports stops its analysis of the member (binding,
    function, handler) it is in, so the others misspelt there are tried again in the next round,
    with it spelt right; where it reported none of a member's, none of them is checked. Each round
    lints only the files with reads still to try."""
    files = qml_files(source_dir)
    reads = member_reads(source_dir, files)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        copy = scratch / "source"
        for root in ("qml", "modules"):
            if (source_dir / root).is_dir():
                shutil.copytree(source_dir / root, copy / root,
                                ignore=shutil.ignore_patterns("*.cpp", "*.h", "*.png", "*.ttf"))
        resources = []
        for qrc in sorted(pathlib.Path(resource_dir).glob("**/.rcc/*.qrc")):
            # The QML files are read from the copy; the rest (each module's qmldir, in the build
            # folder, which may lie in the source folder) where it is.
            text = qrc.read_text(encoding="utf-8")
            for root in ("qml", "modules"):
                text = text.replace(str(source_dir / root) + "/", str(copy / root) + "/")
            target = scratch / "resources" / ("%d.qrc" % len(resources))
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
            resources.append(target)
        command = qmllint_command(qmllint)
        for d in import_dirs:
            command += ["-I", d]
        for qrc in resources:
            command += ["--resource", str(qrc)]
        texts = {f.relative_to(source_dir).as_posix(): f.read_text(encoding="utf-8")
                 for f in files}
        probed = reads
        unchecked = []
        misspelt = set()
        while probed:
            by_file = collections.defaultdict(list)
            for read in probed:
                by_file[read.rel].append(read)
            for rel in misspelt | set(by_file):
                lines = texts[rel].split("\n")
                for read in sorted(by_file.get(rel, []), key=lambda r: -r.column):
                    end = read.column + len(read.member)
                    lines[read.line - 1] = (lines[read.line - 1][:end] + PROBE_SUFFIX
                                            + lines[read.line - 1][end:])
                (copy / rel).write_text("\n".join(lines), encoding="utf-8")
            misspelt = set(by_file)
            run = subprocess.run(command + [str(copy / rel) for rel in sorted(by_file)],
                                 capture_output=True, text=True)
            try:
                report = json.loads(run.stdout)
            except json.JSONDecodeError:
                sys.exit("qmllint gave no report on the misspelt copy:\n" + run.stderr)
            reported = collections.Counter()
            for entry in report["files"]:
                rel = pathlib.Path(entry["filename"]).relative_to(copy).as_posix()
                for warning in entry.get("warnings", []):
                    message = gate_message(warning["message"])
                    if message is None or not failing(rel, message):
                        continue
                    for match in re.finditer(r"(\w+)" + PROBE_SUFFIX + r"\b", message):
                        reported[(rel, warning.get("line"), match.group(1))] += 1
            # A misspelling qmllint reports stops its analysis of the member it is in: the reads
            # of that member it did not report are tried again. Where it reported none of a
            # member's, no misspelling stopped it: none of them is checked.
            stopped = {(read.rel, read.member_of) for read in probed
                       if reported[(read.rel, read.line, read.member)] > 0}
            left = []
            for read in probed:
                key = (read.rel, read.line, read.member)
                if reported[key] > 0:
                    reported[key] -= 1
                elif (read.rel, read.member_of) in stopped:
                    left.append(read)
                else:
                    unchecked.append(read)
            probed = left
    return sorted(unchecked, key=lambda r: (r.rel, r.line, r.column))


def read_baseline(path):
    baseline = collections.Counter()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                count, kind, rel = line.split(None, 2)
                baseline[(rel, kind)] = int(count)
    return baseline


def write_baseline(path, counts):
    lines = ["# qmllint warnings left, by file and kind: count kind file (a read of an id declared"
             " in another component: kind sibling-id:<id>). Only ever lowered"
             " (tests/qmllint/qmllint_gate.py --update)."]
    for (rel, kind), count in sorted(counts.items()):
        lines.append("%d %s %s" % (count, kind, rel))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_unchecked_baseline(path, unchecked):
    lines = ["# Member reads and writes that Qt 6.4's qmllint does not check (through a `var`"
             " property, an untyped parameter or a map, or after a statement it cannot type), by"
             " file: count file. Only ever lowered (tests/qmllint/qmllint_gate.py --update)."]
    for rel, count in sorted(collections.Counter(read.rel for read in unchecked).items()):
        lines.append("%d %s" % (count, rel))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def compare_unchecked(path, unchecked):
    allowed = collections.Counter()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                count, rel = line.split(None, 1)
                allowed[rel] = int(count)
    counts = collections.Counter(read.rel for read in unchecked)
    failed = False
    for rel in sorted(set(counts) | set(allowed)):
        if counts[rel] > allowed[rel]:
            failed = True
            print("\nUNCHECKED: %s has %d member reads that qmllint does not check, %d allowed:"
                  " reach each through something typed (a typed property or parameter, a"
                  " `required property`), in code qmllint can type (not after a statement it"
                  " cannot type, nor in a handler that declares parameters, which can call a"
                  " function of the component):" % (rel, counts[rel], allowed[rel]))
            for read in unchecked:
                if read.rel == rel:
                    print("  %s:%d:%d: %s" % (read.rel, read.line, read.column + 1, read.chain))
        elif counts[rel] < allowed[rel]:
            failed = True
            print("\nFEWER: %s has %d unchecked member reads, the baseline %d: lower it with"
                  " `cmake --build build --target update_qmllint_baseline`"
                  % (rel, counts[rel], allowed[rel]))
    return failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qmllint", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--import-dir", action="append", default=[])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--qt-qml-dir", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--unchecked-baseline",
                        help="member reads qmllint does not check, by file")
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()

    source_dir = pathlib.Path(args.source_dir).resolve()
    baseline_path = pathlib.Path(args.baseline)
    files, counts, listed, enclosing_ids = lint(
        args.qmllint, args.import_dir, args.build_dir, source_dir, args.qt_qml_dir)
    by_kind = collections.Counter()
    for (rel, kind), count in counts.items():
        by_kind[kind.split(":")[0]] += count
    print("%d QML files, %d reads of an id of a component around the read, %d other warnings in"
          " %d files"
          % (len(files), enclosing_ids, sum(counts.values()), len({rel for rel, _ in counts})))
    for kind, count in sorted(by_kind.items()):
        print("  %5d %s" % (count, kind))

    unchecked = None
    if args.unchecked_baseline:
        unchecked = unchecked_reads(args.qmllint, args.import_dir, args.build_dir, source_dir)
        print("%d member reads that qmllint does not check" % len(unchecked))

    if args.update:
        write_baseline(baseline_path, counts)
        if unchecked is not None:
            write_unchecked_baseline(pathlib.Path(args.unchecked_baseline), unchecked)
        return 0

    baseline = read_baseline(baseline_path)
    failed = False
    if unchecked is not None:
        failed = compare_unchecked(pathlib.Path(args.unchecked_baseline), unchecked)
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

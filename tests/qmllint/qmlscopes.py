"""Which ids of a QML file a place in it can reach.

The engine resolves an id through the context of the component a binding runs in and the contexts
that component was made in: an id of the file read inside a delegate resolves, an id declared
inside one component and read from another (a sibling, or the file around it) does not, and fails
at run time with a ReferenceError. Qt 6.4's qmllint warns of both alike ("Unqualified access"), so
the gate tells them apart here, from the file's text: the objects, the components they belong to
and the ids they declare.

A component starts at an explicit `Component { }` (its own id belongs to the file around it), at
an inline `component Name: Type { }`, at an object bound to a property that holds a component (a
delegate, a `sourceComponent`, the house's `property Component` declarations), and at an object
given to a type whose default property holds one (a Repeater's delegate).
"""

import re

_TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`)
  | (?P<name>[A-Za-z_$][\w$]*)
  | (?P<number>\d[\w.]*)
  | (?P<punct>[^\s\w])
""", re.VERBOSE | re.DOTALL)

_REGEX = re.compile(r"/(?:\\.|\[(?:\\.|[^\]\\\n])*\]|[^/\\\n\[])+/[A-Za-z]*")
# After these a slash opens a regular expression (whose braces are no block); after anything else
# it divides.
_REGEX_AFTER = set("(,=:[!&|?{};+-*%<>~^") | {"return", "typeof", "case", "in", "of", "delete",
                                                "void", "new", None}


def _tokens(text):
    pos = 0
    previous = None
    while pos < len(text):
        if text[pos] == "/" and text[pos:pos + 2] not in ("//", "/*") and previous in _REGEX_AFTER:
            match = _REGEX.match(text, pos)
            if match:
                yield "regex", match.group(), pos
                previous = "regex"
                pos = match.end()
                continue
        match = _TOKEN.match(text, pos)
        kind = match.lastgroup
        if kind not in ("space", "comment"):
            yield kind, match.group(), pos
            previous = match.group() if kind in ("punct", "name") else kind
        pos = match.end()


def component_typing(qmltypes_files, qml_files):
    """The names of the properties that hold a component, and the names of the types whose
    default property holds one, from the type information and the window's own QML files."""
    properties = set()
    types = {}
    for path in qmltypes_files:
        text = path.read_text(encoding="utf-8", errors="replace")
        for block in re.split(r"\n    Component \{", text)[1:]:
            name = re.search(r'^\s*name: "([^"]+)"', block, re.MULTILINE)
            if not name:
                continue
            default = re.search(r'defaultProperty: "([^"]+)"', block)
            prototype = re.search(r'prototype: "([^"]+)"', block)
            held = set(re.findall(r'Property \{\s*name: "(\w+)"\s*type: "QQmlComponent"', block))
            properties |= held
            types[name.group(1)] = (default.group(1) if default else None,
                                    prototype.group(1) if prototype else None, held,
                                    re.findall(r'"[^"/]+/([A-Za-z_]\w*) [\d.]+"', block))
    defaults = set()
    for cpp, (default, _, _, exports) in types.items():
        held = set()
        at, seen = cpp, set()
        while at in types and at not in seen:
            seen.add(at)
            default = default or types[at][0]
            held |= types[at][2]
            at = types[at][1]
        if default in held:
            defaults.update(exports)
    for path in qml_files:
        text = path.read_text(encoding="utf-8")
        properties |= set(re.findall(r"\bproperty\s+Component\s+(\w+)", text))
        if re.search(r"\bdefault\s+property\s+Component\b", text):
            defaults.add(path.stem)
    return properties, defaults


class Scopes:
    """The objects of one QML file with the component each belongs to, and the ids declared."""

    def __init__(self, text, component_properties, component_defaults):
        self._properties = component_properties
        self._defaults = component_defaults
        self._objects = []      # [start, end, own component, its children's component, type]
        self._parents = [None]  # component -> the component it is made in; 0 is the file's
        self._ids = []          # (name, component)
        stack = [("top", None)]
        recent = []             # the last tokens of the current object or list
        for kind, value, pos in _tokens(text):
            frame, data = stack[-1]
            punct = kind == "punct"
            if frame == "code":
                if punct and value in "{[(":
                    stack.append(("code", None))
                elif punct and value in "}])":
                    stack.pop()
                continue
            if punct and value == "{":
                made = self._object(recent, frame, data, stack, pos)
                stack.append(("object", made) if made is not None else ("code", None))
                recent = []
            elif punct and value == "[":
                if frame == "object" and recent[-2:-1] and recent[-1] == ":":
                    stack.append(("list", recent[-2]))
                else:
                    stack.append(("code", None))
                recent = []
            elif punct and value == "(":
                stack.append(("code", None))
            elif punct and value in "}])":
                if frame == "object":
                    self._objects[data][1] = pos
                if len(stack) > 1:
                    stack.pop()
                recent = []
            else:
                if frame == "object" and kind == "name" and recent[-2:] == ["id", ":"] \
                        and recent[-3:-2] != ["."]:
                    self._ids.append((value, self._objects[data][2]))
                recent.append(value)
                del recent[:-8]

    def _object(self, recent, frame, data, stack, pos):
        if frame == "code" or not recent:
            return None
        if len(recent) >= 3 and recent[-2] == "on" and recent[-3][:1].isupper():
            type_at = len(recent) - 3      # Behavior on x { }
        elif recent[-1][:1].isupper():
            type_at = len(recent) - 1
        else:
            return None
        start = type_at
        while start >= 2 and recent[start - 1] == "." and recent[start - 2][:1].isalpha():
            start -= 2
        before = recent[:start]
        if before[-1:] and before[-1] in ("enum", "new", "instanceof", "."):
            return None
        parent = data if frame == "object" else self._enclosing(stack)
        outer = self._objects[parent][3] if parent is not None else 0
        if frame == "list":
            binding, inline = data, False
        else:
            binding = before[-2] if len(before) >= 2 and before[-1] == ":" else None
            inline = len(before) >= 3 and before[-3] == "component" and before[-1] == ":"
        type_name = recent[type_at]
        parent_type = self._objects[parent][4] if parent is not None else None
        if type_name == "Component":
            own, children = outer, self._component(outer)
        elif inline or binding in self._properties or \
                (binding is None and frame == "object" and parent_type in self._defaults):
            own = children = self._component(outer)
        else:
            own = children = outer
        self._objects.append([pos, None, own, children, type_name])
        return len(self._objects) - 1

    @staticmethod
    def _enclosing(stack):
        for frame, data in reversed(stack):
            if frame == "object":
                return data
        return None

    def _component(self, parent):
        self._parents.append(parent)
        return len(self._parents) - 1

    def declares(self, name):
        return any(declared == name for declared, _ in self._ids)

    def reaches(self, offset, name):
        """Whether the id is visible at the offset: declared in the component the place belongs
        to, or in one that component is made in."""
        inner = None
        for start, end, _, children, _ in self._objects:
            if start <= offset and (end is None or offset < end) \
                    and (inner is None or start >= inner[0]):
                inner = (start, children)
        component = inner[1] if inner else 0
        declared = {where for declared, where in self._ids if declared == name}
        while component is not None:
            if component in declared:
                return True
            component = self._parents[component]
        return False

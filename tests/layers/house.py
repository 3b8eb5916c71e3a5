#!/usr/bin/env python3
"""The house's rules of the sources that the configure step's layering check cannot see.

Every source of the application, its modules and the tools (C++, QML, JavaScript) is under 1,000
lines. Within the configuration library, the schema (schema/: what the pages know of each field
beyond the descriptor) includes nothing of the models or the verbs (models/, verbs/), which build
on it. Qt's private classes (its "private/..._p.h" headers, its "...Private" targets) are used only
in the places named below, each for its reason: the window's input and keys reach Qt Quick's own
state in one place, built only for the Qt version it was written for. No other place names one of
Qt Quick's or Qt QML's classes that Qt keeps out of its public API (a "...Private" class, the item
of a popup, a Flickable, a control), neither in code nor as a string (`inherits("QQuickPopupItem")`):
on a Qt that renames or changes it, what leans on it would change without a word. Each file that
breaks a rule is named with the rule; the program fails while any does.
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

# Where the application uses Qt's private classes, and why; a folder names every file in it.
PRIVATE_QT_USERS = {
    # What the window's input and keys read or change of Qt Quick's own state (quickinternals.h).
    "app/platform/quickinternals/": "the window's input",
    # The plot items' RHI base: Qt 6.4's QRhi and QShader, for QQuickRhiItem on Qt 6.7 and later.
    "app/common/src/view/": "the plots' RHI",
    # The live values' model: an open meta-object whose properties follow the channels.
    "app/common/src/presenter/qmlsupport/": "the live values' meta-object",
}
PRIVATE_QT = re.compile(r'#\s*include\s*[<"][^>"]*private/\w+_p\.h[>"]|\bQt6::\w+Private\b')
BUILD_FILES = {"CMakeLists.txt"}

# The classes of Qt Quick, Qt QML and Qt Quick Controls that Qt documents for C++ (the public
# headers of Qt 6.4, and the later ones a comment may name). Every other class of theirs is Qt's
# own (QQuickItemView, QQuickPopupItem, QQuickFlickable, ...): its QML type is public, its C++ class
# is not.
PUBLIC_QT_QUICK = {
    "QQuickAsyncImageProvider", "QQuickFramebufferObject", "QQuickGraphicsConfiguration",
    "QQuickGraphicsDevice", "QQuickImageProvider", "QQuickImageResponse", "QQuickItem",
    "QQuickItemGrabResult", "QQuickOpenGLUtils", "QQuickPaintedItem", "QQuickRenderControl",
    "QQuickRenderTarget", "QQuickTextDocument", "QQuickTextureFactory", "QQuickTransform",
    "QQuickView", "QQuickWindow", "QQuickStyle", "QQuickWidget", "QQuickRhiItem",
    "QQuickAttachedPropertyPropagator",
    "QQmlAbstractUrlInterceptor", "QQmlApplicationEngine", "QQmlComponent", "QQmlContext",
    "QQmlDebuggingEnabler", "QQmlEngine", "QQmlEngineExtensionInterface",
    "QQmlEngineExtensionPlugin", "QQmlError", "QQmlExpression", "QQmlExtensionInterface",
    "QQmlExtensionPlugin", "QQmlFile", "QQmlFileSelector", "QQmlImageProviderBase",
    "QQmlIncubationController", "QQmlIncubator", "QQmlInfo", "QQmlListProperty",
    "QQmlListReference", "QQmlModuleRegistration", "QQmlNetworkAccessManagerFactory",
    "QQmlParserStatus", "QQmlProperties", "QQmlProperty", "QQmlPropertyMap",
    "QQmlPropertyValueSource", "QQmlScriptString", "QQmlTypeInfo", "QQmlTypesExtensionInterface",
    "QSGBasicGeometryNode", "QSGClipNode", "QSGDynamicTexture", "QSGFlatColorMaterial",
    "QSGGeometry", "QSGGeometryNode", "QSGImageNode", "QSGMaterial", "QSGMaterialShader",
    "QSGMaterialType", "QSGNinePatchNode", "QSGNode", "QSGNodeVisitor", "QSGOpacityNode",
    "QSGOpaqueTextureMaterial", "QSGRectangleNode", "QSGRenderNode", "QSGRendererInterface",
    "QSGRootNode", "QSGSimpleRectNode", "QSGSimpleTextureNode", "QSGTexture",
    "QSGTextureMaterial", "QSGTextureProvider", "QSGTransformNode", "QSGVertexColorMaterial",
}
QT_QUICK_NAME = re.compile(r'\bQ(?:Quick|Qml|SG)[A-Z]\w*|\bQ\w*Private\b')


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


def private_qt_uses(source_dir):
    for folder in SOURCE_FOLDERS:
        for path in sorted((source_dir / folder).rglob("*")):
            if not path.is_file() or (path.suffix not in SOURCE_SUFFIXES
                                      and path.name not in BUILD_FILES):
                continue
            relative = path.relative_to(source_dir).as_posix()
            if any(relative.startswith(place) for place in PRIVATE_QT_USERS):
                continue
            if PRIVATE_QT.search(path.read_text(encoding="utf-8", errors="replace")):
                yield "%s: uses Qt's private classes, which only %s do" % (
                    relative, ", ".join(sorted(PRIVATE_QT_USERS)))


def qt_own_class_names(source_dir):
    for folder in SOURCE_FOLDERS:
        for path in sorted((source_dir / folder).rglob("*")):
            if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
                continue
            relative = path.relative_to(source_dir).as_posix()
            if any(relative.startswith(place) for place in PRIVATE_QT_USERS):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            names = sorted({name for name in QT_QUICK_NAME.findall(text)
                            if name not in PUBLIC_QT_QUICK})
            if names:
                yield "%s: names %s, of Qt's own classes, which only %s do" % (
                    relative, ", ".join(names), ", ".join(sorted(PRIVATE_QT_USERS)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True, type=pathlib.Path)
    source_dir = parser.parse_args().source_dir.resolve()
    if not (source_dir / CONFIG / "schema").is_dir():
        sys.exit("No configuration library under %s" % source_dir)
    faults = (list(long_files(source_dir)) + list(includes_from_above(source_dir))
              + list(private_qt_uses(source_dir)) + list(qt_own_class_names(source_dir)))
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("Every source is under 1,000 lines, the schema includes nothing built on it, and Qt's "
          "private classes are used and named only where named")
    return 0


if __name__ == "__main__":
    sys.exit(main())

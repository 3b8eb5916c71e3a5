#!/usr/bin/python3
"""Writes the font seeds of fuzz_assetcheck into the folder given: a TrueType font, a CFF font
(OpenType) and a collection of the two, each of two glyphs drawn here, so that the seeds stay a
few hundred bytes. Needs Debian's python3-fonttools; the seeds are kept in the corpus, so the
build does not run this."""

import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.ttCollection import TTCollection

GLYPHS = [".notdef", "A"]
ADVANCE = 600


def draw(pen):
    pen.moveTo((100, 0))
    pen.lineTo((500, 0))
    pen.lineTo((300, 700))
    pen.closePath()


def builder(cff):
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({ord("A"): "A"})
    if cff:
        charStrings = {}
        for name in GLYPHS:
            pen = T2CharStringPen(ADVANCE, None)
            draw(pen)
            charStrings[name] = pen.getCharString()
        fb.setupCFF("SeedCff", {"FullName": "Seed Cff"}, charStrings, {})
    else:
        glyphs = {}
        for name in GLYPHS:
            pen = TTGlyphPen(None)
            draw(pen)
            glyphs[name] = pen.glyph()
        fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({name: (ADVANCE, 100) for name in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    family = "Seed Cff" if cff else "Seed"
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    return fb.font


def main():
    folder = Path(sys.argv[1])
    truetype = builder(cff=False)
    opentype = builder(cff=True)
    truetype.save(folder / "truetype.ttf")
    opentype.save(folder / "opentype.otf")
    collection = TTCollection()
    collection.fonts = [builder(cff=False), builder(cff=True)]
    collection.save(folder / "collection.ttc")


if __name__ == "__main__":
    main()

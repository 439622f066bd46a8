#!/usr/bin/env python3
"""Draws the interval pictures of a translation: the sheet of the original with its two words, "Да"
and "Не", replaced by the catalogue's words. Each word is drawn as shapes, the outlines of a bold
serif face, so that it looks the same on every machine whatever faces that machine has: the first
of the faces given that has every letter of the word. A word that none of them covers, or one too
wide for its place between the diagram's lines, stops the build, named with its catalogue."""
import argparse
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

import polib
from fontTools.pens.basePen import BasePen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

SVG = "http://www.w3.org/2000/svg"
CAPITAL_HEIGHT = 11  # as the original's words: capitals 11 high on the baseline y 0
WORD_CENTRE = 9.5    # the middle of the original's words, where the sheet places them
MARGIN = 3           # the least gap between a word and a line of its diagram


def capital_height(font):
    """The face's height of a capital, from its metrics, or from its H where they are older than that."""
    stated = getattr(font["OS/2"], "sCapHeight", 0)
    return stated or font["glyf"][font.getBestCmap()[ord("H")]].yMax


def rooms(sheet, identifier):
    """The widths that a word has where the diagrams place it: between the nearest lines of its
    diagram that stand on either side of it, or the ends of its number line, less a margin."""
    widths = []
    for diagram in sheet.getroot().findall("{%s}g" % SVG):
        rectangles = [{name: float(rectangle.get(name)) for name in ("x", "y", "width", "height")}
                      for rectangle in diagram.findall("{%s}rect" % SVG)]
        axis = max(rectangles, key=lambda rectangle: rectangle["width"])
        for place in diagram.findall("{%s}use" % SVG):
            if place.get("{http://www.w3.org/1999/xlink}href") != "#" + identifier:
                continue
            x, baseline = (float(value) for value in place.get("transform")[len("translate("):-1].split(","))
            centre = x + WORD_CENTRE
            # The upright lines beside the word's capitals, the bounds.
            lines = [rectangle["x"] for rectangle in rectangles if rectangle["width"] == 1
                     and rectangle["y"] <= baseline - CAPITAL_HEIGHT and rectangle["y"] + rectangle["height"] >= baseline]
            left = max([axis["x"]] + [line + 1 for line in lines if line < centre])
            right = min([axis["x"] + axis["width"]] + [line for line in lines if line > centre])
            widths.append(2 * (min(centre - left, right - centre) - MARGIN))
    return widths


class RelativePathPen(BasePen):
    """An SVG path in tenths of a pixel, each segment written from where the one before ended: a
    third shorter than the same path in the sheet's coordinates, and every language's words cost
    the page."""

    def __init__(self, glyph_set):
        super().__init__(glyph_set)
        self.commands = []
        self.last = ""
        self.at = self.start = (0, 0)

    @staticmethod
    def number(tenths):
        whole, tenth = divmod(abs(tenths), 10)
        text = ("%d" % whole if whole else "") + (".%d" % tenth if tenth else "")
        return ("-" if tenths < 0 else "") + (text or "0")

    def segment(self, command, *points):
        # Every point of a segment is a step from where it starts. The points are rounded before
        # the steps are taken, so that no rounding adds up along the path.
        tenths = [(round(x * 10), round(y * 10)) for x, y in points]
        steps = [step for x, y in tenths for step in (x - self.at[0], y - self.at[1])]
        if command == "l" and 0 in steps:
            command, steps = ("v", steps[1:]) if steps[0] == 0 else ("h", steps[:1])
        # A command that repeats the one before goes without its letter.
        text = "" if command == self.last and command != "m" else command
        for step in map(self.number, steps):
            text += step if text[-1:].isalpha() or step.startswith("-") else " " + step
        self.at = tenths[-1]
        self.last = command
        self.commands.append(text)

    def _moveTo(self, point):
        self.segment("m", point)
        self.start = self.at

    def _lineTo(self, point):
        self.segment("l", point)

    def _qCurveToOne(self, control, point):
        self.segment("q", control, point)

    def _curveToOne(self, first, second, point):
        self.segment("c", first, second, point)

    def _closePath(self):
        self.commands.append("z")
        self.last = "z"
        self.at = self.start

    def getCommands(self):
        return "".join(self.commands)


def outline(font, word):
    glyphs = font.getGlyphSet()
    character_map = font.getBestCmap()
    scale = CAPITAL_HEIGHT / capital_height(font)
    names = [character_map[ord(character)] for character in word]
    width = sum(glyphs[name].width for name in names) * scale
    # Tenths of a pixel: even at the largest zoom, three times, a point is off by less than a sixth.
    pen = RelativePathPen(glyphs)
    advance = 0
    for name in names:
        # The font's y grows upwards, the picture's downwards.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, WORD_CENTRE - width / 2 + advance * scale, 0)))
        advance += glyphs[name].width
    return pen.getCommands(), width


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    for name in ("sheet", "catalogue", "output"):
        arguments.add_argument("--" + name, type=pathlib.Path, required=True)
    arguments.add_argument("--fonts", type=pathlib.Path, nargs="+", required=True,
                           help="bold serif faces, the one to draw with first")
    paths = arguments.parse_args()
    catalogue = polib.pofile(str(paths.catalogue))
    fonts = [TTFont(font) for font in paths.fonts]

    def covering(word):
        for font in fonts:
            if all(ord(letter) in font.getBestCmap() for letter in word):
                return font
        lacking = next(letter for letter in word if all(ord(letter) not in font.getBestCmap() for font in fonts))
        sys.exit("make_pictures.py: %s: no bold serif face here has the letter %r (U+%04X) of the word %r"
                 % (paths.catalogue, lacking, ord(lacking), word))

    # Named as the code marks its texts, so that the template takes the words from here.
    def translatable(context, original):
        entry = catalogue.find(original, msgctxt=context)
        usable = entry is not None and entry.msgstr and "fuzzy" not in entry.flags
        return entry.msgstr if usable else original

    ElementTree.register_namespace("", SVG)
    ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    sheet = ElementTree.parse(paths.sheet)
    words = {
        # TRANSLATORS: the word inside the pictures over the numbers that the interval takes, drawn
        # in a bold serif face between the diagram's lines: a short word, as "yes".
        "da": translatable("Diagram, word", "Да"),
        # TRANSLATORS: the word inside the pictures over the numbers that the interval leaves out, as "no".
        "ne": translatable("Diagram, word", "Не"),
    }
    for identifier, word in words.items():
        group = sheet.getroot().find(".//{%s}g[@id='%s']" % (SVG, identifier))
        group.clear()
        group.set("id", identifier)
        commands, width = outline(covering(word), word)
        room = min(rooms(sheet, identifier))
        if width > room:
            sys.exit("make_pictures.py: %s: the word %r is %.0f px wide, and the pictures have room for %.0f px"
                     " between their lines" % (paths.catalogue, word, width, room))
        ElementTree.SubElement(group, "{%s}path" % SVG, d=commands)
    sheet.write(paths.output, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main()

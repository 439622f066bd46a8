#!/usr/bin/env python3
"""Draws the interval pictures of a translation: the sheet of the original with its two words, "Да"
and "Не", replaced by the catalogue's words. Each word is drawn as shapes, the outlines of a bold
serif face, so that it looks the same on every machine whatever faces that machine has. HarfBuzz
shapes it, so that its letters join and run in its script's direction, from the first face that
has every letter of it. A word that no face here covers, or one too wide for its place between the
diagram's lines, stops the build; every such word of the catalogue is named in one run."""
import argparse
import glob
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

import gi
import polib
from font_packages import package_for
from fontTools.pens.basePen import BasePen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

gi.require_version("HarfBuzz", "0.0")
from gi.repository import GLib, HarfBuzz  # noqa: E402  (the version is chosen first)

SVG = "http://www.w3.org/2000/svg"
CAPITAL_HEIGHT = 11  # as the original's words: capitals 11 high on the baseline y 0
WORD_CENTRE = 9.5    # the middle of the original's words, where the sheet places them
MARGIN = 3           # the least gap between a word and a line of its diagram

# The bold serif faces of Debian's packages, in the order they are tried: the Latin, Greek and
# Cyrillic faces first, then those of other scripts. A collection's faces are tried in turn.
DEBIAN_FACES = ["/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
                "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf",
                *sorted(glob.glob("/usr/share/fonts/truetype/noto/NotoSerif*-Bold.ttf")),
                "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"]
# Which face of a CJK collection writes a language's ideographs as its readers write them.
COLLECTION_FACES = {"ja": "JP", "ko": "KR", "zh_TW": "TC", "zh_HK": "HK", "zh": "SC"}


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


class Face:
    """One face of a font file, read twice: by fontTools for its letters and outlines, and by
    HarfBuzz to shape, once a word is drawn from it."""

    def __init__(self, path, index):
        self.path, self.index = path, index
        self.font = TTFont(path, fontNumber=index)
        self.letters = self.font.getBestCmap()
        self.family = self.font["name"].getDebugName(1) or ""

    def has(self, word):
        return all(ord(letter) in self.letters for letter in word)

    def shaped(self, word):
        """The word's glyphs as HarfBuzz places them, left to right as drawn: (name, x, y, advance)
        in the font's units."""
        with open(self.path, "rb") as data:
            shaper = HarfBuzz.font_create(
                HarfBuzz.face_create(HarfBuzz.glib_blob_create(GLib.Bytes.new(data.read())), self.index))
        buffer = HarfBuzz.buffer_create()
        HarfBuzz.buffer_add_utf8(buffer, word.encode(), 0, -1)
        HarfBuzz.buffer_guess_segment_properties(buffer)
        HarfBuzz.shape(shaper, buffer, [])
        order = self.font.getGlyphOrder()
        return [(order[glyph.codepoint], place.x_offset, place.y_offset, place.x_advance)
                for glyph, place in zip(HarfBuzz.buffer_get_glyph_infos(buffer),
                                        HarfBuzz.buffer_get_glyph_positions(buffer))]


def faces_of(path, language):
    """The faces of a font file; a collection's with the one for the catalogue's language first."""
    if not path.endswith((".ttc", ".otc")):
        return [Face(path, 0)]
    faces = [Face(path, index) for index in range(len(TTCollection(path).fonts))]
    wanted = COLLECTION_FACES.get(language) or COLLECTION_FACES.get(language.split("_")[0], "")
    return sorted(faces, key=lambda face: not (wanted and face.family.endswith(" " + wanted)))


def faces_in(fonts, language):
    """The faces of the font files that are here, in the order to try them, each read as it is
    reached: most words are drawn from the first."""
    for path in fonts:
        if pathlib.Path(path).exists():
            yield from faces_of(path, language)


def outline(face, word):
    glyphs = face.font.getGlyphSet()
    scale = CAPITAL_HEIGHT / capital_height(face.font)
    shaped = face.shaped(word)
    width = sum(advance for _, _, _, advance in shaped) * scale
    # Tenths of a pixel: even at the largest zoom, three times, a point is off by less than a sixth.
    pen = RelativePathPen(glyphs)
    advance = 0
    for name, x, y, step in shaped:
        # The font's y grows upwards, the picture's downwards.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, WORD_CENTRE - width / 2 + (advance + x) * scale,
                                             -y * scale)))
        advance += step
    return pen.getCommands(), width


def lacking_letter(word, faces):
    letter = next(letter for letter in word if not any(ord(letter) in face.letters for face in faces))
    return "no bold serif face here has the letter %r (U+%04X) of the word %r; the Debian package %s has one" % (
        letter, ord(letter), word, package_for(letter))


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    for name in ("sheet", "catalogue", "output"):
        arguments.add_argument("--" + name, type=pathlib.Path, required=True)
    arguments.add_argument("--fonts", nargs="+", default=DEBIAN_FACES,
                           help="bold serif faces, in the order to try them (Debian's by default)")
    paths = arguments.parse_args()
    try:
        catalogue = polib.pofile(str(paths.catalogue))
    except (OSError, ValueError) as error:
        sys.exit("make_pictures.py: %s: %s" % (paths.catalogue, error))
    language = catalogue.metadata.get("Language", "")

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
    faults = []
    for identifier, word in words.items():
        face = next((face for face in faces_in(paths.fonts, language) if face.has(word)), None)
        if face is None:
            faults.append(lacking_letter(word, list(faces_in(paths.fonts, language))))
            continue
        commands, width = outline(face, word)
        room = min(rooms(sheet, identifier))
        if width > room:
            faults.append("the word %r is %.0f px wide, and the pictures have room for %.0f px between their lines"
                          % (word, width, room))
            continue
        group = sheet.getroot().find(".//{%s}g[@id='%s']" % (SVG, identifier))
        group.clear()
        group.set("id", identifier)
        ElementTree.SubElement(group, "{%s}path" % SVG, d=commands)
    if faults:
        sys.exit("\n".join("make_pictures.py: %s: %s" % (paths.catalogue, fault) for fault in faults))
    sheet.write(paths.output, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main()

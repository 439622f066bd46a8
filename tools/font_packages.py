#!/usr/bin/env python3
"""The Debian packages with the faces that the catalogues' scripts need beyond Latin, Greek and
Cyrillic, which fonts-liberation2 draws: the package's recommendations, one line, comma-separated.
The pictures' words take their faces from the same packages.

    font_packages.py CATALOGUE...
"""
import sys
import unicodedata

import polib

# The package with a bold serif face for a script, by the first word of its letters' Unicode
# names; fonts-noto-core has the faces of the scripts not named here.
SCRIPT_PACKAGES = {"LATIN": "fonts-liberation2", "GREEK": "fonts-liberation2", "CYRILLIC": "fonts-liberation2",
                   "ARABIC": "fonts-hosny-amiri", "CJK": "fonts-noto-cjk", "HIRAGANA": "fonts-noto-cjk",
                   "KATAKANA": "fonts-noto-cjk", "HANGUL": "fonts-noto-cjk", "BOPOMOFO": "fonts-noto-cjk"}


def package_for(letter):
    return SCRIPT_PACKAGES.get(unicodedata.name(letter, "").split(" ")[0], "fonts-noto-core")


def main():
    letters = {letter for path in sys.argv[1:] for entry in polib.pofile(path) for letter in entry.msgstr
               if unicodedata.category(letter).startswith("L")}
    packages = sorted({package_for(letter) for letter in letters} - {"fonts-liberation2"})
    print(", ".join(packages))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Turns the translation catalogues of po/ into the C++ table of languages that both faces of the
program compile in: the desktop program and the page then carry the same texts, and neither reads a
file at run time (the page has none to read)."""
import argparse
import pathlib

import polib


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"' + escaped + '"'


def identifier(code):
    return "kCatalogue_" + "".join(c if c.isalnum() else "_" for c in code)


def left_out_by(context, left_out):
    """Whether a context is one of those left out, or of their family: "Unsupported" stands for
    "Unsupported, no scripts" and the like."""
    return any(context == name or context.startswith(name + ", ") for name in left_out)


def translations(po_file, left_out=()):
    # Only what the program itself shows: its texts all have a context. A fuzzy or empty
    # translation is left out, so the window shows the original instead.
    return {(entry.msgctxt, entry.msgid): entry.msgstr for entry in polib.pofile(str(po_file))
            if entry.msgctxt and not left_out_by(entry.msgctxt, left_out) and entry.msgstr and not entry.obsolete
            and "fuzzy" not in entry.flags}


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("--original", required=True, help="the code of the language of the sources")
    arguments.add_argument("--po-dir", type=pathlib.Path, required=True)
    arguments.add_argument("--output", type=pathlib.Path, required=True)
    arguments.add_argument("--leave-out", action="append", default=[], metavar="CONTEXT",
                           help="the texts of a context, or of a family of contexts, that this build does not show")
    arguments.add_argument("codes", nargs="*", help="the translations, in the order of po/LINGUAS")
    paths = arguments.parse_args()
    catalogues = {code: translations(paths.po_dir / (code + ".po"), paths.leave_out) for code in paths.codes}
    # One list of the texts for every language, so that each language adds only its translations.
    keys = sorted(set().union(*catalogues.values()))
    tables = "constexpr std::array<CatalogueKey, %d> kKeys{{\n%s}};\n" % (
        len(keys), "".join("    {%s, %s},\n" % (literal(context), literal(original)) for context, original in keys))
    for code, catalogue in catalogues.items():
        tables += "constexpr std::array<std::string_view, %d> %s{{\n%s}};\n" % (
            len(keys), identifier(code), "".join("    %s,\n" % literal(catalogue.get(key, "")) for key in keys))
    languages = ["Language(%s, {}, {})" % literal(paths.original)]
    languages += ["Language(%s, kKeys, %s)" % (literal(code), identifier(code)) for code in paths.codes]
    source = ("// Made by tools/make_catalogues.py from the catalogues in po/.\n"
              '#include "form/language.h"\n\n#include <array>\n#include <string_view>\n\nnamespace vornalit {\n\nnamespace {\n\n'
              + tables
              + "constexpr std::array<Language, %d> kLanguages{{%s}};\n\n}  // namespace\n\n" % (
                  len(languages), ", ".join(languages))
              + "std::span<const Language> languages()\n{\n    return kLanguages;\n}\n\n}  // namespace vornalit\n")
    paths.output.write_text(source)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The faults of the catalogues that msgfmt lets pass, every one of them in one run, each named by
its catalogue, its entry and what is wrong:
- an entry of the template without a comment for its translators (where it shows, its room);
- a translation that is the Bulgarian original, in a language written in another script (its
  name in itself has no Cyrillic letter);
- keywords of the menu entry that are not separated and ended by semicolons;
- a translation that leaves out a place (%1, %2) of its original, or has one that it lacks.

    catalogue_check.py PO_DIR
"""
import os
import re
import sys

import polib

CYRILLIC = re.compile("[\u0400-\u04ff]")
PLACE = re.compile("%[1-9]")


def codes(po_dir):
    """The languages of po/LINGUAS, whatever they are today."""
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as linguas:
        return [code for line in linguas if not line.startswith("#") for code in line.split()]


def own_name(catalogue):
    """The catalogue's language's name in itself, empty where it has none yet."""
    entry = catalogue.find("Български", msgctxt="Language")
    return entry.msgstr if entry is not None else ""


def translation(po_dir, code, context, original):
    """The text as the language's catalogue translates it, the original where it does not, and
    in the original language, which has no catalogue."""
    catalogue = os.path.join(po_dir, code + ".po")
    entry = polib.pofile(catalogue).find(original, msgctxt=context) if os.path.exists(catalogue) else None
    return entry.msgstr if entry is not None and entry.msgstr else original


def faults_of(catalogue):
    """What is wrong with the catalogue's translated entries, one line each."""
    name = own_name(catalogue)
    other_script = name and not CYRILLIC.search(name)
    for entry in catalogue.translated_entries():
        if other_script and CYRILLIC.search(entry.msgid) and entry.msgstr == entry.msgid:
            yield entry, "is the Bulgarian original, copied"
        # The menu entry's keywords are the one text that is a list: "one;two;".
        if entry.msgid.endswith(";"):
            keywords = entry.msgstr.split(";")
            if "," in entry.msgstr or keywords[-1] != "" or "" in (keyword.strip() for keyword in keywords[:-1]):
                yield entry, "is not a list of keywords each ended by a semicolon: %r" % entry.msgstr
        places = sorted(set(PLACE.findall(entry.msgid)))
        if sorted(set(PLACE.findall(entry.msgstr))) != places:
            yield entry, "has the places %s, and its translation %r others" % (" ".join(places) or "none", entry.msgstr)


def main():
    po_dir = sys.argv[1]
    template = os.path.join(po_dir, "vornalit.pot")
    unexplained = [(template, entry, "has no comment for its translators")
                   for entry in (polib.pofile(template) if os.path.exists(template) else []) if not entry.comment]
    faults = unexplained + [(os.path.join(po_dir, code + ".po"), entry, fault) for code in codes(po_dir)
                            for entry, fault in faults_of(polib.pofile(os.path.join(po_dir, code + ".po")))]
    for path, entry, fault in faults:
        context = 'msgctxt "%s" ' % entry.msgctxt if entry.msgctxt else ""
        print('%s: %smsgid "%s" %s' % (path, context, entry.msgid, fault), file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

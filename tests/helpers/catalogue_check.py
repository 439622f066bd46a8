#!/usr/bin/env python3
"""The faults of the catalogues that msgfmt lets pass, every one of them in one run, each named by
its catalogue, the line of its entry, the entry and what is wrong:
- an entry of the template without a comment for its translators (where it shows, its room);
- a catalogue that cannot be read, or lacks an entry of the template;
- an entry that is fuzzy or has no translation;
- a translation that is the Bulgarian original, in a language written in another script (its
  name in itself has no Cyrillic letter);
- keywords of the menu entry that are not separated and ended by semicolons;
- a translation that leaves out a place (%1, %2) of its original, or has one that it lacks;
- a line break in a translation whose original is one line (a button's caption, the language's
  name), which would stand on two lines in a room for one;
- a choice (the decimal mark, the direction) that is none of its choices, or a direction that is
  not the one that the language's name in itself is written in.

    catalogue_check.py PO_DIR
"""
import os
import re
import sys
import unicodedata

import polib

CYRILLIC = re.compile("[\u0400-\u04ff]")
PLACE = re.compile("%[1-9]")
CHOICES = {"Decimal mark": (",", "."), "Direction": ("ltr", "rtl")}


def codes(po_dir):
    """The languages of po/LINGUAS, whatever they are today."""
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as linguas:
        return [code for line in linguas if not line.startswith("#") for code in line.split()]


def own_name(catalogue):
    """The catalogue's language's name in itself, empty where it has none yet."""
    entry = catalogue.find("Български", msgctxt="Language")
    return entry.msgstr if entry is not None else ""


def direction_of(text):
    """How a text runs: "rtl" where its first strong letter is of a right-to-left script."""
    strong = next((letter for letter in text if unicodedata.bidirectional(letter) in ("L", "R", "AL")), "")
    return "rtl" if strong and unicodedata.bidirectional(strong) != "L" else "ltr"


def translation(po_dir, code, context, original):
    """The text as the language's catalogue translates it, the original where it does not, and
    in the original language, which has no catalogue."""
    catalogue = os.path.join(po_dir, code + ".po")
    entry = polib.pofile(catalogue).find(original, msgctxt=context) if os.path.exists(catalogue) else None
    return entry.msgstr if entry is not None and entry.msgstr else original


def faults_of(catalogue, template=None):
    """What is wrong with the catalogue's entries, one (entry, fault) each."""
    name = own_name(catalogue)
    other_script = name and not CYRILLIC.search(name)
    present = {(entry.msgctxt, entry.msgid) for entry in catalogue}
    for entry in template or []:
        if entry.msgid and (entry.msgctxt, entry.msgid) not in present:
            yield entry, "of the template is not in the catalogue yet: run make translations, then translate it"
    for entry in catalogue:
        if entry.obsolete or not entry.msgid:
            continue
        if "fuzzy" in entry.flags:
            yield entry, "is fuzzy: its translation %r waits for a look, then for its fuzzy mark to go" % entry.msgstr
            continue
        if not entry.msgstr:
            yield entry, "has no translation"
            continue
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
        if "\n" in entry.msgstr and "\n" not in entry.msgid:
            yield entry, "is one line, and its translation %r has a line break" % entry.msgstr
        choices = CHOICES.get(entry.msgctxt, (entry.msgstr,))
        if entry.msgstr not in choices:
            yield entry, "is one of %s, and not %r" % (" or ".join('"%s"' % choice for choice in choices), entry.msgstr)
        if entry.msgctxt == "Direction" and entry.msgstr in choices and entry.msgstr != direction_of(name):
            yield entry, "is %r, and the language's name %r runs %s" % (entry.msgstr, name, direction_of(name))


def read(path):
    """The catalogue, or the one line that says why it cannot be read."""
    try:
        return polib.pofile(path), None
    except (OSError, ValueError) as error:
        return None, "cannot be read: %s" % error


def main():
    po_dir = sys.argv[1]
    template_path = os.path.join(po_dir, "vornalit.pot")
    template = polib.pofile(template_path) if os.path.exists(template_path) else None
    faults = [(template_path, entry, "has no comment for its translators")
              for entry in template or [] if entry.msgid and not entry.comment]
    lines = []
    for code in codes(po_dir):
        path = os.path.join(po_dir, code + ".po")
        catalogue, unreadable = read(path)
        if unreadable:
            lines.append("%s: %s" % (path, unreadable))
            continue
        faults += [(path, entry, fault) for entry, fault in faults_of(catalogue, template)]
    for path, entry, fault in faults:
        context = 'msgctxt "%s" ' % entry.msgctxt if entry.msgctxt else ""
        # An entry that the catalogue lacks is found at its line in the template.
        line = "%s:%d" % (template_path, entry.linenum) if "of the template" in fault else "%d" % entry.linenum
        lines.append('%s:%s: %smsgid "%s" %s' % (path, line, context, entry.msgid, fault))
    for line in lines:
        print(line, file=sys.stderr)
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())

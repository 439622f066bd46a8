#!/bin/sh
# The catalogues against the code: the committed template holds what the code marks now, and each
# catalogue of po/LINGUAS translates all of it, with no fuzzy entry, and passes msgfmt's checks.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/tools/extract_texts.sh" "$work/vornalit.pot"
if ! diff -u -I '^"POT-Creation-Date:' "$root/po/vornalit.pot" "$work/vornalit.pot"; then
    echo "po/vornalit.pot is not what the code holds: run make translations" >&2
    exit 1
fi
for code in $(grep -v '^#' "$root/po/LINGUAS"); do
    msgfmt --check --output-file=/dev/null "$root/po/$code.po"
    msgmerge --quiet --output-file="$work/$code.po" "$root/po/$code.po" "$root/po/vornalit.pot"
    statistics=$(msgfmt --statistics --output-file=/dev/null "$work/$code.po" 2>&1)
    case "$statistics" in
    *fuzzy* | *untranslated*)
        echo "po/$code.po: $statistics" >&2
        exit 1
        ;;
    esac
done

#!/bin/sh
# The catalogues against the code: the committed template holds what the code marks now, and each
# catalogue of po/LINGUAS passes msgfmt's checks and those of catalogue_check.py, which names each
# entry that is missing, fuzzy or untranslated. Every fault of every catalogue is reported in one run.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

"$root/tools/extract_texts.sh" "$work/vornalit.pot" || exit 1
if ! diff -u -I '^"POT-Creation-Date:' "$root/po/vornalit.pot" "$work/vornalit.pot"; then
    echo "po/vornalit.pot is not what the code holds: run make translations" >&2
    status=1
fi
for code in $(grep -v '^#' "$root/po/LINGUAS"); do
    msgfmt --check --output-file=/dev/null "$root/po/$code.po" || status=1
done
"${PYTHON:-/usr/bin/python3}" "$root/tests/helpers/catalogue_check.py" "$root/po" || status=1
exit $status

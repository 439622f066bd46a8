#!/bin/sh
# Writes the template of the translation catalogues, every text that the program shows, to the
# file given: the texts marked translatable in the code, and those of the menu entry and the
# AppStream metadata. The references are relative to the project's root, wherever it is built.
set -eu
output=$(realpath -m "$1")
cd "$(dirname "$0")/.."
# Files without line numbers, so that the template changes only when a text does.
common="--from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file --package-name=vornalit"
common="$common --msgid-bugs-address=https://www.vornalit.bg --output=$output"
# shellcheck disable=SC2046,SC2086 # the option and file lists are meant to split
xgettext $common --keyword= --keyword=translatable:1c,2 --language=C++ $(ls runtime/*.h runtime/*.cpp core/*.h core/*.cpp form/*.h form/*.cpp ui/*.h ui/*.cpp web/*.h web/*.cpp)
xgettext $common --join-existing --keyword= --keyword=translatable:1c,2 --language=Python tools/make_pictures.py
xgettext $common --join-existing --language=Desktop assets/bg.vornalit.Vornalit.desktop.in
# The metadata's release notes are the changelog's latest entry, which the build fills in.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
metainfo=assets/bg.vornalit.Vornalit.metainfo.xml.in
cmake -DTEMPLATE="$PWD/$metainfo" -DOUTPUT="$work/$metainfo" -P packaging/changelog.cmake
(cd "$work" && xgettext $common --join-existing --its=/usr/share/gettext/its/metainfo.its "$metainfo")

#!/bin/sh
# Writes the source tarball of the sources here, named for the version that BUILD_DIR was
# configured with, into FOLDER: sorted, owned by root, every time that of the changelog's latest
# entry, and compressed without a time stamp, so that it is the same bytes wherever it is made.
# It prints the tarball's path.
#
#     tools/source_tarball.sh BUILD_DIR FOLDER
set -eu
# VERSION and SOURCE_DATE_EPOCH, from the build's configuration.
. "$1/release.env"
name=vornalit-$VERSION
tarball=$2/$name.tar.gz
mkdir -p "$2"
# The files of the sources: in a clone those that git holds or would take (a translator's new
# catalogue, not yet committed, among them); an unpacked tarball holds nothing else but what its
# builds and npm add.
if [ -e .git ]; then
    git ls-files --cached --others --exclude-standard
else
    find . -type f ! -path './build*' ! -path './node_modules/*' | sed 's|^\./||'
fi | LC_ALL=C sort | tar --create --format=gnu --no-recursion --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go-w,go+rX' --mtime="@$SOURCE_DATE_EPOCH" --transform="s|^|$name/|" --files-from=- |
    gzip -9 -n > "$tarball"
echo "$tarball"

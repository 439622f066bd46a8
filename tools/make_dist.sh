#!/bin/sh
# Fills the release folder BUILD_DIR/dist from the built trees: the source tarball, the page, the
# Debian package and their checksums, every one the same bytes from any build of one version.
#
#     tools/make_dist.sh BUILD_DIR WEB_DIR
set -eu
build=$1
. "$build/release.env"
dist=$build/dist
rm -rf "$dist"
tools/source_tarball.sh "$build" "$dist" > /dev/null
cp "$2/vornalit.html" "$dist/vornalit-$VERSION.html"
cp "$build/vornalit_$VERSION"_*.deb "$dist/"
(cd "$dist" && LC_ALL=C sha256sum -- * > SHA256SUMS)

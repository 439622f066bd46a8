#!/bin/sh
# Two releases of the same sources give the same bytes. The source tarball of the sources here
# (with the version that BUILD_DIR was configured with) is unpacked in two folders at different
# depths, where `make dist` runs a few seconds apart, each with another umask, time zone and
# language. The two release folders must match, file for file, and both tarballs must be the one
# made here. Neither build has .git.
#
#     reproducible_check.sh SOURCE_DIR WORK_DIR BUILD_DIR
set -eu
source_dir=$(cd "$1" && pwd)
work=$2
# A release checks the page with the auditing tools that npm installs; without them (the plain
# CMake route) the test is skipped, and says so.
if [ ! -d "$source_dir/node_modules" ]; then
    echo "skipped: the page's auditing tools are not installed; run npm ci in $source_dir" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/locales" "$work/one" "$work/two/somewhat/deeper"
# A nested make would look for the jobserver of the make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL

tarball=$(cd "$source_dir" && tools/source_tarball.sh "$3" "$work")
# The Bulgarian desktop that the second build runs on, made for this test alone.
localedef --no-archive -i bg_BG -f UTF-8 "$work/locales/bg_BG.UTF-8"

build_in() {  # FOLDER UMASK TZ LANG
    tar -xzf "$tarball" -C "$1"
    tree=$(ls -d "$1"/vornalit-*)
    # The page's auditing tools as this tree has them, so that no build needs the network.
    cp -a "$source_dir/node_modules" "$tree/"
    touch "$tree/node_modules/.package-lock.json"
    (cd "$tree" && umask "$2" && TZ=$3 LOCPATH=$work/locales LANG=$4 LC_ALL=$4 make dist > "$1/make.log" 2>&1) || {
        tail -30 "$1/make.log" >&2
        exit 1
    }
    echo "$tree/build/dist"
}
first=$(build_in "$work/one" 022 UTC C.UTF-8)
sleep 3
second=$(build_in "$work/two/somewhat/deeper" 077 Asia/Tokyo bg_BG.UTF-8)

status=0
# The screenshots are left out: their rows are as many as had rolled in when each was taken.
for file in $(cd "$first" && find . -maxdepth 1 -type f | sort); do
    if ! cmp -s "$first/$file" "$second/$file"; then
        echo "$file differs between the two builds:" >&2
        diffoscope --text - "$first/$file" "$second/$file" 2>&1 | head -60 >&2 || true
        status=1
    fi
done
cmp -s "$tarball" "$first/$(basename "$tarball")" || { echo "the rebuilt source tarball differs from this one" >&2; status=1; }
[ "$status" -ne 0 ] || rm -rf "$work"
exit $status

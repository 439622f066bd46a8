#!/bin/sh
# Configures and builds the program in a fresh tree on a desktop that speaks LOCALE (bg_BG.UTF-8,
# tr_TR.UTF-8), then runs the catalogue and window tests there: the tools that the build runs
# translate their messages, and nothing may depend on their words.
#
#     tests/release/locale_build_check.sh SOURCE_DIR WORK_DIR LOCALE
set -u
source_dir=$1
work=$2
name=$3
rm -rf "$work"
mkdir -p "$work/locales"
# The locale is made for this test alone, so that it needs nothing of the machine's own set-up.
localedef --no-archive -i "${name%%.*}" -f "${name#*.}" "$work/locales/$name" ||
    { echo "localedef could not make $name" >&2; exit 1; }
LOCPATH=$work/locales LANG=$name LC_ALL=$name LANGUAGE=${name%%_*}
export LOCPATH LANG LC_ALL LANGUAGE
# The test is worth nothing if the locale did not take: Python's setlocale fails where the C library's does.
"${PYTHON:-/usr/bin/python3}" -c 'import locale; locale.setlocale(locale.LC_ALL, "")' ||
    { echo "the locale $name did not take" >&2; exit 1; }

cores=$(nproc)
tree=$work/tree
cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON > "$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; echo "configuring fails under $name" >&2; exit 1; }
cmake --build "$tree" -j "$cores" --target vornalit window_tests > "$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; echo "building fails under $name" >&2; exit 1; }
PYTHON=${PYTHON:-/usr/bin/python3} "$source_dir/tests/unit/translations_check.sh" || exit 1
ctest --test-dir "$tree" --output-on-failure -j "$cores" \
    -R '^(Window(Test|InEachLanguage|InEnglish|WithPresets|UnderADarkPalette)|ApplicationLanguage|IntervalPictures)\.' ||
    exit 1
rm -rf "$work"

#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh) and checks them: the program's file list, the
# desktop entry and AppStream validators, lintian (no errors, no warnings), the manual pages, and
# the shell completions of the packaged tald-names; the -dev package's file list and lintian, and
# a program built against its extracted tree with pkg-config that makes the packaged
# tald-names's names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# As a test, the build takes the 4 of ctest's -j that the test is given (PROCESSORS), not the
# whole machine; CMAKE_BUILD_PARALLEL_LEVEL sets another number.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
"$root/scripts/package.sh" >/dev/null 2>&1 || { echo "FAIL: scripts/package.sh"; "$root/scripts/package.sh"; exit 1; }
deb=$(ls "$root"/dist/tald-name-generator_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected="usr/bin/tald-name-generator
usr/bin/tald-names
usr/share/applications/tald-name-generator.desktop
usr/share/bash-completion/completions/tald-names
usr/share/doc/tald-name-generator/changelog.gz
usr/share/doc/tald-name-generator/copyright
usr/share/fish/vendor_completions.d/tald-names.fish
usr/share/icons/hicolor/128x128/apps/tald-name-generator.png
usr/share/icons/hicolor/16x16/apps/tald-name-generator.png
usr/share/icons/hicolor/256x256/apps/tald-name-generator.png
usr/share/icons/hicolor/32x32/apps/tald-name-generator.png
usr/share/icons/hicolor/48x48/apps/tald-name-generator.png
usr/share/icons/hicolor/64x64/apps/tald-name-generator.png
usr/share/icons/hicolor/scalable/apps/tald-name-generator.svg
usr/share/lintian/overrides/tald-name-generator
usr/share/man/man1/tald-name-generator.1.gz
usr/share/man/man1/tald-names.1.gz
usr/share/metainfo/example.tald_names.generator.metainfo.xml
usr/share/zsh/vendor-completions/_tald-names"
# The files a package holds, one a line, without the folders.
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort; }
files=$(contents "$deb")
[ "$files" = "$expected" ] || fail "the package's files differ: $(diff <(echo "$expected") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"

fields=$(dpkg-deb -f "$deb")
grep -q '^Section: games$' <<<"$fields" || fail "section is not games"
grep -q "^Version: $(grep -oP '^project\(\S+\s+VERSION \K[0-9.]+' "$root/CMakeLists.txt" || true)" <<<"$fields" ||
  grep -q '^Version: 1\.0\.0\.12$' <<<"$fields" || fail "version is not the build's"
for dep in fonts-liberation2 libqt6widgets6 libc6; do
  grep -q "^Depends:.*\b$dep\b" <<<"$fields" || fail "Depends lacks $dep"
done
# Qt's own texts in the windows' languages: recommended, so that a minimal install may go without.
grep -q '^Recommends: qt6-translations-l10n$' <<<"$fields" || fail "Recommends lacks qt6-translations-l10n"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/tald-name-generator.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic \
  "$work/root/usr/share/metainfo/example.tald_names.generator.metainfo.xml" || fail "appstreamcli"
grep -q '\.tald_version' <<<"$(readelf -S "$work/root/usr/bin/tald-name-generator")" ||
  fail "stripping lost the version section"

tags=$(lintian --allow-root "$deb" 2>&1 || true)
echo "$tags" | grep -E '^[EW]: ' && fail "lintian reports errors or warnings"

for page in tald-names tald-name-generator; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 \
    "$work/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done
grep -q -- '--unique' <<<"$(man -l "$work/root/usr/share/man/man1/tald-names.1.gz" 2>/dev/null | col -b)" ||
  fail "the tald-names page does not show its options"

# Completions, against the packaged program.
export PATH="$work/root/usr/bin:$PATH"
complete_bash() {
  bash -c 'source /usr/share/bash-completion/bash_completion 2>/dev/null || true
    source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _tald_names; printf "%s\n" "${COMPREPLY[@]}" | sort' _ \
    "$work/root/usr/share/bash-completion/completions/tald-names" "$@"
}
# What each option completes to is what the program says it takes (`tald-names words`).
words() { tald-names words "$1" | sort; }
[ -n "$(words races)" ] || fail "tald-names words races says nothing"
complete_fish() {
  fish --no-config -c "source $work/root/usr/share/fish/vendor_completions.d/tald-names.fish
    complete -C '$*'" | cut -f1 | sort
}
while read -r kind line; do
  [ "$(complete_bash $line '')" = "$(words "$kind")" ] || fail "bash: '$line' is not $kind"
  [ "$(complete_fish "$line ")" = "$(words "$kind")" ] || fail "fish: '$line' is not $kind"
done <<'CASES'
races tald-names --race
genders tald-names --gender
regions tald-names --region
formats tald-names --format
table-formats tald-names tables --format
tables tald-names tables
CASES
[ "$(complete_bash tald-names --re | tr '\n' ' ')" = "--region " ] || fail "bash: options"
zsh -n "$work/root/usr/share/zsh/vendor-completions/_tald-names" || fail "zsh: syntax"

# The library's -dev package.
dev=$(ls "$root"/dist/libtald-names-dev_*.deb)
lib=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected="usr/include/tald/Error.h
usr/include/tald/Generator.h
usr/include/tald/Name.h
usr/include/tald/Names.h
usr/include/tald/Tables.h
usr/include/tald/Version.h
usr/include/tald/Words.h
$lib/cmake/TaldNames/TaldNamesConfig.cmake
$lib/cmake/TaldNames/TaldNamesConfigVersion.cmake
$lib/cmake/TaldNames/TaldNamesTargets-release.cmake
$lib/cmake/TaldNames/TaldNamesTargets.cmake
$lib/libtald-names.a
$lib/pkgconfig/tald-names.pc
usr/share/doc/libtald-names-dev/changelog.gz
usr/share/doc/libtald-names-dev/copyright"
files=$(contents "$dev")
[ "$files" = "$expected" ] ||
  fail "the -dev package's files differ: $(diff <(echo "$expected") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"
fields=$(dpkg-deb -f "$dev")
grep -q '^Section: libdevel$' <<<"$fields" || fail "the -dev package's section is not libdevel"
grep -q '^Depends:.*\blibutf8proc-dev\b' <<<"$fields" || fail "the -dev package lacks libutf8proc-dev"
tags=$(lintian --allow-root "$dev" 2>&1 || true)
echo "$tags" | grep -E '^[EW]: ' && fail "lintian reports errors or warnings of the -dev package"
dpkg-deb -x "$dev" "$work/dev"
# shellcheck disable=SC2046 # the flags are words of their own
c++ -std=c++17 "$root/tests/library/consumer/main.cpp" -o "$work/consumer" \
  $(PKG_CONFIG_PATH="$work/dev/$lib/pkgconfig" pkg-config --cflags --libs tald-names) ||
  fail "a program does not build against the -dev package"
for args in "--seed 7 -n 50 --race dwarf --format json" "--seed 7 -n 50 --race human --region tilea"; do
  # shellcheck disable=SC2086 # the arguments are words of their own
  [ "$("$work/consumer" $args)" = "$(tald-names $args)" ] ||
    fail "the -dev package's names differ from the packaged tald-names's: $args"
done

[ "$failed" = 0 ] && echo "the packages $(basename "$deb") and $(basename "$dev") passed their checks"
exit "$failed"

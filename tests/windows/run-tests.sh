#!/usr/bin/env bash
# Runs every test of the Windows build under Wine, on a virtual display, in a Wine prefix of its
# own that is made for this run and removed after it: the unit and window tests (CTest), then
# the smoke test of the installer in a prefix of its own (installer-smoke.sh), then its PATH
# option against long and odd Paths (installer-path.sh).
#
#   tests/windows/run-tests.sh BUILD-DIR SETUP.exe TESTS-DIR
#
# TESTS-DIR is where the build put tald_window_probe.exe and tald_name_generator_9_8_7_6.exe.
# Leaves no Wine or X server running. TALD_WINDOWS_SHOTS=<folder> keeps the smoke test's
# screenshots there.
set -euo pipefail
build=$(cd "$1" && pwd)
setup=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tald-wine.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it. -noreset, because the programs
# run one after another: when one leaves as the last client the server resets, and drops the
# next one if it is still connecting.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 800x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 display_number <&"$display_fd" || {
  echo "Xvfb did not start" >&2
  exit 1
}
exec {display_fd}<&-
export DISPLAY=:$display_number

# Wine takes the encoding of Unix file names from the locale of whoever starts it: under C (a
# minimal container's) every non-ASCII path fails with "Invalid argument". The tests set the
# one they need, whatever the caller's; Linux's tald-names beside them takes it too.
export LC_ALL=C.UTF-8
unset LANGUAGE

export WINEPREFIX=$work/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No menu entries or file associations in the desktop of whoever runs the tests.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# The DLLs of Qt and of the compilers' runtime, for the test programs that run from the build.
runtime_path=$(sed -n 's/^TALD_WINDOWS_RUNTIME_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
runtime_path+=";/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export WINEPATH=${runtime_path//\//\\}
WINEPATH=$(echo "$WINEPATH" | sed 's/\(^\|;\)\\/\1Z:\\/g')

echo "== Wine prefix for the tests"
started=$SECONDS
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w
"$here/wine-fonts.sh"
echo "   made in $((SECONDS - started)) s"
# One server for the whole run, rather than one started for each test program, with Wine's own
# services started here: they keep the standard handles of the program that starts them, and
# CTest would wait on those for ever.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

echo "== the unit and window tests, under Wine"
ctest --test-dir "$build" --output-on-failure --timeout 600

echo "== the installer, in a Wine prefix of its own"
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
status=0
"$here/installer-smoke.sh" "$setup" "$3" || status=1
echo "== the installer's PATH option, in a Wine prefix of its own"
"$here/installer-path.sh" "$setup" || status=1
exit $status

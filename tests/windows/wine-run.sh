#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: how CTest starts every Windows test program
# (the build's CMAKE_CROSSCOMPILING_EMULATOR). The prefix, display and the folder of the Qt and
# compiler DLLs come from tests/windows/run-tests.sh, which starts one prefix for the whole run.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tests/windows/run-tests.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
# Wine spells Unix file names in the caller's locale: UTF-8, as run-tests.sh sets it, also for a
# test started on its own.
export LC_ALL=C.UTF-8
# Wine keeps the build machine's QT_* variables from Windows programs, so a window test's
# QT_QPA_PLATFORM=offscreen does not reach it: the window tests run on Qt's own Windows platform,
# on run-tests.sh's display, whose 800 x 800 screen is the offscreen platform's.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  # A window test (Qt Test), whose log under Wine never reaches standard output: it goes to a
  # file instead, shown when the test has ended.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  status=0
  wine "$@" -o "Z:${log//\//\\},txt" || status=$?
  cat "$log"
  exit "$status"
fi
exec wine "$@"

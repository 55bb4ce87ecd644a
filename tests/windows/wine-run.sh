#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: how CTest starts every Windows test program
# (the build's CMAKE_CROSSCOMPILING_EMULATOR). The prefix, display and the folder of the Qt and
# compiler DLLs come from tests/windows/run-tests.sh, which starts one prefix for the whole run.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tests/windows/run-tests.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
# Wine keeps the build machine's QT_* variables from Windows programs, so a window test's
# QT_QPA_PLATFORM=offscreen does not reach it: the window tests run on Qt's own Windows platform,
# on run-tests.sh's display, whose 800 x 800 screen is the offscreen platform's.
exec wine "$@"

#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: how CTest starts every Windows test program
# (the build's CMAKE_CROSSCOMPILING_EMULATOR). The prefix, display and the folder of the Qt and
# compiler DLLs come from tests/windows/run-tests.sh, which starts one prefix for the whole run.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tests/windows/run-tests.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"

#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: how CTest starts every Windows test program
# (the build's CMAKE_CROSSCOMPILING_EMULATOR). The prefix, display and the folder of the Qt and
# compiler DLLs come from tests/windows/run-tests.sh, which starts one prefix for the whole run.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tests/windows/run-tests.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
# Wine keeps the build machine's QT_* variables from Windows programs, so the platform a test
# asks for (QT_QPA_PLATFORM=offscreen) goes on its command line, where QApplication takes it.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec wine "$1" -platform "$QT_QPA_PLATFORM" "${@:2}"
fi
exec wine "$@"

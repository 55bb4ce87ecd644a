#!/usr/bin/env bash
# The three windows' layout test (tests/gui/LayoutTest.cpp) under Wine at 125 %, 150 % and 200 %:
# Windows programs take their display scale from LogPixels, which Wine reads when a program
# starts, so each run sets it in the prefix first (and the prefix gets back its 96 afterwards).
#
#   tests/windows/scaled-layout.sh WINE-RUN LAYOUT-TESTS.exe
set -euo pipefail
wine_run=$1 tests=$2
key='HKCU\Control Panel\Desktop'
set_dpi() { wine reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96' EXIT
status=0
for setting in 120:1.25 144:1.5 192:2; do
  dpi=${setting%%:*} scale=${setting#*:}
  echo "== LogPixels $dpi, a scale of $scale"
  set_dpi "$dpi"
  # The window tests' way through wine-run.sh; the scale that the screen must have. Wine, just
  # after LogPixels changed, now and then ends the program before Qt Test writes a line: a run
  # that leaves no totals at all is started once more, while a run that tested and failed fails.
  for attempt in 1 2; do
    result=0
    log=$(QT_QPA_PLATFORM=windows TALD_SCALE=$scale "$wine_run" "$tests" 2>&1) || result=$?
    printf '%s\n' "$log"
    if [ "$result" -eq 0 ] || grep -q '^Totals:' <<<"$log"; then
      break
    fi
    echo "   (no test ran: exit status $result)"
  done
  [ "$result" -eq 0 ] || status=1
done
exit $status

#!/usr/bin/env bash
# The windows' layout test (tests/gui/LayoutTest.cpp) under Wine at 125 %, 150 % and 200 %, then
# in every language the windows speak and in the pseudo-language of longer texts at 150 %
# (144 DPI): Windows programs take their display scale from LogPixels, which Wine reads when a
# program starts, so each run sets it in the prefix first (and the prefix gets back its 96
# afterwards).
#
#   tests/windows/scaled-layout.sh WINE-RUN LAYOUT-TESTS.exe
set -euo pipefail
wine_run=$1 tests=$2
key='HKCU\Control Panel\Desktop'
set_dpi() { wine reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96' EXIT
status=0

# One run at the scale given, with the settings given (NAME=VALUE ...). The window tests' way
# through wine-run.sh; the scale that the screen must have. Wine, just after LogPixels changed,
# now and then ends the program before Qt Test writes a line: a run that leaves no totals at all
# is started once more, while a run that tested and failed fails.
run_at() {
  local scale=$1 attempt result log
  shift
  for attempt in 1 2; do
    result=0
    log=$(env QT_QPA_PLATFORM=windows TALD_SCALE="$scale" "$@" "$wine_run" "$tests" 2>&1) ||
      result=$?
    printf '%s\n' "$log"
    if [ "$result" -eq 0 ] || grep -q '^Totals:' <<<"$log"; then
      break
    fi
    echo "   (no test ran: exit status $result)"
  done
  [ "$result" -eq 0 ] || status=1
}

for setting in 120:1.25 144:1.5 192:2; do
  dpi=${setting%%:*} scale=${setting#*:}
  echo "== LogPixels $dpi, a scale of $scale"
  set_dpi "$dpi"
  run_at "$scale"
done

set_dpi 144
for catalogue in "$(dirname "$0")"/../../translations/tald_*.ts; do
  language=$(basename "$catalogue" .ts)
  language=${language#tald_}
  echo "== LogPixels 144, in $language"
  run_at 1.5 TALD_LANGUAGE="$language"
done
echo "== LogPixels 144, in the pseudo-language"
run_at 1.5 TALD_PSEUDO=1
exit $status

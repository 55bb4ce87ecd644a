#!/usr/bin/env bash
# tald-names for Windows in a console window, run from cmd: the console shows each accented
# name as Linux's tald-names prints it, in text, CSV and JSON, in code page 437 as in 65001,
# and a message on standard error the same; the same run redirected into a file by cmd gives
# Linux's bytes (its line ends aside), so only the console gets UTF-16.
#
#   tests/windows/console.sh WINE-RUN CONSOLE-PROBE.exe WINDOWS-TALD-NAMES.exe LINUX-TALD-NAMES
set -euo pipefail
wine_run=$1
probe=$2
windows=$3
linux=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
win() { printf 'Z:%s' "${1//\//\\}"; }

# The console's rows, the empty ones at the end dropped.
on_console() { # CODE-PAGE ARGS...
  local page=$1
  shift
  "$wine_run" "$probe" "$page" "$(win "$work/screen.txt")" "\"$(win "$windows")\" $*" \
    >/dev/null 2>&1 || true
  sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$work/screen.txt"
}
check() {
  local what=$1 want=$2 got=$3
  if [ "$want" = "$got" ]; then echo "ok: $what"; else
    echo "FAILED: $what"
    diff <(echo "$want") <(echo "$got") | head -8 || true
    failed=1
  fi
}

# Bretonnia's and Estalia's women: É, é, ç, ñ and the like in every few names.
for format in text csv json; do
  for page in 437 65001; do
    args="--region bretonnia --gender female --seed 3 -n 12 --format $format"
    # shellcheck disable=SC2086 # the arguments, split as cmd splits them
    check "the console in code page $page shows $format as Linux prints it" \
      "$("$linux" $args)" "$(on_console "$page" $args)"
  done
done
args="--region estalia --gender female --seed 11 -n 8 --format csv"
# shellcheck disable=SC2086
"$linux" $args >"$work/linux.csv"
"$wine_run" "$probe" 437 "$(win "$work/screen.txt")" \
  "\"$(win "$windows")\" $args > \"$(win "$work/windows.csv")\"" >/dev/null 2>&1 || true
check "redirected into a file by cmd: Linux's bytes" "$(cat "$work/linux.csv")" \
  "$(sed 's/\r$//' "$work/windows.csv")"
check "redirected into a file by cmd: nothing on the console" "" \
  "$(sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$work/screen.txt")"

missing='C:\Żółw Ωμέγα\нет.txt'
check "a message on standard error in the console" \
  "tald-names: --exclude $missing: No such file or directory" \
  "$(on_console 437 --exclude "\"$missing\"")"

exit $failed

#!/usr/bin/env bash
# tald-names for Windows says what Linux's says, line ends aside: the names of every race,
# gender and region for a seed (tests/cli/seed-digests.sh holds it to the recorded seeds), each
# format, and the names rolled on table files written
# on Linux (a --tables export with Linux's LF line ends, a --table text list).
#
#   tests/windows/same-as-linux.sh WINE-RUN WINDOWS-TALD-NAMES.exe LINUX-TALD-NAMES
set -euo pipefail
wine_run=$1
windows=$2
linux=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Compares one run of both, with the same arguments; files are given by their Linux path, which
# Wine maps to the same file through its Z: drive.
same() {
  local want got
  want=$("$linux" "$@" 2>&1; echo "status $?")
  got=$("$here/lf-lines.sh" "$wine_run" "$windows" "$@" 2>&1; echo "status $?")
  got=${got//$'\r'/}
  if [ "$want" != "$got" ]; then
    echo "differs: tald-names $*"
    diff <(echo "$want") <(echo "$got") | head -5 || true
    failed=1
  fi
}

# Each run starts Wine, a few seconds on a busy machine: one seed for the selections. The races,
# genders, regions and formats are the ones the program says it takes, so that one added is
# compared too; a race takes the genders and regions the Linux program lets it take.
takes() { "$linux" --race "$1" "${@:2}" -n 1 >/dev/null 2>&1; }
for race in $("$linux" words races); do
  compared=0
  for gender in $("$linux" words genders); do
    takes "$race" --gender "$gender" || continue
    compared=1
    if takes "$race" --gender "$gender" --region "$("$linux" words regions | head -n 1)"; then
      for region in $("$linux" words regions); do
        same --race "$race" --gender "$gender" --region "$region" --seed 42 -n 200
      done
    else
      same --race "$race" --gender "$gender" --seed 42 -n 200
    fi
  done
  [ "$compared" = 1 ] || same --race "$race" --seed 42 -n 200
done
for format in $("$linux" words formats); do
  same --seed 1 -n 50 --format "$format" --race dwarf
done
same --seed 9 -n 20 --region kislev --unique
# A batch too large to hold in memory goes through a temporary file first.
same --race wood-elf --seed 3 -n 400000 --unique
same --dice 8,1 --region norsca
same --race halfling --seed 7 --rolls -n 3

# Table files made on Linux, read on Windows.
"$linux" tables --format json >"$work/tables.json"
printf 'Petrov\nIvanov\nSokolov\n' >"$work/kislev.txt"
printf '1-9 Alaric\n10-12 Bardin\n13 Grom\n' >"$work/dwarfs.txt"
same tables --format json
same --tables "$work/tables.json" --seed 5 -n 100
same --table KislevSurnames="$work/kislev.txt" --region kislev --seed 3 -n 50
same --table DwarfMaleForenameTable="$work/dwarfs.txt" --race dwarf --seed 3 -n 50
# A mistake in a file is reported alike.
printf '1-9 Alaric\n11-12 Bardin\n' >"$work/gap.txt"
same --table DwarfMaleForenameTable="$work/gap.txt" --race dwarf

exit $failed

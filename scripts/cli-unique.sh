#!/usr/bin/env bash
# What --unique costs: the time to refuse more names than the tables make, and the time and peak
# memory (resident set) of a large batch of different Wood Elf names, with and without --rolls,
# and of a batch that asks for every Wood Elf name there is.
#
#   scripts/cli-unique.sh [path/to/tald-names]
#
# Without a path it takes the release build (cmake --preset release && cmake --build --preset
# release). Needs GNU time (/usr/bin/time, Debian package "time").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/cli/tald-names}
if [[ ! -x $bin ]]; then
  echo "cli-unique: no tald-names at $bin; build it first or give its path" >&2
  exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "cli-unique: needs /usr/bin/time (Debian package time)" >&2
  exit 1
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT

# measure LABEL ARGS...: runs the tool with its names and rolls thrown away, then prints the
# wall-clock time, the peak resident set and the exit status.
measure() {
  local label=$1
  shift
  local status=0
  /usr/bin/time -v -o "$report" "$bin" "$@" > /dev/null 2> /dev/null || status=$?
  awk -v label="$label" -v status="$status" '
    /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
    /Maximum resident set size/ { kb = $NF }
    END { printf "%-44s %8.2f s %8.1f MB  (status %d)\n", label, s, kb / 1024, status }
  ' "$report"
}

measure "refuse -n 10000000 (4100625 exist)" --race wood-elf --unique -n 10000000 --seed 1
measure "-n 2000000 --format json" --race wood-elf --unique -n 2000000 --format json --seed 1
measure "-n 2000000 --format json --rolls" --race wood-elf --unique -n 2000000 --format json \
  --seed 1 --rolls
measure "-n 4100625 (all; ends with the message)" --race wood-elf --unique -n 4100625 --seed 1
measure "-n 4100625 --format json --rolls" --race wood-elf --unique -n 4100625 --format json \
  --seed 1 --rolls

#!/usr/bin/env bash
# How fast tald-names is: names per second for ten million names of each race written to
# /dev/null, the start-up time of a run that makes one name, and the time a run takes to load
# an --exclude file of a million names.
#
#   scripts/cli-throughput.sh [path/to/tald-names [options for every run...]]
#
# Without a path it takes the release build (cmake --preset release && cmake --build --preset
# release). Measure a Release build: a debug one says little about what users get. Options
# after the path go to every run, so that
#
#   tald-names tables --format json > tables.json
#   scripts/cli-throughput.sh build/release/cli/tald-names --tables tables.json
#
# measures the names of tables loaded from a file.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/cli/tald-names}
shift || true
options=("$@")
if [[ ! -x $bin ]]; then
  echo "cli-throughput: no tald-names at $bin; build it first or give its path" >&2
  exit 1
fi

count=10000000
runs=200

now() { date +%s%N; }

for race in human wood-elf dwarf halfling; do
  start=$(now)
  "$bin" --race "$race" -n "$count" --seed 1 "${options[@]}" > /dev/null
  end=$(now)
  awk -v race="$race" -v n="$count" -v ns="$((end - start))" 'BEGIN {
    printf "%-9s %6.2f million names/s  (%d names in %.3f s)\n", race, n / ns * 1e3, n, ns / 1e9
  }'
done

start=$(now)
for ((i = 0; i < runs; i++)); do
  "$bin" -n 1 --seed 1 "${options[@]}" > /dev/null
done
end=$(now)
awk -v runs="$runs" -v ns="$((end - start))" 'BEGIN {
  printf "start-up  %6.2f ms per run  (mean of %d runs of -n 1)\n", ns / runs / 1e6, runs
}'

# A campaign's used names: a million Wood Elf names, the longest, as the tool prints them.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$bin" --race wood-elf -n 1000000 --seed 2 "${options[@]}" > "$scratch/used.txt"
start=$(now)
"$bin" --race wood-elf -n 1 --seed 1 --exclude "$scratch/used.txt" "${options[@]}" > /dev/null
end=$(now)
awk -v ns="$((end - start))" -v bytes="$(stat -c %s "$scratch/used.txt")" 'BEGIN {
  printf "exclude   %6.3f s for a run with 1,000,000 names to leave out (%.1f MB)\n", ns / 1e9, bytes / 1e6
}'

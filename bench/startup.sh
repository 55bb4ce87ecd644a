#!/usr/bin/env bash
# Start-up of the desktop program beside a bare Qt program with the same three windows'
# widgets (tald_bare_windows): time from exec to the main window's first frame, and peak RSS
# by then, on a virtual display. The program starts with settings of its own: none, and (as
# "tables") with the README's file of races of one's own in force, read at start. They run
# interleaved (in ABBA order, so that none always runs first on a warm cache), after a warm-up;
# the script prints the medians and the program's ratio to the bare one; also the CPU time each
# used by its first frame, which other work on the machine disturbs less than the elapsed time.
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      default 40 runs of each, build/bench
#
# Build first: cmake --preset bench && cmake --build --preset bench --target
# tald-name-generator tald_bare_windows tald_first_frame
set -euo pipefail

runs=${1:-40}
build=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/bench}
program=$build/app/tald-name-generator
bare=$build/bench/tald_bare_windows
probe=$build/bench/tald_first_frame
for file in "$program" "$bare" "$probe"; do
  [[ -x $file ]] || { echo "startup.sh: no $file; build it first" >&2; exit 1; }
done

if [ -z "${STARTUP_INSIDE_XVFB:-}" ]; then
  export STARTUP_INSIDE_XVFB=1
  # -noreset: otherwise the server resets each time a run's last window closes, and the next
  # run could connect mid-reset (and be dropped) or be timed against it.
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$runs" "$build"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/none
tables_config=$XDG_RUNTIME_DIR/tables
mkdir -p "$tables_config/TALD"
cp "$(dirname "$0")/../tests/cli/fixtures/own-races.json" "$XDG_RUNTIME_DIR/races.json"
printf '[tables]\n1\\path=%s\nsize=1\n' "$XDG_RUNTIME_DIR/races.json" \
  >"$tables_config/TALD/TALD Name Generator.ini"

results=$(mktemp)
for ((i = 0; i < 5; i++)); do
  "$probe" "$program" >/dev/null
  "$probe" "$bare" >/dev/null
done
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then order=(program bare tables); else order=(tables bare program); fi
  for name in "${order[@]}"; do
    case $name in
      program) echo "$name $("$probe" "$program")" ;;
      bare) echo "$name $("$probe" "$bare")" ;;
      tables) echo "$name $(XDG_CONFIG_HOME=$tables_config "$probe" "$program")" ;;
    esac >>"$results"
  done
done

median() { # name column
  awk -v name="$1" -v col="$2" '$1 == name {print $col}' "$results" | sort -g |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
time_program=$(median program 2)
time_bare=$(median bare 2)
rss_program=$(median program 3)
rss_bare=$(median bare 3)
cpu_program=$(median program 4)
cpu_bare=$(median bare 4)
time_tables=$(median tables 2)
rss_tables=$(median tables 3)
cpu_tables=$(median tables 4)
rm -f "$results"
awk -v runs="$runs" -v tp="$time_program" -v tb="$time_bare" -v rp="$rss_program" \
  -v rb="$rss_bare" -v cp="$cpu_program" -v cb="$cpu_bare" -v tt="$time_tables" \
  -v rt="$rss_tables" -v ct="$cpu_tables" 'BEGIN {
  printf "median of %d runs each      program      bare Qt    ratio\n", runs
  printf "exec to first frame      %8.1f ms  %8.1f ms   %5.3f\n", tp, tb, tp / tb
  printf "peak RSS                 %8.0f KiB %8.0f KiB  %5.3f\n", rp, rb, rp / rb
  printf "CPU time by then         %8.1f ms  %8.1f ms   %5.3f\n", cp, cb, cp / cb
  printf "with own-races.json in force: first frame %.1f ms (%+.1f ms, %5.3f of bare), " \
    "peak RSS %.0f KiB, CPU time %.1f ms (%+.1f ms)\n", tt, tt - tp, tt / tb, rt, ct, ct - cp
}'

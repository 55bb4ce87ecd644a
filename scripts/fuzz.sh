#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time, both at once (one per core).
#
#   scripts/fuzz.sh [SECONDS]     default 60 seconds per target
#
# Each target grows a working corpus in build/fuzz/corpus/<target>, seeded from the committed
# tests/fuzz/corpus/<target>, so longer or repeated runs go on from where the last one ended.
# An input that breaks a target is written to build/fuzz/artifacts/ and fails the run; copy it
# into tests/fuzz/regressions/<target>/ and it is replayed by every ordinary test run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build/fuzz/artifacts
pids=()
targets=(version_file version_block table_reader names_file count)
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  build/fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" \
    "$corpus" "tests/fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(awk -F': ' '/stat::number_of_executed_units/ {print $2}' "build/fuzz/$target.log")
    echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, nothing broke"
  else
    status=1
    echo "fuzz_$target FAILED; its log:"
    tail -n 60 "build/fuzz/$target.log"
    for artifact in build/fuzz/artifacts/"$target"-*; do
      [ -e "$artifact" ] || continue
      echo "keep it as a regression test: cp $artifact tests/fuzz/regressions/$target/"
    done
  fi
done
exit "$status"

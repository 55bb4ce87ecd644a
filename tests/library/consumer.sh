#!/usr/bin/env bash
# The installed library as another project uses it: this build's library installed into a
# folder of its own (its objects as built, nothing compiled again), a program built against the
# installed tree once with find_package and once with pkg-config, and each program's names held
# to tald-names's, byte for byte: every race, gender and region for several seeds, in every
# format, with a tables file of your own (a race of three parts, accented names), and the same
# message for a file refused.
#
#   tests/library/consumer.sh BUILD_DIR path/to/tald-names [CXXFLAGS [LDFLAGS]]
#
# The flags are the build's own: a library built under the sanitizers links only into a program
# built under them too.
set -euo pipefail
build=$1
tool=$2
cxxflags=${3:-}
ldflags=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

cmake --install "$build" --prefix "$work/prefix" --component dev >/dev/null
cmake -S "$here/consumer" -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$work/cmake" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
pc=$(dirname "$(find "$work/prefix" -name tald-names.pc)")
# shellcheck disable=SC2046,SC2086 # the flags are words of their own
"${CXX:-c++}" -std=c++17 $cxxflags "$here/consumer/main.cpp" -o "$work/pkg-config-consumer" \
  $(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs tald-names) $ldflags

failed=0
same() {
  local want got consumer arg
  local asked=()
  for arg in "$@"; do
    [ "$arg" = --plain ] || asked+=("$arg")
  done
  want=$("$tool" "${asked[@]}" 2>&1 | sed 's/^tald-names: //') || true
  for consumer in "$work/cmake/consumer" "$work/pkg-config-consumer"; do
    got=$("$consumer" "$@" 2>&1 | sed 's/^consumer: //') || true
    if [ "$got" != "$want" ]; then
      echo "differs: $(basename "$consumer") $*"
      diff <(echo "$want") <(echo "$got") | head -5 || true
      failed=1
    fi
  done
}

own=$here/fixtures/own-tables.json
# Every selection's names with their rolls (JSON) for two seeds.
for seed in 1 2026; do
  for gender in male female; do
    while read -r region; do
      same --race human --gender "$gender" --region "$region" --seed "$seed" -n 6 --format json
    done < <("$tool" words regions)
    for race in wood-elf dwarf halfling; do
      same --race "$race" --gender "$gender" --seed "$seed" -n 6 --format json
    done
    same --tables "$own" --race sea-elf --gender "$gender" --seed "$seed" -n 6 --format json
    same --tables "$own" --race human --gender "$gender" --region kislev --seed "$seed" -n 6 \
      --format json
  done
done
# The other writers: a race with parents' columns, and accented names of your own.
for format in text csv; do
  same --race dwarf --seed 42 -n 6 --format "$format"
  same --tables "$own" --race sea-elf --seed 42 -n 6 --format "$format"
  same --tables "$own" --race human --region kislev --seed 42 -n 6 --format "$format"
done
for seed in 1 42; do
  # The fast loop of plain names gives what the names with their rolls give.
  same --race dwarf --seed "$seed" -n 200 --plain
  same --tables "$own" --race sea-elf --seed "$seed" -n 200 --plain
done
# Mistakes: a file refused, a race of no table set, a choice the race does not take.
same --tables "$here/../cli/fixtures/gap.json"
same --tables "$work/no-such-file.json"
same --race orc
same --race dwarf --region kislev
same --race human --gender other
same --format yaml

[ "$failed" = 0 ] && echo "both consumers of the installed library gave tald-names's names"
exit "$failed"

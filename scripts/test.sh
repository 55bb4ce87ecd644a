#!/usr/bin/env bash
# Installs what is missing, checks the C++ against .clang-format, then builds and runs every
# test: the normal build, the unit and window tests and the program again under valgrind's
# memcheck, the web page built and tested in headless Chromium, the Foundry module built and
# tested, the programs cross-built for Windows and tested under Wine, a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, a build with CMake's default generator, and
# a bounded run of each fuzz target.
#
#   TALD_FUZZ_SECONDS=600 scripts/test.sh    fuzz each target longer (default 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "== format"
scripts/check-format.sh
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  # The dev preset's test run is the quick set; CI runs the slow tests too.
  if [ "$preset" = dev ]; then
    ctest --preset dev-all --output-on-failure
  else
    ctest --preset "$preset" --output-on-failure
  fi
  if [ "$preset" = dev ]; then
    # On a new machine, building Qt for Windows is the longest step by far. It starts here, at
    # the lowest priority, on the core that memcheck (one thread) and the page's tests leave
    # idle; the Windows stage waits for it. Where it is already built this returns at once.
    # When a stage before that fails, the build is left to go on, never killed: it is what the
    # next run would otherwise start again from nothing, and a build that is cut short all the
    # same goes on from where it stopped (scripts/windows.sh keeps its work folder).
    mkdir -p build
    qt_log=build/windows-qt.log
    setsid nice -n 19 scripts/windows.sh qt >"$qt_log" 2>&1 </dev/null &
    qt_build=$!
    trap 'if kill -0 "$qt_build" 2>/dev/null; then
      echo "(Qt for Windows goes on building in the background, process group $qt_build; log: $qt_log)" >&2
    fi' EXIT
    echo "== memcheck"
    ctest --preset memcheck --output-on-failure
    # Firefox and WebKit (TALD_ENGINE=firefox or webkit) join once their runs are green.
    echo "== web page, in headless Chromium against tald-names"
    scripts/web-test.sh build/dev/cli/tald-names
    echo "== Foundry module, packed and unpacked again with Foundry's own packaging tool"
    TALD_NAMES=build/dev/cli/tald-names scripts/foundry.sh test
    echo "== Windows: cross-built, packed, and tested under Wine"
    if wait "$qt_build"; then
      sed '$d' "$qt_log" # all but the folder it names last
    else
      qt_status=$?
      cat "$qt_log"
      exit "$qt_status"
    fi
    TALD_LINUX_NAMES=build/dev/cli/tald-names scripts/windows.sh test
  fi
done
echo "== CMake's default generator (Unix Makefiles)"
cmake --preset makefiles
cmake --build --preset makefiles
echo "== fuzz"
scripts/fuzz.sh "${TALD_FUZZ_SECONDS:-60}"

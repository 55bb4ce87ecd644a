#!/usr/bin/env bash
# Builds the page and runs its tests in headless Chromium against tald-names, which must be
# built already (by default the dev preset's: build/dev/cli/tald-names).
#
#   scripts/web-test.sh [path/to/tald-names] [unittest arguments...]
#   scripts/web-test.sh bench     the page's size and speed, printed
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
# axe-core, checked against the lock file; nothing else comes from npm.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
if [ "${1:-}" = bench ]; then
  cd tests/web
  exec /usr/bin/python3 bench.py "${@:2}"
fi
tool=build/dev/cli/tald-names
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  tool=$1
  shift
fi
TALD_NAMES=$(realpath "$tool")
export TALD_NAMES
cd tests/web
# Debian's python3 carries Debian's selenium, whatever python3 comes first on PATH.
exec /usr/bin/python3 -m unittest -v test_page "$@"

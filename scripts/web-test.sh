#!/usr/bin/env bash
# Builds the page, checks its scripts with eslint, and runs its tests in a browser against
# tald-names, which must be built already (by default the dev preset's:
# build/dev/cli/tald-names). The browser is TALD_ENGINE's: chromium (headless, the default),
# firefox (Firefox ESR, headless, over WebDriver BiDi) or webkit (WebKitGTK's MiniBrowser, on
# a display of Xvfb's).
#
#   scripts/web-test.sh [path/to/tald-names] [unittest arguments...]
#   TALD_ENGINE=webkit scripts/web-test.sh   the same tests in WebKit
#   scripts/web-test.sh bench        the page's size and speed, printed
#   scripts/web-test.sh lighthouse   Lighthouse's scores on its mobile and desktop settings
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh

# npm ci against a lock file, again only once the lock file has changed: it starts afresh each
# time, which for Lighthouse is a minute's work.
npm_ci() {
  if ! cmp -s "$1/package-lock.json" "$1/node_modules/.tald-lock"; then
    (cd "$1" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$1/package-lock.json" "$1/node_modules/.tald-lock"
  fi
}

# axe-core, eslint and puppeteer-core, which drives the Firefox installed; nothing else of the
# tests comes from npm, and no browser is downloaded.
export PUPPETEER_SKIP_DOWNLOAD=1
npm_ci tests/web
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs web/
case "${1:-}" in
  bench)
    cd tests/web
    exec /usr/bin/python3 bench.py "${@:2}"
    ;;
  lighthouse)
    npm_ci tests/web/lighthouse
    cd tests/web
    exec /usr/bin/python3 lighthouse.py "${@:2}"
    ;;
esac
tool=build/dev/cli/tald-names
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  tool=$1
  shift
fi
TALD_NAMES=$(realpath "$tool")
export TALD_NAMES
cd tests/web
# Debian's python3 carries Debian's selenium, whatever python3 comes first on PATH.
if [ "${TALD_ENGINE:-chromium}" = webkit ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 -m unittest -v test_page test_tables test_languages "$@"
fi
exec /usr/bin/python3 -m unittest -v test_page test_tables test_languages "$@"

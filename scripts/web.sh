#!/usr/bin/env bash
# Installs what is missing and builds the page's site folder, build/web/site/: index.html, the page,
# with the dice and name code compiled to WebAssembly and embedded in its script, in one file that
# works from any static host and when opened straight from disk; and beside it what installs it
# and keeps it offline when it comes from a host: the web app manifest, its icons (drawn from the
# program's icon), the service worker and robots.txt. That folder is what a host serves, and all
# of it; the build's own files stay in build/web/.
#
#   scripts/web.sh                  build
#   scripts/web.sh serve [PORT]     build, then serve the site folder on 127.0.0.1:PORT (8000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Emscripten runs on the node first on PATH; one that is not Debian's own finds Debian's
# modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build/web/site
cmake --preset web >/dev/null
nice cmake --build --preset web
echo "built $out/: $(ls "$out" | wc -l) files, $(du -sb "$out" | cut -f1) bytes;" \
  "index.html $(stat -c %s "$out/index.html") bytes"

if [ "${1:-}" = serve ]; then
  echo "serving on http://127.0.0.1:${2:-8000}/"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$out" "${2:-8000}"
fi

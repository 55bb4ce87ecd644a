#!/usr/bin/env bash
# Installs what is missing and builds build/web/: the page, with the dice and name code compiled
# to WebAssembly and embedded in its script, so the folder works from any static host and when
# opened straight from disk.
#
#   scripts/web.sh                  build
#   scripts/web.sh serve [PORT]     build, then serve it on 127.0.0.1:PORT (8000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Emscripten runs on the node first on PATH; one that is not Debian's own finds Debian's
# modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build/web
mkdir -p "$out"
sources=(dice/Dice.cpp dice/Random.cpp names/*.cpp web/binding.cpp)
nice em++ -std=c++20 -Os -I. -DNDEBUG -Wall -Wextra -Wno-unneeded-internal-declaration "${sources[@]}" \
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=TaldCore -sENVIRONMENT=web \
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sINCOMING_MODULE_JS_API=[] \
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString] \
  -o "$out/tald-core.js.tmp"
mv "$out/tald-core.js.tmp" "$out/tald-core.js"
cp web/index.html web/style.css web/*.js "$out/"
echo "built $out/: $(du -cb "$out"/* | tail -1 | cut -f1) bytes"

if [ "${1:-}" = serve ]; then
  echo "serving on http://127.0.0.1:${2:-8000}/"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$out" "${2:-8000}"
fi

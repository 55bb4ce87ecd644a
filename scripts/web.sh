#!/usr/bin/env bash
# Installs what is missing and builds build/web/index.html: the page, with the dice and name code
# compiled to WebAssembly and embedded in its script, in one file that works from any static host
# and when opened straight from disk.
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
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sINCOMING_MODULE_JS_API=[] -sWASM_ASYNC_COMPILATION=0 \
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString] \
  -o "$out/tald-core.js.tmp"
mv "$out/tald-core.js.tmp" "$out/tald-core.js"
# The page as one file: the style sheet and every script put in place of the tags that load
# them, so it opens from disk, or from a host, with a single read.
/usr/bin/python3 - web "$out" <<'PY'
import pathlib, re, sys
source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
def read(name):
    folder = out if name == "tald-core.js" else source
    text = (folder / name).read_text(encoding="utf-8")
    if re.search(r"</(script|style)", text, re.I):
        sys.exit("%s holds a closing tag and cannot go inline" % name)
    return text
page = (source / "index.html").read_text(encoding="utf-8")
page = re.sub(r'<link rel="stylesheet" href="([^"]+)">',
              lambda m: "<style>\n" + read(m.group(1)) + "</style>", page)
page = re.sub(r'<script defer src="([^"]+)"></script>',
              lambda m: "<script>\n" + read(m.group(1)) + "</script>", page)
(out / "index.html").write_text(page, encoding="utf-8")
PY
rm "$out/tald-core.js"
echo "built $out/index.html: $(stat -c %s "$out/index.html") bytes"

if [ "${1:-}" = serve ]; then
  echo "serving on http://127.0.0.1:${2:-8000}/"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$out" "${2:-8000}"
fi

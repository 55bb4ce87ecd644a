#!/usr/bin/env bash
# Installs what is missing and builds build/web/: index.html, the page, with the dice and name code
# compiled to WebAssembly and embedded in its script, in one file that works from any static host
# and when opened straight from disk; and beside it what installs it and keeps it offline when it
# comes from a host: the web app manifest, its icons (drawn from the program's icon) and the
# service worker.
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
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8] \
  -sEXPORTED_FUNCTIONS=[_malloc,_free] \
  -o "$out/tald-core.js.tmp"
mv "$out/tald-core.js.tmp" "$out/tald-core.js"
# The icons of the manifest: the program's icon at 192 and 512 px, and a maskable one, the icon
# inside the safe zone of a square that the home screen may cut to any shape.
icon=app/resources/tald-name-generator.svg
rsvg-convert -w 192 -h 192 "$icon" -o "$out/icon-192.png"
rsvg-convert -w 512 -h 512 "$icon" -o "$out/icon-512.png"
/usr/bin/python3 - "$icon" > "$out/maskable.svg" <<'PY'
import re, sys
icon = open(sys.argv[1], encoding="utf-8").read()
icon = re.sub(r"<\?xml[^>]*>", "", icon)
icon = re.sub(r"<svg ", '<svg x="96" y="96" width="320" height="320" ', icon.replace(
    'width="64" height="64" ', ""), count=1)
print('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">'
      '<rect width="512" height="512" fill="#fbf9f4"/>' + icon + "</svg>")
PY
rsvg-convert -w 512 -h 512 "$out/maskable.svg" -o "$out/icon-maskable-512.png"
rm "$out/maskable.svg"

# The page as one file: the style sheet and every script put in place of the tags that load
# them, so it opens from disk, or from a host, with a single read. Its Content-Security-Policy
# then lets in exactly those inline scripts and styles, by their hashes.
/usr/bin/python3 - web "$out" <<'PY'
import base64, hashlib, json, pathlib, re, sys
source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
def read(name):
    folder = out if name == "tald-core.js" else source
    text = (folder / name).read_text(encoding="utf-8")
    if re.search(r"</(script|style)", text, re.I):
        sys.exit("%s holds a closing tag and cannot go inline" % name)
    return text
hashes = {"script": [], "style": []}
def inline(tag, text):
    text = "\n" + text
    hashes[tag].append("'sha256-%s'" % base64.b64encode(hashlib.sha256(
        text.encode("utf-8")).digest()).decode())
    return "<%s>%s</%s>" % (tag, text, tag)
page = (source / "index.html").read_text(encoding="utf-8")
page = re.sub(r'<link rel="stylesheet" href="([^"]+)">',
              lambda m: inline("style", read(m.group(1))), page)
page = re.sub(r'<script defer src="([^"]+)"></script>',
              lambda m: inline("script", read(m.group(1))), page)
for tag in hashes:
    old = "%s-src 'self'" % tag
    if old not in page:
        sys.exit("index.html: its Content-Security-Policy has no " + old)
    page = page.replace(old, "%s-src %s" % (tag, " ".join(hashes[tag])), 1)
(out / "index.html").write_text(page, encoding="utf-8")

# A new page, a new worker: the browser fetches the worker again on each visit, and one whose
# text has changed keeps the new page.
version = hashlib.sha256(page.encode("utf-8")).hexdigest()[:16]
worker = (source / "sw.js").read_text(encoding="utf-8")
if 'const VERSION = "development";' not in worker:
    sys.exit("sw.js: no VERSION to set")
(out / "sw.js").write_text(worker.replace('"development"', '"%s"' % version, 1), encoding="utf-8")

description = re.search(r'<meta name="description" content="([^"]+)">', page).group(1)
light = re.search(r'prefers-color-scheme: light\)" content="([^"]+)"', page).group(1)
dark = re.search(r'prefers-color-scheme: dark\)" content="([^"]+)"', page).group(1)
manifest = {
    "name": "TALD Name Generator",
    "short_name": "TALD Names",
    "description": description,
    "id": "./index.html",
    "start_url": "./index.html",
    "scope": "./",
    "display": "standalone",
    "background_color": "#fbf9f4",
    "theme_color": light,
    "user_preferences": {"color_scheme_dark": {"background_color": "#15130f",
                                               "theme_color": dark}},
    "icons": [
        {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
        {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
        {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png",
         "purpose": "maskable"},
    ],
}
(out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n",
                                          encoding="utf-8")
PY
rm "$out/tald-core.js"
echo "built $out/index.html: $(stat -c %s "$out/index.html") bytes"

if [ "${1:-}" = serve ]; then
  echo "serving on http://127.0.0.1:${2:-8000}/"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$out" "${2:-8000}"
fi

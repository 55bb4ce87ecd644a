#!/usr/bin/env python3
"""Writes the page: index.html with the style sheet and every script put in place of the tags
that load them, so that it opens with a single read, and its Content-Security-Policy letting in
exactly those inline scripts and styles, by their hashes. Beside it go the core's WebAssembly packed
(DEFLATE's raw form) in a file of its own (tald-core.pack), which the page fetches from a host
and unpacks with the browser's DecompressionStream, and the same as base64 in a script
(tald-core-wasm.js) for a page opened from disk, where nothing can be fetched; then the service
worker, its version set from the page and its core, the web app manifest and robots.txt.

    inline_page.py SOURCE_FOLDER CORE.js OUTPUT_FOLDER CORE.wasm
"""
import base64
import hashlib
import json
import pathlib
import re
import sys
import zlib


def write(path, text):
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    tmp.replace(path)


def main():
    source, core, out, wasm = (pathlib.Path(a) for a in sys.argv[1:5])

    binary = wasm.read_bytes()
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    packed = packer.compress(binary) + packer.flush()
    on_disk = ('"use strict";\n// The core, compiled and packed, for the page opened from disk; '
               'core.js unpacks it.\nconst TaldCoreWasm = { size: %d, packed: "%s" };\n'
               % (len(binary), base64.b64encode(packed).decode()))

    def read(name):
        path = core if name == core.name else source / name
        text = path.read_text(encoding="utf-8")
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
        # Scripts keep 'self' beside the hashes, for the core's script a page opened from disk
        # loads; the styles are all inline.
        kept = ["'self'"] if tag == "script" else []
        page = page.replace(old, "%s-src %s" % (tag, " ".join(kept + hashes[tag])), 1)
    # A new page, a new worker: the browser fetches the worker again on each visit, and one whose
    # text has changed keeps the new page. The page knows its version too, to say when it is new.
    version = hashlib.sha256(page.encode("utf-8") + binary).hexdigest()[:16]
    mark = '<meta name="tald-version" content="development">'
    if mark not in page:
        sys.exit("index.html: no " + mark)
    page = page.replace(mark, mark.replace("development", version), 1)
    write(out / "index.html", page)
    (out / "tald-core.pack.tmp").write_bytes(packed)
    (out / "tald-core.pack.tmp").replace(out / "tald-core.pack")
    write(out / "tald-core-wasm.js", on_disk)
    write(out / "robots.txt", "User-agent: *\nAllow: /\n")
    worker = (source / "sw.js").read_text(encoding="utf-8")
    if 'const VERSION = "development";' not in worker:
        sys.exit("sw.js: no VERSION to set")
    write(out / "sw.js", worker.replace('"development"', '"%s"' % version, 1))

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
    write(out / "manifest.webmanifest", json.dumps(manifest, indent=2) + "\n")


if __name__ == "__main__":
    main()

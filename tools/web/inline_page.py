#!/usr/bin/env python3
"""Writes the page as one file: the style sheet and every script put in place of the tags that
load them, the compiled core among them, so that it opens from disk, or from a host, with a
single read.

    inline_page.py SOURCE_FOLDER CORE.js OUTPUT.html
"""
import pathlib
import re
import sys


def main():
    source, core, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])

    def read(name):
        path = core if name == core.name else source / name
        text = path.read_text(encoding="utf-8")
        if re.search(r"</(script|style)", text, re.I):
            sys.exit("%s holds a closing tag and cannot go inline" % name)
        return text

    page = (source / "index.html").read_text(encoding="utf-8")
    page = re.sub(r'<link rel="stylesheet" href="([^"]+)">',
                  lambda m: "<style>\n" + read(m.group(1)) + "</style>", page)
    page = re.sub(r'<script defer src="([^"]+)"></script>',
                  lambda m: "<script>\n" + read(m.group(1)) + "</script>", page)
    tmp = out.with_suffix(".tmp")
    tmp.write_text(page, encoding="utf-8")
    tmp.replace(out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the maskable icon of the manifest as SVG: the program's icon inside the safe zone of
a square that the home screen may cut to any shape.

    maskable_icon.py ICON.svg OUTPUT.svg
"""
import pathlib
import re
import sys


def main():
    icon = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    icon = re.sub(r"<\?xml[^>]*>", "", icon)
    icon = re.sub(r"<svg ", '<svg x="96" y="96" width="320" height="320" ', icon.replace(
        'width="64" height="64" ', ""), count=1)
    pathlib.Path(sys.argv[2]).write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">'
        '<rect width="512" height="512" fill="#fbf9f4"/>' + icon + "</svg>\n", encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon file (.ico), each stored as PNG, as Windows has
read them since Vista: the program file's icon in Explorer, the Start menu and the installed
apps list.

    png_to_ico.py OUT.ico IN.png...
"""
import struct
import sys


def png_size(data: bytes, path: str) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"png_to_ico.py: {path} is not a PNG file")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    if len(sys.argv) < 3:
        sys.exit("usage: png_to_ico.py OUT.ico IN.png...")
    images = []
    for path in sys.argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data, path)
        if width > 256 or height > 256:
            sys.exit(f"png_to_ico.py: {path} is larger than 256 pixels")
        images.append((width, height, data))
    # The header, then one directory entry per picture (a size of 256 is written as 0), then
    # the pictures themselves.
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, data in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, _, data in images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()

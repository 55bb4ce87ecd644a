#!/usr/bin/env python3
"""Draws the About window's banner: 301 x 26 pixels, 8 bits per pixel with a
256-colour palette, written as a Windows bitmap next to this script.

Run it again after changing the design; its output is committed, so the
build needs no Python."""

import os
import struct

WIDTH, HEIGHT = 301, 26

# A 5 x 7 pixel font for the letters of the title.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}

# Palette: 0..127 a forest-green to dusk gradient, 128..191 parchment gold
# for the letters, 192 their shadow; the rest unused (black).
def palette():
    colours = []
    for i in range(128):
        t = i / 127
        colours.append((int(20 + 40 * t), int(70 - 30 * t), int(30 + 50 * t)))
    for i in range(64):
        t = i / 63
        colours.append((int(250 - 40 * t), int(225 - 60 * t), int(150 - 70 * t)))
    colours.append((10, 20, 10))
    while len(colours) < 256:
        colours.append((0, 0, 0))
    return colours


def draw():
    pixels = [[int(127 * x / (WIDTH - 1)) for x in range(WIDTH)] for _ in range(HEIGHT)]

    # Four-pip die faces at either end.
    def die(left):
        for y in range(4, 22):
            for x in range(left, left + 18):
                pixels[y][x] = 150
        for cy, cx in ((8, 4), (8, 13), (17, 4), (17, 13)):
            for dy in range(2):
                for dx in range(2):
                    pixels[cy + dy][left + cx + dx] = 192

    die(6)
    die(WIDTH - 24)

    text = "TALD NAME GENERATOR"
    scale, advance = 2, 12
    left = (WIDTH - (len(text) * advance - 2)) // 2
    top = (HEIGHT - 7 * scale) // 2
    for n, letter in enumerate(text):
        for row, bits in enumerate(GLYPHS[letter]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x = left + n * advance + col * scale + dx
                        y = top + row * scale + dy
                        pixels[y + 1][x + 1] = 192  # shadow
                        pixels[y][x] = 128 + row * 8
    return pixels


def write_bmp(path, pixels, colours):
    stride = (WIDTH + 3) & ~3
    image = bytearray()
    for row in reversed(pixels):  # bottom-up
        image.extend(row)
        image.extend(b"\0" * (stride - WIDTH))
    header_size = 14 + 40 + 256 * 4
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", header_size + len(image), 0, 0, header_size))
        out.write(struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(image),
                              3780, 3780, 256, 0))
        for r, g, b in colours:
            out.write(struct.pack("<BBBB", b, g, r, 0))
        out.write(image)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "banner.bmp"), draw(), palette())

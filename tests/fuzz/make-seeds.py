#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus from a built executable that carries a version section.

    tests/fuzz/make-seeds.py build/dev/app/tald-name-generator

version_file: the executable's version section alone in a 64-bit and a 32-bit ELF file (the
whole program would be megabytes of code the finder never reads), the same file cut short at
the places the finder reads, and a file that is no ELF file. version_block: the section's
block, a block with no fixed part, and a block whose root is cut short inside its children.
"""
import pathlib
import struct
import subprocess
import sys
import tempfile

here = pathlib.Path(__file__).resolve().parent


def node(key, value=b"", text=False, children=()):
    body = struct.pack("<HHH", 0, len(value) // 2 if text else len(value), int(text))
    body += (key + "\0").encode("utf-16-le")
    body += b"\0" * (-len(body) % 4) + value
    for child in children:
        body += b"\0" * (-len(body) % 4) + child
    return struct.pack("<H", len(body)) + body[2:]


def main(program):
    files = here / "corpus" / "version_file"
    blocks = here / "corpus" / "version_block"
    files.mkdir(parents=True, exist_ok=True)
    blocks.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        elf64 = pathlib.Path(scratch) / "64.elf"
        elf32 = pathlib.Path(scratch) / "32.elf"
        block = pathlib.Path(scratch) / "block.bin"
        run = lambda *args: subprocess.run(["objcopy", *args], check=True,
                                           stderr=subprocess.DEVNULL)
        run("--strip-all", "--only-section=.tald_version", program, elf64)
        run("-O", "elf32-i386", elf64, elf32)
        run("-O", "binary", "--only-section=.tald_version", program, block)
        image64, image32, own = elf64.read_bytes(), elf32.read_bytes(), block.read_bytes()

    (files / "section-64.elf").write_bytes(image64)
    (files / "section-32.elf").write_bytes(image32)
    table = struct.unpack_from("<Q", image64, 0x28)[0]
    section = image64.find(own)
    for name, cut in [("ident", 16), ("header", 64), ("inside-section", section + len(own) // 2),
                      ("inside-section-table", table + 64 + 20)]:
        (files / f"cut-{name}.elf").write_bytes(image64[:cut])
    (files / "not-elf").write_bytes(b"#!/bin/sh\necho no version here\n")

    (blocks / "own.bin").write_bytes(own)
    translation = node("Translation", struct.pack("<HH", 0x0809, 1252))
    (blocks / "no-fixed-part.bin").write_bytes(
        node("VS_VERSION_INFO", children=[node("VarFileInfo", children=[translation])]))
    cut = len(own) * 2 // 3
    (blocks / "cut-short.bin").write_bytes(struct.pack("<H", cut) + own[2:cut])


if __name__ == "__main__":
    main(sys.argv[1])

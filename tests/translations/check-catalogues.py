#!/usr/bin/env python3
"""Holds every shipped catalogue of the windows to the sources: lupdate takes the sources'
texts into a copy of each catalogue, and lrelease's count of it must show no text unfinished
and none untranslated. Each translation keeps its source's placeholders (%1), its one access
key (&) or none, and the blanks at its ends.

    check-catalogues.py LUPDATE LRELEASE SOURCE_ROOT CATALOGUE.ts...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDERS = ["app", "about", "picker", "platform"]


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_messages(path, problems):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.findtext("translation") or ""
            where = f"{path.name}: {name}: {source!r}"
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
                problems.append(f"{where}: the placeholders differ in {translation!r}")
            if access_keys(source) != access_keys(translation):
                problems.append(f"{where}: the access keys differ in {translation!r}")
            for end in (lambda t: t[:len(t) - len(t.lstrip(" "))],
                        lambda t: t[len(t.rstrip(" ")):]):
                if end(source) != end(translation):
                    problems.append(f"{where}: the blanks at an end differ in {translation!r}")
                    break


def main(lupdate, lrelease, root, *catalogues):
    problems = []
    root = Path(root)
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in map(Path, catalogues):
            copy = Path(scratch) / catalogue.name
            shutil.copyfile(catalogue, copy)
            subprocess.run([lupdate, "-silent", "-I", str(root), "-no-obsolete", "-locations",
                            "none", *[str(root / folder) for folder in FOLDERS], "-ts", str(copy)],
                           check=True)
            released = subprocess.run([lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                      check=True, capture_output=True, text=True).stdout
            generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) "
                                  r"unfinished\)", released)
            ignored = re.search(r"Ignored (\d+) untranslated", released)
            if generated is None or int(generated[1]) == 0:
                problems.append(f"{catalogue.name}: lrelease made no translations:\n{released}")
                continue
            if int(generated[3]) != 0 or ignored is not None:
                problems.append(f"{catalogue.name}: {generated[3]} unfinished, "
                                f"{ignored[1] if ignored else 0} untranslated of the sources' "
                                f"texts (cmake --build --preset dev --target update_translations "
                                f"takes them in)")
            check_messages(copy, problems)
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(catalogues)} catalogues complete")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

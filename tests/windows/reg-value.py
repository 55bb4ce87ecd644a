"""Prints a value of a registry export (`reg export`, UTF-16) as "TYPE value", the text in UTF-8
exactly as stored (a DWORD in decimal), or "absent".

    python3 reg-value.py EXPORT.reg NAME
"""

import re
import sys

export_file, name = sys.argv[1], sys.argv[2]
with open(export_file, "rb") as f:
    text = f.read().decode("utf-16")
# Continued lines ("\" at the end) joined into one.
text = re.sub(r"\\\r?\n\s*", "", text)
for line in text.splitlines():
    match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
    if not match or match.group(1) != name:
        continue
    data = match.group(2)
    if data.startswith('"'):
        value = re.sub(r"\\(.)", r"\1", data[1:-1])
        print("REG_SZ " + value, end="")
    elif data.startswith("dword:"):
        print("REG_DWORD %d" % int(data[6:], 16), end="")
    else:
        kind, _, hexes = data.partition(":")
        raw = bytes(int(h, 16) for h in hexes.split(",") if h)
        kinds = {"hex(2)": "REG_EXPAND_SZ", "hex(7)": "REG_MULTI_SZ", "hex": "REG_BINARY"}
        if kind in ("hex(2)", "hex(7)"):
            value = raw.decode("utf-16-le").rstrip("\0")
        else:
            value = raw.hex()
        print(kinds.get(kind, kind) + " " + value, end="")
    sys.exit(0)
print("absent", end="")

#!/usr/bin/env bash
# Recorded seeds must keep giving the same names: 100,000 names of each race, gender and region
# from a fixed seed, pinned by the start of their SHA-256. A change of engine, mapping, table or
# roll order fails here and names the selection it moved.
#
#   tests/cli/seed-digests.sh path/to/tald-names
set -euo pipefail
tool=$1
failed=0
while read -r race gender region seed digest; do
  args=(--race "$race" --gender "$gender" --seed "$seed" -n 100000)
  [ "$region" = - ] || args+=(--region "$region")
  got=$("$tool" "${args[@]}" | sha256sum | cut -c1-16)
  if [ "$got" != "$digest" ]; then
    echo "moved: tald-names ${args[*]} gives $got, recorded $digest"
    failed=1
  fi
done <<'TABLE'
human male empire 41 dad2887ece867ad7
human male bretonnia 44 61377882ca4e7e55
human male estalia 42 47deeb9f51677ec5
human male kislev 41 f828cb3a5d87a9fa
human male norsca 41 2d95ec0f562e149f
human male tilea 40 5c8c32b10458d438
human male wasteland 44 0860d47d3e822daf
human female empire 41 2b26ec28dd04c20f
human female bretonnia 44 ba89a6af4466fd8b
human female estalia 42 a12f48aef425ba61
human female kislev 41 4ab1dd785b89f1f0
human female norsca 41 a56fa6106c7a520e
human female tilea 40 de1ad7191d609e60
human female wasteland 44 6986037552a65f77
wood-elf male - 60 d413cabdb32706b2
wood-elf female - 60 d413cabdb32706b2
dwarf male - 39 1038eb93ae717a0c
dwarf female - 39 ec1d57e416db0fe1
halfling male - 60 02929d8c5d60232f
halfling female - 60 35491a04e46d4cd5
TABLE
exit $failed

#!/usr/bin/env bash
# Every word tald-names takes for a race, a gender, a region or a format, as it says them
# itself (`tald-names words`), must be in its manual page and in its reference, docs/tald-names.md:
# a race, region or format added to the program and not to the documents fails here and names the
# word.
#
#   tests/cli/words-documented.sh path/to/tald-names path/to/tald-names.1 path/to/docs/tald-names.md
set -euo pipefail
tool=$1
shift
failed=0
for kind in races genders regions formats table-formats; do
  words=$("$tool" words "$kind")
  [ -n "$words" ] || { echo "tald-names words $kind says nothing"; failed=1; }
  for word in $words; do
    for document in "$@"; do
      if ! grep -qwF -- "$word" "$document"; then
        echo "$(basename "$document") does not name the $kind word '$word'"
        failed=1
      fi
    done
  done
done
exit $failed

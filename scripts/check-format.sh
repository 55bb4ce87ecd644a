#!/usr/bin/env bash
# Checks that the C++ sources are formatted as .clang-format says (clang-format from
# scripts/packages.txt), and names each file that is not, with the change it needs.
#
#   scripts/check-format.sh            every C++ file git tracks, and new ones not yet added
#   scripts/check-format.sh --fix      formats them in place
#
# The name tables' data (names/lists/, names/tables/) is left out: its rows are laid out by
# hand, one to a line.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
for argument in "$@"; do
  case $argument in
    --fix) mode=fix ;;
    *) echo "check-format: unknown option $argument" >&2; exit 2 ;;
  esac
done

if ! command -v clang-format > /dev/null; then
  echo "check-format: clang-format is missing; scripts/install-deps.sh installs it" >&2
  exit 1
fi

# --others --exclude-standard: a new file is checked before it is added, not after the commit
# that forgot to format it (files git ignores, such as the build folders', are left out).
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' |
  grep -v -e '^names/lists/' -e '^names/tables/')

if [[ $mode == fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi

failed=0
for file in "${files[@]}"; do
  if ! diff -u --label "$file" --label "$file (formatted)" "$file" <(clang-format "$file"); then
    failed=1
  fi
done
if [[ $failed == 1 ]]; then
  echo "check-format: the files above differ from .clang-format; scripts/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format says"

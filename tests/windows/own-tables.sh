#!/usr/bin/env bash
# Your tables in the Windows program: a file of tables with a race of one's own and a list in
# place of a table, both as Notepad saves them (a byte order mark, CR LF), in a folder of the
# user's profile named in German, Spanish and Russian with blanks, give Linux's tald-names's
# names for the same dice; the program is then started again and finds them in force from its
# settings in %APPDATA%, with the same names.
#
#   tests/windows/own-tables.sh WINE-RUN OWN-TABLES-TEST.exe LINUX-TALD-NAMES
set -euo pipefail
wine_run=$1
test_program=$2
linux=$3
work=$(mktemp -d)
# A Windows folder of the prefix, as Linux names it.
unix_path() { winepath -u "$(wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r')" 2>/dev/null; }
profile=$(unix_path USERPROFILE)
appdata=$(unix_path APPDATA)
if [ ! -d "$profile" ] || [ ! -d "$appdata" ]; then
  echo "FAILED: no %USERPROFILE% or %APPDATA% in the Wine prefix" >&2
  exit 1
fi
settings=$appdata/TALD
folder="$profile/Kampagne Größe ñ/Кампания Ёж"
cleanup() { rm -rf "$work" "$profile/Kampagne Größe ñ" "$settings"; }
trap cleanup EXIT
cleanup
mkdir -p "$work" "$folder"

# As Notepad saves UTF-8: a byte order mark and CR LF.
notepad() { printf '\xEF\xBB\xBF' >"$1"; sed 's/$/\r/' >>"$1"; }
races="$folder/Höhlen Völker.json"
list="$folder/Nachnamen Ñ.txt"
notepad "$races" <<'JSON'
{
  "tables": [
    {"name": "CaveMen", "entries": ["Ødrik", "Борис", "Zoël"]},
    {"name": "CaveWomen", "entries": ["Ågot", "Людмила", "Iñés"]},
    {"name": "CaveClans", "entries": ["vom Großen Stein", "Каменев", "de la Peña"]}
  ],
  "races": [
    {"name": "Höhlenvolk", "genders": ["male", "female"], "parts": [
      {"table": {"male": "CaveMen", "female": "CaveWomen"}},
      {"table": "CaveClans"}
    ]}
  ]
}
JSON
printf 'Größler\nÑúñez\nКузнецов\n' | notepad "$list"

# The files in force, then each name's race, gender and dice, and Linux's name for both files
# in force, as they are in the window.
cases=$work/cases.txt
printf 'file\t%s\t\nfile\t%s\tEmpireSurnames\n' "$(winepath -w "$races")" "$(winepath -w "$list")" \
  >"$cases"
for one in "Höhlenvolk|Female|2,3" "Höhlenvolk|Male|3,1" "Human|Male|1000,1"; do
  IFS='|' read -r race gender dice <<<"$one"
  name=$("$linux" --tables "$races" --table "EmpireSurnames=$list" --race "$race" \
    --gender "${gender,,}" --dice "$dice")
  printf 'name\t%s\t%s\t%s\t%s\n' "$race" "$gender" "$dice" "$name" >>"$cases"
done
cat "$cases"
export TALD_OWN_TABLES_CASES
TALD_OWN_TABLES_CASES=$(winepath -w "$cases")
# Through wine-run.sh as CTest runs a window test, whose log it then shows.
run() { QT_QPA_PLATFORM=offscreen "$wine_run" "$test_program" "$1"; }

failed=0
run namesOfTheFilesTables || failed=1
ini="$settings/TALD Name Generator.ini"
if grep -q EmpireSurnames "$ini" 2>/dev/null; then
  echo "ok: the files in force are kept in %APPDATA%\\TALD\\TALD Name Generator.ini"
else
  echo "FAILED: no settings with the files in force in $ini"
  find "$appdata" -maxdepth 2 | head
  failed=1
fi
run theFilesComeBackAfterARestart || failed=1
run usedNamesAreAppendedWholeAtTheEnd || failed=1
exit $failed

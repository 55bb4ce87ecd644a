#!/usr/bin/env bash
# What large, careless and hostile files cost tald-names: the wall-clock time and peak resident
# memory of reading --tables files up to the 16 MiB limit and of 40,000 tables, of Foundry files
# of odd names and of a million entries, of --unique counts on large tables of every race and on
# races of one's own of many parts, of batches too large to hold, and of --exclude files of every
# shape, each beside its goal. The files are
# made here, in a scratch folder, and removed after.
#
#   scripts/cli-hostile.sh [path/to/tald-names]
#
# Without a path it takes the release build (cmake --preset release && cmake --build --preset
# release). Needs GNU time (/usr/bin/time, Debian package "time") and python3.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/cli/tald-names}
if [[ ! -x $bin ]]; then
  echo "cli-hostile: no tald-names at $bin; build it first or give its path" >&2
  exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "cli-hostile: needs /usr/bin/time (Debian package time)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
report=$scratch/report

# measure GOAL LABEL ARGS...: runs the tool with its output thrown away and prints the
# wall-clock time, the peak resident set, the exit status and the goal.
measure() {
  local goal=$1 label=$2
  shift 2
  local status=0
  /usr/bin/time -v -o "$report" "$bin" "$@" > /dev/null 2> "$scratch/err" || status=$?
  awk -v label="$label" -v status="$status" -v goal="$goal" '
    /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
    /User time/ { cpu += $NF }
    /System time/ { cpu += $NF }
    /Maximum resident set size/ { kb = $NF }
    END { printf "  %-54s %6.2f s (CPU %5.2f s) %7.1f MB  status %d  (goal: %s)\n", label, s, cpu, kb / 1024, status, goal }
  ' "$report"
}

python3 - "$scratch" <<'PY'
import json, os, sys
d = sys.argv[1]
def write(name, text):
    with open(os.path.join(d, name), "w", encoding="utf-8", newline="") as f:
        f.write(text)
mib16 = 16 << 20
# --tables
write("objects-200k.json", '{"tables": [' + ", ".join(["{}"] * 200000) + "]}")
n = (mib16 - 20) // 4
write("objects-16m.json", '{"tables": [' + ", ".join(["{}"] * n) + "]}")
write("entries-16m.json", '{"tables": [{"name": "EmpireSurnames", "entries": [' +
      ", ".join(['"A"'] * ((mib16 - 60) // 5)) + "]}]}")
write("string-16m.json", '{"tables": [{"name": "' + "x" * (mib16 - 40))
write("name-16m.json", '{"tables": [{"name": "' + "x" * (mib16 - 60) + '", "entries": ["A"]}]}')
write("nested-16m.json", "[" * (mib16 - 1))
rows = ", ".join('{"low": %d, "high": %d, "text": "w%d"}' % (i, i, i) for i in range(1, 65537))
write("rows-65536.json", '{"tables": [{"name": "WoodElfSuffixTable", "rows": [' + rows + "]}]}")
write("rows-65536.txt", "".join("%d w%d\n" % (i, i) for i in range(1, 65537)))
# Tables for --unique: numbered texts of one length, one a line or one a face.
def table(name, start, count, faces):
    write(name, "".join(("%d " % i if faces else "") + "%s%05d\n" % (start, i) for i in range(1, count + 1)))
for race, parts in {"human": [("EmpireMaleForenameTable", "F", True), ("EmpireSurnames", "S", False)],
                    "wood-elf": [("WoodElfPrefixTable", "P", True), ("WoodElfSuffixTable", "s", True)],
                    "dwarf": [("DwarfMaleForenameTable", "D", True)],
                    "halfling": [("HalflingMaleForenameTable", "F", False), ("HalflingSurnameTable", "s", False)]}.items():
    for name, start, faces in parts:
        table("%s-3000-%s.txt" % (race, name), start, 3000, faces)
        table("%s-max-%s.txt" % (race, name), start, 65536 if faces else 1000000, faces)
table("blank-prefixes.txt", "P ", 65536, True)
table("suffixes-100.txt", "s", 100, True)
with open(os.path.join(d, "ann-marie.txt"), "w") as f:
    f.write("1 Ann Marie\n" + "".join("%d F%05d\n" % (i, i) for i in range(2, 30001)))
table("surnames-30000.txt", "S", 30000, False)
# A campaign of many small tables: 40,000 of one entry each, and a race over all of them.
n = 40000
names = ["Campaign%05d" % i for i in range(n)]
write("campaign-40000.json", json.dumps({
    "tables": [{"name": name, "entries": ["N\u00e1%d" % i]} for i, name in enumerate(names)],
    "races": [{"name": "Crowd", "parts": [{"table": name, "join": ""} for name in names[:-1]] +
               [{"table": names[-1]}]}]}, ensure_ascii=False))
# Names a game master gives tables, some no file may have, and a table of a million entries.
write("file-names.json", json.dumps({"tables": [
    {"name": name, "entries": ["A"]} for name in ["x/../../escaped", "Ärger", "a:b*c?", "..", "CON"]
], "races": [{"name": "Odd", "parts": [{"table": name} for name in
                                       ["x/../../escaped", "Ärger", "a:b*c?", "..", "CON"]]}]}))
write("million.txt", "".join("Name%07d\n" % i for i in range(1, 1000001)))
# Races of one's own of many parts
def save(name, doc):
    with open(os.path.join(d, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False)
def entries(start, count):
    return ["%s%04d" % (start, i) for i in range(count)]
save("three-parts.json", {"tables": [{"name": "Forenames", "entries": entries("Íó", 3000)},
                                     {"name": "Clans", "entries": entries("Mac Ó", 3000)},
                                     {"name": "Epithets", "entries": entries("the Bold ", 3000)}],
                          "races": [{"name": "Highlander", "parts": [{"table": "Forenames"}, {"table": "Clans"}, {"table": "Epithets"}]}]})
glued = [{"table": "Two", "join": ""}] * 128 + [{"table": "Two"}]
save("glued-129.json", {"tables": [{"name": "Two", "entries": ["a", "bb"]}],
                        "races": [{"name": "Glued", "parts": glued}]})
save("overlapping-129.json", {"tables": [{"name": "Two", "entries": ["a", "aa"]}],
                              "races": [{"name": "Glued", "parts": glued}]})
save("eight-65536.json", {"tables": [{"name": "Words", "rows": [{"low": i, "high": i, "text": "w%d" % i} for i in range(1, 65537)]}],
                          "races": [{"name": "Eight", "parts": [{"table": "Words"}] * 8}]})
long_parts = [{"table": "Long"}] * 60
save("long-names.json", {"tables": [{"name": "Long", "entries": ["Á" * 50, "È" * 50]},
                                    {"name": "Mixed", "entries": ["a", "Ó" * 50]}],
                         "races": [{"name": "Long", "parts": long_parts}, {"name": "Mixed", "parts": [{"table": "Mixed"}] * 60}]})
save("races-253.json", {"tables": [{"name": "Orcish", "entries": ["Gásh", "Grüb"]}],
                        "races": [{"name": "Orc%d" % i, "parts": [{"table": "Orcish"}]} for i in range(253)]})
write("unknown-key-16m.json", '{"tables": [{"name": "EmpireSurnames", "colour": [' + ", ".join(["{}"] * ((mib16 - 80) // 4)) + '], "entries": ["A"]}]}')
write("race-field-15m.json", '{"tables": [{"name": "Orcish", "entries": ["Gash"]}], "races": [{"name": "Orc", "genders": ["' + "x" * (15 << 20) + '"], "parts": [{"table": "Orcish"}]}]}')
# A 6 KB name straddling the first MiB an --exclude file is read in; Hangul typed as syllables
# for names the tables join from jamo; a file of control bytes with no line end.
filler = ""
while len(filler.encode()) < (1 << 20) - 3000:
    filler += "Rolf Adorf\r\n"
write("long-used.txt", filler + " ".join(["Á" * 50] * 60) + "\r\nUlf\n")
save("hangul.json", {"tables": [{"name": "Initials", "entries": ["\u1100", "\u1102"]}, {"name": "Vowels", "entries": ["\u1161", "\u1165"]}],
                     "races": [{"name": "Hangul", "parts": [{"table": "Initials", "join": ""}, {"table": "Vowels"}]}]})
write("hangul-used.txt", "\uac00\r\n\uac70\r\ub098\n")
with open(os.path.join(d, "control.bin"), "wb") as f:
    f.write(b"\x01" * 70000)
# --exclude, 100 MB each
mb100 = 100 * 1000 * 1000
write("empty-lines.txt", "\n" * mb100)
write("one-line.txt", "a " * (mb100 // 2))
write("short-lines.txt", "a b\n" * (mb100 // 4))
PY
# A campaign's used names, 100 MB of them as the tool prints them.
"$bin" --race wood-elf -n 5000000 --seed 3 > "$scratch/names.txt"
head -c 100000000 "$scratch/names.txt" > "$scratch/names-100m.txt"
rm "$scratch/names.txt"

echo "--tables: reading or refusing"
measure "1 s" "200,000 {} (600 KB)" --tables "$scratch/objects-200k.json"
measure "1 s" "16 MiB of {}" --tables "$scratch/objects-16m.json"
measure "1 s" "16 MiB of entries (too many)" --tables "$scratch/entries-16m.json"
measure "1 s" "a 16 MiB string never closed" --tables "$scratch/string-16m.json"
measure "1 s" "a 16 MiB unknown table name" --tables "$scratch/name-16m.json"
measure "1 s" "16 MiB of [" --tables "$scratch/nested-16m.json"
measure "0.3 s" "65,536 rows (JSON, 2.7 MB), one name" --race wood-elf --tables "$scratch/rows-65536.json"
measure "-" "65,536 rows (text), one name" --race wood-elf --table "WoodElfSuffixTable=$scratch/rows-65536.txt"

measure "1 s" "40,000 one-entry tables and a race over them (3.7 MB)" --race crowd -n 1 \
  --tables "$scratch/campaign-40000.json"

echo "tables --format foundry --output-dir"
measure "files inside the folder, status 0" "tables named x/../../escaped, .., CON, a:b*c?" \
  tables --format foundry --output-dir "$scratch/foundry" --tables "$scratch/file-names.json"
find "$scratch" -name 'fvtt-*' ! -path "$scratch/foundry/*" | sed 's/^/    outside: /'
measure "written as it goes: 100 MB" "a table of 1,000,000 entries" tables EmpireSurnames \
  --format foundry --output-dir "$scratch/foundry" --table "EmpireSurnames=$scratch/million.txt"

echo "--unique: counting the names of large tables (-n 1)"
tables() {
  local race=$1 size=$2
  local args=()
  for file in "$scratch/$race-$size-"*.txt; do
    local name=${file##*-$size-}
    args+=(--table "${name%.txt}=$file")
  done
  printf '%s\n' "${args[@]}"
}
for race in human wood-elf dwarf halfling; do
  mapfile -t three < <(tables "$race" 3000)
  measure "1 s, 100 MB" "$race, 3,000 x 3,000" --race "$race" --unique -n 1 "${three[@]}"
done
for race in human wood-elf dwarf halfling; do
  mapfile -t largest < <(tables "$race" max)
  measure "10 s, 500 MB" "$race, the largest tables" --race "$race" --unique -n 1 "${largest[@]}"
done
measure "1 s, 100 MB" "human, 30,000 x 30,000, one forename 'Ann Marie'" --unique -n 1 \
  --table "EmpireMaleForenameTable=$scratch/ann-marie.txt" --table "EmpireSurnames=$scratch/surnames-30000.txt"
measure "exact, 1 s" "wood-elf, 65,536 prefixes with blanks x 100" --race wood-elf --unique -n 1 \
  --table "WoodElfPrefixTable=$scratch/blank-prefixes.txt" --table "WoodElfSuffixTable=$scratch/suffixes-100.txt"

echo "Races of one's own of many parts (-n 1 unless said)"
measure "exact: 3,000^3" "forename, clan, epithet of 3,000, --unique" --tables "$scratch/three-parts.json" --race highlander --unique
measure "exact" "the same, --exclude" --tables "$scratch/three-parts.json" --race highlander --exclude "$scratch/hangul-used.txt"
measure "more than 10^38, 100 MB" "129 parts of 'a'/'bb' joined '' (3 KB), --unique" --tables "$scratch/glued-129.json" --race glued --unique
measure "refusal in words, 100 MB" "129 parts of 'a'/'aa' joined '', --unique" --tables "$scratch/overlapping-129.json" --race glued --unique
sed 's/^/    /' "$scratch/err"
measure "more than 10^38" "8 parts of 65,536 rows, --unique" --tables "$scratch/eight-65536.json" --race eight --unique
measure "refusal at once" "--unique -n 10,000,000 of 6 KB names" --tables "$scratch/long-names.json" --race long --unique -n 10000000
sed 's/^/    /' "$scratch/err"
measure "stop at 1 GiB held" "--unique -n 1,000,000 of names up to 3 KB" --tables "$scratch/long-names.json" --race mixed --unique -n 1000000
sed 's/^/    /' "$scratch/err"
measure "refusal with the file" "253 races" --tables "$scratch/races-253.json"
sed 's/^/    /' "$scratch/err"
measure "1 s, 25 MB" "16 MiB of {} under an unknown key" --tables "$scratch/unknown-key-16m.json"
sed 's/^/    /' "$scratch/err"
measure "one line" "a 15 MB gender" --tables "$scratch/race-field-15m.json"
printf '    %s bytes of message\n' "$(wc -c < "$scratch/err")"

echo "--exclude: lines, forms and line ends"
"$bin" --tables "$scratch/long-names.json" --race long --exclude "$scratch/long-used.txt" --dice "$(printf '1,%.0s' {1..60})2$(printf ',1%.0s' {1..59})" > "$scratch/out" 2>&1 || true
printf '  %-54s %s  (goal: not the name of the file)\n' "a 6 KB name across the first MiB" "$(grep -c '^È' "$scratch/out") line(s) starting with È"
"$bin" --tables "$scratch/hangul.json" --race hangul --exclude "$scratch/hangul-used.txt" -n 20 > "$scratch/out" 2>&1 || true
printf '  %-54s %s of 20 left  (goal: 20)\n' "Hangul jamo vs syllables, CR LF and CR" "$(grep -c $'^\u1102\u1165$' "$scratch/out")"
measure "refusal in words" "70,000 control bytes, no line end" --exclude "$scratch/control.bin"
sed 's/^/    /' "$scratch/err"

echo "--exclude: 100 MB files"
measure "2 s, 50 MB" "empty lines" --exclude "$scratch/empty-lines.txt"
measure "2 s, 50 MB" "one line of 'a a a ...'" --exclude "$scratch/one-line.txt"
measure "2 s, 50 MB" "'a b' lines" --exclude "$scratch/short-lines.txt"
measure "2 s, 2 x names + 50 MB" "Wood Elf names (4.2 million)" --race wood-elf --exclude "$scratch/names-100m.txt"
measure "at once" "/dev/zero" --exclude /dev/zero
status=0
/usr/bin/time -v -o "$report" bash -c "yes 'Rolf Adorf' | '$bin' --exclude /dev/stdin > /dev/null 2> '$scratch/err'" || status=$?
awk -v status="$status" '
  /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
  /Maximum resident set size/ { kb = $NF }
  END { printf "  %-54s %6.2f s %20.1f MB  status %d  (goal: refused at once)\n", "a pipe without end (yes)", s, kb / 1024, status }
' "$report"

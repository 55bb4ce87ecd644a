#!/usr/bin/env bash
# Installs what is missing and builds the Foundry Virtual Tabletop module with every name table
# as a roll table: dist/foundry/tald-names/ (module.json and the compendium of roll tables,
# packed by Foundry's own packaging tool) and dist/tald-names-foundry-VERSION.zip of that
# folder, ready for Foundry's modules folder.
#
#   scripts/foundry.sh                        build it
#   scripts/foundry.sh --tables FILE --table NAME=FILE
#                                             ... with your own tables in place of ours
#   scripts/foundry.sh test                   build it and run its tests
#
#   TALD_NAMES=path/to/tald-names             the tald-names to use (by default the dev
#                                             preset's, built when it is out of date)
#   TALD_DIST=DIR                             where to build it (by default dist)
set -euo pipefail
# The paths given are the caller's, taken before the script moves to the repository's top;
# the tables' files are read from where it was called.
caller=$PWD
[ -z "${TALD_NAMES:-}" ] || TALD_NAMES=$(realpath "$TALD_NAMES")
[ -z "${TALD_DIST:-}" ] || TALD_DIST=$(realpath -m "$TALD_DIST")
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh

if [ "${1:-}" = test ]; then
  # The tests hold the module to the export of our own tables.
  [ $# -eq 1 ] || { echo "foundry.sh: test takes no tables of your own" >&2; exit 2; }
  "$root/scripts/foundry.sh"
  export TALD_NAMES=${TALD_NAMES:-build/dev/cli/tald-names}
  exec /usr/bin/python3 -m unittest -v tests/foundry/test_module.py
fi

if [ -n "${TALD_NAMES:-}" ]; then
  tool=$TALD_NAMES
else
  tool=build/dev/cli/tald-names
  [ -f build/dev/build.ninja ] || cmake --preset dev >/dev/null
  cmake --build --preset dev --target tald-names
fi
tool=$(realpath "$tool")
version=$("$tool" --version)
version=${version##* }
dist=$(realpath -m "${TALD_DIST:-dist}")
module=$dist/foundry/tald-names
work=$(mktemp -d "${TMPDIR:-/tmp}/tald-foundry-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Foundry's packaging tool, checked against the lock file. It keeps a settings file in
# XDG_DATA_HOME, which is pointed into the work folder so that nothing is left in the user's home.
(cd packaging/foundry && npm ci --no-audit --no-fund --loglevel=error)
fvtt=$root/packaging/foundry/node_modules/.bin/fvtt
export XDG_DATA_HOME=$work/fvtt-settings

mkdir -p "$XDG_DATA_HOME"
# A mistake in the user's tables stops the run before the module built last is removed.
(cd "$caller" && "$tool" tables --format foundry --output-dir "$work/tables" "$@")
rm -rf "$module" "$dist/tald-names-foundry-$version.zip"
mkdir -p "$module"

# The packaging tool packs a file only with the key of its place in the compendium, on the
# table and on each of its results; the import form has none, as Foundry's own export has none.
/usr/bin/python3 - "$work/tables" "$work/source" "$module/module.json" "$version" <<'PY'
import json, pathlib, sys
tables, source, manifest, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), sys.argv[4]
source.mkdir(parents=True)
count = 0
for path in sorted(tables.glob("*.json")):
    table = json.loads(path.read_text(encoding="utf-8"))
    table["_key"] = "!tables!" + table["_id"]
    for result in table["results"]:
        result["_key"] = "!tables.results!%s.%s" % (table["_id"], result["_id"])
    (source / path.name).write_text(json.dumps(table, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
    count += 1
manifest.write_text(json.dumps({
    "id": "tald-names",
    "title": "TALD Name Generator: roll tables",
    "description": "The %d name tables and lists of the TALD Name Generator as roll tables, "
                   "each rolled with the die the generator rolls on it." % count,
    "version": version,
    "compatibility": {"minimum": "11", "verified": "13"},
    "authors": [{"name": "The TALD Name Generator developers", "url": "https://tald-names.example"}],
    "url": "https://tald-names.example",
    "packs": [{
        "name": "tald-names-tables",
        "label": "TALD Name Generator",
        "path": "packs/tald-names-tables",
        "type": "RollTable",
    }],
}, indent=2) + "\n", encoding="utf-8")
PY

# The tool reports a failure in its exit status only: what it made is checked below as well.
"$fvtt" package pack --compendiumName tald-names-tables --inputDirectory "$work/source" \
  --outputDirectory "$module/packs"
pack=$module/packs/tald-names-tables
[ -f "$pack/CURRENT" ] || { echo "foundry.sh: no compendium was packed in $pack" >&2; exit 1; }
# The database's log and lock are made anew wherever Foundry opens it.
rm -f "$pack/LOCK" "$pack/LOG" "$pack/LOG.old"

# The zip holds the folder itself, so that it unpacks into the modules folder as tald-names/;
# its entries are in a fixed order with a fixed date, so the same tables give the same zip.
/usr/bin/python3 - "$dist/foundry" "$dist/tald-names-foundry-$version.zip" <<'PY'
import pathlib, sys, zipfile
top, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
partial = target.with_suffix(".zip.partial")
with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as archive:
    for path in sorted((top / "tald-names").rglob("*")):
        name = path.relative_to(top).as_posix() + ("/" if path.is_dir() else "")
        entry = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
        entry.external_attr = (0o40755 if path.is_dir() else 0o100644) << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(entry, b"" if path.is_dir() else path.read_bytes())
partial.replace(target)
PY
echo "built $module and $dist/tald-names-foundry-$version.zip"

"""The Foundry module that scripts/foundry.sh builds: its manifest against the fields Foundry's
package manifest documents, its compendium unpacked again with the tool that packed it, the zip,
and the user's own tables in place of ours."""

import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
TALD_NAMES = os.environ.get("TALD_NAMES", str(ROOT / "build" / "dev" / "cli" / "tald-names"))
DIST = pathlib.Path(os.environ.get("TALD_DIST", ROOT / "dist")).resolve()
FVTT = ROOT / "packaging" / "foundry" / "node_modules" / ".bin" / "fvtt"
FIXTURES = ROOT / "tests" / "cli" / "fixtures"
PACK = "tald-names-tables"

# Foundry's package manifest (PackageManifestData and ModuleManifestData): each field the
# documentation lists, with its JSON type and whether it must be there.
MANIFEST_FIELDS = {
    "id": (str, True), "title": (str, True), "version": (str, True),
    "description": (str, False), "authors": (list, False), "url": (str, False),
    "license": (str, False), "readme": (str, False), "bugs": (str, False),
    "changelog": (str, False), "flags": (dict, False), "media": (list, False),
    "compatibility": (dict, False), "scripts": (list, False), "esmodules": (list, False),
    "styles": (list, False), "languages": (list, False), "packs": (list, False),
    "packFolders": (list, False), "relationships": (dict, False), "socket": (bool, False),
    "manifest": (str, False), "download": (str, False), "protected": (bool, False),
    "exclusive": (bool, False), "persistentStorage": (bool, False), "library": (bool, False),
    "coreTranslation": (bool, False), "documentTypes": (dict, False),
}
AUTHOR_FIELDS = {"name": (str, True), "email": (str, False), "url": (str, False),
                 "discord": (str, False)}
COMPATIBILITY_FIELDS = {"minimum": (str, False), "verified": (str, False),
                        "maximum": (str, False)}
PACK_FIELDS = {"name": (str, True), "label": (str, True), "path": (str, True),
               "type": (str, True), "system": (str, False), "banner": (str, False)}

# Version 11's RollTable and TableResult, as tald-names writes them; the packaging tool adds
# the key of each entry.
TABLE_FIELDS = {"_id", "_key", "_stats", "name", "description", "formula", "replacement",
                "displayRoll", "results"}
RESULT_FIELDS = {"_id", "_key", "type", "text", "range", "weight", "drawn"}


def tald_names(*arguments):
    return subprocess.run([TALD_NAMES, *arguments], check=True, capture_output=True,
                          text=True).stdout


def unpack(module, into):
    """The module's compendium, unpacked by the tool that packed it: its documents by name. The
    pack is copied first, as opening it leaves a lock and a log beside it."""
    packs = into / "packs"
    shutil.copytree(module / "packs" / PACK, packs / PACK)
    out = into / "documents"
    subprocess.run([FVTT, "package", "unpack", "--compendiumName", PACK, "--inputDirectory",
                    packs, "--outputDirectory", out], check=True, capture_output=True,
                   env={**os.environ, "XDG_DATA_HOME": str(into / "settings")})
    documents = [json.loads(path.read_text(encoding="utf-8")) for path in out.glob("*.json")]
    return {document["name"]: document for document in documents}


def exported(into, *options):
    """Every table as tald-names writes it with these options, by name."""
    tald_names("tables", "--format", "foundry", "--output-dir", str(into), *options)
    return {path.name.removeprefix("fvtt-RollTable-").removesuffix(".json"):
            json.loads(path.read_text(encoding="utf-8")) for path in into.glob("*.json")}


def without_keys(document):
    document = {key: value for key, value in document.items() if key != "_key"}
    document["results"] = [{key: value for key, value in result.items() if key != "_key"}
                           for result in document["results"]]
    return document


class ModuleTest(unittest.TestCase):
    def setUp(self):
        self.module = DIST / "foundry" / "tald-names"
        self.version = tald_names("--version").split()[-1]
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="tald-foundry-"))
        self.addCleanup(shutil.rmtree, self.scratch)

    def check_fields(self, data, fields, where):
        self.assertIsInstance(data, dict, where)
        for key, value in data.items():
            with self.subTest(field=where + "." + key):
                self.assertIn(key, fields, "not a field of the manifest")
                self.assertIsInstance(value, fields[key][0])
        for key, (_, required) in fields.items():
            if required:
                self.assertIn(key, data, where)

    def test_manifest_holds_the_documented_fields_with_their_types(self):
        manifest = json.loads((self.module / "module.json").read_text(encoding="utf-8"))
        self.check_fields(manifest, MANIFEST_FIELDS, "module")
        self.check_fields(manifest["compatibility"], COMPATIBILITY_FIELDS, "compatibility")
        for author in manifest["authors"]:
            self.check_fields(author, AUTHOR_FIELDS, "authors[]")
        # The folder is named by the id, as Foundry looks for it.
        self.assertEqual(manifest["id"], self.module.name)
        self.assertEqual(manifest["version"], self.version)
        self.assertEqual(manifest["version"], "1.0.0.12")
        self.assertEqual(manifest["compatibility"], {"minimum": "11", "verified": "13"})
        self.assertTrue(manifest["title"].strip() and manifest["description"].strip())
        self.assertEqual(len(manifest["packs"]), 1)
        pack = manifest["packs"][0]
        self.check_fields(pack, PACK_FIELDS, "packs[]")
        self.assertEqual(pack["type"], "RollTable")
        self.assertRegex(pack["name"], r"^[a-z0-9-]+$")
        self.assertEqual(pathlib.PurePosixPath(pack["path"]).name, pack["name"])
        self.assertTrue((self.module / pack["path"] / "CURRENT").is_file())

    def test_the_compendium_unpacks_to_every_table_as_exported(self):
        documents = unpack(self.module, self.scratch)
        tables = exported(self.scratch / "exported")
        self.assertEqual(sorted(documents), sorted(tald_names("tables").split()))
        for name, document in documents.items():
            with self.subTest(table=name):
                self.assertEqual(set(document), TABLE_FIELDS)
                self.assertEqual(document["_key"], "!tables!" + document["_id"])
                for result in document["results"]:
                    self.assertEqual(set(result), RESULT_FIELDS)
                    self.assertEqual(result["_key"],
                                     "!tables.results!%s.%s" % (document["_id"], result["_id"]))
                self.assertEqual(without_keys(document), tables[name])

    def test_the_zip_holds_the_module_folder(self):
        with zipfile.ZipFile(DIST / ("tald-names-foundry-%s.zip" % self.version)) as archive:
            self.assertIsNone(archive.testzip())
            files = {info.filename: archive.read(info) for info in archive.infolist()
                     if not info.is_dir()}
        on_disk = {path.relative_to(self.module.parent).as_posix(): path.read_bytes()
                   for path in self.module.rglob("*") if path.is_file()}
        self.assertEqual(files, on_disk)
        self.assertIn("tald-names/module.json", files)
        self.assertFalse([name for name in files if name.endswith(("/LOCK", "/LOG"))])

    def test_own_tables_go_into_the_module_in_place_of_ours(self):
        dist = self.scratch / "dist"
        subprocess.run([ROOT / "scripts" / "foundry.sh", "--table",
                        "NorscaMaleForenameTable=%s" % (FIXTURES / "norsca-men.txt")],
                       check=True, capture_output=True,
                       env={**os.environ, "TALD_NAMES": TALD_NAMES, "TALD_DIST": str(dist)})
        own = unpack(dist / "foundry" / "tald-names", self.scratch / "own")
        ours = unpack(self.module, self.scratch / "ours")
        self.assertEqual(sorted(own), sorted(ours))
        norsca = own.pop("NorscaMaleForenameTable")
        self.assertEqual(norsca["formula"], "1d2")
        self.assertEqual([result["text"] for result in norsca["results"]], ["Ulf", "Sven"])
        # Every other table is as it was, ids and all: a module built again is the same.
        ours.pop("NorscaMaleForenameTable")
        self.assertEqual(own, ours)


if __name__ == "__main__":
    unittest.main()

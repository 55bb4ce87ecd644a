"""The page's Your tables in headless Chromium: files by the picker and by drop, their mistakes
in tald-names's words, their names against tald-names --tables/--table for the same seed, the
editor, the tables kept across a reload, exported, removed, axe-core, and links of other tables."""

import json
import os
import pathlib
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import test_page
from browser import ENGINE, ROOT
from test_page import AXE, TALD_NAMES, cli_lines

CLI_FIXTURES = ROOT / "tests" / "cli" / "fixtures"
FIXTURES = pathlib.Path(__file__).resolve().parent / "fixtures"
OWN_RACES = CLI_FIXTURES / "own-races.json"
# Named after its table, so it replaces that one whatever the page's choice of table.
SURNAMES = FIXTURES / "TileaSurnames.txt"
# Named after none, so it replaces the table chosen.
WOMEN = FIXTURES / "tilea-women.txt"
# The lists load_ours() puts in place of ours, by table.
OUR_LISTS = {"TileaSurnames": SURNAMES, "TileaFemaleForenames": WOMEN}
BUILT_IN_RACES = ["human", "wood-elf", "dwarf", "halfling"]
OUR_RACES = BUILT_IN_RACES + ["orc", "night-goblin"]
# The race tables of own-races.json, then its races as the page lists them.
OWN_RACE_TABLES = ["OrcForenames", "OrcWomenForenames", "OrcClans", "GoblinStarts", "GoblinEnds"]
OUR_KEPT = OWN_RACE_TABLES + ["TileaFemaleForenames", "TileaSurnames", "Orc", "Night Goblin"]
OUR_STATUS = ("In force: 7 tables and 2 races of yours. tald-names gives the same names with the "
              "file Export saves: tald-names --tables tald-tables.json.")
BUILT_IN_STATUS = "None: the tables built in are in force."
SEEDS = (1, 18446744073709551615, 987654321)


def ours(**lists):
    """tald-names's options for what the page holds after load_ours(), with `lists` in place of
    those or beside them: tald-names takes a table once only."""
    arguments = ["--tables", str(OWN_RACES)]
    for table, path in {**OUR_LISTS, **lists}.items():
        arguments += ["--table", "%s=%s" % (table, path)]
    return arguments


OURS = ours()


def cli_refusal(directory, *arguments):
    """tald-names's one line on a file it refuses, without the name it says it under."""
    run = subprocess.run([TALD_NAMES, *arguments], cwd=directory, capture_output=True, text=True)
    assert run.returncode != 0 and run.stdout == "", (arguments, run)
    line = run.stderr.rstrip("\n")
    assert "\n" not in line and line.startswith("tald-names: "), run.stderr
    return line[len("tald-names: "):]


def name_arguments(race, gender="male", region=None, seed=1, n=20, unique=False):
    """tald-names's options for the names, in the order the page's command gives them."""
    arguments = []
    if race != "human":
        arguments += ["--race", race]
    if gender != "male":
        arguments += ["--gender", gender]
    if region and region != "empire":
        arguments += ["--region", region]
    arguments += ["--seed", str(seed), "-n", str(n)]
    return arguments + (["--unique"] if unique else [])


class TablesTest(unittest.TestCase):
    # One server and one browser for the class, and the page's helpers, as the page's tests
    # have them (taken as they are, so that they are not run here again).
    setUpClass = test_page.PageTest.__dict__["setUpClass"]
    tearDownClass = test_page.PageTest.__dict__["tearDownClass"]
    js = test_page.PageTest.js
    by_id = test_page.PageTest.by_id
    wait_for = test_page.PageTest.wait_for
    capture_files = test_page.PageTest.capture_files
    saved = test_page.PageTest.saved
    violations = test_page.PageTest.violations

    def setUp(self):
        self.open("")
        self.js("localStorage.clear()")
        self.open("")

    # ---- helpers ----

    def open(self, hash_):
        self.browser.open(self.server.url + "index.html" + hash_)
        self.watch_answers()

    def watch_answers(self):
        # Each file, edit or removal is answered, a task or more later, by rewriting the status
        # or an error, in one go: those answers are what the tests wait for.
        self.js("window.answers = 0; const seen = new MutationObserver(() => "
                "{ window.answers += 1; }); for (const id of ['tables-status', 'tables-error',"
                " 'edit-error']) seen.observe(document.getElementById(id), {childList: true,"
                " characterData: true, subtree: true, attributes: true});")

    def answered(self, action, count=1):
        self.js("window.answers = 0")
        action()
        self.wait_for(lambda: self.js("return window.answers") >= count)

    def choose_list_table(self, name):
        Select(self.by_id("text-table")).select_by_value(name)

    def pick(self, *paths):
        self.answered(lambda: self.by_id("tables-file").send_keys("\n".join(map(str, paths))),
                      len(paths))

    def drop(self, name, data):
        self.answered(lambda: self.js(
            "const transfer = new DataTransfer();"
            "transfer.items.add(new File([new Uint8Array(arguments[1])], arguments[0]));"
            "document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer,"
            " bubbles: true, cancelable: true}));", name, list(data)))

    def load_ours(self):
        # Two files at once by the picker, the list for the table chosen, and one by drop.
        self.choose_list_table("TileaFemaleForenames")
        self.pick(OWN_RACES, WOMEN)
        self.drop(SURNAMES.name, SURNAMES.read_bytes())
        self.assertEqual(self.by_id("tables-status").text, OUR_STATUS)

    def digest(self):
        return self.hash_params().get("tables")

    def hash_params(self):
        return dict(p.split("=", 1) for p in self.js("return location.hash")[1:].split("&"))

    def go(self, race, gender="male", region=None, seed=1, n=20, unique=False):
        """The names the address gives on the tables in force, as the page shows them."""
        hash_ = "#race=%s&gender=%s&region=%s&seed=%d&n=%d" % (
            race, gender, region or "empire", seed, n)
        if unique:
            hash_ += "&unique=1"
        if self.digest():
            hash_ += "&tables=" + self.digest()
        # Ours is heard after the page's own listener has rolled the names.
        self.driver.execute_async_script(
            "const done = arguments[1]; window.addEventListener('hashchange', () =>"
            " setTimeout(done, 0), {once: true}); location.hash = arguments[0];", hash_)
        return self.shown()

    def shown(self):
        return self.js("return [...document.querySelectorAll('#batch .text')]"
                       ".map(e => e.textContent)")

    def command(self):
        return self.by_id("seed-text").find_element(By.TAG_NAME, "code").text

    def races(self):
        return self.js("return [...document.querySelectorAll('#race-group input')]"
                       ".map(e => e.value)")

    def kept(self):
        """Each row of the kept list, with the buttons it offers."""
        return self.js("return [...document.querySelectorAll('#kept-tables li[data-name]')].map("
                       "l => [l.dataset.name, [...l.querySelectorAll('button')].map("
                       "b => b.dataset.action)])")

    def kept_names(self):
        return [name for name, _ in self.kept()]

    def what_is_kept(self):
        """Everything a refused file or edit must leave as it was."""
        return {"status": self.by_id("tables-status").text, "kept": self.kept(),
                "stored": self.js("return localStorage.getItem('tald-names.tables')"),
                "hash": self.js("return location.hash"), "names": self.shown(),
                "races": self.races()}

    def error(self, id_):
        element = self.by_id(id_)
        return element.text if element.is_displayed() else None

    def remove(self, name, action):
        self.answered(lambda: self.driver.find_element(
            By.CSS_SELECTOR, "#kept-tables li[data-name='%s'] [data-action=%s]" % (name, action))
            .click())

    def assert_built_in(self):
        self.assertEqual(self.by_id("tables-status").text, BUILT_IN_STATUS)
        self.assertEqual(self.kept(), [])
        self.assertEqual(self.races(), BUILT_IN_RACES)
        self.assertFalse(self.by_id("tables-mark").is_displayed())
        self.assertIsNone(self.js("return localStorage.getItem('tald-names.tables')"))
        self.assertIsNone(self.digest())
        for seed in SEEDS[:2]:
            self.assertEqual(self.go("human", "female", "tilea", seed),
                             cli_lines(*name_arguments("human", "female", "tilea", seed)))
        self.assertEqual(self.command(), "tald-names " + " ".join(
            name_arguments("human", "female", "tilea", SEEDS[1])))

    # ---- loading ----

    def test_files_by_the_picker_and_by_drop_are_all_in_force_and_listed(self):
        self.assertEqual(self.by_id("tables-status").text, BUILT_IN_STATUS)
        self.assertFalse(self.by_id("tables-mark").is_displayed())
        self.load_ours()
        self.assertIsNone(self.error("tables-error"))
        # The race tables go with their race; the tables in place of ours can go alone.
        self.assertEqual(self.kept(), [[name, ["edit"]] for name in OWN_RACE_TABLES] + [
            ["TileaFemaleForenames", ["edit", "remove"]], ["TileaSurnames", ["edit", "remove"]],
            ["Orc", ["remove-race"]], ["Night Goblin", ["remove-race"]]])
        self.assertEqual(self.races(), OUR_RACES)
        self.assertTrue(self.by_id("tables-mark").is_displayed())
        self.assertRegex(self.digest(), r"^[0-9a-f]{8}$")
        # The dropped list was named after its table, which the choice now shows.
        self.assertEqual(Select(self.by_id("text-table")).first_selected_option.text,
                         "TileaSurnames")
        # Tables of the race's own are choices for a list too.
        self.assertIn("OrcClans", [o.text for o in Select(self.by_id("text-table")).options])
        # Without .json in its name, a file beginning with "{" is still one of JSON.
        self.drop("kislev tables", (CLI_FIXTURES / "own-tables.json").read_bytes())
        self.assertEqual(self.kept_names(), OWN_RACE_TABLES + [
            "TileaFemaleForenames", "TileaSurnames", "KislevMaleForenames", "KislevSurnames",
            "WoodElfSuffixTable", "Orc", "Night Goblin"])
        self.assertEqual(self.go("human", "male", "kislev", 5), cli_lines(
            *OURS, "--tables", str(CLI_FIXTURES / "own-tables.json"),
            *name_arguments("human", "male", "kislev", 5)))

    def test_a_list_named_after_its_table_leaves_the_choice_to_the_lists_after_it(self):
        # The named list shows its table as chosen; the unnamed one after it in the same pick
        # still takes the place of the table chosen before, not of the named list's.
        self.choose_list_table("TileaFemaleForenames")
        self.pick(SURNAMES, WOMEN)
        self.assertEqual(self.kept_names(), ["TileaSurnames", "TileaFemaleForenames"])
        self.assertEqual(self.go("human", "female", "tilea", 3), cli_lines(
            "--table", "TileaSurnames=" + str(SURNAMES),
            "--table", "TileaFemaleForenames=" + str(WOMEN),
            *name_arguments("human", "female", "tilea", 3)))

    def test_each_mistake_of_a_file_is_tald_names_message_and_changes_nothing(self):
        self.load_ours()
        self.go("orc", "female", seed=3)
        before = self.what_is_kept()
        # (file, the table chosen for a list or None); a list named after its table needs none.
        cases = [
            (CLI_FIXTURES / "not-json.json", None),
            (CLI_FIXTURES / "not-utf8.json", None),
            (CLI_FIXTURES / "duplicate-key.json", None),
            (CLI_FIXTURES / "unknown-table.json", None),
            (CLI_FIXTURES / "gap.json", None),
            (CLI_FIXTURES / "list-for-rows.json", None),
            (CLI_FIXTURES / "race-clashes.json", None),
            (CLI_FIXTURES / "race-unknown-table.json", None),
            (CLI_FIXTURES / "race-lacks-gender.json", None),
            (CLI_FIXTURES / "blank-line.txt", "EmpireSurnames"),
            (CLI_FIXTURES / "empty.txt", "HalflingSurnameTable"),
            (CLI_FIXTURES / "not-a-range.txt", "EmpireMaleForenameTable"),
            (CLI_FIXTURES / "overlap.txt", "WoodElfSuffixTable"),
            (CLI_FIXTURES / "die-too-large.txt", "DwarfMaleForenameTable"),
            (FIXTURES / "WoodElfPrefixTable.txt", "EmpireSurnames"),
        ]
        for path, chosen in cases:
            with self.subTest(file=path.name):
                if path.suffix == ".json":
                    expected = cli_refusal(path.parent, "--tables", path.name)
                else:
                    self.choose_list_table(chosen)
                    options = [o.text for o in Select(self.by_id("text-table")).options]
                    table = path.stem if path.stem in options else chosen
                    expected = cli_refusal(path.parent, "--table", table + "=" + path.name)
                self.pick(path)
                self.assertEqual(self.error("tables-error"), expected)
                self.assertEqual(self.what_is_kept(), before)
        # The next file that loads takes the message away.
        self.choose_list_table("EmpireSurnames")
        self.pick(CLI_FIXTURES / "halfling-men.txt")
        self.assertIsNone(self.error("tables-error"))

    # ---- any text ----

    def test_the_built_core_holds_only_patterns_that_compile(self):
        # The core's own JavaScript passes through the linker, which once took the backslashes
        # out of its patterns: none compiled, and no file that is not ASCII loaded.
        core = ROOT / "build" / "web" / "web" / "tald-core.js"
        run = subprocess.run(["node", str(pathlib.Path(__file__).with_name("core_patterns.js")),
                              str(core)], capture_output=True, text=True,
                             env={**os.environ, "NODE_PATH": "/usr/share/nodejs"})
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("compiles: /\\p{Zs}/u", run.stdout)

    def test_accents_right_to_left_and_the_whole_export_read_as_tald_names_reads_them(self):
        accented = CLI_FIXTURES / "accented-surnames.txt"
        right_to_left = CLI_FIXTURES / "right-to-left.json"
        with tempfile.TemporaryDirectory() as directory:
            # Every table, ours with their accents, the accented list and races of one's own.
            export = pathlib.Path(directory, "tald-export.json")
            export.write_bytes(subprocess.run(
                [TALD_NAMES, "--tables", str(OWN_RACES), "--table", "EmpireSurnames=%s" % accented,
                 "tables", "--format", "json"], check=True, capture_output=True).stdout)
            self.pick(export)
            self.assertIsNone(self.error("tables-error"))
            self.choose_list_table("EmpireSurnames")
            self.pick(accented)
            self.pick(right_to_left)
            self.assertIsNone(self.error("tables-error"))
            files = ["--tables", str(export), "--tables", str(right_to_left)]
            for race, gender in (("human", "female"), ("orc", "female"), ("shem", "male"),
                                 ("night-goblin", "male")):
                for seed in SEEDS:
                    with self.subTest(race=race, seed=seed):
                        self.assertEqual(self.go(race, gender, None, seed),
                                         cli_lines(*files, *name_arguments(race, gender,
                                                                           None, seed)))
            self.assertIn("Núñez", " ".join(self.go("human", "male", None, 1, 200)))
            # A right-to-left override is refused as tald-names refuses it, and nothing changes.
            before = self.what_is_kept()
            override = CLI_FIXTURES / "right-to-left-override.json"
            self.pick(override)
            self.assertEqual(self.error("tables-error"),
                             cli_refusal(override.parent, "--tables", override.name))
            self.assertEqual(self.what_is_kept(), before)

    def test_a_fault_inside_the_core_is_a_message_and_the_page_goes_on(self):
        self.load_ours()
        before = self.what_is_kept()
        accented = CLI_FIXTURES / "accented-surnames.txt"
        self.choose_list_table("EmpireSurnames")
        # The browser's composing of a text, which the core asks for, fails.
        self.js("window.normalize = String.prototype.normalize;"
                "String.prototype.normalize = () => { throw new Error('out of order'); };")
        self.pick(accented)
        self.js("String.prototype.normalize = window.normalize;")
        error = self.error("tables-error")
        self.assertIsNotNone(error)
        self.assertTrue(error.startswith("accented-surnames.txt: the page failed to read it ("),
                        error)
        self.assertIn("out of order", error)
        self.assertTrue(error.endswith("); nothing has changed"), error)
        self.assertEqual(self.what_is_kept(), before)
        # The same file, and every later one, loads.
        self.pick(accented)
        self.assertIsNone(self.error("tables-error"))
        self.assertEqual(self.go("human", "female", "tilea", 5),
                         cli_lines(*ours(EmpireSurnames=accented),
                                   *name_arguments("human", "female", "tilea", 5)))

    # ---- the names ----

    def test_names_on_each_changed_table_and_own_race_are_tald_names_for_three_seeds(self):
        self.load_ours()
        cases = [("human", "male", "tilea", False), ("human", "female", "tilea", False),
                 ("human", "female", "tilea", True), ("orc", "male", None, False),
                 ("orc", "female", None, False), ("night-goblin", "male", None, False),
                 ("night-goblin", "male", None, True)]
        for race, gender, region, unique in cases:
            for seed in SEEDS:
                with self.subTest(race=race, gender=gender, unique=unique, seed=seed):
                    arguments = name_arguments(race, gender, region, seed, 20, unique)
                    self.assertEqual(self.go(race, gender, region, seed, 20, unique),
                                     cli_lines(*OURS, *arguments))
                    self.assertEqual(self.command(), " ".join(
                        ["tald-names", "--tables", "tald-tables.json"] + arguments))
        # A race of few names runs dry under --unique: the page shows all there are, as many
        # as tald-names gives, and says so.
        self.assertEqual(self.go("orc", "male", None, 7, 20, True),
                         cli_lines(*OURS, *name_arguments("orc", "male", None, 7, 8, True)))
        self.assertEqual(self.hash_params()["n"], "8")
        self.assertIn("The tables gave only 8 different names", self.by_id("notice").text)

    # A race of one's own whose last part starts its surname is rolled again one part at a
    # time, as ours are: the other part and its dice stay, and the names of the seed are
    # tald-names's.
    def test_a_race_of_your_own_with_a_surname_rolls_each_part_again(self):
        shem = {"tables": [{"name": "ShemForenames", "entries": ["אברהם", "שרה", "رَيحانة"]},
                           {"name": "ShemHouses", "entries": ["בן דוד", "ابن رشد", "Ibáñez"]}],
                "races": [{"name": "Shem", "parts": [
                    {"table": "ShemForenames"},
                    {"table": "ShemHouses", "stage": "surname"}]}]}
        data = json.dumps(shem, ensure_ascii=False).encode()
        self.drop("shem.json", data)
        with tempfile.TemporaryDirectory() as directory:
            path = pathlib.Path(directory) / "shem.json"
            path.write_bytes(data)
            self.assertEqual(self.go("shem", seed=6, n=4),
                             cli_lines("--tables", str(path),
                                       *name_arguments("shem", seed=6, n=4)))
        self.by_id("show-dice").click()
        item = self.driver.find_elements(By.CSS_SELECTOR, "#batch li.name")[0]
        dice = ("return [...arguments[0].querySelectorAll('.dice li')]"
                ".map(l => [l.dataset.part, l.textContent])")
        for part in ("forename", "surname"):
            before = self.js(dice, item)
            button = item.find_element(By.CSS_SELECTOR, "[data-part=%s]" % part)
            self.assertEqual(button.text, "New " + part)
            button.click()
            after = self.js(dice, item)
            kept = "surname" if part == "forename" else "forename"
            self.assertEqual([r for r in after if r[0] == kept],
                             [r for r in before if r[0] == kept])
            self.assertEqual(len([r for r in after if r[0] == part]), 1)

    # A link may ask a race of no genders for a gender: tald-names refuses --gender for it
    # ("Night Goblin names have no gender"), so the command beside its names must not pass it on.
    def test_the_command_beside_a_race_of_no_genders_gives_its_names(self):
        self.load_ours()
        shown = self.go("night-goblin", "female", seed=4, n=5)
        self.assertEqual(shown, cli_lines(*OURS, *name_arguments("night-goblin", seed=4, n=5)))
        with tempfile.TemporaryDirectory() as directory:
            self.export_to(directory)
            run = subprocess.run([TALD_NAMES, *self.command().split()[1:]], cwd=directory,
                                 capture_output=True, text=True)
            self.assertEqual((run.stderr, run.stdout.splitlines()), ("", shown))

    # ---- the editor ----

    def test_an_edit_in_place_gives_tald_names_names_and_a_mistake_changes_nothing(self):
        self.load_ours()
        edits = {}
        with tempfile.TemporaryDirectory() as directory:
            for table, race, region, old, new in (
                    ("TileaSurnames", "human", "tilea", "Galli\n", "Galli\nZanetti\nPérez\n"),
                    # One of ours, weighted, which the edit puts in place of ours.
                    ("WoodElfPrefixTable", "wood-elf", None, "1-3 Aes\n", "1-3 Ith\n")):
                with self.subTest(table=table):
                    Select(self.by_id("edit-table")).select_by_value(table)
                    self.by_id("edit-open").click()
                    text = self.by_id("edit-text").get_property("value")
                    if table == "TileaSurnames":
                        # What the file held, as it held it.
                        self.assertEqual(text, SURNAMES.read_text(encoding="utf-8"))
                    self.assertIn(old, text)
                    edited = pathlib.Path(directory, table + ".txt")
                    edited.write_text(text.replace(old, new), encoding="utf-8")
                    edits[table] = edited
                    self.js("document.getElementById('edit-text').value = arguments[0]",
                            edited.read_text(encoding="utf-8"))
                    self.answered(lambda: self.by_id("edit-apply").click())
                    self.assertFalse(self.by_id("table-editor").is_displayed())
                    self.assertIn(table, self.kept_names())
                    for seed in SEEDS:
                        self.assertEqual(
                            self.go(race, "female", region, seed),
                            cli_lines(*ours(**edits),
                                      *name_arguments(race, "female", region, seed)))
            # A mistake is tald-names's message for the text saved as the table's file, and
            # the editor stays open on it to be put right.
            before = self.what_is_kept()
            Select(self.by_id("edit-table")).select_by_value("WoodElfSuffixTable")
            self.by_id("edit-open").click()
            wrong = "1-50 wen\n50-100 dor\n"
            pathlib.Path(directory, "WoodElfSuffixTable.txt").write_text(wrong, encoding="utf-8")
            self.js("document.getElementById('edit-text').value = arguments[0]", wrong)
            self.answered(lambda: self.by_id("edit-apply").click())
            self.assertEqual(self.error("edit-error"), cli_refusal(
                directory, "--table", "WoodElfSuffixTable=WoodElfSuffixTable.txt"))
            self.assertTrue(self.by_id("table-editor").is_displayed())
            self.assertEqual(self.by_id("edit-text").get_property("value"), wrong)
            self.assertEqual(self.what_is_kept(), before)
            self.by_id("edit-cancel").click()
            self.assertFalse(self.by_id("table-editor").is_displayed())
            self.assertIsNone(self.error("edit-error"))
            self.assertEqual(self.what_is_kept(), before)

    # ---- kept, exported, removed ----

    def test_a_reload_keeps_the_tables_and_gives_the_same_names(self):
        self.load_ours()
        shown = self.go("orc", "female", seed=SEEDS[1])
        link = self.js("return location.href")
        self.browser.open(link)
        self.assertEqual(self.shown(), shown)
        self.assertEqual(shown, cli_lines(*OURS, *name_arguments("orc", "female", seed=SEEDS[1])))
        self.assertEqual(self.by_id("tables-status").text, OUR_STATUS)
        self.assertEqual(self.kept_names(), OUR_KEPT)
        self.assertEqual(self.races(), OUR_RACES)
        self.assertFalse(self.by_id("notice").is_displayed())
        self.assertTrue(self.by_id("tables-mark").is_displayed())

    def export_to(self, directory):
        """The page's export, saved where tald-names is run."""
        self.capture_files()
        self.by_id("export-tables").click()
        [(name, text)] = self.saved()
        self.assertEqual(name, "tald-tables.json")
        self.assertEqual(text, self.js("return localStorage.getItem('tald-names.tables')"))
        path = pathlib.Path(directory, name)
        path.write_text(text, encoding="utf-8")
        return path

    def test_the_export_read_by_tald_names_gives_the_page_names(self):
        self.load_ours()
        digest = self.digest()
        with tempfile.TemporaryDirectory() as directory:
            exported = self.export_to(directory)
            for race, gender, region in (("human", "female", "tilea"), ("orc", "male", None),
                                         ("night-goblin", "male", None)):
                with self.subTest(race=race, gender=gender):
                    arguments = name_arguments(race, gender, region, SEEDS[2], 50)
                    shown = self.go(race, gender, region, SEEDS[2], 50)
                    self.assertEqual(cli_lines("--tables", str(exported), *arguments), shown)
                    self.assertEqual(cli_lines(*OURS, *arguments), shown)
                    # The command beside the names, run beside the export, gives them.
                    self.assertEqual(subprocess.run(
                        [TALD_NAMES, *self.command().split()[1:]], cwd=directory, check=True,
                        capture_output=True, text=True).stdout.splitlines(), shown)
            # Read back by the page, the export is the same tables under the same mark.
            self.answered(lambda: self.by_id("clear-tables").click())
            self.pick(exported)
            self.assertEqual(self.digest(), digest)
            self.assertEqual(self.by_id("tables-status").text, OUR_STATUS)

    def test_removing_one_by_one_and_remove_all_return_to_the_tables_built_in(self):
        self.load_ours()
        self.remove("TileaSurnames", "remove")
        self.assertNotIn("TileaSurnames", self.kept_names())
        # The other list stays in force; the surnames are ours again.
        self.assertEqual(self.go("human", "female", "tilea", SEEDS[0]), cli_lines(
            "--table", "TileaFemaleForenames=" + str(WOMEN),
            *name_arguments("human", "female", "tilea", SEEDS[0])))
        self.remove("Orc", "remove-race")
        self.assertEqual(self.kept_names(), ["GoblinStarts", "GoblinEnds", "TileaFemaleForenames",
                                             "Night Goblin"])
        self.assertEqual(self.races(), BUILT_IN_RACES + ["night-goblin"])
        self.assertEqual(self.go("night-goblin", seed=SEEDS[0]),
                         cli_lines(*OURS, *name_arguments("night-goblin", seed=SEEDS[0])))
        self.remove("TileaFemaleForenames", "remove")
        self.remove("Night Goblin", "remove-race")
        self.assert_built_in()
        # Remove all, from everything at once.
        self.load_ours()
        self.answered(lambda: self.by_id("clear-tables").click())
        self.assert_built_in()
        self.open("")
        self.assertEqual(self.by_id("tables-status").text, BUILT_IN_STATUS)

    def test_a_large_set_shows_its_first_rows_and_every_table_stays_reachable(self):
        # More tables than the list shows at first and than the choices hold before they are
        # used, accented, under a race of its own over them all, and one in place of ours.
        count = 1500
        names = ["Campaña%04d" % i for i in range(count)]
        tables = [{"name": name, "entries": ["Nú" + name[-4:]]} for name in names]
        tables.append({"name": "TileaSurnames", "entries": ["Núñez"]})
        race = {"name": "Crowd", "parts": [{"table": name, "join": ""} for name in names[:-1]] +
                [{"table": names[-1]}]}
        built_in = len(Select(self.by_id("edit-table")).options)
        self.drop("campaign.json", json.dumps({"tables": tables, "races": [race]}).encode())
        self.assertEqual(self.by_id("tables-status").text, OUR_STATUS.replace(
            "7 tables and 2 races", "%d tables and 1 race" % (count + 1)))
        rows = self.kept()
        self.assertEqual(len(rows), 100)
        show_all = self.by_id("kept-show-all")
        self.assertEqual(show_all.text, "Show all %d" % (count + 2))
        self.assertEqual(self.violations(AXE.read_text(encoding="utf-8")), [])
        # The choices hold the chosen table until used, then every table in force.
        for id_ in ("edit-table", "text-table"):
            with self.subTest(choice=id_):
                self.assertEqual(len(Select(self.by_id(id_)).options), 1)
                self.js("arguments[0].focus()", self.by_id(id_))
                options = [o.get_attribute("value") for o in Select(self.by_id(id_)).options]
                self.assertEqual(len(options), built_in + count)
                self.assertTrue(set(names) < set(options))
        Select(self.by_id("edit-table")).select_by_value(names[1234])
        self.by_id("edit-open").click()
        self.assertEqual(self.by_id("edit-text").get_property("value"), "Nú1234\n")
        self.by_id("edit-cancel").click()
        # By the keyboard: the rest of the list, and the focus on the first row it brings.
        show_all.send_keys(Keys.ENTER)
        rows += [[name, ["edit"]] for name in names if name not in dict(rows)]
        rows += [[name, buttons] for name, buttons in ([["TileaSurnames", ["edit", "remove"]],
                                                        ["Crowd", ["remove-race"]]])
                 if name not in dict(rows)]
        self.assertEqual(sorted(self.kept()), sorted(rows))
        self.assertEqual(self.js("return document.activeElement.getAttribute('aria-label')"),
                         "Edit " + self.kept_names()[100])
        self.assertIsNone(self.js("return document.getElementById('kept-show-all')"))
        # Rows far down are edited and removed, and the list stays whole.
        self.driver.find_element(By.CSS_SELECTOR, "#kept-tables li[data-name='%s'] "
                                 "[data-action=edit]" % names[1400]).click()
        self.js("document.getElementById('edit-text').value = 'Zoë\\n'")
        self.answered(lambda: self.by_id("edit-apply").click())
        self.remove("TileaSurnames", "remove")
        self.assertEqual(len(self.kept()), count + 1)
        with tempfile.TemporaryDirectory() as directory:
            exported = json.loads(self.export_to(directory).read_text(encoding="utf-8"))
        entries = {table["name"]: table["entries"] for table in exported["tables"]}
        self.assertEqual((len(entries), entries[names[1400]], "TileaSurnames" in entries),
                         (count, ["Zoë"], False))
        # A reload shows the first rows again; the race's row, the last, takes it all away.
        self.open("")
        self.assertEqual(len(self.kept()), 100)
        self.by_id("kept-show-all").click()
        self.assertEqual(self.kept_names()[-1], "Crowd")
        self.remove("Crowd", "remove-race")
        self.assertEqual(self.kept(), [])
        self.assertIsNone(self.js("return document.getElementById('kept-show-all')"))
        self.assertEqual(len(Select(self.by_id("edit-table")).options), built_in)

    # ---- what the page says ----

    def test_export_and_remove_all_stay_where_they_are_as_they_scroll_into_view(self):
        # Rows out of sight are laid out only as they come into it: what they hold the place of
        # until then is their real height, or the buttons under them would move under a finger.
        names = ["Heerführer%04d" % i for i in range(1500)]
        tables = [{"name": name, "entries": ["Jörg"]} for name in names]
        race = {"name": "Host", "parts": [{"table": name, "join": ""} for name in names[:-1]] +
                [{"table": names[-1]}]}
        self.drop("campaign.json", json.dumps({"tables": tables, "races": [race]}).encode())
        self.by_id("kept-show-all").click()
        where = ("return ['export-tables', 'clear-tables'].map(id => document.getElementById(id)"
                 ".getBoundingClientRect().top + scrollY)")
        self.js("scrollTo(0, 0)")
        before = self.js(where)
        # Scrolled down a screen at a time, as a thumb does, then straight to the buttons.
        for _ in range(40):
            self.js("scrollBy(0, innerHeight)")
        self.js("document.getElementById('clear-tables').scrollIntoView({block: 'center'})")
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame("
                                         "arguments[0]))")
        after = self.js(where)
        for was, now in zip(before, after):
            self.assertAlmostEqual(was, now, delta=1)
        # What a tap there lands on is the button that was aimed at.
        self.assertEqual(self.js("const r = document.getElementById('clear-tables')"
                                 ".getBoundingClientRect(); return document.elementFromPoint("
                                 "r.x + r.width / 2, r.y + r.height / 2).id"), "clear-tables")

    # Their own Unicode composes these sequences, which tald-names's leaves alone: mended when
    # the page takes its Unicode from the core's own tables.
    @(unittest.expectedFailure if ENGINE in ("chromium", "firefox") else lambda test: test)
    def test_unicode_16_sequences_give_tald_names_names_and_mark(self):
        # Kirat Rai's vowel signs, new in Unicode 16: U+16D63 before each of U+16D67 to U+16D69,
        # sequences that some engines' own normalisation composes and others leave alone.
        entries = ["\U00016D43\U00016D63\U00016D67", "\U00016D4A\U00016D63\U00016D68",
                   "\U00016D55\U00016D63\U00016D69", "Ndu\U00016D45\U00016D63\U00016D67r"]
        with tempfile.TemporaryDirectory() as directory:
            path = pathlib.Path(directory, "EmpireSurnames.txt")
            path.write_text("".join(e + "\n" for e in entries), encoding="utf-8")
            self.pick(path)
            self.assertIsNone(self.error("tables-error"))
            table = ["--table", "EmpireSurnames=%s" % path]
            for seed in SEEDS:
                with self.subTest(seed=seed):
                    self.assertEqual(self.go("human", "male", None, seed, 40),
                                     cli_lines(*table, *name_arguments("human", "male", None,
                                                                       seed, 40)))
            digest = self.digest()
            # tald-names's own file of the same table, read by the page, is the same tables
            # under the same mark.
            export = pathlib.Path(directory, "tald-export.json")
            export.write_bytes(subprocess.run(
                [TALD_NAMES, *table, "tables", "--format", "json", "EmpireSurnames"],
                check=True, capture_output=True).stdout)
            self.answered(lambda: self.by_id("clear-tables").click())
            self.pick(export)
            self.assertEqual(self.digest(), digest)
            self.assertEqual(self.go("human", "male", None, SEEDS[0], 40),
                             cli_lines("--tables", str(export), *name_arguments(
                                 "human", "male", None, SEEDS[0], 40)))

    def test_axe_finds_no_violations_with_tables_loaded_and_the_editor_open(self):
        axe = AXE.read_text(encoding="utf-8")
        self.load_ours()
        self.go("orc", "male", seed=2)
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.browser.color_scheme(scheme)
                self.assertEqual(self.violations(axe), [])
                self.pick(CLI_FIXTURES / "not-json.json")
                self.by_id("edit-open").click()
                self.js("document.getElementById('edit-text').value = ''")
                self.answered(lambda: self.by_id("edit-apply").click())
                self.assertTrue(self.by_id("edit-error").is_displayed())
                self.assertEqual(self.violations(axe), [])
                self.by_id("edit-cancel").click()
        self.browser.color_scheme("light")

    def test_a_link_of_tables_the_page_does_not_have_says_so(self):
        someone = "From the link: its names were rolled on tables of someone's own, which this " \
                  "page does not have, so it cannot show those names; these are of the tables " \
                  "built in."
        self.open("#race=human&gender=male&region=empire&seed=7&n=5&tables=0123abcd")
        self.assertEqual(self.by_id("notice").text, someone)
        self.assertEqual(self.shown(), cli_lines("--seed", "7", "-n", "5"))
        self.assertNotIn("tables", self.hash_params())
        self.load_ours()
        ours = self.digest()
        other = "0123abcd" if ours != "0123abcd" else "abcd0123"
        for tables, problem in (
                ("&tables=" + other, "its names were rolled on tables other than yours"),
                ("", "its names were rolled on the tables built in"),
                ("&tables=" + ours, None)):
            with self.subTest(tables=tables):
                self.open("#race=orc&gender=male&seed=7&n=5" + tables)
                if problem:
                    self.assertIn(problem, self.by_id("notice").text)
                else:
                    self.assertFalse(self.by_id("notice").is_displayed())
                # Whatever the link, the names are those of the tables in force, and say so.
                self.assertEqual(self.shown(), cli_lines(*OURS, *name_arguments("orc", seed=7,
                                                                                n=5)))
                self.assertEqual(self.digest(), ours)

    def test_tables_kept_on_the_device_that_no_longer_read_are_said_and_none_in_force(self):
        kept = (CLI_FIXTURES / "not-json.json").read_text(encoding="utf-8")
        self.js("localStorage.setItem('tald-names.tables', arguments[0])", kept)
        self.open("#seed=7&n=5")
        with tempfile.TemporaryDirectory() as directory:
            pathlib.Path(directory, "tald-tables.json").write_text(kept, encoding="utf-8")
            self.assertEqual(self.by_id("notice").text,
                             "Your tables kept on this device could not be read again: " +
                             cli_refusal(directory, "--tables", "tald-tables.json"))
        self.assertEqual(self.by_id("tables-status").text, BUILT_IN_STATUS)
        self.assertEqual(self.shown(), cli_lines("--seed", "7", "-n", "5"))


if __name__ == "__main__":
    unittest.main()

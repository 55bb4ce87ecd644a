"""The page in headless Chromium: every feature clicked through, its names against tald-names's
for the same seed, the address, the history, the picker, the keyboard and axe-core."""

import json
import os
import pathlib
import re
import subprocess
import unicodedata
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import ROOT, SITE, Browser, Server

TALD_NAMES = os.environ.get("TALD_NAMES", str(ROOT / "build" / "dev" / "cli" / "tald-names"))
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"


def tald_names(*arguments):
    return subprocess.run([TALD_NAMES, *arguments], check=True, capture_output=True,
                          text=True).stdout


def cli_lines(*arguments):
    return tald_names(*arguments).splitlines()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.browser = Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.open("")
        self.driver.execute_script("localStorage.clear()")

    # ---- helpers ----

    def open(self, hash_):
        self.browser.open(self.server.url + "index.html" + hash_)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def by_id(self, id_):
        return self.driver.find_element(By.ID, id_)

    def names(self, where="batch"):
        return self.js("return [...document.querySelectorAll('#' + arguments[0] + ' [data-name]')]"
                       ".map(e => e.dataset.name)", where)

    def hash_params(self):
        return dict(p.split("=", 1) for p in self.js("return location.hash")[1:].split("&"))

    def choices(self, kind):
        return self.js("return [...document.querySelectorAll('input[name=' + arguments[0] + ']')]"
                       ".map(e => e.value)", kind)

    def choose(self, kind, word):
        self.by_id(kind + "-" + word).click()

    def set_count(self, count):
        field = self.by_id("count")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(str(count), Keys.TAB)

    def capture_clipboard(self):
        self.js("window.copied = []; navigator.clipboard.writeText = text => "
                "{ window.copied.push(text); return Promise.resolve(); };")

    def copied(self):
        return self.js("return window.copied")

    @staticmethod
    def cli_arguments(race, gender, region, seed, n, human):
        arguments = ["--race", race, "--gender", gender, "--seed", str(seed), "-n", str(n)]
        if human:
            arguments += ["--region", region]
        return arguments

    # ---- the names ----

    def test_every_race_gender_and_region_gives_tald_names_names_for_the_seed(self):
        races, genders, regions = (self.choices(k) for k in ("race", "gender", "region"))
        self.assertGreater(len(races) * len(genders) * len(regions), 0)
        combos = []
        for race in races:
            self.choose("race", race)
            human = not self.by_id("region-group").get_property("disabled")
            for gender in genders:
                # The other races ignore the greyed region: any one stands for all.
                for region in regions if human else regions[-1:]:
                    combos.append((race, gender, region, human))
        for index, (race, gender, region, human) in enumerate(combos):
            seed = 18446744073709551615 if index == 0 else 7919 * index
            with self.subTest(race=race, gender=gender, region=region):
                self.open("#race=%s&gender=%s&region=%s&seed=%d&n=100" % (race, gender, region, seed))
                for _ in range(9):
                    self.by_id("more").click()
                expected = cli_lines(*self.cli_arguments(race, gender, region, seed, 1000, human))
                self.assertEqual(self.names(), expected)
                self.assertEqual(self.hash_params()["n"], "1000")
                self.assertTrue(self.by_id("more").get_property("disabled"))
                # The command the page shows beside the names gives them too.
                command = self.by_id("seed-text").find_element(By.TAG_NAME, "code").text
                self.assertEqual(cli_lines(*command.split()[1:]), expected)

    def test_the_page_opened_from_disk_gives_the_same_names(self):
        self.browser.open((SITE / "index.html").as_uri() + "#race=human&gender=female&region=tilea"
                          "&seed=42&n=100")
        self.assertEqual(self.names(),
                         cli_lines("--gender", "female", "--region", "tilea", "--seed", "42", "-n", "100"))

    def test_without_a_seed_the_page_draws_one_and_shows_it(self):
        seeds = set()
        for _ in range(3):
            self.open("")
            params = self.hash_params()
            self.assertRegex(params["seed"], r"^[0-9]{1,20}$")
            self.assertEqual(params["n"], "1")
            self.assertIn("Seed " + params["seed"], self.by_id("seed-text").text)
            self.assertEqual(self.names(), cli_lines("--seed", params["seed"], "-n", "1"))
            seeds.add(params["seed"])
        self.assertEqual(len(seeds), 3)

    def test_the_dice_of_each_name_are_tald_names_rolls(self):
        cases = [("human", "male", "empire"), ("wood-elf", "female", "empire"),
                 ("dwarf", "male", "empire"), ("halfling", "female", "empire"),
                 ("human", "female", "norsca")]
        for race, gender, region in cases:
            with self.subTest(race=race):
                self.open("#race=%s&gender=%s&region=%s&seed=5&n=40" % (race, gender, region))
                dice = self.driver.find_elements(By.CSS_SELECTOR, "#batch .dice")
                self.assertFalse(dice[0].is_displayed())
                self.by_id("show-dice").click()
                self.assertTrue(dice[0].is_displayed())
                shown = [[re.fullmatch(r"(.+?) 1D(\d+) = (\d+) \u2192 (.*)", line).groups()
                          for line in self.js("return [...arguments[0].querySelectorAll('li')]"
                                              ".map(l => l.textContent)", d)] for d in dice]
                expected = json.loads(tald_names(*self.cli_arguments(
                    race, gender, region, 5, 40, race == "human"), "--format", "json"))
                self.assertEqual([[(int(s), int(f)) for _, s, f, _ in name] for name in shown],
                                 [[(r["sides"], r["face"]) for r in e["rolls"]] for e in expected])
                if race == "human":
                    # Each roll names what it gave: here the forename and the surname.
                    self.assertEqual([" ".join(r[3] for r in name) for name in shown], self.names())
                if race == "dwarf":
                    self.assertEqual([(name[0][3], name[2][3]) for name in shown],
                                     [(e["mother"], e["father"]) for e in expected])
                self.by_id("show-dice").click()

    def test_more_goes_on_with_the_same_dice_and_a_choice_empties_the_names(self):
        self.open("#race=halfling&gender=male&region=empire&seed=9&n=3")
        self.set_count(4)
        self.by_id("more").click()
        self.assertEqual(self.names(), cli_lines("--race", "halfling", "--seed", "9", "-n", "7"))
        self.assertEqual(self.hash_params()["n"], "7")
        self.choose("gender", "female")
        self.assertEqual(self.names(), [])
        self.assertEqual(self.hash_params(), {"race": "halfling", "gender": "female",
                                              "region": "empire"})
        self.assertTrue(self.by_id("more").get_property("disabled"))

    def test_rerolling_a_part_keeps_the_other_and_leaves_the_batch_dice_alone(self):
        for race, parts in (("human", ("forename", "surname")),
                            ("wood-elf", ("first word", "second word")),
                            ("dwarf", ("forename", "surname")),
                            ("halfling", ("forename", "surname"))):
            with self.subTest(race=race):
                self.open("#race=%s&gender=female&region=kislev&seed=77&n=2" % race)
                self.by_id("show-dice").click()
                item = self.driver.find_elements(By.CSS_SELECTOR, "#batch li.name")[0]
                for index, part in enumerate(("forename", "surname")):
                    before = self.dice_of(item)
                    button = item.find_element(By.CSS_SELECTOR, "[data-part=%s]" % part)
                    self.assertEqual(button.text, "New " + parts[index])
                    button.click()
                    after = self.dice_of(item)
                    kept = "surname" if part == "forename" else "forename"
                    self.assertEqual([r for r in after if r[0] == kept],
                                     [r for r in before if r[0] == kept])
                    self.assertNotEqual(after, before)
                    self.assertEqual(item.get_attribute("data-name"),
                                     item.find_element(By.CLASS_NAME, "text").text)
                    self.assertEqual(self.names("history")[0], item.get_attribute("data-name"))
                self.assertIn("rerolled", item.text)
                self.by_id("more").click()
                self.assertEqual(self.names()[1:], cli_lines(*self.cli_arguments(
                    race, "female", "kislev", 77, 4, race == "human"))[1:])

    def dice_of(self, item):
        """(part, text) of each die of a shown name."""
        return self.js("return [...arguments[0].querySelectorAll('.dice li')]"
                       ".map(l => [l.dataset.part, l.textContent])", item)

    # ---- the address ----

    def test_the_address_round_trip_reproduces_the_names(self):
        self.choose("race", "human")
        self.choose("gender", "female")
        self.choose("region", "kislev")
        self.set_count(5)
        self.by_id("random").click()
        params = self.hash_params()
        self.assertEqual({k: params[k] for k in ("race", "gender", "region", "n")},
                         {"race": "human", "gender": "female", "region": "kislev", "n": "5"})
        rolled = self.names()
        self.assertEqual(len(rolled), 5)
        link = self.js("return location.href")
        self.open("")
        self.browser.open(link)
        self.assertEqual(self.names(), rolled)
        self.assertTrue(self.by_id("gender-female").is_selected())
        # The link alone, typed by hand, is read the same way.
        self.js("location.hash = '#race=dwarf&gender=female&region=empire&seed=42&n=10'")
        self.browser.wait_ready()
        self.assertEqual(self.names(), cli_lines("--race", "dwarf", "--gender", "female",
                                                 "--seed", "42", "-n", "10"))

    def test_a_link_with_mistakes_says_so_and_still_gives_names(self):
        cases = [
            ("#race=orc&seed=3&n=2", "race 'orc'", {"race": "human", "n": "2"}),
            ("#race=Wood%20Elf&seed=3&n=2", None, {"race": "wood-elf"}),
            ("#region=The%20Wasteland&seed=3&n=1", None, {"region": "wasteland"}),
            ("#seed=18446744073709551616&n=2", "seed '18446744073709551616'", {"n": "2"}),
            ("#seed=-1", "seed '-1'", {"n": "1"}),
            ("#seed=4&n=0", "n '0'", {"seed": "4", "n": "1"}),
            ("#seed=4&n=1001", "n '1001'", {"seed": "4", "n": "1"}),
        ]
        for hash_, problem, expected in cases:
            with self.subTest(hash=hash_):
                self.open(hash_)
                notice = self.by_id("notice")
                if problem:
                    self.assertTrue(notice.is_displayed())
                    self.assertIn(problem, notice.text)
                else:
                    self.assertFalse(notice.is_displayed())
                params = self.hash_params()
                self.assertEqual({k: params[k] for k in expected}, expected)
                self.assertEqual(len(self.names()), int(params["n"]))

    # ---- the controls ----

    def test_region_is_greyed_for_other_races_and_pick_offered_to_humans_outside_norsca(self):
        for race in self.choices("race"):
            self.choose("race", race)
            human = race == "human"
            self.assertEqual(self.by_id("region-group").get_property("disabled"), not human)
            for region in self.choices("region"):
                if human:
                    self.choose("region", region)
                self.assertEqual(self.by_id("pick").is_enabled(), human and region != "norsca")
                if not human:
                    break

    def test_pick_a_name_offers_the_lists_filters_them_and_takes_the_choice(self):
        self.choose("race", "human")
        self.choose("region", "bretonnia")
        self.by_id("pick").click()
        dialog = self.by_id("picker")
        self.assertTrue(dialog.is_displayed())
        self.assertEqual(self.by_id("picker-title").text, "Forename?")
        self.assertEqual(self.by_id("picker-prompt").text, "Pick the character's forename.")
        self.assertEqual(self.options(), self.table("BretonniaMaleForenames"))
        # Typing narrows the list, without regard to case or accents.
        self.by_id("picker-filter").send_keys("EMI")
        self.assertEqual(self.options(), [n for n in self.table("BretonniaMaleForenames")
                                          if "emi" in strip_accents(n).lower()])
        self.assertIn("Émile", self.options())
        self.by_id("picker-filter").send_keys(Keys.BACKSPACE * 3 + "zzz")
        self.assertEqual(self.options(), [])
        self.by_id("picker-ok").click()
        self.assertTrue(dialog.is_displayed())
        self.by_id("picker-filter").send_keys(Keys.BACKSPACE * 3 + "émile" + Keys.ENTER)
        self.assertEqual(self.by_id("picker-title").text, "Émile who?")
        self.assertEqual(self.by_id("picker-prompt").text, "Now pick the character's surname.")
        self.assertEqual(self.options(), self.table("BretonniaSurnames"))
        self.by_id("picker-filter").send_keys("bray")
        self.by_id("picker-list").send_keys(Keys.ENTER)
        self.assertFalse(dialog.is_displayed())
        self.assertEqual(self.names("picked"), ["Émile De Bray"])
        self.assertEqual(self.names("history")[0], "Émile De Bray")
        # A list that holds a name twice offers both, and Escape gives up without a name.
        self.choose("region", "wasteland")
        self.by_id("pick").click()
        self.assertEqual(self.options().count("Rudolf"), 2)
        self.by_id("picker-filter").send_keys(Keys.ESCAPE)
        self.assertFalse(dialog.is_displayed())
        self.assertEqual(self.names("picked"), ["Émile De Bray"])
        self.by_id("gender-female").click()
        self.by_id("pick").click()
        self.by_id("picker-list").send_keys(Keys.END)
        self.by_id("picker-ok").click()
        self.by_id("picker-cancel").click()
        self.assertEqual(self.names("picked"), ["Émile De Bray"])

    def options(self):
        return self.js("return [...document.querySelectorAll('#picker-list option')]"
                       ".map(o => o.textContent)")

    @staticmethod
    def table(name):
        return json.loads(tald_names("tables", name, "--format", "json"))["tables"][0]["entries"]

    def test_copy_buttons_copy_a_name_the_link_and_the_history(self):
        self.open("#seed=11&n=3")
        self.capture_clipboard()
        second = self.driver.find_elements(By.CSS_SELECTOR, "#batch li.name")[1]
        copy = second.find_element(By.CLASS_NAME, "copy")
        self.assertEqual(copy.get_attribute("aria-label"), "Copy " + self.names()[1])
        copy.click()
        self.by_id("copy-link").click()
        self.by_id("copy-history").click()
        self.assertEqual(self.copied(), [self.names()[1], self.js("return location.href"),
                                         "\n".join(reversed(self.names())) + "\n"])

    def test_history_lasts_across_a_reload_until_cleared(self):
        self.open("#seed=1&n=2")
        self.open("#race=dwarf&seed=2&n=3")
        expected = list(reversed(cli_lines("--race", "dwarf", "--seed", "2", "-n", "3"))) + \
            list(reversed(cli_lines("--seed", "1", "-n", "2")))
        # Each load rolls its own names too: the last load's come first.
        self.open("#seed=3&n=1")
        self.assertEqual(self.names("history"), cli_lines("--seed", "3", "-n", "1") + expected)
        self.by_id("clear-history").click()
        self.assertEqual(self.names("history"), [])
        self.driver.refresh()
        self.browser.wait_ready()
        self.assertEqual(self.names("history"), self.names())

    def test_the_keyboard_alone_reaches_and_works_every_control(self):
        self.open("#seed=8&n=1")
        reached = []
        for _ in range(40):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            active = self.driver.switch_to.active_element
            if active.tag_name == "body":
                break
            reached.append(active.get_attribute("id") or active.get_attribute("aria-label"))
            outline = self.js("return getComputedStyle(document.activeElement).outlineStyle")
            self.assertNotEqual(outline, "none", reached[-1])
        for control in ("race-human", "gender-male", "random", "more", "count", "show-dice",
                        "copy-link", "copy-history", "clear-history"):
            self.assertIn(control, reached)
        self.by_id("race-human").send_keys(Keys.ARROW_RIGHT)
        self.assertTrue(self.by_id("race-wood-elf").is_selected())
        self.assertTrue(self.by_id("region-group").get_property("disabled"))
        self.by_id("random").send_keys(Keys.ENTER)
        self.assertEqual(self.hash_params()["race"], "wood-elf")
        self.assertEqual(len(self.names()), 1)

    def test_the_layout_fits_a_phone_and_a_desktop(self):
        for width in (360, 1280):
            with self.subTest(width=width):
                self.driver.set_window_size(width, 900)
                self.open("#race=human&region=wasteland&seed=3&n=20")
                self.by_id("show-dice").click()
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                     self.js("return document.documentElement.clientWidth"))
        self.driver.set_window_size(1280, 900)

    def test_axe_finds_no_violations_in_either_colour_scheme(self):
        axe = AXE.read_text(encoding="utf-8")
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.browser.color_scheme(scheme)
                self.open("#race=human&region=estalia&seed=3&n=5")
                self.by_id("show-dice").click()
                self.driver.find_elements(By.CSS_SELECTOR, "#batch [data-part=surname]")[0].click()
                self.assertEqual(self.violations(axe), [])
                self.by_id("pick").click()
                self.assertEqual(self.violations(axe), [])
                self.by_id("picker-cancel").click()
                self.choose("race", "dwarf")
                self.assertEqual(self.violations(axe), [])
        self.browser.color_scheme("light")

    def violations(self, axe):
        if not self.js("return typeof axe !== 'undefined'"):
            self.js(axe)
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',"
            " 'best-practice']}).then(r => done(r.violations.map(v => v.id + ': ' +"
            " v.nodes.map(n => n.target.join(' ')).join(', '))));")
        return result

    def test_the_page_logs_no_errors(self):
        self.open("#race=halfling&seed=1&n=100")
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])


def strip_accents(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c) != "Mn")


if __name__ == "__main__":
    unittest.main()

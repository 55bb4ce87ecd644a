"""The page in headless Chromium: every feature clicked through, its names against tald-names's
for the same seed, the address, the history shared by tabs, the favourites, the files it
exports, the phone's first screen, the page offline, the picker, the keyboard and axe-core."""

import contextlib
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import unicodedata
import unittest
import urllib.error
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from selenium.webdriver.support.ui import WebDriverWait

from browser import ENGINE, ROOT, SITE, Browser, Server

TALD_NAMES = os.environ.get("TALD_NAMES", str(ROOT / "build" / "dev" / "cli" / "tald-names"))
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"


def tald_names(*arguments):
    return subprocess.run([TALD_NAMES, *arguments], check=True, capture_output=True,
                          text=True).stdout


def cli_lines(*arguments):
    return tald_names(*arguments).splitlines()


def chromium_only(why):
    """A test that needs Chromium's own protocol, which the other engines' drivers lack."""
    return unittest.skipUnless(ENGINE == "chromium", why)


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
        # By a link: opened without one, the page would take the last test's choices.
        self.open("#race=human")
        self.forget_everything()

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

    def capture_files(self):
        self.js("window.saved = []; TaldFiles.download = (name, content) => "
                "window.saved.push([name, content]);")

    def saved(self):
        return self.js("return window.saved")

    def visible(self, element):
        return self.js("return arguments[0].checkVisibility()", element)

    def wait_for(self, condition, timeout=10):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
            lambda d: condition())

    def toast(self):
        return self.by_id("toast").text if self.by_id("toast").is_displayed() else None

    # The history and the favourites are kept in IndexedDB, the rest in localStorage.
    LISTS = ("history", "favourites")

    def store(self, key, entries):
        if key in self.LISTS:
            self.browser.lists("put", "tald-names." + key, entries)
        else:
            self.js("localStorage.setItem(arguments[0], JSON.stringify(arguments[1]))",
                    "tald-names." + key, entries)

    def stored(self, key):
        if key in self.LISTS:
            return self.browser.lists("get", "tald-names." + key)
        return self.js("return JSON.parse(localStorage.getItem(arguments[0]) || 'null')",
                       "tald-names." + key)

    def forget_everything(self):
        self.js("localStorage.clear()")
        self.browser.lists("clear")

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

    def test_a_host_that_sends_the_core_as_another_type_still_gives_the_names(self):
        for wasm_type in ("application/octet-stream", "text/plain"):
            with self.subTest(wasm_type=wasm_type):
                server = Server(types={".wasm": wasm_type})
                try:
                    self.browser.open(server.url + "index.html#race=dwarf&seed=7&n=5")
                    self.assertEqual(self.names(), cli_lines("--race", "dwarf", "--seed", "7",
                                                             "-n", "5"))
                finally:
                    server.stop()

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
                # The seed line no longer claims the name rolled again.
                self.assertTrue(self.by_id("seed-text").text.endswith(
                    ". Rerolled, so no longer of the seed: %s." % item.get_attribute("data-name")))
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
            ("#colour=red&seed=3&n=2", "key 'colour' was not used", {"seed": "3"}),
            ("#Race=dwarf&seed=3&n=2", "key 'Race' was not used: keys are written in small",
             {"race": "human"}),
            ("?race=dwarf&seed=3", "'?race=dwarf&seed=3' was not used", {"race": "human"}),
            ("#race=dwarf&race=halfling&seed=3&n=1",
             "race is given twice; the first, 'dwarf', was used and 'halfling' was not",
             {"race": "dwarf"}),
            ("#seed=3&n=2&unique=yes", "unique 'yes'", {"seed": "3"}),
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
        # Every mistake of a link is said, not only the first.
        self.open("#race=orc&Gender=female&seed=x")
        for problem in ("race 'orc'", "key 'Gender'", "seed 'x'"):
            self.assertIn(problem, self.by_id("notice").text)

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
        # What was copied is shown, and read out.
        self.wait_for(lambda: self.toast() == "Copied " + self.names()[1] + ".")
        self.wait_for(lambda: self.by_id("status").text == "Copied " + self.names()[1] + ".")
        self.by_id("copy-link").click()
        self.wait_for(lambda: self.toast() == "Copied the link.")
        self.by_id("copy-history").click()
        self.by_id("copy-batch").click()
        self.wait_for(lambda: self.toast() == "Copied the names.")
        self.assertEqual(self.copied(), [self.names()[1], self.js("return location.href"),
                                         "\n".join(reversed(self.names())) + "\n",
                                         "\n".join(self.names()) + "\n"])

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
        # A history long enough to scroll, and favourites.
        self.store("history", cli_lines("--seed", "1", "-n", "2000"))
        self.store("favourites", cli_lines("--race", "halfling", "--seed", "1", "-n", "3"))
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                if not self.browser.color_scheme(scheme):
                    self.skipTest("WebKitWebDriver cannot set the colour scheme")
                self.open("#race=human&region=estalia&seed=3&n=5")
                self.assertEqual(len(self.names("history")), 2000)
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
        return self.browser.violations(axe)

    def test_the_page_logs_no_errors_and_its_content_security_policy_holds(self):
        self.browser.console_errors()
        self.open("#race=halfling&seed=1&n=100&unique=1")
        self.capture_clipboard()
        self.capture_files()
        self.by_id("show-dice").click()
        self.driver.find_elements(By.CSS_SELECTOR, "#batch .favourite")[0].click()
        self.driver.find_elements(By.CSS_SELECTOR, "#batch .copy")[0].click()
        self.by_id("export-batch-csv").click()
        # WebKitWebDriver reads no console: there, the policy's refusal below is heard by the
        # page's own event, as in every engine.
        self.assertIn(self.browser.console_errors(), ([], None))
        # The policy lets in the page's own scripts and styles only: one put in later is refused.
        policy = self.js("return document.querySelector('meta[http-equiv=Content-Security-Policy]')"
                         ".content")
        self.assertIn("'wasm-unsafe-eval'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.js("window.refused = []; document.addEventListener('securitypolicyviolation',"
                " e => window.refused.push(e.effectiveDirective));"
                "const s = document.createElement('script'); s.textContent = 'window.ran = 1';"
                "document.body.appendChild(s);")
        self.assertIsNone(self.js("return window.ran"))
        self.wait_for(lambda: self.js("return window.refused").count("script-src-elem") +
                      self.js("return window.refused").count("script-src") == 1)

    # ---- no repeats ----

    def test_unique_gives_tald_names_unique_names_for_every_race(self):
        for race in self.choices("race"):
            with self.subTest(race=race):
                self.open("#race=%s&gender=female&region=norsca&seed=21&n=100&unique=1" % race)
                self.assertTrue(self.by_id("unique").is_selected())
                for _ in range(4):
                    self.by_id("more").click()
                expected = cli_lines(*self.cli_arguments(race, "female", "norsca", 21, 500,
                                                         race == "human"), "--unique")
                self.assertEqual(self.names(), expected)
                self.assertEqual(len(set(expected)), 500)
                self.assertEqual(self.hash_params()["unique"], "1")
                command = self.by_id("seed-text").find_element(By.TAG_NAME, "code").text
                self.assertEqual(cli_lines(*command.split()[1:]), expected)
        # Ticked by hand, it rolls a new batch without repeats, and goes into the link.
        self.open("#race=dwarf&gender=female&seed=1&n=100")
        self.by_id("unique").click()
        self.assertEqual(self.hash_params()["unique"], "1")
        self.assertEqual(self.names(), cli_lines("--race", "dwarf", "--gender", "female",
                                                 "--seed", self.hash_params()["seed"],
                                                 "-n", "100", "--unique"))

    @chromium_only("the file is saved where Chromium's protocol says")
    def test_leaving_out_the_history_is_tald_names_exclude_of_the_exported_history(self):
        self.open("#race=halfling&gender=female&seed=5&n=60")
        with tempfile.TemporaryDirectory() as folder:
            # The file as the browser saves it, read back by tald-names.
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            self.by_id("export-history-text").click()
            path = os.path.join(folder, "history.txt")
            self.wait_for(lambda: os.path.exists(path))
            with open(path, encoding="utf-8") as file:
                text = file.read()
            self.assertEqual(text, "".join(n + "\n" for n in reversed(self.names())))
            self.by_id("exclude-history").click()
            expected = cli_lines("--race", "halfling", "--gender", "female", "--seed",
                                 self.hash_params()["seed"], "-n", "60", "--exclude", path)
        self.assertEqual(self.names(), expected)
        self.assertFalse(set(expected) & set(text.splitlines()))
        self.assertIn("--exclude history.txt", self.by_id("seed-text").text)
        # The option lasts: it is this device's, not the link's.
        self.open("#race=halfling&gender=female&seed=5&n=1")
        self.assertTrue(self.by_id("exclude-history").is_selected())
        self.assertNotIn("exclude", self.hash_params())
        self.by_id("exclude-history").click()

    def test_when_the_tables_run_dry_the_page_says_so_and_shows_what_it_has(self):
        # Every Norsca man's name but 30 is in the history: no repeats finds the 30 and stops.
        forenames = self.table("NorscaMaleForenameTable")
        surnames = self.table("EmpireSurnames")
        every = list(dict.fromkeys(f + " " + s for f in forenames for s in surnames))
        left, history = every[:30], every[30:]
        self.store("history", history)
        self.store("options", {"excludeHistory": True})
        self.open("#race=human&region=norsca&seed=4&n=100&unique=1")
        self.assertEqual(sorted(self.names()), sorted(left))
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "history.txt")
            with open(path, "w", encoding="utf-8") as file:
                file.write("".join(n + "\n" for n in history))
            self.assertEqual(self.names(), cli_lines("--region", "norsca", "--seed", "4",
                                                     "-n", "30", "--unique", "--exclude", path))
        notice = self.by_id("notice").text
        self.assertIn("The tables gave only 30 different names that are not in the history", notice)
        self.assertIn("30 of 100", notice)
        self.assertTrue(self.by_id("more").get_property("disabled"))
        self.assertIn("no other names", self.by_id("more-why").text)
        self.store("options", {})

    # ---- the phone ----

    def test_on_a_phone_the_first_name_is_on_the_first_screen_and_a_row_is_one_line(self):
        self.browser.viewport(360, 740)
        try:
            for count in (1, 8, 20):
                with self.subTest(count=count):
                    self.open("#race=dwarf&gender=female&seed=42&n=%d" % count)
                    for tap in range(3):
                        box = self.js("return document.querySelector('#batch li').getBoundingClientRect()"
                                      ".toJSON()")
                        self.assertGreaterEqual(box["top"], 0, tap)
                        self.assertLessEqual(box["bottom"], 740, tap)
                        self.by_id("random").click()
                    # Each row: the name and its buttons on one line, each button a finger's
                    # size, with words for a screen reader.
                    for row in self.js("return [...document.querySelectorAll('#batch li.name')].map(li => ["
                                       "li.getBoundingClientRect().height,"
                                       "[...li.querySelectorAll('.name-line button')]"
                                       ".filter(b => b.offsetParent).map(b => [b.offsetWidth,"
                                       " b.offsetHeight, b.getAttribute('aria-label')])])"):
                        self.assertLess(row[0], 60)
                        for width, height, label in row[1]:
                            self.assertGreaterEqual(min(width, height), 44)
                            self.assertTrue(label)
            # The choices are one tap away, and say what they are while closed.
            self.assertEqual(self.by_id("choices-summary").text, "Dwarf, Female")
            self.assertFalse(self.visible(self.by_id("race-human")))
            self.driver.find_element(By.CSS_SELECTOR, "#choices-box summary").click()
            self.choose("race", "human")
            self.assertEqual(self.by_id("choices-summary").text, "Human, Female, The Empire")
            # The rerolls wait behind a button of their own.
            self.by_id("random").click()
            row = self.driver.find_element(By.CSS_SELECTOR, "#batch li.name")
            reroll = row.find_element(By.CSS_SELECTOR, "[data-part=surname]")
            self.assertFalse(self.visible(reroll))
            row.find_element(By.CLASS_NAME, "menu").click()
            self.assertEqual(row.find_element(By.CLASS_NAME, "menu").get_attribute("aria-expanded"),
                             "true")
            reroll.click()
            self.assertIn("rerolled", row.text)
            self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 360)
        finally:
            self.browser.reset_viewport()

    def test_on_a_phone_on_its_side_the_first_name_is_on_the_first_screen(self):
        with self.screen(740, 360):
            for count in (1, 8, 20):
                with self.subTest(count=count):
                    self.open("#race=human&region=kislev&gender=female&seed=42&n=%d" % count)
                    self.js("scrollTo(0, 0)")
                    self.assertTrue(self.in_view("#batch li", 360))
                    self.assertTrue(self.in_view("#random", 360))

    @contextlib.contextmanager
    def screen(self, width, height):
        """The page's own area set to `width` x `height` for the block, as a phone's."""
        self.browser.viewport(width, height)
        try:
            yield
        finally:
            self.browser.reset_viewport()

    def in_view(self, selector, height):
        """Whether the first element `selector` finds lies wholly on the screen."""
        box = self.js("return document.querySelector(arguments[0]).getBoundingClientRect()"
                      ".toJSON()", selector)
        return box["top"] >= 0 and box["bottom"] <= height

    def test_the_new_names_are_in_view_after_every_tap_upright_and_on_its_side(self):
        for width, height in ((360, 740), (740, 360)):
            with self.subTest(screen="%dx%d" % (width, height)), self.screen(width, height):
                for count in (1, 8, 20):
                    self.open("#race=dwarf&gender=female&seed=42&n=%d" % count)
                    for tap in range(3):
                        self.by_id("random").click()
                        self.assertTrue(self.in_view("#batch li", height), (count, tap))
                    # More: the first of the names it adds.
                    self.by_id("more").click()
                    self.assertTrue(self.in_view("#batch li:nth-child(%d)" % (count + 1),
                                                 height), count)
                # The choices opened, a race chosen, a batch of the new race.
                self.open("#race=dwarf&seed=42&n=8")
                self.js("scrollTo(0, 0)")
                self.driver.find_element(By.CSS_SELECTOR, "#choices-box summary").click()
                self.choose("race", "human")
                self.by_id("random").click()
                self.assertTrue(self.in_view("#batch li", height))
                self.assertEqual(self.hash_params()["race"], "human")
                # A picked name, under a batch of 20.
                self.set_count(20)
                self.by_id("random").click()
                self.by_id("pick").click()
                self.by_id("picker-filter").send_keys("wilhelm" + Keys.ENTER)
                self.by_id("picker-list").send_keys(Keys.ENTER)
                self.assertEqual(len(self.names("picked")), 1)
                self.assertTrue(self.in_view("#picked li", height))
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                     width)

    def test_every_control_a_phone_shows_is_a_fingers_size(self):
        with self.screen(360, 740):
            self.open("#race=human&seed=5&n=3")
            self.driver.find_element(By.CSS_SELECTOR, "#choices-box summary").click()
            self.driver.find_element(By.CSS_SELECTOR, "#batch .menu").click()
            # Whatever takes a tap: its own box, or the label that holds a radio or a box to tick.
            small = self.js("""
                return [...document.querySelectorAll('button, input, select, summary, textarea')]
                  .filter(e => e.checkVisibility())
                  .map(e => e.matches('[type=radio], [type=checkbox]') ? e.closest('label') : e)
                  .map(e => [e.id || e.getAttribute('aria-label') || e.textContent.trim(),
                             e.getBoundingClientRect().width, e.getBoundingClientRect().height])
                  .filter(([, w, h]) => w < 44 || h < 44)""")
            self.assertEqual(small, [])
            # The picker's filter and its rows.
            self.by_id("pick").click()
            rows = self.js("""
                const filter = document.getElementById('picker-filter').getBoundingClientRect();
                return [filter.height].concat([...document.querySelectorAll('#picker-list option')]
                  .slice(0, 5).map(o => o.getBoundingClientRect().height))""")
            self.assertEqual(len(rows), 6)
            for height in rows:
                self.assertGreaterEqual(height, 44)
            self.by_id("picker-cancel").click()

    def test_enter_in_names_at_once_rolls_and_escape_closes_what_is_open(self):
        with self.screen(360, 740):
            self.open("#race=halfling&seed=4&n=2")
            seed = self.hash_params()["seed"]
            field = self.by_id("count")
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys("6", Keys.ENTER)
            params = self.hash_params()
            self.assertEqual(params["n"], "6")
            self.assertNotEqual(params["seed"], seed)
            self.assertEqual(self.names(), cli_lines("--race", "halfling", "--seed",
                                                     params["seed"], "-n", "6"))
            # A name's rerolls, then the choices, folded on a phone.
            menu = self.driver.find_element(By.CSS_SELECTOR, "#batch .menu")
            menu.click()
            ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
            self.assertEqual(menu.get_attribute("aria-expanded"), "false")
            self.assertFalse(self.visible(self.driver.find_element(
                By.CSS_SELECTOR, "#batch [data-part=surname]")))
            self.driver.find_element(By.CSS_SELECTOR, "#choices-box summary").click()
            self.assertTrue(self.visible(self.by_id("race-human")))
            self.by_id("race-halfling").send_keys(Keys.ESCAPE)
            self.assertFalse(self.visible(self.by_id("race-human")))
            self.assertEqual(self.driver.switch_to.active_element.tag_name, "summary")

    def test_opened_without_a_link_the_page_keeps_the_last_choices_and_a_link_still_decides(self):
        self.open("#race=human&seed=1&n=1")
        self.choose("gender", "female")
        self.choose("region", "kislev")
        self.set_count(7)
        self.by_id("show-dice").click()
        self.by_id("unique").click()
        self.by_id("exclude-history").click()
        # As from the home screen: no link.
        self.open("")
        params = self.hash_params()
        self.assertEqual({k: params[k] for k in ("race", "gender", "region", "n", "unique")},
                         {"race": "human", "gender": "female", "region": "kislev", "n": "7",
                          "unique": "1"})
        for box in ("show-dice", "unique", "exclude-history"):
            self.assertTrue(self.by_id(box).is_selected(), box)
        self.assertTrue(self.by_id("how").is_displayed())
        self.assertEqual(self.by_id("choices-summary").text, "Human, Female, Kislev")
        self.choose("race", "dwarf")
        self.open("")
        self.assertEqual(self.hash_params()["race"], "dwarf")
        # A link names what it says, whatever was kept, and leaves what was kept alone.
        self.open("#race=halfling&seed=9&n=2")
        self.assertEqual(self.names(), cli_lines("--race", "halfling", "--seed", "9", "-n", "2"))
        self.open("")
        self.assertEqual(self.hash_params()["race"], "dwarf")
        # Kept choices that are no longer choices give way to the first.
        self.store("options", {"race": "orc", "gender": 3, "count": "many"})
        self.open("")
        params = self.hash_params()
        self.assertEqual({k: params[k] for k in ("race", "gender", "n")},
                         {"race": "human", "gender": "male", "n": "1"})
        self.assertEqual(self.by_id("notice").text, "")

    # ---- favourites, files, share ----

    def test_favourites_last_across_a_reload_and_copy_export_and_remove(self):
        self.open("#race=halfling&seed=3&n=4")
        rolled = self.names()
        stars = self.driver.find_elements(By.CSS_SELECTOR, "#batch .favourite")
        stars[1].click()
        stars[3].click()
        self.assertEqual(stars[1].get_attribute("aria-pressed"), "true")
        self.assertEqual(stars[0].get_attribute("aria-pressed"), "false")
        self.assertIn("Kept " + rolled[3], self.toast())
        self.open("#race=halfling&seed=3&n=4")
        self.assertEqual(self.names("favourites"), [rolled[3], rolled[1]])
        self.assertEqual([s.get_attribute("aria-pressed") for s in self.driver.find_elements(
            By.CSS_SELECTOR, "#batch .favourite")], ["false", "true", "false", "true"])
        self.capture_clipboard()
        self.capture_files()
        self.by_id("copy-favourites").click()
        self.by_id("export-favourites-text").click()
        self.by_id("export-favourites-csv").click()
        self.wait_for(lambda: len(self.copied()) == 1)
        self.assertEqual(self.copied(), [rolled[3] + "\n" + rolled[1] + "\n"])
        self.assertEqual(self.saved(), [["favourites.txt", rolled[3] + "\n" + rolled[1] + "\n"],
                                        ["favourites.csv", "name\n%s\n%s\n" % tuple(
                                            '"%s"' % n.replace('"', '""') if '"' in n else n
                                            for n in (rolled[3], rolled[1]))]])
        self.driver.find_element(By.CSS_SELECTOR, "#favourites .remove").click()
        self.assertEqual(self.names("favourites"), [rolled[1]])
        # The star takes a name out again.
        self.driver.find_elements(By.CSS_SELECTOR, "#batch .favourite")[1].click()
        self.assertEqual(self.names("favourites"), [])
        self.assertTrue(self.by_id("favourites-empty").is_displayed())

    def test_a_page_left_the_moment_after_a_star_keeps_both_lists_every_time(self):
        # Reloaded or left at once, as a phone's page often is after a tap: every star and every
        # name rolled is there at the next load, each of the many times.
        link = "#race=halfling&gender=female&seed=31&n=12"
        self.open(link)
        rolled = self.names()
        starred = []
        for index in range(12):
            with self.subTest(star=index):
                leave = "location.reload()" if index % 2 else "location.replace('about:blank')"
                self.js("document.querySelectorAll('#batch .favourite')[arguments[0]].click();" +
                        leave, index)
                starred.insert(0, rolled[index])
                self.open(link)
                self.assertEqual(self.names("favourites"), starred)
                # Each load rolls the same twelve again, the newest first.
                self.assertEqual(self.names("history")[:24], (rolled[::-1]) * 2)
                self.assertFalse(self.by_id("lists-unkept").is_displayed())

    def test_a_first_read_of_the_lists_that_never_answers_is_said_and_the_page_goes_on(self):
        # IndexedDB that takes a request and never answers it, as WebKit's once did after a tab
        # was left while writing.
        folder = self.site_with_first_script("indexedDB.open = () => ({});")
        server = Server(folder)
        try:
            self.browser.open(server.url + "index.html#race=dwarf&seed=3&n=2")
            self.assertEqual(self.names(), cli_lines("--race", "dwarf", "--seed", "3", "-n", "2"))
            self.assertEqual(self.names("history"), self.names()[::-1])
            said = self.by_id("lists-unkept")
            self.assertTrue(said.is_displayed())
            self.assertEqual(said.text, "This browser did not answer when the page read its "
                             "lists. The history and the favourites are kept while this page is "
                             "open, and are not saved on this device.")
            self.driver.find_elements(By.CSS_SELECTOR, "#batch .favourite")[1].click()
            self.assertEqual(self.names("favourites"), self.names()[1:])
        finally:
            server.stop()
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_browser_without_decompression_streams_is_told_it_is_too_old_and_what_works(self):
        folder = self.site_with_first_script("delete window.DecompressionStream;")
        server = Server(folder)
        try:
            self.browser.open_plain(server.url + "index.html#seed=1&n=3")
            self.wait_for(lambda: self.by_id("notice").is_displayed())
            self.assertEqual(self.by_id("notice").text, (
                "This browser is too old for this page, so it cannot give names here. The page "
                "works in Chrome or Edge 103, Firefox 113, Safari 16.4 (iOS 16.4 on an iPhone "
                "or iPad) and later versions: update this browser, or open the page in one of "
                "those."))
            self.assertEqual(self.names(), [])
        finally:
            server.stop()
            shutil.rmtree(folder, ignore_errors=True)

    @staticmethod
    def site_with_first_script(source):
        """A copy of the site whose page runs `source` before any script of its own, as a
        script of the page's origin, which its Content-Security-Policy lets in."""
        folder = pathlib.Path(tempfile.mkdtemp(prefix="tald-site-"))
        for file in SITE.iterdir():
            shutil.copy(file, folder)
        (folder / "first.js").write_text(source, encoding="utf-8")
        page = (folder / "index.html").read_text(encoding="utf-8")
        at = page.index("<script")
        (folder / "index.html").write_text(page[:at] + '<script src="first.js"></script>' +
                                           page[at:], encoding="utf-8")
        # No worker: the copy is served as it is.
        (folder / "sw.js").write_text("", encoding="utf-8")
        return folder

    def test_the_batch_exports_in_each_of_tald_names_formats_and_prints_the_names_alone(self):
        # Every race and gender the program has: the files are tald-names's own bytes, a
        # Dwarf's parents and a Halfling's quoted nickname among them.
        for race in tald_names("words", "races").split():
            for gender in tald_names("words", "genders").split():
                with self.subTest(race=race, gender=gender):
                    self.open("#race=%s&gender=%s&seed=8&n=300" % (race, gender))
                    self.capture_files()
                    self.by_id("export-batch-text").click()
                    self.by_id("export-batch-csv").click()
                    arguments = ("--race", race, "--gender", gender, "--seed", "8", "-n", "300")
                    self.assertEqual(self.saved(), [
                        ["names.txt", tald_names(*arguments)],
                        ["names.csv", tald_names(*arguments, "--format", "csv")]])
        self.open("#race=halfling&gender=female&seed=8&n=300")
        self.assertTrue(any('"' in n for n in self.names()))
        self.open("#race=human&region=kislev&seed=8&n=3")
        self.capture_files()
        self.by_id("export-batch-csv").click()
        self.assertEqual(self.saved()[0][1], tald_names("--region", "kislev", "--seed", "8", "-n",
                                                        "3", "--format", "csv"))
        # A button for each of tald-names's formats of names, in its order, each saving its bytes
        # in a file of its own kind: a new format reaches the page by itself.
        formats = tald_names("words", "formats").split()
        self.assertEqual([button.get_attribute("id") for button in
                          self.driver.find_elements(By.CSS_SELECTOR, ".export-batch")],
                         ["export-batch-" + word for word in formats])
        self.capture_files()
        for word in formats:
            self.by_id("export-batch-" + word).click()
        self.assertEqual([content for _, content in self.saved()],
                         [tald_names("--region", "kislev", "--seed", "8", "-n", "3", "--format",
                                     word) for word in formats])
        self.assertIn(["names.json", tald_names("--region", "kislev", "--seed", "8", "-n", "3",
                                                "--format", "json")], self.saved())
        # WebKitWebDriver cannot emulate print: there the export above is the test.
        if not self.browser.media("print"):
            return
        try:
            visible = self.js("return [...document.querySelectorAll('body *')].filter(e =>"
                              " e.children.length === 0 && e.checkVisibility() &&"
                              " e.textContent.trim()).map(e => e.textContent.trim())")
            self.assertEqual(visible, self.names())
        finally:
            self.browser.media("")

    @chromium_only("Chromium's protocol puts a share sheet in before the page's scripts")
    def test_share_offers_a_name_and_the_link_where_the_browser_can(self):
        self.assertFalse(self.driver.find_elements(By.CSS_SELECTOR, "#batch .share"))
        self.assertFalse(self.by_id("share-link").is_displayed())
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "window.shared = []; navigator.share = data => "
                      "{ window.shared.push(data); return Promise.resolve(); };"})
        try:
            self.open("#seed=6&n=2")
            self.driver.find_elements(By.CSS_SELECTOR, "#batch .share")[1].click()
            self.by_id("share-link").click()
            self.wait_for(lambda: len(self.js("return window.shared")) == 2)
            shared = self.js("return window.shared")
            self.assertEqual(shared[0]["text"], self.names()[1])
            self.assertEqual(shared[1]["url"], self.js("return location.href"))
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})

    # ---- what the page says ----

    def test_the_dice_say_how_each_race_is_named_and_greyed_controls_say_why(self):
        for race in self.choices("race"):
            with self.subTest(race=race):
                self.open("#race=%s&seed=12&n=30" % race)
                self.assertFalse(self.by_id("how").is_displayed())
                self.by_id("show-dice").click()
                # Said once for the batch, above the names' dice, not under each name.
                how = self.driver.find_elements(By.CSS_SELECTOR, "#names-panel .how")
                self.assertEqual(len(how), 1)
                self.assertTrue(how[0].is_displayed())
                self.assertGreater(len(how[0].text), 40)
                self.assertLess(how[0].location["y"], self.by_id("batch").location["y"])
                brackets = any("(" in n for n in self.names())
                self.assertEqual(self.by_id("brackets").is_displayed(), brackets)
                if race == "dwarf":
                    self.assertIn("mark", how[0].text)
                self.by_id("show-dice").click()
                self.assertFalse(how[0].is_displayed())
        for hash_, control, why in (
                ("#race=dwarf&seed=1&n=1", "pick", "Pick a Name is for humans only."),
                ("#region=norsca&seed=1&n=1", "pick", "Norsca has no lists of its own"),
                ("#seed=1&n=1000", "more", "the page shows 1000 names at most")):
            with self.subTest(control=control, hash=hash_):
                self.open(hash_)
                self.assertFalse(self.by_id(control).is_enabled())
                self.assertIn(why, self.by_id(control + "-why").text)
                self.assertTrue(self.by_id(control + "-why").is_displayed())
        self.choose("gender", "female")
        self.assertIn("roll one first", self.by_id("more-why").text)
        # Whatever is greyed, with no names, no favourites and no history, says why.
        self.forget_everything()
        self.open("#race=dwarf&seed=1&n=1")
        self.by_id("clear-history").click()
        self.choose("gender", "female")
        greyed = self.js("return [...document.querySelectorAll('button:disabled, fieldset:disabled')]"
                         ".filter(e => e.checkVisibility()).map(e => [e.id, (e.getAttribute("
                         "'aria-describedby') || '').split(' ').map(id => document.getElementById(id))"
                         ".filter(r => r && r.checkVisibility()).map(r => r.textContent.trim())"
                         ".join(' ')])")
        self.assertGreaterEqual(len(greyed), 12)
        for control, why in greyed:
            self.assertTrue(why, control)

    # ---- the history, shared ----

    def test_two_windows_roll_and_clear_in_turn_and_lose_no_name(self):
        first = self.driver.current_window_handle
        self.open("#race=dwarf&seed=1&n=3")
        one = self.names()
        self.driver.switch_to.new_window("window")
        second = self.driver.current_window_handle
        try:
            self.open("#race=halfling&seed=2&n=2")
            two = self.names()
            self.assertEqual(self.names("history"), two[::-1] + one[::-1])
            self.driver.switch_to.window(first)
            # The other window's names arrive without a reload, and a roll keeps them.
            self.wait_for(lambda: self.names("history") == two[::-1] + one[::-1])
            self.by_id("more").click()
            three = self.names()[3:][::-1]
            self.wait_for(lambda: self.stored("history") == three + two[::-1] + one[::-1])
            self.by_id("clear-history").click()
            self.driver.switch_to.window(second)
            self.wait_for(lambda: self.names("history") == [])
            # A roll after the other window cleared does not bring the old names back.
            self.by_id("more").click()
            four = self.names()[2:][::-1]
            self.wait_for(lambda: self.stored("history") == four)
            self.driver.switch_to.window(first)
            self.wait_for(lambda: self.names("history") == four)
            # Undone, the cleared names come back after those added since.
            self.by_id("undo-clear").click()
            self.assertEqual(self.names("history"), four + three + two[::-1] + one[::-1])
            self.assertEqual(self.stored("history"), self.names("history"))
            self.driver.switch_to.window(second)
            self.wait_for(lambda: self.names("history") == four + three + two[::-1] + one[::-1])
        finally:
            self.driver.switch_to.window(second)
            self.driver.close()
            self.driver.switch_to.window(first)

    def test_clear_history_can_be_undone_and_its_list_is_numbered_and_focusable(self):
        self.open("#seed=1&n=5")
        self.by_id("clear-history").click()
        self.assertEqual(self.names("history"), [])
        self.assertIn("History cleared", self.toast())
        undo = self.by_id("undo-clear")
        self.assertEqual(self.driver.switch_to.active_element, undo)
        undo.click()
        self.assertEqual(self.names("history"), list(reversed(cli_lines("--seed", "1", "-n", "5"))))
        self.assertTrue(self.by_id("clear-history").is_displayed())
        scroll = self.by_id("history-scroll")
        self.assertEqual(scroll.get_attribute("tabindex"), "0")
        self.assertEqual(self.js("return getComputedStyle(arguments[0]).listStyleType",
                                 self.by_id("history")), "decimal")
        self.assertEqual(self.js("return getComputedStyle(document.querySelector('#history li'))"
                                 ".contentVisibility"), "visible")

    def test_a_poisoned_history_is_cut_down_after_the_first_name_and_a_full_one_says_so(self):
        many = ["Name %d" % i for i in range(100000)]
        huge = ["x" * 4900000]
        for case, entries, kept in (
                ("100,000 entries", many, many[:2000]),
                ("a 4.9 MB entry", ["Anna Fuchs"] + huge + [7, None, "B" * 201, "Ute Roth"],
                 ["Anna Fuchs", "Ute Roth"]),
                ("not a list", {"names": ["Anna"]}, []),
        ):
            # Kept where the page keeps its lists, or in localStorage, where an earlier version
            # kept them: moved from there once, and gone from there.
            for where in ("IndexedDB", "localStorage"):
                with self.subTest(case=case, where=where):
                    if where == "IndexedDB":
                        self.store("history", entries)
                    else:
                        self.js("localStorage.setItem('tald-names.history', "
                                "JSON.stringify(arguments[0]))", entries)
                    self.open("#seed=1&n=1")
                    # The first name before the history is read and drawn: how long either
                    # takes is the benchmark's to say.
                    marks = self.js("return performance.getEntriesByType('mark').map(m => m.name)")
                    self.assertLess(marks.index("tald-first-name"), marks.index("tald-lists-shown"))
                    shown = self.names("history")
                    self.assertEqual(shown[1:], kept[:1999])
                    self.wait_for(lambda: self.stored("history")[1:] == kept[:1999])
                    self.assertIsNone(self.js("return localStorage.getItem('tald-names.history')"))
                    # Full, the history says that the oldest names give way, and they do.
                    full = self.by_id("history-full")
                    self.assertEqual(full.is_displayed(), len(kept) >= 2000)
                    if len(kept) >= 2000:
                        self.assertEqual(full.text, "The history is full: it keeps the newest "
                                         "2,000 names, and the oldest give way to new ones.")
                        self.by_id("more").click()
                        self.wait_for(lambda: self.stored("history")[2:] == kept[:1998])
                        self.assertEqual(self.names("history")[2:], kept[:1998])
                    self.forget_everything()

    def test_a_history_kept_before_moves_once_beside_the_favourites_and_never_comes_back(self):
        # As an earlier version of the page left them, accents and right-to-left names too.
        before = ["Åsa Ødegård", "محمد القرطبي", "Íñigo Ibáñez"]
        favourites = ["Ségolène Dubois"]
        self.js("localStorage.setItem('tald-names.history', JSON.stringify(arguments[0]));"
                "localStorage.setItem('tald-names.favourites', JSON.stringify(arguments[1]))",
                before, favourites)
        self.open("#race=dwarf&seed=3&n=2")
        rolled = cli_lines("--race", "dwarf", "--seed", "3", "-n", "2")[::-1]
        self.assertEqual(self.names("history"), rolled + before)
        self.assertEqual(self.names("favourites"), favourites)
        self.wait_for(lambda: self.stored("history") == rolled + before)
        self.assertEqual(self.stored("favourites"), favourites)
        self.assertIsNone(self.js("return localStorage.getItem('tald-names.history')"))
        self.assertIsNone(self.js("return localStorage.getItem('tald-names.favourites')"))
        # A list left again in localStorage (by a tab of the old version) does not overwrite
        # the one moved: what is kept is read from its new place.
        self.by_id("clear-history").click()
        self.wait_for(lambda: self.stored("history") == [])
        self.js("localStorage.setItem('tald-names.history', JSON.stringify(arguments[0]))", before)
        self.open("#race=dwarf&seed=3&n=1")
        self.assertEqual(self.names("history"), rolled[-1:])

    # ---- installable and offline ----

    @chromium_only("Chromium's protocol reads the manifest")
    def test_the_manifest_installs_the_page_with_its_icons(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual({k: manifest[k] for k in ("name", "short_name", "start_url", "display")},
                         {"name": "TALD Name Generator", "short_name": "TALD Names",
                          "start_url": "./index.html", "display": "standalone"})
        themes = self.js("return [...document.querySelectorAll('meta[name=theme-color]')]"
                         ".map(m => m.content)")
        self.assertEqual([manifest["theme_color"],
                          manifest["user_preferences"]["color_scheme_dark"]["theme_color"]], themes)
        sizes = {}
        for icon in manifest["icons"]:
            with (SITE / icon["src"]).open("rb") as png:
                header = png.read(24)
            self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
            width, height = struct.unpack(">II", header[16:24])
            self.assertEqual("%dx%d" % (width, height), icon["sizes"])
            sizes.setdefault(icon["purpose"], []).append(width)
        self.assertEqual(sizes, {"any": [192, 512], "maskable": [512]})
        # Chromium reads the manifest the page links to without a complaint.
        self.driver.execute_cdp_cmd("Page.enable", {})
        read = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertTrue(read["url"].endswith("/manifest.webmanifest"), read)
        self.assertEqual(read["errors"], [])

    @chromium_only("Chromium's protocol takes the network away")
    def test_after_one_visit_the_page_opens_offline_with_the_same_names(self):
        server = Server()
        browser = Browser()
        try:
            url = server.url + "index.html#race=wood-elf&gender=female&seed=99&n=20"
            browser.open(url)
            browser.driver.set_script_timeout(20)
            browser.driver.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())")
            browser.driver.execute_cdp_cmd("Network.enable", {})
            browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            server.stop()
            server = None
            expected = cli_lines("--race", "wood-elf", "--gender", "female", "--seed", "99",
                                 "-n", "20")

            def shown():
                return browser.driver.execute_script(
                    "return [[...document.querySelectorAll('#batch [data-name]')]"
                    ".map(e => e.dataset.name), performance.getEntriesByType('resource')"
                    ".map(r => r.name.split('/').pop()).filter(n => n.startsWith('tald-core'))]")

            # The worker hands the page its core unpacked.
            for address in (url, url.replace("index.html", "")):
                browser.open(address)
                self.assertEqual(shown(), [expected, ["tald-core.wasm"]])
            # A worker that did not keep it so, as an older one, gives the packed one.
            self.assertTrue(browser.driver.execute_async_script(
                "const done = arguments[0]; caches.keys().then((keys) => Promise.all(keys.map("
                "(key) => caches.open(key).then((cache) => cache.delete('tald-core.wasm')))))"
                ".then((gone) => done(gone.includes(true)))"))
            browser.open(url)
            self.assertEqual(shown(), [expected, ["tald-core.wasm", "tald-core.pack"]])
        finally:
            browser.quit()
            if server:
                server.stop()


    def test_behind_max_age_the_first_visit_downloads_once_and_a_new_version_takes_over(self):
        # The site as a host with Cache-Control: max-age serves it, in a folder of its own, where
        # the test can put a new version.
        folder = pathlib.Path(tempfile.mkdtemp(prefix="tald-site-"))
        for file in SITE.iterdir():
            shutil.copy(file, folder)
        server = Server(folder, max_age=600)
        browser = Browser()
        driver = browser.driver
        driver.set_script_timeout(30)

        def version():
            return driver.execute_script(
                "return document.querySelector('meta[name=tald-version]').content")

        def update_said():
            return driver.execute_script("const u = document.getElementById('update');"
                                         "return u.hidden ? null : u.textContent")
        try:
            url = server.url + "index.html"
            browser.open(url + "#seed=5&n=1")
            driver.execute_async_script("const done = arguments[0];"
                                        "navigator.serviceWorker.ready.then(() => done())")
            old = version()
            self.assertRegex(old, "^[0-9a-f]{16}$")
            downloads = [path for path, code in server.answers if code == 200]
            self.assertEqual(sorted(downloads), sorted(["/index.html", "/tald-core.pack", "/sw.js",
                                                        "/manifest.webmanifest", "/icon-192.png",
                                                        "/icon-512.png", "/icon-maskable-512.png"]))
            self.assertIsNone(update_said())
            # A new release on the host; the browser's HTTP cache still holds the old page.
            new = "0123456789abcdef"
            for name in ("index.html", "sw.js"):
                path = folder / name
                path.write_text(path.read_text(encoding="utf-8").replace(old, new),
                                encoding="utf-8")
            # The next visit opens what the worker keeps, finds the new worker, and says that
            # the new version opens next time.
            browser.open(url)
            self.assertEqual(version(), old)
            self.wait_for(lambda: update_said() == "A new version of the page is ready: it opens "
                          "the next time the page does.", 30)
            browser.open(url)
            self.assertEqual(version(), new)
            self.assertEqual(update_said(), "The page has been updated to a new version.")
            browser.open(url)
            self.assertIsNone(update_said())
        finally:
            browser.quit()
            server.stop()
            shutil.rmtree(folder, ignore_errors=True)


class SiteFolderTest(unittest.TestCase):
    """build/web/site/ holds what a host serves, and scripts/web.sh serve serves that alone."""

    FILES = {"index.html", "tald-core.pack", "tald-core-wasm.js", "sw.js", "manifest.webmanifest",
             "robots.txt", "icon-192.png", "icon-512.png", "icon-maskable-512.png"}

    def test_the_site_folder_holds_the_files_a_host_serves_and_nothing_else(self):
        self.assertEqual({p.name for p in SITE.iterdir()}, self.FILES)
        self.assertEqual((SITE / "robots.txt").read_text(encoding="utf-8"),
                         "User-agent: *\nAllow: /\n")

    def test_web_sh_serve_serves_the_site_folder_alone(self):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        serving = subprocess.Popen([str(ROOT / "scripts" / "web.sh"), "serve", str(port)],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        try:
            base = "http://127.0.0.1:%d/" % port
            for _ in range(600):
                try:
                    urllib.request.urlopen(base + "robots.txt")
                    break
                except OSError:
                    self.assertIsNone(serving.poll())
                    time.sleep(0.1)
            for name in self.FILES:
                with urllib.request.urlopen(base + name) as answer:
                    self.assertEqual(answer.read(), (SITE / name).read_bytes(), name)
            for name in ("CMakeCache.txt", "build.ninja", "web/tald-core.wasm",
                         "../CMakeCache.txt", "%2e%2e/CMakeCache.txt"):
                with self.subTest(name=name):
                    with self.assertRaises(urllib.error.HTTPError) as refused:
                        urllib.request.urlopen(base + name)
                    self.assertEqual(refused.exception.code, 404)
        finally:
            os.killpg(serving.pid, signal.SIGTERM)
            serving.wait()


def strip_accents(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c) != "Mn")


if __name__ == "__main__":
    unittest.main()

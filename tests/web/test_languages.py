"""The page in the languages it speaks: every catalogue holds every text of the page, the
page speaks the browser's language from a host and from disk, gives the same names for a seed
in every language, remembers the language chosen in it, and stays clean for axe-core."""

import json
import pathlib
import re
import subprocess
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from browser import ROOT, SITE, Browser, Server
from test_page import AXE, cli_lines

WEB = ROOT / "web"
LANGUAGES = ("de", "fr", "es", "pl", "it")
STRING = r'"((?:[^"\\]|\\.)*)"'

# The built-in races' own words come from the core: their captions, the parts a name is
# rolled again by, what each roll is for, and how their names are made.
CORE_WORDS = """
const texts = new Set();
for (const label of document.querySelectorAll('#choices label.choice')) {
  texts.add(label.textContent.trim());
}
for (const button of document.querySelectorAll('#batch .reroll')) {
  texts.add(button.title.replace(/^New /, ''));
}
for (const purpose of document.querySelectorAll('#batch .purpose')) {
  texts.add(purpose.textContent);
}
texts.add(document.getElementById('how').textContent);
return [...texts];
"""


def catalogue(code):
    """A catalogue as the page reads it, by running its file against a stand-in for the page."""
    script = ("const TaldLanguage = { add: (code, name, table) => "
              "process.stdout.write(JSON.stringify(table)) };\n")
    text = (WEB / "languages" / (code + ".js")).read_text(encoding="utf-8")
    return json.loads(subprocess.run(["node", "-e", script + text], check=True,
                                     capture_output=True, text=True).stdout)


def texts_of_the_scripts():
    """Every text the scripts hand to TaldLanguage: t("…") and the plural's other form."""
    texts = set()
    for path in WEB.glob("*.js"):
        source = path.read_text(encoding="utf-8")
        texts.update(json.loads('"%s"' % m) for m in re.findall(r"\bt\(\s*" + STRING, source))
        texts.update(json.loads('"%s"' % m.group(2)) for m in re.finditer(
            r"\bplural\([^\"]*?" + STRING + r",\s*" + STRING, source))
    return texts


def placeholders(text):
    return sorted(re.findall(r"\{\w+\}", text)) + ["`"] * text.count("`")


class LanguagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def browser(self, language):
        browser = Browser(language=language)
        self.addCleanup(browser.quit)
        return browser

    def page_texts(self):
        """The page's own texts, the scripts' and the core's words, read from an English page."""
        browser = self.browser("en")
        texts = texts_of_the_scripts()
        browser.open(self.server.url + "index.html")
        texts.update(browser.driver.execute_script(
            "const page = new DOMParser().parseFromString(arguments[0], 'text/html');"
            "return TaldLanguage.textsOf(page.body)",
            (WEB / "index.html").read_text(encoding="utf-8")))
        texts.add(browser.driver.find_element(By.CSS_SELECTOR, "meta[name=description]")
                  .get_attribute("content"))
        for race in ("human", "wood-elf", "dwarf", "halfling"):
            browser.open(self.server.url + "index.html#race=%s&seed=1&n=100" % race)
            browser.driver.find_element(By.ID, "show-dice").click()
            texts.update(browser.driver.execute_script(CORE_WORDS))
        # The captions of the core's formats of names, on the batch's export buttons.
        texts.update(browser.driver.execute_script(
            "return [...document.querySelectorAll('.export-batch')].map(b => b.dataset.caption)"))
        # The one part of a race of yours without surnames.
        texts.add("name")
        return texts

    def test_every_catalogue_holds_every_text_of_the_page_and_keeps_its_placeholders(self):
        texts = self.page_texts()
        for word in ("Human", "Wood Elf", "The Wasteland", "forename", "second word's suffix",
                     "Random Name", "{count} names"):
            self.assertIn(word, texts)
        for code in LANGUAGES:
            with self.subTest(language=code):
                table = catalogue(code)
                self.assertEqual(sorted(texts - set(table)), [], "texts %s lacks" % code)
                self.assertEqual(sorted(set(table) - texts), [], "texts %s holds of no use" % code)
                for english, translated in table.items():
                    if isinstance(translated, dict):
                        # A plural's forms: each says no more than the English.
                        for form in translated.values():
                            self.assertLessEqual(set(placeholders(form)),
                                                 set(placeholders(english)), form)
                    else:
                        self.assertEqual(placeholders(translated), placeholders(english),
                                         translated)

    def german(self, browser, url):
        browser.open(url)
        driver = browser.driver
        self.assertEqual(driver.execute_script("return document.documentElement.lang"), "de")
        self.assertEqual(driver.find_element(By.ID, "random").text, "Zufallsname")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "label[for=race-dwarf]").text,
                         "Zwerg")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "label[for=region-wasteland]")
                         .text, "Das Ödland")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "label[for=region-kislev]").text,
                         "Kislev")
        return [e.get_attribute("data-name") for e in driver.find_elements(
            By.CSS_SELECTOR, "#batch [data-name]")]

    def test_german_from_a_host_and_from_disk_with_the_same_names_for_a_seed(self):
        link = "#race=dwarf&gender=female&seed=42&n=20"
        expected = cli_lines("--race", "dwarf", "--gender", "female", "--seed", "42", "-n", "20")
        browser = self.browser("de")
        self.assertEqual(self.german(browser, self.server.url + "index.html" + link), expected)
        seed_line = browser.driver.find_element(By.ID, "seed-text")
        self.assertTrue(seed_line.text.startswith("Startwert 42, dieselben Namen wie "))
        # The command beside the names is tald-names's own, in any language.
        self.assertEqual(seed_line.find_element(By.TAG_NAME, "code").text,
                         "tald-names --race dwarf --gender female --seed 42 -n 20")
        self.assertEqual(self.german(browser, (SITE / "index.html").as_uri() + link), expected)

    def test_a_language_chosen_in_the_page_is_kept_and_english_is_as_it_was(self):
        browser = self.browser("de")
        driver = browser.driver
        link = "index.html#race=halfling&seed=9&n=5"
        expected = cli_lines("--race", "halfling", "--seed", "9", "-n", "5")
        browser.open(self.server.url + link)
        Select(driver.find_element(By.ID, "language")).select_by_value("pl")
        browser.wait_ready()
        self.assertEqual(driver.execute_script("return document.documentElement.lang"), "pl")
        self.assertEqual(driver.find_element(By.ID, "random").text, "Losowe imię")
        browser.open(self.server.url + link)
        self.assertEqual(driver.find_element(By.ID, "pick").text, "Wybierz imię")
        self.assertEqual([e.get_attribute("data-name") for e in driver.find_elements(
            By.CSS_SELECTOR, "#batch [data-name]")], expected)
        Select(driver.find_element(By.ID, "language")).select_by_value("en")
        browser.wait_ready()
        self.assertEqual(driver.execute_script("return document.documentElement.lang"), "en")
        self.assertEqual(driver.find_element(By.ID, "random").text, "Random Name")
        self.assertEqual(driver.find_element(By.ID, "seed-text").text,
                         "Seed 9, the same names as tald-names --race halfling --seed 9 -n 5.")

    def test_numbers_are_written_as_the_language_writes_them(self):
        browser = self.browser("de")
        browser.open(self.server.url + "index.html#seed=1")
        browser.lists("put", "tald-names.history", cli_lines("--seed", "1", "-n", "2000"))
        browser.open(self.server.url + "index.html#seed=1")
        self.assertIn("die neuesten 2.000 Namen",
                      browser.driver.find_element(By.ID, "history-full").text)

    def test_axe_finds_no_violations_in_any_language(self):
        # Among them, that a button's name for screen readers holds the words it shows.
        axe = AXE.read_text(encoding="utf-8")
        for code in LANGUAGES:
            with self.subTest(language=code):
                browser = self.browser(code)
                driver = browser.driver
                browser.open(self.server.url + "index.html#race=human&region=estalia&seed=3&n=5")
                driver.find_element(By.ID, "show-dice").click()
                self.assertEqual(browser.violations(axe), [])
                driver.find_element(By.ID, "pick").click()
                self.assertEqual(browser.violations(axe), [])

if __name__ == "__main__":
    unittest.main()

"""Takes the pictures of the page in README.md and docs/page.md, in the light scheme and the
dark: docs/web-phone.png at 360 x 740 and docs/web-desktop.png at 1280 x 800 (and -dark.png),
from fixed seeds and with a few favourites, so that they change only when the page does; and
docs/web-desktop-de.png, the desktop's in German; and
docs/web-tables.png, your own tables loaded from tests/cli/fixtures/own-races.json and a list in
place of the Empire's surnames, a race of them chosen and one table open in the editor.

    scripts/web.sh && /usr/bin/python3 tests/web/screenshots.py [folder]
"""

import pathlib
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import ROOT, Browser, Server

SHOTS = (
    # What a phone shows first: the summed-up choices and the first names.
    ("web-phone", 360, 740, "#race=dwarf&gender=female&region=empire&seed=42&n=6", False),
    ("web-desktop", 1280, 800, "#race=human&gender=male&region=estalia&seed=7&n=8", True),
)


def tables_shot(server, folder):
    browser = Browser(1280, 1700)
    try:
        browser.viewport(1280, 1700)
        browser.open(server.url + "index.html")
        driver = browser.driver
        driver.execute_script("localStorage.clear()")
        browser.open(server.url + "index.html")
        driver.find_element(By.ID, "tables-file").send_keys(
            str(ROOT / "tests" / "cli" / "fixtures" / "own-races.json"))
        WebDriverWait(driver, 10).until(
            lambda d: d.find_element(By.ID, "tables-mark").is_displayed())
        # A list of one's own in place of the Empire's surnames, named after the table it
        # replaces.
        with tempfile.TemporaryDirectory() as folder_of_list:
            surnames = pathlib.Path(folder_of_list) / "EmpireSurnames.txt"
            surnames.write_text("Brandauer\nFalkenrath\nGriesbach\nHollerbeck\nOstwald\n")
            driver.find_element(By.ID, "tables-file").send_keys(str(surnames))
            WebDriverWait(driver, 10).until(lambda d: "6 tables" in d.find_element(
                By.ID, "tables-status").text)
        digest = driver.execute_script(
            "return new URLSearchParams(location.hash.slice(1)).get('tables')")
        browser.open(server.url + "index.html#race=orc&gender=female&seed=7&n=4&tables=" + digest)
        driver.execute_script("document.getElementById('edit-table').value = 'OrcClans'")
        driver.find_element(By.ID, "edit-open").click()
        driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
        path = folder / "web-tables.png"
        driver.save_screenshot(str(path))
        print(path)
    finally:
        browser.quit()


def german_shot(server, folder):
    """docs/web-desktop-de.png: the desktop's picture in a German browser."""
    browser = Browser(1280, 800, language="de")
    try:
        browser.viewport(1280, 800)
        browser.open(server.url + "index.html" + SHOTS[1][3])
        browser.driver.execute_script("localStorage.clear()")
        browser.lists("clear")
        browser.lists("put", "tald-names.favourites", ["Gudrun Alrikasdottir", "Hodge Hedgehopper"])
        browser.open(server.url + "index.html" + SHOTS[1][3])
        browser.driver.find_element(By.ID, "show-dice").click()
        path = folder / "web-desktop-de.png"
        browser.driver.save_screenshot(str(path))
        print(path)
    finally:
        browser.quit()


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "docs"
    server = Server()
    try:
        tables_shot(server, folder)
        german_shot(server, folder)
        for scheme in ("light", "dark"):
            for name, width, height, hash_, dice in SHOTS:
                browser = Browser(width, height)
                try:
                    browser.viewport(width, height)
                    browser.color_scheme(scheme)
                    browser.open(server.url + "index.html" + hash_)
                    browser.driver.execute_script("localStorage.clear()")
                    browser.lists("clear")
                    browser.lists("put", "tald-names.favourites",
                                  ["Gudrun Alrikasdottir", "Hodge Hedgehopper"])
                    browser.open(server.url + "index.html" + hash_)
                    if dice:
                        browser.driver.find_element(By.ID, "show-dice").click()
                    suffix = "" if scheme == "light" else "-" + scheme
                    path = folder / (name + suffix + ".png")
                    browser.driver.save_screenshot(str(path))
                    print(path)
                finally:
                    browser.quit()
    finally:
        server.stop()


if __name__ == "__main__":
    main()

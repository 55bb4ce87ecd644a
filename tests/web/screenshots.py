"""Takes the README's pictures of the page, in the light scheme and the dark: docs/web-phone.png
at 360 x 740 and docs/web-desktop.png at 1280 x 800 (and -dark.png), from fixed seeds and with a
few favourites, so that they change only when the page does.

    scripts/web.sh && /usr/bin/python3 tests/web/screenshots.py [folder]
"""

import pathlib
import sys

from selenium.webdriver.common.by import By

from browser import ROOT, Browser, Server

SHOTS = (
    # What a phone shows first: the summed-up choices and the first names.
    ("web-phone", 360, 740, "#race=dwarf&gender=female&region=empire&seed=42&n=6", False),
    ("web-desktop", 1280, 800, "#race=human&gender=male&region=estalia&seed=7&n=8", True),
)


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "docs"
    server = Server()
    try:
        for scheme in ("light", "dark"):
            for name, width, height, hash_, dice in SHOTS:
                browser = Browser(width, height)
                try:
                    browser.viewport(width, height)
                    browser.color_scheme(scheme)
                    browser.open(server.url + "index.html" + hash_)
                    browser.driver.execute_script(
                        "localStorage.clear();"
                        "localStorage.setItem('tald-names.favourites',"
                        " JSON.stringify(['Gudrun Alrikasdottir', 'Hodge Hedgehopper']))")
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

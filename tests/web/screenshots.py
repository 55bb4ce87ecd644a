"""Takes the README's pictures of the page: docs/web-phone.png at 360 px and docs/web-desktop.png
at 1280 px, from fixed seeds so that they change only when the page does.

    scripts/web.sh && /usr/bin/python3 tests/web/screenshots.py [light|dark] [folder]
"""

import pathlib
import sys

from selenium.webdriver.common.by import By

from browser import ROOT, Browser, Server


def main():
    scheme = sys.argv[1] if len(sys.argv) > 1 else "light"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs"
    server = Server()
    try:
        for name, width, height, hash_, dice in (
                # The whole page, as a phone scrolls through it.
                ("web-phone", 360, 1500, "#race=dwarf&gender=female&region=empire&seed=42&n=3",
                 True),
                ("web-desktop", 1280, 800, "#race=human&gender=male&region=estalia&seed=7&n=8",
                 False)):
            browser = Browser(width, height)
            try:
                browser.color_scheme(scheme)
                browser.open(server.url + "index.html" + hash_)
                browser.driver.execute_script("localStorage.clear()")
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

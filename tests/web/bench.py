"""Prints the page's size and speed in headless Chromium: the whole page on disk, the time from
navigation to the first name shown, and the time to roll and render a batch of 100 names.

    scripts/web.sh && /usr/bin/python3 tests/web/bench.py [loads] [batches]
"""

import os
import statistics
import sys
import tempfile

from browser import SITE, Browser, Server

# From the click to the first frame painted after it: the script's work, style, layout and paint.
BATCH = """
const done = arguments[arguments.length - 1];
const t0 = performance.now();
document.getElementById(arguments[0]).click();
requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));
"""


def figures(samples):
    return "median %.1f ms, slowest %.1f ms (%d runs)" % (
        statistics.median(samples), max(samples), len(samples))


def main():
    loads = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    batches = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    files = sorted(p for p in SITE.iterdir() if p.is_file())
    total = sum(p.stat().st_size for p in files)
    print("page size: %.1f KB (%s)" % (total / 1024, ", ".join(
        "%s %.1f KB" % (p.name, p.stat().st_size / 1024) for p in files)))

    print("load average: %.1f %.1f %.1f on %d cores" % (os.getloadavg() + (os.cpu_count(),)))
    # What the browser itself takes on this machine now: the figures below stand on it.
    with tempfile.TemporaryDirectory() as blank:
        with open(os.path.join(blank, "index.html"), "w", encoding="utf-8") as page:
            page.write("<!doctype html><title>blank</title><p>blank")
        server = Server(blank)
        browser = Browser()
        try:
            empty = []
            for _ in range(loads):
                browser.open_plain(server.url + "index.html")
                empty.append(browser.driver.execute_script(
                    "return performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd"))
            print("an empty page, for comparison, loaded after: " + figures(empty))
        finally:
            browser.quit()
            server.stop()

    server = Server()
    browser = Browser()
    try:
        first = []
        for seed in range(loads):
            browser.open(server.url + "index.html#seed=%d&n=1" % seed)
            first.append(browser.driver.execute_script(
                "return performance.getEntriesByName('tald-first-name')[0].startTime"))
        print("first name shown after navigation: " + figures(first))

        for dice in (False, True):
            browser.open(server.url + "index.html#seed=1&n=100")
            if dice:
                browser.driver.find_element("id", "show-dice").click()
            samples = [browser.driver.execute_async_script(BATCH, "random") for _ in range(batches)]
            print("batch of 100 names rendered%s: %s" % (
                ", with their dice" if dice else "", figures(samples)))
    finally:
        browser.quit()
        server.stop()


if __name__ == "__main__":
    main()

"""Prints the page's size and speed in headless Chromium: the page on disk (and apart from it what
installs it), the time from navigation to the first name shown once the page is in the browser's
cache (after the first visit: the service worker's), beside an empty page's load served the same
way, and again with a file of your own tables kept on the device, the time to load a file of
40,000 tables and a race over them, and the time to roll and render a batch of 100 names.

    scripts/web.sh && /usr/bin/python3 tests/web/bench.py [loads] [batches]
"""

import os
import statistics
import sys
import tempfile

from browser import ROOT, SITE, Browser, Server

# From the click to the first frame painted after it: the script's work, style, layout and paint.
BATCH = """
const done = arguments[arguments.length - 1];
const t0 = performance.now();
document.getElementById(arguments[0]).click();
requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));
"""


# The file of MANY_TABLES's tables, dropped on the page: its size, the time from the drop to the
# page's answer, and the answer.
MANY_TABLES = """
const [count, done] = arguments;
const tables = [];
const parts = [];
for (let i = 0; i < count; i++) {
  const name = "Campaign" + String(i).padStart(5, "0");
  tables.push({name, entries: ["N\u00e1" + i]});
  parts.push(i + 1 < count ? {table: name, join: ""} : {table: name});
}
const text = JSON.stringify({tables, races: [{name: "Crowd", parts}]});
const transfer = new DataTransfer();
transfer.items.add(new File([text], "campaign.json"));
const status = document.getElementById("tables-status");
const error = document.getElementById("tables-error");
const t0 = performance.now();
const seen = new MutationObserver(() => {
  seen.disconnect();
  done([text.length, performance.now() - t0, (error.textContent || status.textContent).trim()]);
});
for (const element of [status, error]) {
  seen.observe(element, {childList: true, characterData: true, subtree: true});
}
document.body.dispatchEvent(new DragEvent("drop", {dataTransfer: transfer, bubbles: true,
  cancelable: true}));
"""

OWN_TABLES = ROOT / "tests" / "cli" / "fixtures" / "own-races.json"


def figures(samples):
    return "median %.1f ms, slowest %.1f ms (%d runs)" % (
        statistics.median(samples), max(samples), len(samples))


def main():
    loads = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    batches = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    page = SITE / "index.html"
    # What a host serves beside the page, not what the build leaves in its folder.
    others = sorted(p for p in SITE.iterdir() if p.is_file() and p != page and
                    p.suffix in (".js", ".png", ".webmanifest"))
    print("page size: %.1f KB (HTML, CSS, JS and wasm in one file; aim: 250 KB at most)" % (
        page.stat().st_size / 1024))
    print("besides it, to install it and keep it offline: %s" % ", ".join(
        "%s %.1f KB" % (p.name, p.stat().st_size / 1024) for p in others))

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
            empty_median = statistics.median(empty)
        finally:
            browser.quit()
            server.stop()

    server = Server()
    browser = Browser()
    try:
        def first_names(what):
            first = []
            for seed in range(loads + 1):
                browser.open(server.url + "index.html#seed=%d&n=1%s" % (seed, what))
                first.append(browser.driver.execute_script(
                    "return performance.getEntriesByName('tald-first-name')[0].startTime"))
            # The first load fills the cache; the figures are of the loads after it.
            return first[1:]

        first = first_names("")
        print("first name shown after navigation: %s; %.2f x the empty page (aims: 100 ms, "
              "1.5 x)" % (figures(first), statistics.median(first) / empty_median))
        # Your tables kept on the device are read again before the first name.
        browser.driver.execute_script("localStorage.setItem('tald-names.tables', arguments[0])",
                                      OWN_TABLES.read_text(encoding="utf-8"))
        browser.open(server.url + "index.html")
        digest = browser.driver.execute_script(
            "return new URLSearchParams(location.hash.slice(1)).get('tables')")
        print("first name shown, with %s kept: %s" % (
            OWN_TABLES.name, figures(first_names("&race=orc&tables=" + digest))))
        browser.driver.execute_script("localStorage.removeItem('tald-names.tables')")

        # A campaign of many small tables: 40,000 of one entry each, and a race that rolls on
        # every one of them, made in the page and dropped on it.
        browser.open(server.url + "index.html")
        loaded = browser.driver.execute_async_script(MANY_TABLES, 40000)
        print("40,000 one-entry tables and a race over them (%.1f MB) loaded in %.0f ms: %s "
              "(goal: 3 s)" % (loaded[0] / 1e6, loaded[1], loaded[2]))
        browser.driver.execute_script("localStorage.removeItem('tald-names.tables')")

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

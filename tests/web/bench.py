"""Prints the page's size and speed in headless Chromium, as ratios taken side by side so that
they hold on a busy machine: each figure is of pairs of loads taken in turn, the page and what it
is held against, one right after the other, and the ratio is the median of the pairs' ratios.

- the first name shown after navigation, once the page is in the service worker's cache, against
  an empty page's load from the same server (aim: 1.3 x at most); and the first name painted
  against the empty page's text painted, which is what a user sees of either; and, against the
  same, the core alone, with no page around it: the least any page of names from it can take;
- the same with a history of 100,000 entries kept, against none (aim: 1.2 x at most);
- the first name with a file of your own tables kept on the device, against none;
- the longest main-thread task of the start, up to the history and favourites shown (aim: none
  over 50 ms);
- a file of 40,000 one-entry tables and a race over them, from the drop to the page's answer
  (goal: 3 s);
- a batch of 100 names rolled and rendered, with their dice against without.

    scripts/web.sh && /usr/bin/python3 tests/web/bench.py [pairs] [batches]
"""

import os
import shutil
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

# Every task of the main thread longer than 50 ms, from the navigation on; and when each element
# marked with elementtiming was first painted.
LONG_TASKS = """
window.taldLongTasks = [];
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    window.taldLongTasks.push([entry.startTime, entry.duration]);
  }
}).observe({ type: "longtask" });
window.taldPainted = {};
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    window.taldPainted[entry.identifier] = entry.renderTime || entry.loadTime;
  }
}).observe({ type: "element", buffered: true });
"""

# When the element marked `arguments[0]` was painted, once it has been.
PAINTED = """
const [mark, done] = arguments;
(function wait() {
  if (mark in window.taldPainted) {
    done(window.taldPainted[mark]);
  } else {
    setTimeout(wait, 10);
  }
})();
"""

# The core and nothing else: its script and its glue as the page has them, and one name rolled
# and shown, the least any page of names from this core can do before its first name.
CORE_ALONE = """<!doctype html><html lang=en><head><meta charset=utf-8><title>the core alone</title>
<script>%s</script><script>%s</script></head><body><ol id=batch></ol><script>
TaldCoreApi.load().then((api) => {
  const choices = api.choices();
  api.startBatch(String(1 + Math.floor(Math.random() * 1e9)), "1");
  const name = api.nextNames(choices.races[0].code, choices.genders[0].code,
    choices.regions[0].code, 1)[0];
  const item = document.createElement("li");
  item.textContent = name.name;
  item.setAttribute("elementtiming", "tald-first-name");
  document.getElementById("batch").appendChild(item);
  performance.mark("tald-first-name");
});
</script>
"""

# A file dropped on the page, the one given or one of `count` one-entry tables and a race over
# them: its size, the time from the drop to the page's answer and to the first frame painted
# after it, and the answer.
DROP = """
const [count, given, done] = arguments;
const tables = [];
const parts = [];
for (let i = 0; i < count; i++) {
  const name = "Campaign" + String(i).padStart(5, "0");
  tables.push({name, entries: ["N\u00e1" + i]});
  parts.push(i + 1 < count ? {table: name, join: ""} : {table: name});
}
const text = given || JSON.stringify({tables, races: [{name: "Crowd", parts}]});
const transfer = new DataTransfer();
transfer.items.add(new File([text], "campaign.json"));
const status = document.getElementById("tables-status");
const error = document.getElementById("tables-error");
const t0 = performance.now();
const seen = new MutationObserver(() => {
  seen.disconnect();
  const answered = performance.now() - t0;
  const said = (error.textContent || status.textContent).trim();
  requestAnimationFrame(() => setTimeout(() => done([text.length, answered,
    performance.now() - t0, said]), 0));
});
for (const element of [status, error]) {
  seen.observe(element, {childList: true, characterData: true, subtree: true});
}
document.body.dispatchEvent(new DragEvent("drop", {dataTransfer: transfer, bubbles: true,
  cancelable: true}));
"""

OWN_TABLES = ROOT / "tests" / "cli" / "fixtures" / "own-races.json"
POISON = ["Name %d" % i for i in range(100000)]


def figures(samples, unit="ms"):
    return "median %.1f %s, slowest %.1f %s (%d runs)" % (
        statistics.median(samples), unit, max(samples), unit, len(samples))


def ratio(pairs):
    ratios = [a / b for a, b in pairs]
    return "%.2f x (pairs' ratios from %.2f to %.2f; page median %.1f ms against %.1f ms)" % (
        statistics.median(ratios), min(ratios), max(ratios),
        statistics.median(a for a, _ in pairs), statistics.median(b for _, b in pairs))


def main():
    pairs = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    batches = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    page = SITE / "index.html"
    others = sorted(p for p in SITE.iterdir() if p.is_file() and p != page)
    print("page size: %.1f KB (HTML, CSS and JS in one file), its core %.1f KB packed" % (
        page.stat().st_size / 1024, (SITE / "tald-core.pack").stat().st_size / 1024))
    print("besides it in the site folder: %s; %.1f KB in all" % (", ".join(
        "%s %.1f KB" % (p.name, p.stat().st_size / 1024) for p in others),
        sum(p.stat().st_size for p in SITE.iterdir() if p.is_file()) / 1024))
    print("load average before: %.1f %.1f %.1f on %d cores" % (os.getloadavg() + (os.cpu_count(),)))

    # The site and an empty page beside it, served alike.
    folder = tempfile.mkdtemp(prefix="tald-bench-")
    for file in SITE.iterdir():
        shutil.copy(file, folder)
    with open(os.path.join(folder, "empty.html"), "w", encoding="utf-8") as empty:
        empty.write("<!doctype html><html lang=en><title>empty</title><p elementtiming=empty>empty")
    with open(os.path.join(folder, "core.html"), "w", encoding="utf-8") as alone:
        alone.write(CORE_ALONE % ((ROOT / "web" / "core.js").read_text(encoding="utf-8"),
                                  (ROOT / "build" / "web" / "web" / "tald-core.js").read_text(
                                      encoding="utf-8")))
    server = Server(folder)
    browser = Browser()
    driver = browser.driver
    try:
        driver.execute_cdp_cmd("Page.enable", {})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LONG_TASKS})

        # An empty page's load, and when its text was painted.
        def empty_page():
            browser.open_plain(server.url + "empty.html")
            return (driver.execute_script(
                "return performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd"),
                driver.execute_async_script(PAINTED, "empty"))

        seeds = iter(range(1, 1 << 30))

        # When the first name was put on the page, and when it was painted.
        def first_shown(extra=""):
            browser.open(server.url + "index.html#seed=%d&n=1%s" % (next(seeds), extra))
            return (driver.execute_script(
                "return performance.getEntriesByName('tald-first-name')[0].startTime"),
                driver.execute_async_script(PAINTED, "tald-first-name"))

        def first_name(extra=""):
            return first_shown(extra)[0]

        def core_alone():
            browser.open_plain(server.url + "core.html")
            return driver.execute_async_script(PAINTED, "tald-first-name")

        def longest_task():
            return driver.execute_script(
                "const end = performance.getEntriesByName('tald-lists-shown')[0].startTime;"
                "return Math.max(0, ...window.taldLongTasks.filter(t => t[0] < end)"
                ".map(t => t[1]))")

        # The first visit fills the worker's cache; the figures are of the visits after it.
        browser.open(server.url + "index.html")
        driver.set_script_timeout(30)
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())")
        first_name()

        start, painted, longest, alone = [], [], [], []
        for _ in range(pairs):
            empty, empty_painted = empty_page()
            shown, shown_painted = first_shown()
            start.append((shown, empty))
            painted.append((shown_painted, empty_painted))
            longest.append(longest_task())
            alone.append((core_alone(), empty_painted))
        print("first name shown, against an empty page's load: " + ratio(start))
        print("first name painted, against an empty page's text painted: " + ratio(painted))
        print("  the core alone, its first name painted (the least a page of this core takes), "
              "against the same: " + ratio(alone))
        print("longest main-thread task of the start: " + figures(longest) +
              "; tasks over 50 ms in %d of %d starts" % (sum(t > 50 for t in longest), pairs))

        # Kept where the page keeps it (IndexedDB); and, once, in localStorage, as an earlier
        # version kept it, from where the page moves it.
        poisoned, moved = [], []
        for _ in range(pairs):
            browser.lists("clear")
            none = first_name()
            browser.lists("put", "tald-names.history", POISON)
            poisoned.append((first_name(), none))
            browser.lists("clear")
            none = first_name()
            browser.lists("clear")
            driver.execute_script("localStorage.setItem('tald-names.history', "
                                  "JSON.stringify(arguments[0]))", POISON)
            moved.append((first_name(), none))
        browser.lists("clear")
        print("first name shown with a history of 100,000 entries, against none: " +
              ratio(poisoned))
        print("  the same kept in localStorage by an earlier version, moved: " + ratio(moved))

        # Your tables kept on the device are read again before the first name.
        tables = OWN_TABLES.read_text(encoding="utf-8")
        own = []
        for _ in range(pairs):
            driver.execute_script("localStorage.removeItem('tald-names.tables')")
            none = first_name("&race=dwarf")
            driver.execute_script("localStorage.setItem('tald-names.tables', arguments[0])", tables)
            own.append((first_name("&race=dwarf"), none))
        driver.execute_script("localStorage.removeItem('tald-names.tables')")
        print("first name shown with %s kept, against none: %s" % (OWN_TABLES.name, ratio(own)))

        # A campaign of many small tables: 40,000 of one entry each, and a race that rolls on
        # every one of them, made in the page and dropped on it, against own-races.json.
        drops = []
        for _ in range(max(1, pairs // 10)):
            browser.open(server.url + "index.html")
            small = driver.execute_async_script(DROP, 0, tables)
            browser.open(server.url + "index.html")
            large = driver.execute_async_script(DROP, 40000, None)
            drops.append((small, large))
            driver.execute_script("localStorage.removeItem('tald-names.tables')")
        large = drops[-1][1]
        print("40,000 one-entry tables and a race over them (%.1f MB) loaded in %.0f ms, "
              "painted in %.0f ms: %s (goal: 3 s)" % (large[0] / 1e6, large[1], large[2], large[3]))
        print("  medians: answer %s; painted %s; against %s: %s" % (
            ratio([(b[1], a[1]) for a, b in drops]), ratio([(b[2], a[2]) for a, b in drops]),
            OWN_TABLES.name, drops[-1][0][3]))

        batch = []
        for dice in (False, True):
            browser.open(server.url + "index.html#seed=1&n=100")
            if dice:
                driver.find_element("id", "show-dice").click()
            batch.append([driver.execute_async_script(BATCH, "random") for _ in range(batches)])
        print("batch of 100 names rendered: without dice %s; with them %.2f x" % (
            figures(batch[0]), statistics.median(batch[1]) / statistics.median(batch[0])))
    finally:
        browser.quit()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("load average after: %.1f %.1f %.1f" % os.getloadavg())


if __name__ == "__main__":
    main()

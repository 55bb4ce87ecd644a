"""What the page's tests and benchmark share: a local HTTP server over the site folder (build/web/site/) and headless
Chromium under Selenium, both from Debian's packages."""

import functools
import http.server
import os
import pathlib
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
SITE = ROOT / "build" / "web" / "site"

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


# The page's lists, read or written as the page keeps them (web/lists.js).
LISTS = """
const [mode, key, entries, done] = arguments;
const request = indexedDB.open("tald-names", 1);
request.onupgradeneeded = () => request.result.createObjectStore("lists");
request.onerror = () => done("cannot open: " + request.error);
request.onsuccess = () => {
  const db = request.result;
  const transaction = db.transaction("lists", "readwrite");
  const store = transaction.objectStore("lists");
  let answer = null;
  if (mode === "get") {
    const read = store.get(key);
    read.onsuccess = () => { answer = read.result === undefined ? null : read.result; };
  } else if (mode === "put") {
    store.put(entries, key);
  } else {
    store.clear();
  }
  transaction.oncomplete = () => { db.close(); done(answer); };
};
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves quietly; records each answer's path and status in `answers`, and sends
    Cache-Control: max-age=`max_age` when it is set, as many static hosts do."""
    answers = None
    max_age = None

    def log_message(self, *args):
        pass

    def send_response(self, code, message=None):
        if self.answers is not None:
            self.answers.append((self.path.split("?")[0], code))
        super().send_response(code, message)

    def end_headers(self):
        if self.max_age is not None:
            self.send_header("Cache-Control", "max-age=%d" % self.max_age)
        super().end_headers()


class Server:
    """The site folder on 127.0.0.1, on a port of the system's choosing, until stop(); with
    `max_age`, every answer may be kept that many seconds by the browser's HTTP cache; `types`
    maps a file's ending to the Content-Type it is sent as, in place of the usual one."""

    def __init__(self, directory=SITE, max_age=None, types=None):
        self.answers = []
        handler_class = type("Handler", (QuietHandler,), {
            "answers": self.answers, "max_age": max_age,
            "extensions_map": {**QuietHandler.extensions_map, **(types or {})}})
        handler = functools.partial(handler_class, directory=str(directory))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class Browser:
    """One headless Chromium with a profile of its own, thrown away by quit()."""

    def __init__(self, width=1280, height=900, language=None):
        self.profile = tempfile.mkdtemp(prefix="tald-chromium-")
        options = webdriver.ChromeOptions()
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        if language:
            # The browser's language, which the page's navigator.languages gives.
            options.add_argument("--lang=" + language)
            options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.add_argument("--user-data-dir=" + self.profile)
        options.add_argument("--window-size=%d,%d" % (width, height))
        options.binary_location = os.environ.get("TALD_CHROMIUM", "/usr/bin/chromium")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(os.environ.get("TALD_CHROMEDRIVER", "/usr/bin/chromedriver"))
        self.driver = webdriver.Chrome(options=options, service=service)
        self.driver.set_window_size(width, height)

    def open_plain(self, url):
        # A new hash alone would not load the page again.
        self.driver.get("about:blank")
        self.driver.get(url)

    def open(self, url):
        """Loads the page and waits until it has shown its first names."""
        self.open_plain(url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 20, poll_frequency=0.02).until(
            lambda d: d.execute_script("return document.body.dataset.settled === 'true'"))

    def viewport(self, width, height):
        """The page's own area, exactly, whatever the window around it takes."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def color_scheme(self, scheme):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def lists(self, mode, key=None, entries=None):
        """The page's lists as kept in IndexedDB: "get" answers what is kept under `key` (None
        if nothing), "put" keeps `entries` under it, "clear" forgets every list."""
        self.driver.set_script_timeout(30)
        return self.driver.execute_async_script(LISTS, mode, key, entries)

    def violations(self, axe):
        """What axe-core (the text of axe.min.js) finds on the page as it stands."""
        if not self.driver.execute_script("return typeof axe !== 'undefined'"):
            self.driver.execute_script(axe)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',"
            " 'best-practice']}).then(r => done(r.violations.map(v => v.id + ': ' +"
            " v.nodes.map(n => n.target.join(' ')).join(', '))));")

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

"""What the page's tests and benchmark share: a local HTTP server over the site folder (build/web/site/) and a
browser under Selenium, from Debian's packages: headless Chromium by default, or the engine TALD_ENGINE names:
"firefox" (Firefox ESR over WebDriver BiDi, through firefox-driver.mjs, as Debian has no geckodriver) or
"webkit" (WebKitGTK's MiniBrowser through WebKitWebDriver, on the X display the caller gives it)."""

import functools
import http.server
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.remote.file_detector import UselessFileDetector
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
ENGINE = os.environ.get("TALD_ENGINE", "chromium")
SITE = ROOT / "build" / "web" / "site"

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


# The page's lists, read or written as the page keeps them (web/lists.js).
LISTS = """
const [mode, key, entries, done] = arguments;
// Read as the page reads it: the list with the changes put down beside it.
if (mode === "get" && typeof TaldLists !== "undefined") {
  TaldLists.read(key).then(done, (error) => done("cannot read: " + error));
  return;
}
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
    """One browser of the engine TALD_ENGINE names, with a profile of its own, thrown away by quit()."""

    def __init__(self, width=1280, height=900, language=None):
        self.engine = ENGINE
        self.profile = tempfile.mkdtemp(prefix="tald-%s-" % ENGINE)
        self.bridge = None
        # A phone's screen in WebKit, whose window is no narrower than about 450 px: the page in
        # an iframe of the screen's size, (width, height); None for the window itself.
        self.frame = None
        if ENGINE == "firefox":
            self.bridge = subprocess.Popen(
                ["node", str(pathlib.Path(__file__).with_name("firefox-driver.mjs")),
                 os.environ.get("TALD_FIREFOX", "/usr/bin/firefox-esr")],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            address = self.bridge.stdout.readline().strip()
            self.driver = webdriver.Remote(address, options=webdriver.FirefoxOptions())
            # A file's path goes to the driver as it is: it runs on this machine.
            self.driver.file_detector = UselessFileDetector()
            for name, path in (("taldViewport", "tald/viewport"), ("taldMedia", "tald/media"),
                               ("getLog", "se/log")):
                self.driver.command_executor._commands[name] = ("POST", "/session/$sessionId/" + path)
        elif ENGINE == "webkit":
            options = webdriver.WebKitGTKOptions()
            options.binary_location = os.environ.get(
                "TALD_MINIBROWSER", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser")
            options.add_argument("--automation")
            self.driver = webdriver.WebKitGTK(
                executable_path=os.environ.get("TALD_WEBKITDRIVER", "/usr/bin/WebKitWebDriver"),
                options=options)
        else:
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
        if self.frame:
            self.driver.switch_to.default_content()
        self.driver.get("about:blank")
        if self.frame:
            self.driver.get("data:text/html," + urllib.parse.quote(
                "<style>body{margin:0}</style><iframe src='%s' style='border:0;width:%dpx;"
                "height:%dpx'></iframe>" % ((url,) + self.frame)))
            self.driver.switch_to.frame(0)
        else:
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
        if self.engine == "firefox":
            self.driver.execute("taldViewport", {"width": width, "height": height})
        elif self.engine == "webkit":
            self.frame = (width, height)
        else:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def reset_viewport(self):
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        elif self.engine == "webkit":
            self.frame = None
            self.driver.switch_to.default_content()
        else:
            self.viewport(1280, 900)

    def console_errors(self):
        """The console's errors since the last call; None where the driver cannot read the
        console (WebKitWebDriver)."""
        if self.engine == "webkit":
            return None
        if self.engine == "firefox":
            entries = self.driver.execute("getLog", {"type": "browser"})["value"]
        else:
            entries = self.driver.get_log("browser")
        return [e["message"] for e in entries if e["level"] == "SEVERE"]

    def media(self, kind):
        """Lays the page out for the media `kind` ("print", or "" for the screen); False where
        the driver cannot (WebKitWebDriver)."""
        if self.engine == "webkit":
            return False
        if self.engine == "firefox":
            self.driver.execute("taldMedia", {"media": kind})
        else:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": kind})
        return True

    def color_scheme(self, scheme):
        """Lays the page out for `scheme`; False where the driver cannot (WebKitWebDriver)."""
        if self.engine == "webkit":
            return scheme == "light"
        if self.engine == "firefox":
            self.driver.execute("taldMedia", {"colorScheme": scheme})
        else:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
        return True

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
        if self.bridge:
            self.bridge.stdin.close()
            self.bridge.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

"""What the page's tests and benchmark share: a local HTTP server over build/web/ and headless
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
SITE = ROOT / "build" / "web"

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """build/web/ on 127.0.0.1, on a port of the system's choosing, until stop()."""

    def __init__(self, directory=SITE):
        handler = functools.partial(QuietHandler, directory=str(directory))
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

    def __init__(self, width=1280, height=900):
        self.profile = tempfile.mkdtemp(prefix="tald-chromium-")
        options = webdriver.ChromeOptions()
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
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

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

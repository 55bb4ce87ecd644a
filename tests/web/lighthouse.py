"""Prints Lighthouse's scores for the page, served on 127.0.0.1, on its mobile and its desktop
settings, in Debian's headless Chromium; fails when accessibility, best practices or SEO score
less than 100, and names the audits that cost points.

    scripts/web-test.sh lighthouse
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

from browser import CHROMIUM_FLAGS, Server

HERE = pathlib.Path(__file__).resolve().parent
LIGHTHOUSE = HERE / "lighthouse" / "node_modules" / ".bin" / "lighthouse"
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
MUST_BE_FULL = ("accessibility", "best-practices", "seo")


def chromium_flags():
    # Lighthouse starts Chromium itself; the sandbox only has to go where the tests run as root.
    flags = [f for f in CHROMIUM_FLAGS if f != "--no-sandbox"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def run(url, preset, report):
    command = [str(LIGHTHOUSE), url, "--quiet", "--output=json", "--output-path=" + report,
               "--only-categories=" + ",".join(CATEGORIES),
               "--chrome-flags=" + " ".join(chromium_flags())]
    if preset == "desktop":
        command.append("--preset=desktop")
    environment = dict(os.environ, CHROME_PATH=os.environ.get("TALD_CHROMIUM", "/usr/bin/chromium"))
    subprocess.run(command, check=True, env=environment)
    with open(report, encoding="utf-8") as file:
        return json.load(file)


def main():
    server = Server()
    failed = False
    try:
        url = server.url + "index.html#race=dwarf&gender=female&seed=42&n=10"
        with tempfile.TemporaryDirectory() as folder:
            for preset in ("mobile", "desktop"):
                result = run(url, preset, os.path.join(folder, preset + ".json"))
                scores = {c: round(result["categories"][c]["score"] * 100) for c in CATEGORIES}
                print("%s: %s" % (preset, ", ".join("%s %d" % (c, scores[c]) for c in CATEGORIES)))
                metrics = result["audits"]
                print("  first contentful paint %s, largest contentful paint %s, total blocking "
                      "time %s" % tuple(metrics[a]["displayValue"] for a in (
                          "first-contentful-paint", "largest-contentful-paint",
                          "total-blocking-time")))
                for category in CATEGORIES:
                    for ref in result["categories"][category]["auditRefs"]:
                        audit = metrics[ref["id"]]
                        if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                            print("  %s: %s (%s)" % (category, audit["id"], audit["title"]))
                failed |= any(scores[c] < 100 for c in MUST_BE_FULL)
    finally:
        server.stop()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

// The page installed and kept for use offline once it has come from a host, and its versions:
// it says when a new one is ready, and when it has just opened.
"use strict";

const TaldOffline = (() => {
  const VERSION_KEY = "tald-names.version";
  const served = location.protocol === "http:" || location.protocol === "https:";

  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  // Read from a host, the page can be installed; from disk a browser would refuse the manifest.
  if (served) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
  }

  function showUpdate(text) {
    $("update").textContent = text;
    $("update").hidden = false;
  }

  // A page opened from disk has nothing to keep and works as it is. A new version's worker,
  // once it has kept the new page, takes over from the old one at once; this page stays as it
  // is, and the next visit opens the new one.
  function keep() {
    if (served && "serviceWorker" in navigator) {
      const before = navigator.serviceWorker.controller;
      navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (before) {
          showUpdate(t("A new version of the page is ready: it opens the next time the page does."));
        }
      });
      navigator.serviceWorker.register("sw.js").catch(() => {
        // The page still works; only not offline.
      });
    }
  }

  // The first time a new version opens, it says so.
  function showNewVersion() {
    const version = document.querySelector("meta[name=tald-version]").content;
    try {
      const before = localStorage.getItem(VERSION_KEY);
      if (before !== version) {
        localStorage.setItem(VERSION_KEY, version);
        if (before !== null) {
          showUpdate(t("The page has been updated to a new version."));
        }
      }
    } catch (e) {
      // Without storage there is nothing to compare with.
    }
  }

  return { keep, showNewVersion };
})();

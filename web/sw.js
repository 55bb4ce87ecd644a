// Keeps the page for use offline: after one visit it opens without a network, from the home
// screen too. Whatever host and folder it is served from, its files are those beside this
// script; the build puts the page's version into VERSION, so a new page brings a new worker,
// which keeps the new files and drops the old.
"use strict";

const VERSION = "development";
const CACHE = "tald-names-" + VERSION;
const FILES = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png",
  "icon-maskable-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    cache.addAll(FILES),
    // The folder's own address, for a host that gives the page there; not every host does.
    cache.add("./").catch(() => undefined)
  ])).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith("tald-names-") && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The kept copy first, so that the page opens as fast without a network as with one; what is
// not kept comes from the host.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});

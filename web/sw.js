// Keeps the page for use offline: after one visit it opens without a network, from the home
// screen too. Whatever host and folder it is served from, its files are those beside this
// script; the build puts the page's version into VERSION, so a new page brings a new worker,
// which keeps the new files and drops the old.
"use strict";

const VERSION = "development";
const CACHE = "tald-names-" + VERSION;
// The core comes packed, and is kept unpacked beside it too, under a name no host serves: the
// page it serves is spared unpacking it on its main thread on every visit. A page this worker
// does not serve asks for the packed one.
const CORE = "tald-core.pack";
const UNPACKED = "tald-core.wasm";
const FILES = ["index.html", CORE, "manifest.webmanifest", "icon-192.png", "icon-512.png",
  "icon-maskable-512.png"];

function keepCore(cache, response) {
  const packed = response.clone();
  return new Response(response.body.pipeThrough(new DecompressionStream("deflate-raw")))
    .arrayBuffer()
    .then((binary) => Promise.all([cache.put(CORE, packed), cache.put(UNPACKED, new Response(
      binary, { headers: { "Content-Type": "application/wasm" } }))]));
}

// A new version's files come from the host, never from the browser's HTTP cache: many hosts let
// it keep a file for minutes (Cache-Control: max-age), and a worker that kept what it holds would
// keep the old page until the next release. On the first visit nothing older is kept, and the
// page has only just come: the files are asked again only if they changed (no-cache), which the
// host answers with "not modified" rather than the page a second time.
function fetchMode() {
  return caches.keys().then((keys) =>
    keys.some((key) => key.startsWith("tald-names-") && key !== CACHE) ? "reload" : "no-cache");
}

self.addEventListener("install", (event) => {
  event.waitUntil(Promise.all([caches.open(CACHE), fetchMode()]).then(([cache, mode]) => {
    const keep = (file) => fetch(new Request(file, { cache: mode })).then((response) => {
      if (!response.ok) {
        throw new Error(file + ": " + response.status);
      }
      return file === CORE ? keepCore(cache, response) : cache.put(file, response);
    });
    return Promise.all(FILES.map(keep));
  }).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith("tald-names-") && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The kept copy first, so that the page opens as fast without a network as with one; what is
// not kept comes from the host. The folder's own address opens the page, as most hosts give it
// there: kept once, as index.html, rather than downloaded a second time under another name.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) {
    return;
  }
  const folder = url.pathname === new URL(self.registration.scope).pathname;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(folder ? "index.html" : request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});

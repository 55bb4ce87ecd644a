// The classic W3C WebDriver endpoint, as far as the page's tests use it, in front of Firefox ESR
// driven over WebDriver BiDi by puppeteer-core: Debian ships Firefox without geckodriver, so
// Selenium's Remote driver talks to this instead. It prints its address on its first line and
// runs until its standard input closes.
//
//   node firefox-driver.mjs [/usr/bin/firefox-esr]
//
// Elements are found and read inside the page, under ids it keeps per document; clicks and keys
// go through BiDi's input actions, as a user's would. Beyond WebDriver it answers three commands
// the tests need of an engine: POST /session/:id/tald/viewport {width, height},
// POST /session/:id/tald/media {colorScheme, media} and POST /session/:id/se/log {type}, the
// console's messages since the last call, as Chromium's driver gives them.
import http from "node:http";
import puppeteer from "puppeteer-core";

const KEY = "element-6066-11e4-a52e-4f735466cecf";
const firefox = process.argv[2] || "/usr/bin/firefox-esr";

// Runs in the page: `command` on `params`, answering {value} or {error, message}.
const IN_PAGE = `async function (command, params) {
  const KEY = ${JSON.stringify(KEY)};
  const R = (globalThis[Symbol.for("tald-webdriver")] ??= {
    ids: new WeakMap(), els: new Map(), next: 0, prefix: Math.random().toString(36).slice(2) });
  const fail = (error, message) => { const e = new Error(message); e.webdriver = error; throw e; };
  const ref = (e) => {
    let id = R.ids.get(e);
    if (!id) { id = R.prefix + "-" + R.next++; R.ids.set(e, id); R.els.set(id, new WeakRef(e)); }
    return { [KEY]: id };
  };
  const el = (id) => {
    const e = R.els.get(id)?.deref();
    if (!e || !e.isConnected) fail("stale element reference", "element " + id + " is gone");
    return e;
  };
  const decode = (v) => Array.isArray(v) ? v.map(decode)
    : v && typeof v === "object" ? (KEY in v ? el(v[KEY])
      : Object.fromEntries(Object.entries(v).map(([k, x]) => [k, decode(x)]))) : v;
  const encode = (v, depth = 0) => {
    if (v === undefined || v === null || typeof v === "function" || depth > 20) return null;
    if (v instanceof Element || v instanceof Document) return ref(v);
    if (Array.isArray(v) || v instanceof NodeList || v instanceof HTMLCollection)
      return [...v].map((x) => encode(x, depth + 1));
    if (typeof v === "object") {
      if (typeof v.toJSON === "function") return v.toJSON();
      return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, encode(x, depth + 1)]));
    }
    return v;
  };
  const root = () => params.from ? el(params.from) : document;
  const find = () => {
    const { using, value } = params;
    if (using === "css selector") return [...root().querySelectorAll(value)];
    if (using === "tag name") return [...root().getElementsByTagName(value)];
    if (using === "xpath") {
      const found = document.evaluate(value, root(), null, XPathResult.ORDERED_NODE_SNAPSHOT_TYPE);
      return Array.from({ length: found.snapshotLength }, (_, i) => found.snapshotItem(i));
    }
    if (using === "link text" || using === "partial link text")
      return [...root().querySelectorAll("a")].filter((a) => using === "link text"
        ? a.innerText.trim() === value : a.innerText.includes(value));
    fail("invalid argument", "cannot find by " + using);
  };
  try {
    switch (command) {
      case "execute": {
        const args = decode(params.args);
        const run = params.run;
        let result;
        if (params.async) {
          result = await new Promise((resolve, reject) => {
            setTimeout(() => reject(Object.assign(new Error("no answer in time"),
              { webdriver: "script timeout" })), params.timeout);
            run.apply(null, [...args, resolve]);
          });
        } else {
          result = await run.apply(null, args);
        }
        return { value: encode(result) };
      }
      case "find": {
        const found = find().map(ref);
        if (!params.all && !found.length)
          fail("no such element", "nothing is " + params.using + " " + params.value);
        return { value: params.all ? found : found[0] };
      }
      case "active": return { value: ref(document.activeElement || document.body) };
      case "text": {
        const e = el(params.id);
        const shown = e.checkVisibility({ visibilityProperty: true });
        return { value: shown ? e.innerText.replace(/\\u00a0/g, " ").split("\\n")
          .map((l) => l.trim()).join("\\n").trim() : "" };
      }
      case "property": return { value: encode(el(params.id)[params.name]) };
      case "attribute": return { value: el(params.id).getAttribute(params.name) };
      case "selected": { const e = el(params.id); return { value: !!(e.checked || e.selected) }; }
      case "enabled": return { value: !el(params.id).matches(":disabled") };
      case "name": return { value: el(params.id).localName };
      case "css": return { value: getComputedStyle(el(params.id)).getPropertyValue(params.name) };
      case "rect": {
        const r = el(params.id).getBoundingClientRect();
        return { value: { x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height } };
      }
      case "point": {
        // Where a click lands: the element scrolled into view if it is not, as a driver does.
        const e = el(params.id);
        let r = e.getClientRects()[0];
        if (!r) fail("element not interactable", "element " + params.id + " has no box");
        const inside = (r) => r.top >= 0 && r.left >= 0 && r.top + r.height / 2 < innerHeight &&
          r.left + r.width / 2 < innerWidth;
        if (!inside(r)) { e.scrollIntoView({ block: "end", inline: "nearest" }); r = e.getClientRects()[0]; }
        return { value: { x: r.left + r.width / 2, y: r.top + r.height / 2 } };
      }
      case "focus": {
        const e = el(params.id);
        if (document.activeElement !== e) {
          e.focus();
          try { e.setSelectionRange(e.value.length, e.value.length); } catch { /* not text */ }
        }
        return { value: e.type === "file" };
      }
      case "clear": { const e = el(params.id); e.value = ""; e.dispatchEvent(new Event("input", { bubbles: true })); e.dispatchEvent(new Event("change", { bubbles: true })); return { value: null }; }
    }
    fail("unknown command", command);
  } catch (e) {
    return { error: e.webdriver || "javascript error", message: String(e && e.stack || e) };
  }
}`;

// W3C's keys, in the Unicode private use area, as the keyboard's names.
const KEYS = {
  "\ue003": "Backspace", "\ue004": "Tab", "\ue006": "Enter", "\ue007": "Enter", "\ue008": "Shift",
  "\ue009": "Control", "\ue00a": "Alt", "\ue00c": "Escape", "\ue00d": " ", "\ue00e": "PageUp",
  "\ue00f": "PageDown", "\ue010": "End", "\ue011": "Home", "\ue012": "ArrowLeft",
  "\ue013": "ArrowUp", "\ue014": "ArrowRight", "\ue015": "ArrowDown", "\ue017": "Delete",
  "\ue03d": "Meta",
};
const MODIFIERS = new Set(["Shift", "Control", "Alt", "Meta"]);

let browser = null;
const windows = new Map(); // handle → page
let current = null;
let nextWindow = 0;
let scriptTimeout = 30000;
const logs = new Map(); // page → console messages not yet read

function adopt(page) {
  const handle = "w" + nextWindow++;
  windows.set(handle, page);
  logs.set(page, []);
  page.on("console", (m) => logs.get(page)?.push({
    level: m.type() === "error" ? "SEVERE" : m.type() === "warn" ? "WARNING" : "INFO",
    message: m.text(), source: "console-api", timestamp: Date.now() }));
  page.on("pageerror", (e) => logs.get(page)?.push({
    level: "SEVERE", message: String(e), source: "javascript", timestamp: Date.now() }));
  return handle;
}

const page = () => windows.get(current);

async function inPage(command, params) {
  const f = () => {};
  f.toString = () => IN_PAGE;
  const answer = await page().evaluate(f, command, params);
  if (answer.error) throw Object.assign(new Error(answer.message), { webdriver: answer.error });
  return answer.value;
}

async function execute(body, args, async) {
  // The script's own function is sent as the page's own, whatever its Content-Security-Policy.
  const f = () => {};
  f.toString = () => IN_PAGE.replace("const run = params.run;",
    "const run = function () {\n" + body + "\n};");
  const answer = await page().evaluate(f, "execute", { args, async, timeout: scriptTimeout });
  if (answer.error) throw Object.assign(new Error(answer.message), { webdriver: answer.error });
  return answer.value;
}

async function elementHandle(id) {
  const f = () => {};
  f.toString = () => `function (id) { return globalThis[Symbol.for("tald-webdriver")].els.get(id).deref(); }`;
  return (await page().evaluateHandle(f, id)).asElement();
}

async function typeKeys(text) {
  const held = [];
  const keyboard = page().keyboard;
  for (const ch of text) {
    if (ch === "\ue000") {
      while (held.length) await keyboard.up(held.pop());
      continue;
    }
    const key = KEYS[ch] || ch;
    if (MODIFIERS.has(key)) {
      if (held.includes(key)) { held.splice(held.indexOf(key), 1); await keyboard.up(key); }
      else { held.push(key); await keyboard.down(key); }
    } else {
      await keyboard.press(key);
    }
  }
  while (held.length) await keyboard.up(held.pop());
}

async function actions(list) {
  const p = page();
  for (const source of list) {
    for (const a of source.actions) {
      if (a.type === "pause") { if (a.duration) await new Promise((r) => setTimeout(r, a.duration)); }
      else if (a.type === "keyDown") await p.keyboard.down(KEYS[a.value] || a.value);
      else if (a.type === "keyUp") await p.keyboard.up(KEYS[a.value] || a.value);
      else if (a.type === "pointerMove") {
        let { x, y } = a;
        if (a.origin && typeof a.origin === "object") {
          const point = await inPage("point", { id: a.origin[KEY] });
          x += point.x; y += point.y;
        }
        await p.mouse.move(x, y);
      } else if (a.type === "pointerDown") await p.mouse.down();
      else if (a.type === "pointerUp") await p.mouse.up();
    }
  }
}

// A navigation of the page's own (a reload a script asked for) may still be under way: the one
// asked for here then takes its place, as a driver's does.
async function go(url) {
  for (let tries = 0; ; tries++) {
    try {
      await page().goto(url, { waitUntil: "load" });
      return null;
    } catch (e) {
      if (tries === 3 || !/navigation/i.test(e.message)) throw e;
    }
  }
}

async function newSession() {
  browser = await puppeteer.launch({
    browser: "firefox", executablePath: firefox, headless: true,
    protocol: "webDriverBiDi",
    extraPrefsFirefox: {
      "browser.shell.checkDefaultBrowser": false, "datareporting.policy.dataSubmissionEnabled": false,
    },
  });
  const [first] = await browser.pages();
  current = adopt(first || await browser.newPage());
  await page().setViewport({ width: 1280, height: 900 });
  await page().bringToFront();
  return { sessionId: "firefox", capabilities: {
    browserName: "firefox", browserVersion: await browser.version(), platformName: "linux" } };
}

const routes = [
  ["POST", /^\/session$/, () => newSession()],
  ["DELETE", /^\/session\/[^/]+$/, async () => { await browser?.close(); browser = null; return null; }],
  ["POST", /\/timeouts$/, (b) => { if (b.script !== undefined) scriptTimeout = b.script; return null; }],
  ["POST", /\/url$/, (b) => go(b.url)],
  ["GET", /\/url$/, () => page().url()],
  ["POST", /\/refresh$/, async () => { await page().reload({ waitUntil: "load" }); return null; }],
  ["GET", /\/title$/, () => page().title()],
  ["POST", /\/execute\/sync$/, (b) => execute(b.script, b.args, false)],
  ["POST", /\/execute\/async$/, (b) => execute(b.script, b.args, true)],
  ["GET", /\/element\/active$/, () => inPage("active", {})],
  ["POST", /\/element\/([^/]+)\/elements?$/, (b, m, path) =>
    inPage("find", { ...b, from: m[1], all: path.endsWith("s") })],
  ["POST", /\/elements?$/, (b, m, path) => inPage("find", { ...b, all: path.endsWith("s") })],
  ["POST", /\/element\/([^/]+)\/click$/, async (b, m) => {
    const { x, y } = await inPage("point", { id: m[1] });
    await page().mouse.click(x, y);
    return null;
  }],
  ["POST", /\/element\/([^/]+)\/clear$/, (b, m) => inPage("clear", { id: m[1] })],
  ["POST", /\/element\/([^/]+)\/value$/, async (b, m) => {
    if (await inPage("focus", { id: m[1] })) {
      await (await elementHandle(m[1])).uploadFile(...b.text.split("\n"));
    } else {
      await typeKeys(b.text);
    }
    return null;
  }],
  ["GET", /\/element\/([^/]+)\/text$/, (b, m) => inPage("text", { id: m[1] })],
  ["GET", /\/element\/([^/]+)\/property\/(.+)$/, (b, m) => inPage("property", { id: m[1], name: m[2] })],
  ["GET", /\/element\/([^/]+)\/attribute\/(.+)$/, (b, m) => inPage("attribute", { id: m[1], name: m[2] })],
  ["GET", /\/element\/([^/]+)\/css\/(.+)$/, (b, m) => inPage("css", { id: m[1], name: m[2] })],
  ["GET", /\/element\/([^/]+)\/(selected|enabled|name|rect)$/, (b, m) => inPage(m[2], { id: m[1] })],
  ["GET", /\/element\/([^/]+)\/screenshot$/, async (b, m) =>
    (await elementHandle(m[1])).screenshot({ encoding: "base64" })],
  ["GET", /\/screenshot$/, () => page().screenshot({ encoding: "base64" })],
  ["POST", /\/actions$/, async (b) => { await actions(b.actions); return null; }],
  ["DELETE", /\/actions$/, () => null],
  ["GET", /\/window$/, () => current],
  ["GET", /\/window\/handles$/, () => [...windows.keys()]],
  ["POST", /\/window\/new$/, async () => ({ handle: adopt(await browser.newPage()), type: "tab" })],
  ["POST", /\/window$/, (b) => {
    if (!windows.has(b.handle)) throw Object.assign(new Error(b.handle), { webdriver: "no such window" });
    current = b.handle;
    return page().bringToFront().then(() => null);
  }],
  ["DELETE", /\/window$/, async () => {
    await page().close();
    windows.delete(current);
    return [...windows.keys()];
  }],
  ["GET", /\/window\/rect$/, () => ({ x: 0, y: 0, ...page().viewport() })],
  ["POST", /\/window\/rect$/, async (b) => {
    await page().setViewport({ width: b.width, height: b.height });
    return { x: 0, y: 0, width: b.width, height: b.height };
  }],
  ["POST", /\/tald\/viewport$/, async (b) => { await page().setViewport(b); return null; }],
  ["POST", /\/tald\/media$/, async (b) => {
    if ("colorScheme" in b) await page().emulateMediaFeatures([{ name: "prefers-color-scheme", value: b.colorScheme }]);
    if ("media" in b) await page().emulateMediaType(b.media || undefined);
    return null;
  }],
  ["POST", /\/se\/log$/, () => { const kept = logs.get(page()) || []; logs.set(page(), []); return kept; }],
];

const server = http.createServer((request, response) => {
  let data = "";
  request.on("data", (chunk) => { data += chunk; });
  request.on("end", async () => {
    const path = request.url.split("?")[0];
    const route = routes.find(([method, pattern]) => method === request.method && pattern.test(path));
    let status = 200;
    let body;
    try {
      if (!route) throw Object.assign(new Error(request.method + " " + path), { webdriver: "unknown command" });
      body = { value: (await route[2](data ? JSON.parse(data) : {}, path.match(route[1]), path)) ?? null };
    } catch (e) {
      const error = e.webdriver || "unknown error";
      status = { "no such element": 404, "stale element reference": 404, "unknown command": 404,
        "no such window": 404, "script timeout": 500 }[error] || 500;
      body = { value: { error, message: e.message, stacktrace: e.stack || "" } };
    }
    response.writeHead(status, { "Content-Type": "application/json; charset=utf-8" });
    response.end(JSON.stringify(body));
  });
});

server.listen(0, "127.0.0.1", () => {
  console.log("http://127.0.0.1:" + server.address().port);
});
process.stdin.resume();
process.stdin.on("end", async () => {
  await browser?.close().catch(() => {});
  process.exit(0);
});

// The page's scripts: modern JavaScript (const and let, arrow functions), each a plain script
// that shares its one global object with the others, as the page loads them.
import js from "@eslint/js";

const browser = Object.fromEntries([
  "window", "document", "navigator", "location", "localStorage", "performance", "crypto",
  "URL", "URLSearchParams", "Blob", "TextEncoder", "BigInt", "console", "atob",
  "ReadableStream", "Response", "DecompressionStream", "WebAssembly", "Event", "fetch",
  "indexedDB", "IDBKeyRange", "BroadcastChannel", "Node", "Intl"
].map((name) => [name, "readonly"]));

// What each script defines for the ones after it, in the order the page loads them.
const page = Object.fromEntries([
  "TaldCoreWasm", "TaldCoreApi", "TaldCore", "TaldDom", "TaldLanguage", "TaldState", "TaldLists", "TaldFiles",
  "TaldTables", "TaldPicker", "TaldSay", "TaldRows", "TaldHistory", "TaldFavourites",
  "TaldOptions", "TaldChoices", "TaldBatch", "TaldAddress", "TaldDownloads", "TaldPicked", "TaldOffline"
].map((name) => [name, "readonly"]));

export default [
  { ...js.configs.recommended, files: ["web/**/*.js"] },
  {
    files: ["web/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "script",
      globals: { ...browser, ...page }
    },
    rules: {
      "no-var": "error",
      "prefer-const": "error",
      "eqeqeq": "error",
      "strict": ["error", "global"],
      "no-unused-vars": ["error", { "vars": "local", "caughtErrors": "none" }],
      "no-redeclare": ["error", { "builtinGlobals": false }]
    }
  },
  {
    files: ["web/sw.js"],
    languageOptions: {
      globals: { self: "readonly", caches: "readonly", fetch: "readonly", Request: "readonly" }
    }
  }
];

// The compiled core behind plain functions: each call of the C side answers in JSON, or in plain
// text where it hands back a file's text.
"use strict";

const TaldCoreApi = (() => {
  // The core's WebAssembly comes packed (DEFLATE's raw form), less than half its size, on any
  // host, whether it compresses what it sends or not; the browser's own DecompressionStream
  // unpacks it. Compiled from its bytes on the browser's own threads while the main thread lays
  // out the first screen; not as it streams in, as compileStreaming would: that keeps the
  // compiled code and, on the next visit, reads it back on the main thread, in one task as long
  // as the page's first layout.
  function unpack(packed) {
    return new Response(packed.pipeThrough(new DecompressionStream("deflate-raw"))).arrayBuffer()
      .then((binary) => WebAssembly.compile(binary));
  }

  // From a host: a file of its own, kept by the service worker beside the page, fetched as soon
  // as this script runs, before the page's body is read. The worker keeps it unpacked as well,
  // and a page it serves takes that; failing that (a worker of an older version, which did not
  // keep it), the packed file.
  function fromHost() {
    function packed() {
      return fetch("tald-core.pack").then((response) => {
        if (!response.ok) {
          throw new Error("tald-core.pack: " + response.status + " " + response.statusText);
        }
        return unpack(response.body);
      });
    }
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) {
      return packed();
    }
    return fetch("tald-core.wasm").then((response) => {
      if (!response.ok || response.headers.get("Content-Type") !== "application/wasm") {
        throw new Error("not kept unpacked");
      }
      return response.arrayBuffer().then((binary) => WebAssembly.compile(binary));
    }).catch(packed);
  }

  // A page opened from disk may fetch nothing: it loads the same bytes from the script beside
  // it, as base64, and unpacks them from memory rather than from a Blob, whose reads take turns
  // through the browser's other processes.
  function fromDisk() {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "tald-core-wasm.js";
      script.onload = resolve;
      script.onerror = () => reject(new Error("tald-core-wasm.js could not be read"));
      document.head.appendChild(script);
    }).then(() => {
      const text = atob(TaldCoreWasm.packed);
      const packed = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) {
        packed[i] = text.charCodeAt(i);
      }
      return unpack(new ReadableStream({
        start(controller) {
          controller.enqueue(packed);
          controller.close();
        }
      }));
    });
  }

  // What the page needs of a browser that older ones lack: raw DEFLATE in DecompressionStream
  // (Chrome and Edge 103, Firefox 113, Safari 16.4) and WebAssembly. Such a browser is told
  // so, in words, rather than with the error its first call would throw.
  const TOO_OLD = "This browser is too old for this page, so it cannot give names here. The " +
    "page works in Chrome or Edge 103, Firefox 113, Safari 16.4 (iOS 16.4 on an iPhone or " +
    "iPad) and later versions: update this browser, or open the page in one of those.";
  function tooOld() {
    try {
      return typeof WebAssembly !== "object" || !new DecompressionStream("deflate-raw");
    } catch (e) {
      return true;
    }
  }

  const compiledCode = tooOld()
    ? Promise.reject(Object.assign(new Error(TOO_OLD), { tooOld: true }))
    : (location.protocol === "file:" ? fromDisk() : fromHost()).then((code) => {
      performance.mark("tald-core-compiled");
      return code;
    });
  // Heard by load(); not a rejection left unheard before it is called.
  compiledCode.catch(() => {});

  // Instantiated once the page has loaded, by the glue, with the code compiled above.
  function load() {
    const compiled = compiledCode.then((code) => new Promise((resolve, reject) => {
      TaldCore({
        instantiateWasm(imports, done) {
          WebAssembly.instantiate(code, imports).then((instance) => done(instance, code), reject);
          return {};
        }
      }).then(resolve, reject);
    }));
    return compiled.then((module) => {
      function ask(answer) {
        return JSON.parse(module.UTF8ToString(answer));
      }
      function halves(seed) {
        const value = BigInt(seed);
        return [Number(value >> 32n), Number(value & 0xffffffffn)];
      }
      // Calls `use` with each text as a C string in the core's memory, freed after.
      function withStrings(texts, use) {
        const pointers = texts.map((text) => {
          const size = module.lengthBytesUTF8(text) + 1;
          const pointer = module._malloc(size);
          module.stringToUTF8(text, pointer, size);
          return pointer;
        });
        try {
          return use(...pointers);
        } finally {
          pointers.forEach((pointer) => module._free(pointer));
        }
      }
      // A file's bytes as they are, for the core to read: not UTF-8 is its to say.
      function withBytes(bytes, use) {
        const pointer = module._malloc(Math.max(bytes.length, 1));
        module.HEAPU8.set(bytes, pointer);
        try {
          return use(pointer, bytes.length);
        } finally {
          module._free(pointer);
        }
      }
      // A change of your tables whose call fails in the page itself (not a mistake in the file,
      // which the core answers) is a message about `what` too: the core keeps what was in force,
      // and the page goes on.
      function change(what, call) {
        try {
          return call();
        } catch (e) {
          return { error: what + ": the page failed to read it (" + e + "); nothing has changed" };
        }
      }
      return {
        choices: () => ask(module._tald_choices()),
        // Seeds as decimal text, 0 to 2^64 - 1.
        startBatch(seed, rerollSeed) {
          const batch = halves(seed);
          const reroll = halves(rerollSeed);
          module._tald_start_batch(batch[0], batch[1], reroll[0], reroll[1]);
        },
        // After startBatch: no name twice (`unique`), and none of `excluded`, which the core
        // reads as tald-names reads a file of --exclude, for names of the race, gender and region.
        sieveBatch(race, gender, region, unique, excluded) {
          withStrings([excluded.join("\n")],
            (text) => module._tald_sieve_batch(race, gender, region, unique ? 1 : 0, text));
        },
        // Whether the batch ran dry, and the core's message of it, `shown` of `asked` names there.
        sieveStatus: (shown, asked) => ask(module._tald_sieve_status(shown, asked)),
        nextNames: (race, gender, region, count) =>
          ask(module._tald_next_names(race, gender, region, count)),
        reroll: (id, part) => ask(module._tald_reroll(id, part === "forename" ? 0 : 1)),
        // tald-names's formats of names: {word, caption, extension, type}, in its order.
        nameFormats: () => ask(module._tald_name_formats()),
        // Names alone as CSV of one column, each cell by tald-names's rule.
        csvNames: (names) => withStrings([names.join("\n")],
          (text) => module.UTF8ToString(module._tald_csv_names(text))),
        // The batch as tald-names --format `format` writes it ("text", "csv"), by its writer.
        exportBatch: (format, race, gender, region) => withStrings([format],
          (word) => module.UTF8ToString(module._tald_export_batch(word, race, gender, region))),
        forenames: (gender, region) => ask(module._tald_forenames(gender, region)),
        surnames: (region) => ask(module._tald_surnames(region)),

        // Your own tables. Each change answers {error: null}, or tald-names's message for
        // what is wrong, and then nothing has changed.
        maxTableFileBytes: () => module._tald_tables_max_bytes(),
        loadTablesJson: (file, bytes) => change(file, () => withStrings([file], (name) =>
          withBytes(bytes, (text, length) =>
            ask(module._tald_tables_load_json(name, text, length))))),
        loadTableText: (file, table, bytes) => change(file, () =>
          withStrings([file, table], (name, which) => withBytes(bytes, (text, length) =>
            ask(module._tald_tables_load_text(name, which, text, length))))),
        removeTable: (name) => change(name, () => withStrings([name],
          (text) => ask(module._tald_tables_remove_table(text)))),
        removeRace: (name) => change(name, () => withStrings([name],
          (text) => ask(module._tald_tables_remove_race(text)))),
        clearTables: () => change("your tables", () => ask(module._tald_tables_clear())),
        keptTables: () => ask(module._tald_tables_kept()),
        tablesInForce: () => ask(module._tald_tables_in_force()),
        tableText: (name) => withStrings([name],
          (text) => module.UTF8ToString(module._tald_table_text(text))),
        exportTables: () => module.UTF8ToString(module._tald_tables_export())
      };
    });
  }

  return { load };
})();

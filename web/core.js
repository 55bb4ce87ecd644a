// The compiled core behind plain functions: each call of the C side answers in JSON, or in plain
// text where it hands back a file's text.
"use strict";

const TaldCoreApi = (() => {
  // The core's WebAssembly, unpacked from the packed base64 the page carries by the browser's
  // own DecompressionStream, while the rest of the page loads: this script comes before them.
  // Fed from memory, not from a Blob, whose reads take turns through the browser's other
  // processes.
  function unpack() {
    const text = atob(TaldCoreWasm.packed);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) {
      packed[i] = text.charCodeAt(i);
    }
    const source = new ReadableStream({
      start(controller) {
        controller.enqueue(packed);
        controller.close();
      }
    });
    return new Response(source.pipeThrough(new DecompressionStream("deflate-raw")))
      .arrayBuffer();
  }

  // Compiled as soon as it is unpacked, asynchronously: the browser compiles it on threads of its
  // own while the main thread reads the rest of the page and lays out its first screen.
  // Unpacked in a task of its own, not in the one that reads the page: a long task keeps the
  // page from drawing and from answering a tap.
  const compiledCode = new Promise((resolve) => window.setTimeout(resolve, 0))
    .then(unpack).then((binary) => WebAssembly.compile(binary));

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
      return {
        choices: () => ask(module._tald_choices()),
        // Seeds as decimal text, 0 to 2^64 - 1.
        startBatch(seed, rerollSeed) {
          const batch = halves(seed);
          const reroll = halves(rerollSeed);
          module._tald_start_batch(batch[0], batch[1], reroll[0], reroll[1]);
        },
        // After startBatch: no name twice (`unique`), and none of `excluded`.
        sieveBatch(unique, excluded) {
          withStrings([excluded.join("\n")],
            (text) => module._tald_sieve_batch(unique ? 1 : 0, text));
        },
        sieveStatus: () => ask(module._tald_sieve_status()),
        nextNames: (race, gender, region, count) =>
          ask(module._tald_next_names(race, gender, region, count)),
        reroll: (id, part) => ask(module._tald_reroll(id, part === "forename" ? 0 : 1)),
        // The batch as tald-names --format `format` writes it ("text", "csv"), by its writer.
        exportBatch: (format, race, gender, region) => withStrings([format],
          (word) => module.UTF8ToString(module._tald_export_batch(word, race, gender, region))),
        forenames: (gender, region) => ask(module._tald_forenames(gender, region)),
        surnames: (region) => ask(module._tald_surnames(region)),

        // Your own tables. Each change answers {error: null}, or tald-names's message for
        // what is wrong, and then nothing has changed.
        maxTableFileBytes: () => module._tald_tables_max_bytes(),
        loadTablesJson: (file, bytes) => withStrings([file], (name) =>
          withBytes(bytes, (text, length) =>
            ask(module._tald_tables_load_json(name, text, length)))),
        loadTableText: (file, table, bytes) => withStrings([file, table], (name, which) =>
          withBytes(bytes, (text, length) =>
            ask(module._tald_tables_load_text(name, which, text, length)))),
        removeTable: (name) => withStrings([name],
          (text) => ask(module._tald_tables_remove_table(text))),
        removeRace: (name) => withStrings([name],
          (text) => ask(module._tald_tables_remove_race(text))),
        clearTables: () => ask(module._tald_tables_clear()),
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

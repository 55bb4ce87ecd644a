// The compiled core behind plain functions: each call of the C side answers in JSON.
"use strict";

const TaldCoreApi = (() => {
  function load() {
    // Compiled while the page loads, the module comes back ready; a build that compiles it
    // apart hands back a promise of it. Either way the page goes on once it is there.
    return Promise.resolve(TaldCore()).then((module) => {
      function ask(answer) {
        return JSON.parse(module.UTF8ToString(answer));
      }
      function halves(seed) {
        const value = BigInt(seed);
        return [Number(value >> 32n), Number(value & 0xffffffffn)];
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
          const text = excluded.join("\n");
          const size = module.lengthBytesUTF8(text) + 1;
          const buffer = module._malloc(size);
          module.stringToUTF8(text, buffer, size);
          module._tald_sieve_batch(unique ? 1 : 0, buffer);
          module._free(buffer);
        },
        sieveStatus: () => ask(module._tald_sieve_status()),
        nextNames: (race, gender, region, count) =>
          ask(module._tald_next_names(race, gender, region, count)),
        reroll: (id, part) => ask(module._tald_reroll(id, part === "forename" ? 0 : 1)),
        forenames: (gender, region) => ask(module._tald_forenames(gender, region)),
        surnames: (region) => ask(module._tald_surnames(region))
      };
    });
  }

  return { load };
})();

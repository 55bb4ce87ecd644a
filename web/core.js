// The compiled core behind plain functions: each call of the C side answers in JSON.
"use strict";

var TaldCoreApi = (function () {
  function load() {
    // Compiled while the page loads, the module comes back ready; a build that compiles it
    // apart hands back a promise of it. Either way the page goes on once it is there.
    return Promise.resolve(TaldCore()).then(function (module) {
      function ask(answer) {
        return JSON.parse(module.UTF8ToString(answer));
      }
      function halves(seed) {
        var value = BigInt(seed);
        return [Number(value >> 32n), Number(value & 0xffffffffn)];
      }
      return {
        choices: function () { return ask(module._tald_choices()); },
        // Seeds as decimal text, 0 to 2^64 - 1.
        startBatch: function (seed, rerollSeed) {
          var batch = halves(seed);
          var reroll = halves(rerollSeed);
          module._tald_start_batch(batch[0], batch[1], reroll[0], reroll[1]);
        },
        nextNames: function (race, gender, region, count) {
          return ask(module._tald_next_names(race, gender, region, count));
        },
        reroll: function (id, part) {
          return ask(module._tald_reroll(id, part === "forename" ? 0 : 1));
        },
        forenames: function (gender, region) { return ask(module._tald_forenames(gender, region)); },
        surnames: function (region) { return ask(module._tald_surnames(region)); }
      };
    });
  }

  return { load: load };
})();

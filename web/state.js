// The page's state as it stands in the address: #race=dwarf&gender=female&region=empire&seed=42&n=10
// gives the names of tald-names --race dwarf --gender female --seed 42 -n 10, in order.
"use strict";

var TaldState = (function () {
  var MAX_SEED = 18446744073709551615n;
  // A link may show more than one batch: "More" adds to n.
  var MAX_SHOWN = 1000;

  // The choice whose command-line word or caption is `text`, ignoring case, as tald-names reads it.
  function findChoice(choices, text) {
    var wanted = String(text).toLowerCase();
    for (var i = 0; i < choices.length; i++) {
      if (choices[i].word.toLowerCase() === wanted || choices[i].caption.toLowerCase() === wanted) {
        return choices[i];
      }
    }
    return null;
  }

  function isSeed(text) {
    return /^[0-9]{1,20}$/.test(text) && BigInt(text) <= MAX_SEED;
  }

  // 64 bits from the browser's secure random source, as decimal text.
  function freshSeed() {
    var words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
  }

  // Reads a hash against the core's choices. Whatever cannot be read is left at its default and
  // said in `problems`, so a mistyped link still gives names, and says why they differ.
  function parse(hash, catalogue) {
    var params = new URLSearchParams(String(hash).replace(/^#/, ""));
    var state = {
      race: catalogue.races[0],
      gender: catalogue.genders[0],
      region: catalogue.regions[0],
      seed: null,
      n: null,
      problems: []
    };
    var lists = { race: catalogue.races, gender: catalogue.genders, region: catalogue.regions };
    Object.keys(lists).forEach(function (key) {
      if (!params.has(key)) {
        return;
      }
      var choice = findChoice(lists[key], params.get(key));
      if (choice) {
        state[key] = choice;
      } else {
        state.problems.push(key + " '" + params.get(key) + "' is not one of " +
          lists[key].map(function (c) { return c.word; }).join(", "));
      }
    });
    if (params.has("seed")) {
      if (isSeed(params.get("seed"))) {
        state.seed = params.get("seed");
      } else {
        state.problems.push("seed '" + params.get("seed") +
          "' is not a whole number from 0 to " + MAX_SEED + "; a new seed was drawn");
      }
    }
    if (params.has("n")) {
      var n = params.get("n");
      if (/^[0-9]{1,4}$/.test(n) && +n >= 1 && +n <= MAX_SHOWN) {
        state.n = +n;
      } else {
        state.problems.push("n '" + n + "' is not a count from 1 to " + MAX_SHOWN);
      }
    }
    return state;
  }

  // The hash of a state; seed and n only while names of that seed are shown.
  function format(state) {
    var parts = ["race=" + state.race.word, "gender=" + state.gender.word,
      "region=" + state.region.word];
    if (state.seed !== null && state.n !== null) {
      parts.push("seed=" + state.seed, "n=" + state.n);
    }
    return "#" + parts.join("&");
  }

  // What to type for the same names, for the page to show beside them.
  function command(state, catalogue) {
    var words = ["tald-names"];
    if (state.race !== catalogue.races[0]) {
      words.push("--race", state.race.word);
    }
    if (state.gender !== catalogue.genders[0]) {
      words.push("--gender", state.gender.word);
    }
    if (state.race.hasRegion && state.region !== catalogue.regions[0]) {
      words.push("--region", state.region.word);
    }
    words.push("--seed", state.seed, "-n", String(state.n));
    return words.join(" ");
  }

  return {
    MAX_SHOWN: MAX_SHOWN,
    findChoice: findChoice,
    isSeed: isSeed,
    freshSeed: freshSeed,
    parse: parse,
    format: format,
    command: command
  };
})();

// The page's state as it stands in the address: #race=dwarf&gender=female&region=empire&seed=42&n=10
// gives the names of tald-names --race dwarf --gender female --seed 42 -n 10, in order, and
// unique=1 those of tald-names --unique; tables=DIGEST says they were rolled on your own tables,
// those whose exported file has that digest.
"use strict";

const TaldState = (() => {
  const MAX_SEED = 18446744073709551615n;
  // A link may show more than one batch: "More" adds to n.
  const MAX_SHOWN = 1000;
  const KEYS = ["race", "gender", "region", "seed", "n", "unique", "tables"];

  // The choice whose command-line word or caption is `text`, ignoring case, as tald-names reads it.
  function findChoice(choices, text) {
    const wanted = String(text).toLowerCase();
    return choices.find((c) => c.word.toLowerCase() === wanted ||
      c.caption.toLowerCase() === wanted) || null;
  }

  function isSeed(text) {
    return /^[0-9]{1,20}$/.test(text) && BigInt(text) <= MAX_SEED;
  }

  // 64 bits from the browser's secure random source, as decimal text.
  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
  }

  // The keys of a link that cannot be used, and why: unknown ones, ones in capitals, and the
  // second of a key given twice.
  function keyProblems(params) {
    const problems = [];
    const seen = new Set();
    for (const [key, value] of params) {
      if (seen.has(key)) {
        problems.push(key + " is given twice; the first, '" + params.get(key) +
          "', was used and '" + value + "' was not");
      } else if (!KEYS.includes(key)) {
        problems.push(KEYS.includes(key.toLowerCase())
          ? "key '" + key + "' was not used: keys are written in small letters, '" +
            key.toLowerCase() + "'"
          : "key '" + key + "' was not used: the page knows only " + KEYS.join(", "));
      }
      seen.add(key);
    }
    return problems;
  }

  // Reads a hash against the core's choices. Whatever cannot be read is left at its default and
  // said in `problems`, so a mistyped link still gives names, and says why they differ. A
  // `search` (what follows "?") is never read, only said.
  function parse(hash, catalogue, search) {
    const params = new URLSearchParams(String(hash).replace(/^#/, ""));
    const state = {
      race: catalogue.races[0],
      gender: catalogue.genders[0],
      region: catalogue.regions[0],
      seed: null,
      n: null,
      unique: false,
      tables: null,
      problems: []
    };
    if (search && search !== "?") {
      state.problems.push("'" + search + "' was not used: the page reads what follows '#', " +
        "not '?'");
    }
    state.problems.push(...keyProblems(params));
    const lists = { race: catalogue.races, gender: catalogue.genders, region: catalogue.regions };
    for (const key of Object.keys(lists)) {
      if (!params.has(key)) {
        continue;
      }
      const choice = findChoice(lists[key], params.get(key));
      if (choice) {
        state[key] = choice;
      } else {
        state.problems.push(key + " '" + params.get(key) + "' is not one of " +
          lists[key].map((c) => c.word).join(", "));
      }
    }
    if (params.has("seed")) {
      if (isSeed(params.get("seed"))) {
        state.seed = params.get("seed");
      } else {
        state.problems.push("seed '" + params.get("seed") +
          "' is not a whole number from 0 to " + MAX_SEED + "; a new seed was drawn");
      }
    }
    if (params.has("n")) {
      const n = params.get("n");
      if (/^[0-9]{1,4}$/.test(n) && +n >= 1 && +n <= MAX_SHOWN) {
        state.n = +n;
      } else {
        state.problems.push("n '" + n + "' is not a count from 1 to " + MAX_SHOWN);
      }
    }
    if (params.has("unique")) {
      const unique = params.get("unique");
      if (unique === "1" || unique === "0") {
        state.unique = unique === "1";
      } else {
        state.problems.push("unique '" + unique + "' is not 1 (no repeats) or 0");
      }
    }
    if (params.has("tables")) {
      if (/^[0-9a-f]{8}$/.test(params.get("tables"))) {
        state.tables = params.get("tables");
      } else {
        state.problems.push("tables '" + params.get("tables") + "' is not the mark of a file " +
          "of tables");
      }
    }
    return state;
  }

  // The hash of a state; seed and n only while names of that seed are shown.
  function format(state) {
    const parts = ["race=" + state.race.word, "gender=" + state.gender.word,
      "region=" + state.region.word];
    if (state.seed !== null && state.n !== null) {
      parts.push("seed=" + state.seed, "n=" + state.n);
    }
    if (state.unique) {
      parts.push("unique=1");
    }
    if (state.tables) {
      parts.push("tables=" + state.tables);
    }
    return "#" + parts.join("&");
  }

  // The words of the command line that choose what the state names.
  function choiceWords(state, catalogue, tablesFile) {
    const words = ["tald-names"];
    if (tablesFile) {
      words.push("--tables", tablesFile);
    }
    if (state.race !== catalogue.races[0]) {
      words.push("--race", state.race.word);
    }
    if (state.race.genders.length > 0 && state.gender !== catalogue.genders[0]) {
      words.push("--gender", state.gender.word);
    }
    if (state.race.hasRegion && state.region !== catalogue.regions[0]) {
      words.push("--region", state.region.word);
    }
    return words;
  }

  // What to type for the same names, for the page to show beside them; `excludeFile` names the
  // file the history was exported to, when the batch leaves its names out, and `tablesFile` the
  // file your tables were exported to, while they are in force.
  function command(state, catalogue, excludeFile, tablesFile) {
    const words = choiceWords(state, catalogue, tablesFile);
    words.push("--seed", state.seed, "-n", String(state.n));
    if (state.unique) {
      words.push("--unique");
    }
    if (excludeFile) {
      words.push("--exclude", excludeFile);
    }
    return words.join(" ");
  }

  return {
    MAX_SHOWN,
    findChoice,
    isSeed,
    freshSeed,
    parse,
    format,
    command
  };
})();

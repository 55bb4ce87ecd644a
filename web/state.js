// The page's state as it stands in the address: #race=dwarf&gender=female&region=empire&seed=42&n=10
// gives the names of tald-names --race dwarf --gender female --seed 42 -n 10, in order, and
// unique=1 those of tald-names --unique; tables=DIGEST says they were rolled on your own tables,
// those whose exported file has that digest.
"use strict";

const TaldState = (() => {
  const MAX_SEED = 18446744073709551615n;
  // A link may show more than one batch: "More" adds to n.
  const MAX_SHOWN = 1000;
  const t = TaldLanguage.t;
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
        problems.push(t("{key} is given twice; the first, '{first}', was used and '{second}' was not",
          { key, first: params.get(key), second: value }));
      } else if (!KEYS.includes(key)) {
        problems.push(KEYS.includes(key.toLowerCase())
          ? t("key '{key}' was not used: keys are written in small letters, '{lower}'",
            { key, lower: key.toLowerCase() })
          : t("key '{key}' was not used: the page knows only {keys}", { key, keys: KEYS.join(", ") }));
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
      state.problems.push(t("'{search}' was not used: the page reads what follows '#', not '?'",
        { search }));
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
        state.problems.push(t("{key} '{value}' is not one of {words}", { key,
          value: params.get(key), words: lists[key].map((c) => c.word).join(", ") }));
      }
    }
    if (params.has("seed")) {
      if (isSeed(params.get("seed"))) {
        state.seed = params.get("seed");
      } else {
        state.problems.push(t("seed '{value}' is not a whole number from 0 to {max}; a new seed was drawn",
          { value: params.get("seed"), max: MAX_SEED }));
      }
    }
    if (params.has("n")) {
      const n = params.get("n");
      if (/^[0-9]{1,4}$/.test(n) && +n >= 1 && +n <= MAX_SHOWN) {
        state.n = +n;
      } else {
        state.problems.push(t("n '{value}' is not a count from 1 to {max}",
          { value: n, max: MAX_SHOWN }));
      }
    }
    if (params.has("unique")) {
      const unique = params.get("unique");
      if (unique === "1" || unique === "0") {
        state.unique = unique === "1";
      } else {
        state.problems.push(t("unique '{value}' is not 1 (no repeats) or 0", { value: unique }));
      }
    }
    if (params.has("tables")) {
      if (/^[0-9a-f]{8}$/.test(params.get("tables"))) {
        state.tables = params.get("tables");
      } else {
        state.problems.push(t("tables '{value}' is not the mark of a file of tables",
          { value: params.get("tables") }));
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

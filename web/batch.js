// The batch: the names of one seed's dice, with their dice and rerolls, More to go on from
// them, and the line that says which seed and command give the same names.
"use strict";

const TaldBatch = (() => {
  let core;
  let shown = [];  // the batch's names, as the core describes them, in the order rolled
  let seed = null;  // the batch's seed and count of names, null while no batch is shown
  let n = null;
  let excluding = false;  // whether the batch leaves out the names of the history
  let firstShown = false;

  const $ = TaldDom.byId;
  const element = TaldDom.element;
  const t = TaldLanguage.t;

  // What is shown, as the address and the command line say it.
  function state() {
    return Object.assign({}, TaldChoices.chosen(), { seed, n, tables: TaldTables.digest() });
  }

  function race() {
    return TaldChoices.chosen().race;
  }

  function rollText(roll) {
    return "1D" + roll.sides + " = " + roll.face + " \u2192 " + roll.result;
  }

  function fillName(item, name) {
    const parts = race().parts;
    item.dataset.name = name.name;
    item.querySelector(".text").textContent = name.name;
    TaldRows.label(item, name.name);
    item.querySelectorAll(".reroll").forEach((button, index) => {
      button.setAttribute("aria-label", t("New {part} for {name}",
        { part: t(parts[index]), name: name.name }));
    });
    const dice = item.querySelector(".dice");
    dice.setAttribute("aria-label", t("Dice of {name}", { name: name.name }));
    dice.replaceChildren();
    item.diceShown = false;
    if (showingDice()) {
      fillDice(item, name);
    }
  }

  function showingDice() {
    return $("batch").classList.contains("show-dice");
  }

  // The dice are laid out only once asked for: most batches are never looked at that closely.
  function fillDice(item, name) {
    const dice = item.querySelector(".dice");
    for (const roll of name.rolls) {
      const line = element("li");
      line.dataset.part = roll.part;
      // The dice's words (1D1000) and what they gave are tald-names's; what a roll is for
      // is said in the page's language.
      line.appendChild(element("span", "purpose", t(roll.purpose)));
      line.appendChild(document.createTextNode(" " + rollText(roll)));
      dice.appendChild(line);
    }
    item.diceShown = true;
  }

  // One name's element, made once per batch and copied for each name: cheaper than building
  // every name's elements one by one.
  function namePattern() {
    const item = TaldRows.nameRow(true, race().parts);
    item.appendChild(element("ul", "dice"));
    return item;
  }

  // How the race's names are made, once above the batch's dice: it is the same for every name.
  function showHow() {
    $("how").textContent = race().how ? t(race().how) : "";
    $("how").hidden = !showingDice() || !race().how || shown.length === 0;
  }

  function nameItem(pattern, name) {
    const item = pattern.cloneNode(true);
    item.dataset.id = String(name.id);
    fillName(item, name);
    return item;
  }

  function clear() {
    shown = [];
    seed = null;
    n = null;
    $("batch").replaceChildren();
    $("brackets").hidden = true;
    showSeed();
    showHow();
  }

  function excludeFile() {
    return excluding ? "history.txt" : null;
  }

  function showSeed() {
    const text = $("seed-text");
    if (seed === null) {
      text.textContent = t("No names yet.");
    } else {
      const tablesFile = TaldTables.inForce() ? TaldTables.EXPORT_FILE : null;
      const files = [];
      if (tablesFile) {
        files.push(t("your tables exported as {file}", { file: tablesFile }));
      }
      if (excluding) {
        files.push(t("the history as it was before them exported as history.txt"));
      }
      const sentence = files.length > 0
        ? t("Seed {seed}, the same names as {command} with {files}.",
          { seed, files: files.join(t(" and ")) })
        : t("Seed {seed}, the same names as {command}.", { seed });
      // The command is tald-names's own words, in any language.
      const [before, after] = sentence.split("{command}");
      text.replaceChildren(document.createTextNode(before),
        element("code", "", TaldState.command(state(), TaldChoices.catalogue(), excludeFile(),
          tablesFile)), document.createTextNode(after));
      // A part rolled again draws on dice of its own: the seed and the command no longer give
      // that name.
      const again = [...$("batch").querySelectorAll("li.name")]
        .filter((item) => item.querySelector(".rerolled")).map((item) => item.dataset.name);
      if (again.length > 0) {
        text.appendChild(document.createTextNode(" " +
          t("Rerolled, so no longer of the seed: {names}.", { names: again.join(", ") })));
      }
    }
    const full = shown.length >= TaldState.MAX_SHOWN;
    const dry = seed !== null && core.sieveStatus(0, 0).ranDry;
    $("more").disabled = seed === null || full || dry;
    $("more-why").textContent = seed === null ? t("More goes on from a batch: roll one first.")
      : full ? t("More: the page shows {count} names at most.",
        { count: TaldLanguage.number(TaldState.MAX_SHOWN) })
        : dry ? t("More: the tables have no other names to give.") : "";
    for (const button of [$("copy-batch"), $("print"), ...document.querySelectorAll(".export-batch")]) {
      button.disabled = shown.length === 0;
    }
    TaldChoices.showWhy();
  }

  // Room for the first names, held before the core has come, one row a name up to a screen's
  // worth, so that what stands under them does not move when they come; they take its place.
  function holdRoom(kept) {
    const asked = new URLSearchParams(location.hash.replace(/^#/, "")).get("n");
    let count = Number(asked !== null ? asked : location.hash.length <= 1 && !location.search
      ? kept.count : 1);
    count = count >= 1 ? Math.min(Math.round(count), 20) : 1;
    const fragment = document.createDocumentFragment();
    for (let i = 0; i < count; i++) {
      const item = element("li", "waiting");
      item.setAttribute("aria-hidden", "true");
      item.appendChild(element("span", "name-line"));
      fragment.appendChild(item);
    }
    $("batch").replaceChildren(fragment);
  }

  // What a batch without repeats, or without the history's names, says when it ran dry.
  function dryNotice(asked) {
    const status = core.sieveStatus(shown.length, asked);
    if (status.ranDry && shown.length < asked) {
      TaldSay.notice(status.message);
    }
  }

  // The next `count` names of the batch's dice.
  function roll(count, tapped) {
    const fragment = document.createDocumentFragment();
    const added = [];
    const pattern = namePattern();
    const asked = shown.length + count;
    const chosen = TaldChoices.chosen();
    count = Math.min(count, TaldState.MAX_SHOWN - shown.length);
    for (const name of core.nextNames(chosen.race.code, chosen.gender.code, chosen.region.code,
      count)) {
      shown.push(name);
      added.push(name.name);
      fragment.appendChild(nameItem(pattern, name));
    }
    const fragmentFirst = fragment.firstElementChild;
    $("batch").appendChild(fragment);
    if (!firstShown && added.length > 0) {
      firstShown = true;
      performance.mark("tald-first-name");
      // When it is painted, which is when the user sees it: the benchmark's measure.
      fragmentFirst.querySelector(".text").setAttribute("elementtiming", "tald-first-name");
    }
    if (added.some((name) => name.includes("("))) {
      $("brackets").hidden = false;
    }
    n = shown.length;
    dryNotice(asked);
    showSeed();
    showHow();
    TaldAddress.write();
    if (tapped && fragmentFirst) {
      TaldRows.bringIntoView(fragmentFirst);
    }
    TaldHistory.add(added);
    TaldSay.announce(added.length === 1 ? added[0]
      : TaldLanguage.plural(added.length, "{count} name rolled.", "{count} names rolled."));
  }

  // A new batch of `count` names from `batchSeed`, with the options now chosen.
  function start(batchSeed, count, tapped) {
    core.startBatch(batchSeed, TaldState.freshSeed());
    excluding = $("exclude-history").checked;
    const chosen = TaldChoices.chosen();
    if (chosen.unique || excluding) {
      core.sieveBatch(chosen.race.code, chosen.gender.code, chosen.region.code, chosen.unique,
        excluding ? TaldHistory.all() : []);
    }
    clear();
    seed = batchSeed;
    roll(count, tapped);
  }

  function reroll(item, part) {
    const index = shown.findIndex((name) => String(name.id) === item.dataset.id);
    const name = core.reroll(shown[index].id, part);
    shown[index] = name;
    fillName(item, name);
    if (!item.querySelector(".rerolled")) {
      item.querySelector(".name-line").appendChild(
        element("span", "rerolled", t("rerolled, not in the link")));
    }
    showSeed();
    TaldHistory.add([name.name]);
    TaldSay.announce(name.name);
  }

  // The batch as tald-names writes it, by the core's own writer of the format.
  function as(format) {
    const chosen = TaldChoices.chosen();
    return core.exportBatch(format, chosen.race.code, chosen.gender.code, chosen.region.code);
  }

  function showDice(on) {
    $("show-dice").checked = on;
    $("batch").classList.toggle("show-dice", on);
    if (on) {
      $("batch").querySelectorAll("li.name").forEach((item, index) => {
        if (!item.diceShown) {
          fillDice(item, shown[index]);
        }
      });
    }
    showHow();
  }

  function showTablesMark() {
    $("tables-mark").hidden = !TaldTables.inForce();
    $("tables-mark-what").textContent = TaldTables.summary();
  }

  // After your tables changed: the choices are those now in force, and the names shown, of the
  // tables before, give way to a batch of the new ones.
  function tablesChanged(what) {
    TaldChoices.refill();
    showTablesMark();
    TaldSay.notice("");
    start(TaldState.freshSeed(), TaldOptions.count());
    TaldSay.toast(what);
  }

  function init(api) {
    core = api;
    $("random").addEventListener("click", () => {
      TaldSay.notice("");
      start(TaldState.freshSeed(), TaldOptions.count(), true);
    });
    $("more").addEventListener("click", () => {
      const asked = TaldOptions.count();
      TaldSay.notice("");
      roll(asked, true);
    });
  }

  return { state, names: () => shown.map((name) => name.name), holdRoom, clear, start, reroll,
    as, showDice, showTablesMark, tablesChanged, init };
})();

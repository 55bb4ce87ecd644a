// The options beside the names (Names at once, Show the dice, No repeats, Not in the history),
// and what was last chosen, kept on the device: a page opened from the home screen, without a
// link, opens as it was left. A link still decides what it names.
"use strict";

const TaldOptions = (() => {
  const KEY = "tald-names.options";

  const $ = TaldDom.byId;

  function read() {
    try {
      return JSON.parse(localStorage.getItem(KEY)) || {};
    } catch (e) {
      return {};
    }
  }

  function write() {
    const chosen = TaldChoices.chosen();
    try {
      localStorage.setItem(KEY, JSON.stringify({
        race: chosen.race.word,
        gender: chosen.gender.word,
        region: chosen.region.word,
        count: count(),
        showDice: $("show-dice").checked,
        unique: chosen.unique,
        excludeHistory: $("exclude-history").checked
      }));
    } catch (e) {
      // The choice lasts for this page only.
    }
  }

  // Names at once, from 1 to 100, whatever was typed.
  function count() {
    const input = $("count");
    let value = Math.round(Number(input.value));
    if (!(value >= 1)) {
      value = 1;
    } else if (value > 100) {
      value = 100;
    }
    input.value = String(value);
    return value;
  }

  // The state of a page opened without a link: the choices kept, where they still are choices
  // (a race of your tables may have gone since).
  function remembered(wanted) {
    const kept = read();
    const catalogue = TaldChoices.catalogue();
    for (const [kind, list] of Object.entries(TaldChoices.GROUPS)) {
      wanted[kind] = TaldState.findChoice(catalogue[list], kept[kind] || "") || wanted[kind];
    }
    wanted.unique = kept.unique === true;
    const value = Math.round(Number(kept.count));
    if (value >= 1 && value <= 100) {
      $("count").value = String(value);
    }
    if (kept.showDice === true) {
      // Before the first batch, which then shows its dice.
      $("show-dice").checked = true;
      $("batch").classList.add("show-dice");
    }
    return wanted;
  }

  // Before the core has come: whether the first names leave out the history's decides whether
  // they wait for it.
  function restore(kept) {
    $("exclude-history").checked = kept.excludeHistory === true;
  }

  function init() {
    $("count").addEventListener("change", () => {
      count();
      write();
    });
    // The field's Enter rolls, as the button beside it would: on a phone the keyboard hides it.
    $("count").addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        $("count").dispatchEvent(new Event("change"));
        $("random").click();
      }
    });
    $("show-dice").addEventListener("change", (event) => {
      TaldBatch.showDice(event.target.checked);
      write();
    });
    // No repeats and leaving out the history make a new batch: the names shown were rolled
    // without them.
    $("unique").addEventListener("change", (event) => {
      TaldChoices.setUnique(event.target.checked);
      write();
      TaldSay.notice("");
      TaldBatch.start(TaldState.freshSeed(), count());
    });
    $("exclude-history").addEventListener("change", () => {
      write();
      TaldSay.notice("");
      TaldBatch.start(TaldState.freshSeed(), count());
    });
  }

  return { read, write, count, remembered, restore, init };
})();

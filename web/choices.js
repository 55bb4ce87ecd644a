// The choices: what to name (race, gender, region, and whether without repeats), from the
// catalogue of the tables in force, and the buttons they grey out, each saying why.
"use strict";

const TaldChoices = (() => {
  const GROUPS = { race: "races", gender: "genders", region: "regions" };
  let core;
  let catalogue;
  let chosen;  // race, gender, region and unique, as TaldState reads them from a link

  // A screen wide enough for the choices beside the names.
  const wide = window.matchMedia("(min-width: 48rem)");

  const $ = TaldDom.byId;
  const element = TaldDom.element;
  const t = TaldLanguage.t;

  // The choices of a group, in place of any it had: your tables may bring races of your own.
  function fillGroup(fieldset, kind, choices) {
    fieldset.querySelectorAll("label.choice").forEach((label) => label.remove());
    for (const choice of choices) {
      const id = kind + "-" + choice.word;
      const label = element("label", "choice");
      const input = element("input");
      input.type = "radio";
      input.name = kind;
      input.id = id;
      input.value = choice.word;
      label.htmlFor = id;
      label.appendChild(input);
      label.appendChild(document.createTextNode(" " + t(choice.caption)));
      fieldset.appendChild(label);
    }
  }

  function fillGroups() {
    catalogue = core.choices();
    for (const [kind, list] of Object.entries(GROUPS)) {
      fillGroup($(kind + "-group"), kind, catalogue[list]);
    }
  }

  function show() {
    for (const kind of ["race", "gender", "region"]) {
      $(kind + "-" + chosen[kind].word).checked = true;
    }
    // A race of yours may have one gender, or none; as tald-names, the page then rolls for the
    // one it has.
    const genders = chosen.race.genders;
    if (genders.length > 0 && !genders.includes(chosen.gender.word)) {
      chosen.gender = TaldState.findChoice(catalogue.genders, genders[0]);
      $("gender-" + chosen.gender.word).checked = true;
    }
    for (const gender of catalogue.genders) {
      $("gender-" + gender.word).disabled = !genders.includes(gender.word);
    }
    $("gender-group").disabled = genders.length === 0;
    const humans = chosen.race.hasRegion;
    $("region-group").disabled = !humans;
    const canPick = humans && chosen.region.canPick;
    $("pick").disabled = !canPick;
    $("pick-why").textContent = canPick ? "" : !humans
      ? t("Pick a Name is for humans only.")
      : t("Pick a Name: {region} has no lists of its own to pick from.",
        { region: t(chosen.region.caption) });
    $("choices-summary").textContent = [chosen.race.caption]
      .concat(genders.length > 0 ? [chosen.gender.caption] : [])
      .concat(humans ? [chosen.region.caption] : []).map((caption) => t(caption)).join(", ");
    $("unique").checked = chosen.unique;
    showWhy();
  }

  // The line under the buttons, shown while it says why one is greyed out.
  function showWhy() {
    $("greyed").hidden = !$("more-why").textContent && !$("pick-why").textContent;
  }

  // What a link, or what was kept, asks for.
  function choose(wanted) {
    chosen = { race: wanted.race, gender: wanted.gender, region: wanted.region,
      unique: wanted.unique };
    show();
  }

  function setUnique(on) {
    chosen.unique = on;
  }

  // After your tables changed: the choices are those now in force, the same where they still are.
  function refill() {
    fillGroups();
    for (const [kind, list] of Object.entries(GROUPS)) {
      chosen[kind] = TaldState.findChoice(catalogue[list], chosen[kind].word) || catalogue[list][0];
    }
    show();
  }

  // Escape closes what is open: a name's rerolls, else the choices where they fold away (the
  // picker, a dialog, closes itself).
  function closeOpen() {
    if (!TaldRows.closeOpen() && $("choices-box").open && !wide.matches) {
      $("choices-box").open = false;
      $("choices-box").querySelector("summary").focus();
    }
  }

  // Open on a screen wide enough for the choices beside the names; a phone shows the line that
  // sums them up, a tap away.
  function unfold() {
    $("choices-box").open = wide.matches;
  }

  function init(api) {
    core = api;
    fillGroups();
    for (const kind of Object.keys(GROUPS)) {
      $(kind + "-group").addEventListener("change", (event) => {
        chosen[kind] = TaldState.findChoice(catalogue[GROUPS[kind]], event.target.value);
        // As in the desktop program, a new choice empties the names shown.
        TaldBatch.clear();
        show();
        TaldAddress.write();
        TaldOptions.write();
      });
    }
    document.addEventListener("keydown", (event) => {
      // The picker, a dialog, takes its own Escape; what lies under it stays as it is.
      if (event.key === "Escape" && !event.defaultPrevented &&
        !document.querySelector("dialog[open]")) {
        closeOpen();
      }
    });
  }

  return { GROUPS, catalogue: () => catalogue, chosen: () => chosen, choose, setUnique, refill,
    showWhy, unfold, init };
})();

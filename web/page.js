// The page: the choices, the batch of names with their dice and rerolls, Pick a Name, your
// tables, the favourites, the history, and the address that reproduces what is shown.
"use strict";

(() => {
  let core;
  let catalogue;
  // What is shown; seed and n are null while no batch is.
  let state;
  let shown = [];  // the batch's names, as the core describes them, in the order rolled
  let firstShown = false;
  let excluding = false;  // whether the batch leaves out the names of the history
  let cleared = null;     // what Clear history took, while it can be undone
  let clearTimer = 0;
  let toastTimer = 0;
  const history = TaldLists.open("tald-names.history");
  const favourites = TaldLists.open("tald-names.favourites");
  const OPTIONS_KEY = "tald-names.options";
  const UNDO_MS = 10000;

  const served = location.protocol === "http:" || location.protocol === "https:";
  // Read from a host, the page can be installed; from disk a browser would refuse the manifest.
  if (served) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
  }

  // A screen wide enough for the choices beside the names.
  const wide = window.matchMedia("(min-width: 48rem)");

  const $ = TaldDom.byId;
  const element = TaldDom.element;

  // ---- Icons: drawn, so that they look alike in every browser and scale with the text ----

  const ICONS = {
    menu: "M5 12h.01 M12 12h.01 M19 12h.01",
    copy: "M9 9h10v11H9z M5 15V4h10",
    star: "M12 3l2.7 5.6 6.1.8-4.5 4.2 1.1 6.1L12 16.8l-5.4 2.9 1.1-6.1-4.5-4.2 6.1-.8z",
    share: "M12 3v11 M8 7l4-4 4 4 M5 12v8h14v-8",
    remove: "M6 6l12 12 M18 6L6 18",
    reroll: "M19 12a7 7 0 1 1-2-4.9 M19 4v4h-4"
  };

  function icon(name) {
    const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    svg.setAttribute("viewBox", "0 0 24 24");
    svg.setAttribute("aria-hidden", "true");
    svg.setAttribute("focusable", "false");
    const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
    path.setAttribute("d", ICONS[name]);
    svg.appendChild(path);
    return svg;
  }

  function iconButton(kind, title, letter) {
    const button = element("button", "icon " + kind);
    button.type = "button";
    button.title = title;
    button.appendChild(icon(kind === "favourite" ? "star" : kind));
    if (letter) {
      // Drawn by the style sheet inside the icon: a mark of which part, not a word to read.
      button.dataset.letter = letter;
    }
    // Its words, unseen; its label adds the name it is for.
    button.appendChild(element("span", "visually-hidden", title));
    return button;
  }

  // ---- Saying things ----

  function announce(text) {
    // A change of text is what a screen reader reads out; the same text twice needs a reset.
    const status = $("status");
    status.textContent = "";
    window.setTimeout(() => { status.textContent = text; }, 30);
  }

  // Visible for a moment, and read out.
  function toast(text, milliseconds) {
    $("toast-text").textContent = text;
    $("toast").hidden = false;
    window.clearTimeout(toastTimer);
    toastTimer = window.setTimeout(() => { $("toast").hidden = true; }, milliseconds || 2500);
    announce(text);
  }

  function notice(text) {
    $("notice").hidden = !text;
    $("notice").textContent = text || "";
  }

  function copyText(text, what) {
    TaldFiles.copy(text).then((done) => {
      toast(done ? "Copied " + what + "." : "Could not copy " + what + ".");
    });
  }

  function share(data, what) {
    TaldFiles.share(data).then((done) => {
      if (done) {
        toast("Shared " + what + ".");
      }
    }, () => toast("Could not share " + what + "."));
  }

  // ---- Choices ----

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
      label.appendChild(document.createTextNode(" " + choice.caption));
      fieldset.appendChild(label);
    }
  }

  const GROUPS = { race: "races", gender: "genders", region: "regions" };

  function fillGroups() {
    for (const [kind, list] of Object.entries(GROUPS)) {
      fillGroup($(kind + "-group"), kind, catalogue[list]);
    }
  }

  function wireGroup(fieldset, kind) {
    fieldset.addEventListener("change", (event) => {
      state[kind] = TaldState.findChoice(catalogue[GROUPS[kind]], event.target.value);
      // As in the desktop program, a new choice empties the names shown.
      clearBatch();
      showChoices();
      writeAddress();
      writeOptions();
    });
  }

  function showChoices() {
    for (const kind of ["race", "gender", "region"]) {
      $(kind + "-" + state[kind].word).checked = true;
    }
    // A race of yours may have one gender, or none; as tald-names, the page then rolls for the
    // one it has.
    const genders = state.race.genders;
    if (genders.length > 0 && !genders.includes(state.gender.word)) {
      state.gender = TaldState.findChoice(catalogue.genders, genders[0]);
      $("gender-" + state.gender.word).checked = true;
    }
    for (const gender of catalogue.genders) {
      $("gender-" + gender.word).disabled = !genders.includes(gender.word);
    }
    $("gender-group").disabled = genders.length === 0;
    const humans = state.race.hasRegion;
    $("region-group").disabled = !humans;
    const canPick = humans && state.region.canPick;
    $("pick").disabled = !canPick;
    $("pick-why").textContent = canPick ? "" : !humans
      ? "Pick a Name is for humans only."
      : "Pick a Name: " + state.region.caption + " has no lists of its own to pick from.";
    $("choices-summary").textContent = [state.race.caption]
      .concat(genders.length > 0 ? [state.gender.caption] : [])
      .concat(humans ? [state.region.caption] : []).join(", ");
    $("unique").checked = state.unique;
    showWhy();
  }

  function showWhy() {
    $("greyed").hidden = !$("more-why").textContent && !$("pick-why").textContent;
  }

  // ---- The batch ----

  function rollText(roll) {
    return "1D" + roll.sides + " = " + roll.face + " \u2192 " + roll.result;
  }

  function fillName(item, name) {
    const parts = state.race.parts;
    item.dataset.name = name.name;
    item.querySelector(".text").textContent = name.name;
    labelCommon(item, name.name);
    item.querySelectorAll(".reroll").forEach((button, index) => {
      button.setAttribute("aria-label", "New " + parts[index] + " for " + name.name);
    });
    const dice = item.querySelector(".dice");
    dice.setAttribute("aria-label", "Dice of " + name.name);
    dice.replaceChildren();
    item.diceShown = false;
    if (showingDice()) {
      fillDice(item, name);
    }
  }

  // The buttons every shown name has, whatever list it is in.
  function labelCommon(item, name) {
    item.querySelector(".copy").setAttribute("aria-label", "Copy " + name);
    const star = item.querySelector(".favourite");
    if (star) {
      star.setAttribute("aria-label", "Favourite " + name);
      star.setAttribute("aria-pressed", String(favourites.has(name)));
    }
    const menu = item.querySelector(".menu");
    if (menu) {
      menu.setAttribute("aria-label", "More for " + name);
    }
    const shareButton = item.querySelector(".share");
    if (shareButton) {
      shareButton.setAttribute("aria-label", "Share " + name);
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
      line.appendChild(element("span", "purpose", roll.purpose));
      line.appendChild(document.createTextNode(" " + rollText(roll)));
      dice.appendChild(line);
    }
    item.diceShown = true;
  }

  // A row of a list of names: the name, then its buttons, on one line. Rolled names have more
  // buttons than a phone's line has room for: there the rerolls wait behind a button of their
  // own, beside the name.
  function nameRow(withStar, rerollParts) {
    const item = element("li", "name");
    const line = element("div", "name-line");
    line.appendChild(element("span", "text"));
    const actions = element("span", "name-actions");
    actions.appendChild(iconButton("copy", "Copy"));
    if (withStar) {
      actions.appendChild(iconButton("favourite", "Favourite"));
    }
    line.appendChild(actions);
    let extra = actions;
    if (rerollParts) {
      const menu = iconButton("menu", "More");
      menu.setAttribute("aria-expanded", "false");
      actions.appendChild(menu);
      extra = element("span", "more-actions");
      // A race of yours has one part to roll again: the whole name.
      rerollParts.filter((caption) => caption).forEach((caption, index) => {
        const button = iconButton("reroll", "New " + caption, caption.charAt(0).toUpperCase());
        button.dataset.part = index === 0 ? "forename" : "surname";
        extra.appendChild(button);
      });
      line.appendChild(extra);
    }
    if (TaldFiles.canShare) {
      extra.appendChild(iconButton("share", "Share"));
    }
    item.appendChild(line);
    return item;
  }

  // One name's element, made once per batch and copied for each name: cheaper than building
  // every name's elements one by one.
  function namePattern() {
    const item = nameRow(true, state.race.parts);
    item.appendChild(element("ul", "dice"));
    return item;
  }

  // How the race's names are made, once above the batch's dice: it is the same for every name.
  function showHow() {
    $("how").textContent = state.race.how || "";
    $("how").hidden = !showingDice() || !state.race.how || shown.length === 0;
  }

  function nameItem(pattern, name) {
    const item = pattern.cloneNode(true);
    item.dataset.id = String(name.id);
    fillName(item, name);
    return item;
  }

  function clearBatch() {
    shown = [];
    state.seed = null;
    state.n = null;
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
    if (state.seed === null) {
      text.textContent = "No names yet.";
    } else {
      const tablesFile = TaldTables.inForce() ? TaldTables.EXPORT_FILE : null;
      text.replaceChildren(document.createTextNode("Seed " + state.seed + ", the same names as "),
        element("code", "", TaldState.command(state, catalogue, excludeFile(), tablesFile)));
      const files = [];
      if (tablesFile) {
        files.push("your tables exported as " + tablesFile);
      }
      if (excluding) {
        files.push("the history as it was before them exported as history.txt");
      }
      if (files.length > 0) {
        text.appendChild(document.createTextNode(" with " + files.join(" and ")));
      }
      text.appendChild(document.createTextNode("."));
      // A part rolled again draws on dice of its own: the seed and the command no longer give
      // that name.
      const again = [...$("batch").querySelectorAll("li.name")]
        .filter((item) => item.querySelector(".rerolled")).map((item) => item.dataset.name);
      if (again.length > 0) {
        text.appendChild(document.createTextNode(" Rerolled, so no longer of the seed: " +
          again.join(", ") + "."));
      }
    }
    const full = shown.length >= TaldState.MAX_SHOWN;
    const dry = state.seed !== null && core.sieveStatus().ranDry;
    $("more").disabled = state.seed === null || full || dry;
    $("more-why").textContent = state.seed === null ? "More goes on from a batch: roll one first."
      : full ? "More: the page shows " + TaldState.MAX_SHOWN + " names at most."
        : dry ? "More: the tables have no other names to give." : "";
    for (const id of ["copy-batch", "export-batch-text", "export-batch-csv", "print"]) {
      $(id).disabled = shown.length === 0;
    }
    showWhy();
  }

  function writeAddress() {
    const hash = TaldState.format(state);
    if (location.hash !== hash) {
      window.history.replaceState(null, "", location.pathname + hash);
    }
  }

  function batchSize() {
    const input = $("count");
    let count = Math.round(Number(input.value));
    if (!(count >= 1)) {
      count = 1;
    } else if (count > 100) {
      count = 100;
    }
    input.value = String(count);
    return count;
  }

  // Room for the first names, held before the core has come, one row a name up to a screen's
  // worth, so that what stands under them does not move when they come; they take its place.
  function holdRoom(kept) {
    const n = new URLSearchParams(location.hash.replace(/^#/, "")).get("n");
    let count = Number(n !== null ? n : location.hash.length <= 1 && !location.search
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
    const status = core.sieveStatus();
    if (!status.ranDry || shown.length >= asked) {
      return;
    }
    notice("The tables gave only " + (state.unique ? status.distinct + " different names" : "names") +
      (excluding ? " that are not in the history" : "") + " in " + status.tries +
      " tries, fewer than asked for: " + shown.length + " of " + asked + ".");
  }

  // The next `count` names of the batch's dice.
  function roll(count, tapped) {
    const fragment = document.createDocumentFragment();
    const added = [];
    const pattern = namePattern();
    const asked = shown.length + count;
    count = Math.min(count, TaldState.MAX_SHOWN - shown.length);
    for (const name of core.nextNames(state.race.code, state.gender.code, state.region.code,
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
    state.n = shown.length;
    dryNotice(asked);
    showSeed();
    showHow();
    writeAddress();
    if (tapped && fragmentFirst) {
      bringIntoView(fragmentFirst);
    }
    history.add(added);
    prependHistory(added);
    announce(added.length === 1 ? added[0] : added.length + " names rolled.");
  }

  // After a tap, the new names where the eye is: on a phone the choices, opened, or a long batch
  // above them push them off the screen. The buttons that made them stay in view too where
  // both fit, for the next tap.
  function bringIntoView(first) {
    const box = first.getBoundingClientRect();
    if (box.top >= 0 && box.bottom <= window.innerHeight) {
      return;
    }
    const actions = $("names-panel").querySelector(".actions").getBoundingClientRect();
    const room = window.innerHeight - box.height;
    const top = actions.top <= box.top && box.top - actions.top <= room ? actions.top
      : box.top - Math.min(8, room);
    window.scrollBy({ top, behavior: "instant" });
  }

  function startBatch(seed, count, tapped) {
    core.startBatch(seed, TaldState.freshSeed());
    excluding = $("exclude-history").checked;
    if (state.unique || excluding) {
      core.sieveBatch(state.unique, excluding ? history.all() : []);
    }
    clearBatch();
    state.seed = seed;
    roll(count, tapped);
  }

  function reroll(item, part) {
    const index = shown.findIndex((n) => String(n.id) === item.dataset.id);
    const name = core.reroll(shown[index].id, part);
    shown[index] = name;
    fillName(item, name);
    if (!item.querySelector(".rerolled")) {
      item.querySelector(".name-line").appendChild(
        element("span", "rerolled", "rerolled, not in the link"));
    }
    showSeed();
    history.add([name.name]);
    prependHistory([name.name]);
    announce(name.name);
  }

  // The batch as tald-names writes it, by the core's own writer of the format.
  function batchAs(format) {
    return core.exportBatch(format, state.race.code, state.gender.code, state.region.code);
  }

  // ---- Favourites ----

  function favouriteItem(name) {
    const item = nameRow(false, null);
    item.dataset.name = name;
    item.querySelector(".text").textContent = name;
    const remove = iconButton("remove", "Remove");
    remove.setAttribute("aria-label", "Remove " + name + " from the favourites");
    item.querySelector(".copy").after(remove);
    labelCommon(item, name);
    return item;
  }

  function showFavourites() {
    const names = favourites.all();
    const fragment = document.createDocumentFragment();
    names.forEach((name) => fragment.appendChild(favouriteItem(name)));
    $("favourites").replaceChildren(fragment);
    $("favourites-empty").hidden = names.length > 0;
    for (const id of ["copy-favourites", "export-favourites-text", "export-favourites-csv"]) {
      $(id).disabled = names.length === 0;
    }
    const kept = new Set(names);
    document.querySelectorAll("#batch .favourite, #picked .favourite").forEach((star) => {
      star.setAttribute("aria-pressed", String(kept.has(star.closest("li").dataset.name)));
    });
  }

  // ---- History ----

  let historyDrawn = false;

  function historyItem(text) {
    const item = element("li", "", text);
    item.dataset.name = text;
    return item;
  }

  function prependHistory(added) {
    if (!historyDrawn) {
      return;
    }
    const list = $("history");
    const fragment = document.createDocumentFragment();
    for (let i = added.length - 1; i >= 0; i--) {
      fragment.appendChild(historyItem(added[i]));
    }
    list.insertBefore(fragment, list.firstChild);
    while (list.childElementCount > TaldLists.LIMIT) {
      list.lastElementChild.remove();
    }
    showHistoryTools();
  }

  function showHistory() {
    const fragment = document.createDocumentFragment();
    history.all().forEach((name) => fragment.appendChild(historyItem(name)));
    $("history").replaceChildren(fragment);
    historyDrawn = true;
    showHistoryTools();
  }

  function showHistoryTools() {
    const count = $("history").childElementCount;
    const empty = count === 0;
    $("history-empty").hidden = !empty;
    const full = count >= TaldLists.LIMIT;
    $("history-full").hidden = !full;
    if (full) {
      // Written out by hand: the browser's number formatting loads its locale data first.
      $("history-full").textContent = "The history is full: it keeps the newest " +
        String(TaldLists.LIMIT).replace(/\B(?=(\d{3})+$)/g, ",") +
        " names, and the oldest give way to new ones.";
    }
    for (const id of ["copy-history", "export-history-text", "export-history-csv",
      "clear-history"]) {
      $(id).disabled = empty;
    }
    $("clear-history").hidden = cleared !== null;
    $("undo-clear").hidden = cleared === null;
  }

  function clearHistory() {
    cleared = history.clear();
    showHistory();
    toast("History cleared: Undo brings it back for a few seconds.", UNDO_MS);
    $("undo-clear").focus();
    window.clearTimeout(clearTimer);
    clearTimer = window.setTimeout(() => {
      cleared = null;
      showHistoryTools();
    }, UNDO_MS);
  }

  function undoClear() {
    if (cleared !== null) {
      history.restore(cleared);
      cleared = null;
      window.clearTimeout(clearTimer);
      showHistory();
      $("clear-history").focus();
      toast("History restored.");
    }
  }

  // ---- The address ----

  // Whether the link's names can be shown: they are of the tables it was made with.
  function tablesProblem(wanted) {
    const mine = TaldTables.digest();
    if (wanted.tables !== null && wanted.tables !== mine) {
      return mine === null
        ? "its names were rolled on tables of someone's own, which this page does not have, so " +
          "it cannot show those names; these are of the tables built in"
        : "its names were rolled on tables other than yours, so it cannot show those names; " +
          "these are of your tables";
    }
    if (wanted.tables === null && mine !== null && wanted.seed !== null) {
      return "its names were rolled on the tables built in, so it cannot show those names; " +
        "these are of your tables";
    }
    return null;
  }

  function showTablesMark() {
    $("tables-mark").hidden = !TaldTables.inForce();
    $("tables-mark-what").textContent = TaldTables.summary();
  }

  // After your tables changed: the choices are those now in force, and the names shown, of the
  // tables before, give way to a batch of the new ones.
  function tablesChanged(what) {
    catalogue = core.choices();
    fillGroups();
    for (const [kind, list] of Object.entries(GROUPS)) {
      state[kind] = TaldState.findChoice(catalogue[list], state[kind].word) || catalogue[list][0];
    }
    state.tables = TaldTables.digest();
    showChoices();
    showTablesMark();
    notice("");
    startBatch(TaldState.freshSeed(), batchSize());
    toast(what);
  }

  function followAddress(opening) {
    let wanted = TaldState.parse(location.hash, catalogue, location.search);
    if (opening === true && location.hash.length <= 1 && !location.search) {
      wanted = rememberedState(wanted);
    }
    const problem = tablesProblem(wanted);
    if (problem) {
      wanted.problems.push(problem);
    }
    wanted.tables = TaldTables.digest();
    state = wanted;
    showChoices();
    notice(wanted.problems.length ? "From the link: " + wanted.problems.join("; ") + "." : "");
    const count = wanted.n !== null ? wanted.n : batchSize();
    if (wanted.n !== null) {
      $("count").value = String(Math.min(wanted.n, 100));
    }
    startBatch(wanted.seed !== null ? wanted.seed : TaldState.freshSeed(), count);
  }

  function readOptions() {
    try {
      return JSON.parse(localStorage.getItem(OPTIONS_KEY)) || {};
    } catch (e) {
      return {};
    }
  }

  // What was last chosen, kept on the device: a page opened from the home screen, without a
  // link, opens as it was left. A link still decides what it names.
  function writeOptions() {
    try {
      localStorage.setItem(OPTIONS_KEY, JSON.stringify({
        race: state.race.word,
        gender: state.gender.word,
        region: state.region.word,
        count: batchSize(),
        showDice: $("show-dice").checked,
        unique: state.unique,
        excludeHistory: $("exclude-history").checked
      }));
    } catch (e) {
      // The choice lasts for this page only.
    }
  }

  // The state of a page opened without a link: the choices kept, where they still are choices
  // (a race of your tables may have gone since).
  function rememberedState(wanted) {
    const kept = readOptions();
    for (const [kind, list] of Object.entries(GROUPS)) {
      wanted[kind] = TaldState.findChoice(catalogue[list], kept[kind] || "") || wanted[kind];
    }
    wanted.unique = kept.unique === true;
    const count = Math.round(Number(kept.count));
    if (count >= 1 && count <= 100) {
      $("count").value = String(count);
    }
    if (kept.showDice === true) {
      // Before the first batch, which then shows its dice.
      $("show-dice").checked = true;
      $("batch").classList.add("show-dice");
    }
    return wanted;
  }

  function download(what, extension, content) {
    TaldFiles.download(what + "." + extension, content,
      extension === "csv" ? "text/csv" : "text/plain");
    toast("Saved " + what + "." + extension + ".");
  }

  function wireLists() {
    const lists = {
      batch: () => shown.map((n) => n.name),
      history: () => history.all(),
      favourites: () => favourites.all()
    };
    for (const [what, names] of Object.entries(lists)) {
      const file = what === "batch" ? "names" : what;
      $("export-" + what + "-text").addEventListener("click", () => download(file, "txt",
        what === "batch" ? batchAs("text") : TaldFiles.text(names())));
      $("export-" + what + "-csv").addEventListener("click", () => download(file, "csv",
        what === "batch" ? batchAs("csv") : TaldFiles.csv(["name"], names().map((n) => [n]))));
    }
    $("copy-batch").addEventListener("click",
      () => copyText(TaldFiles.text(lists.batch()), "the names"));
    $("copy-history").addEventListener("click",
      () => copyText(TaldFiles.text(lists.history()), "the history"));
    $("copy-favourites").addEventListener("click",
      () => copyText(TaldFiles.text(lists.favourites()), "the favourites"));
  }

  // The buttons of a name's row, in any list of names.
  function onNameButton(event) {
    const button = event.target.closest("button");
    if (!button) {
      return;
    }
    const item = button.closest("li");
    const name = item.dataset.name;
    if (button.classList.contains("copy")) {
      copyText(name, name);
    } else if (button.classList.contains("favourite")) {
      const kept = favourites.toggle(name);
      showFavourites();
      toast(kept ? "Kept " + name + " in the favourites." : "Took " + name +
        " out of the favourites.");
    } else if (button.classList.contains("menu")) {
      const open = item.classList.toggle("open");
      button.setAttribute("aria-expanded", String(open));
    } else if (button.classList.contains("share")) {
      share({ title: "A name for a TALD character", text: name }, name);
    } else if (button.classList.contains("remove")) {
      favourites.remove(name);
      showFavourites();
      toast("Took " + name + " out of the favourites.");
      $("favourites-heading").focus();
    } else {
      reroll(item, button.dataset.part);
    }
  }

  function wire() {
    $("random").addEventListener("click", () => {
      notice("");
      startBatch(TaldState.freshSeed(), batchSize(), true);
    });
    $("more").addEventListener("click", () => {
      const asked = batchSize();
      notice("");
      roll(asked, true);
    });
    $("pick").addEventListener("click", () => {
      TaldPicker.pick(core.forenames(state.gender.code, state.region.code),
        core.surnames(state.region.code)).then((name) => {
        $("pick").focus();
        if (name === null) {
          return;
        }
        const item = nameRow(true, null);
        item.dataset.name = name;
        item.querySelector(".text").textContent = name;
        labelCommon(item, name);
        $("picked").insertBefore(item, $("picked").firstChild);
        $("picked-box").hidden = false;
        bringIntoView(item);
        history.add([name]);
        prependHistory([name]);
        announce(name);
      });
    });
    $("count").addEventListener("change", () => {
      batchSize();
      writeOptions();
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
      showDice(event.target.checked);
      writeOptions();
    });
    // No repeats and leaving out the history make a new batch: the names shown were rolled
    // without them.
    $("unique").addEventListener("change", (event) => {
      state.unique = event.target.checked;
      writeOptions();
      notice("");
      startBatch(TaldState.freshSeed(), batchSize());
    });
    $("exclude-history").addEventListener("change", () => {
      writeOptions();
      notice("");
      startBatch(TaldState.freshSeed(), batchSize());
    });
    for (const id of ["batch", "picked", "favourites"]) {
      $(id).addEventListener("click", onNameButton);
    }
    $("copy-link").addEventListener("click", () => copyText(location.href, "the link"));
    if (TaldFiles.canShare) {
      $("share-link").hidden = false;
      $("share-link").addEventListener("click",
        () => share({ title: document.title, url: location.href }, "the link"));
    }
    $("print").addEventListener("click", () => window.print());
    wireLists();
    $("clear-history").addEventListener("click", clearHistory);
    $("undo-clear").addEventListener("click", undoClear);
    history.watch(() => window.setTimeout(showHistory, 0));
    favourites.watch(() => window.setTimeout(showFavourites, 0));
    window.addEventListener("hashchange", followAddress);
    document.addEventListener("keydown", (event) => {
      // The picker, a dialog, takes its own Escape; what lies under it stays as it is.
      if (event.key === "Escape" && !event.defaultPrevented &&
        !document.querySelector("dialog[open]")) {
        closeOpen();
      }
    });
  }

  // Escape closes what is open: a name's rerolls, else the choices where they fold away (the
  // picker, a dialog, closes itself).
  function closeOpen() {
    const open = document.querySelectorAll("li.open");
    if (open.length > 0) {
      const focused = document.activeElement;
      open.forEach((item) => {
        item.classList.remove("open");
        const menu = item.querySelector(".menu");
        menu.setAttribute("aria-expanded", "false");
        if (item.contains(focused)) {
          menu.focus();
        }
      });
    } else if ($("choices-box").open && !wide.matches) {
      $("choices-box").open = false;
      $("choices-box").querySelector("summary").focus();
    }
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

  // Kept for offline use, once the page has come from a host; a page opened from disk has
  // nothing to keep and works as it is. A new version's worker, once it has kept the new page,
  // takes over from the old one at once; this page stays as it is, and the next visit opens the
  // new one.
  function keepOffline() {
    if (served && "serviceWorker" in navigator) {
      const before = navigator.serviceWorker.controller;
      navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (before) {
          showUpdate("A new version of the page is ready: it opens the next time the page does.");
        }
      });
      navigator.serviceWorker.register("sw.js").catch(() => {
        // The page still works; only not offline.
      });
    }
  }

  function showUpdate(text) {
    $("update").textContent = text;
    $("update").hidden = false;
  }

  // The first time a new version opens, it says so.
  function showNewVersion() {
    const VERSION_KEY = "tald-names.version";
    const version = document.querySelector("meta[name=tald-version]").content;
    try {
      const before = localStorage.getItem(VERSION_KEY);
      if (before !== version) {
        localStorage.setItem(VERSION_KEY, version);
        if (before !== null) {
          showUpdate("The page has been updated to a new version.");
        }
      }
    } catch (e) {
      // Without storage there is nothing to compare with.
    }
  }

  // Runs `then` in a task after the next frame is painted: requestAnimationFrame's callback
  // comes just before that frame, a timeout set in it after. A page opened out of sight (a tab
  // in the background) paints no frame until it is shown: it goes on at once.
  function afterPaint(then) {
    if (document.hidden) {
      window.setTimeout(then, 0);
    } else {
      window.requestAnimationFrame(() => window.setTimeout(then, 0));
    }
  }

  document.addEventListener("DOMContentLoaded", () => {
    performance.mark("tald-page-ready");
    // Open on a screen wide enough for the choices beside the names; a phone shows the line
    // that sums them up, a tap away.
    $("choices-box").open = wide.matches;
    const kept = readOptions();
    $("exclude-history").checked = kept.excludeHistory === true;
    showNewVersion();
    holdRoom(kept);
    TaldCoreApi.load().then((api) => {
      performance.mark("tald-core-ready");
      core = api;
      const restoreError = TaldTables.restore(core);
      catalogue = core.choices();
      fillGroups();
      for (const kind of Object.keys(GROUPS)) {
        wireGroup($(kind + "-group"), kind);
      }
      TaldPicker.init();
      wire();
      function showFirst() {
        followAddress(true);
        showTablesMark();
        if (restoreError) {
          notice("Your tables kept on this device could not be read again: " + restoreError);
        }
        document.body.dataset.ready = "true";
        // The panels under the names, the history and the favourites once the first names,
        // which are what the page is for, are painted: a task before that frame would hold
        // them back by as long as it takes. The lists read without blocking.
        afterPaint(() => {
          document.body.dataset.drawn = "true";
          TaldTables.init({ changed: tablesChanged, say: toast });
          keepOffline();
          Promise.all([history.load(), favourites.load()]).then(() => {
            showHistory();
            showFavourites();
            performance.mark("tald-lists-shown");
            document.body.dataset.settled = "true";
          });
        });
      }
      // The names in a task of their own, after the choices are drawn: one long task would keep
      // the page from answering a tap for as long. Names that leave out the history wait for it.
      if ($("exclude-history").checked) {
        history.load().then(showFirst);
      } else {
        window.setTimeout(showFirst, 0);
      }
    }, (error) => {
      // A browser too old for the core (WebAssembly, its exceptions, DecompressionStream).
      notice(error.tooOld ? error.message : "This browser cannot run the page's name core: " +
        error.message);
      $("batch").replaceChildren();
      document.body.dataset.drawn = "true";
    });
  });
})();

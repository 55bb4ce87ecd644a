// Your tables: files of tables, as tald-names reads them, brought to the page by the file picker
// or by dropping them on it, tables edited in place, all kept on this device and exported as one
// file for tald-names --tables. Every file goes to the core as the bytes it holds, and the core
// reads and checks it with tald-names's own reader: nothing here knows what a table may hold.
"use strict";

const TaldTables = (() => {
  const KEY = "tald-names.tables";
  // The name the page exports them under, and so the name its command gives tald-names.
  const EXPORT_FILE = "tald-tables.json";
  let core;
  let changed;  // called with what was done after every change that was made
  let say;      // says what was done that changed nothing
  let kept = { tables: [], races: [] };
  let exported = null;  // the file Export saves of what is in force; null while none is
  let digest = null;    // its mark, for the link
  let editing = null;  // the table in the editor

  const $ = TaldDom.byId;
  const element = TaldDom.element;
  const t = TaldLanguage.t;
  const plural = TaldLanguage.plural;

  // FNV-1a over the exported file: the same tables, the same mark in the link.
  function digestOf(text) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < text.length; i++) {
      hash ^= text.charCodeAt(i);
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash.toString(16).padStart(8, "0");
  }

  // What the core has in force now: the rows to show, and the file that Export saves, which
  // this device keeps and the link's mark is of.
  function refresh() {
    kept = core.keptTables();
    exported = inForce() ? core.exportTables() : null;
    digest = exported === null ? null : digestOf(exported);
  }

  function inForce() {
    return kept.tables.length > 0 || kept.races.length > 0;
  }

  function summary() {
    const parts = [];
    if (kept.tables.length > 0) {
      parts.push(plural(kept.tables.length, "{count} table", "{count} tables"));
    }
    if (kept.races.length > 0) {
      parts.push(plural(kept.races.length, "{count} race", "{count} races"));
    }
    return parts.join(t(" and "));
  }

  // ---- Keeping them ----

  function store() {
    try {
      if (inForce()) {
        localStorage.setItem(KEY, exported);
      } else {
        localStorage.removeItem(KEY);
      }
      return true;
    } catch (e) {
      return false;
    }
  }

  function stored() {
    try {
      return localStorage.getItem(KEY);
    } catch (e) {
      return null;
    }
  }

  // ---- Showing them ----

  function keptRow(name, what, buttons) {
    const item = element("li", "kept");
    item.dataset.name = name;
    item.appendChild(element("span", "kept-name", name));
    item.appendChild(element("span", "hint", " " + what + " "));
    for (const [kind, label, title] of buttons) {
      const button = element("button", "small " + kind, label);
      button.type = "button";
      button.dataset.action = kind;
      button.setAttribute("aria-label", title);
      item.appendChild(button);
    }
    return item;
  }

  // The two table choices hold every table in force: 40,000 options each for a large campaign,
  // which cost more to build than the rest of the panel. Beyond a size they hold the chosen one
  // only, and take the others when first focused or pressed, before the list opens.
  const CHOICES_AT_ONCE = 1000;
  const unfilled = new Map();  // a table choice and the tables it does not hold yet

  function fillAll(select, tables, wanted) {
    const fragment = document.createDocumentFragment();
    for (const table of tables) {
      const option = element("option", "", table.name);
      option.value = table.name;
      fragment.appendChild(option);
    }
    select.replaceChildren(fragment);
    if (wanted && tables.some((t) => t.name === wanted)) {
      select.value = wanted;
    }
  }

  function fillTableChoices(select, tables, wanted) {
    if (tables.length <= CHOICES_AT_ONCE) {
      unfilled.delete(select);
      fillAll(select, tables, wanted);
      return;
    }
    unfilled.set(select, tables);
    const name = wanted && tables.some((t) => t.name === wanted) ? wanted : tables[0].name;
    const option = element("option", "", name);
    option.value = name;
    select.replaceChildren(option);
  }

  function fillOnDemand(select) {
    const tables = unfilled.get(select);
    if (tables) {
      unfilled.delete(select);
      fillAll(select, tables, select.value);
    }
  }

  // Chooses a table in force, whether the choice holds them all yet or not.
  function choose(select, name) {
    const tables = unfilled.get(select);
    if (tables) {
      fillTableChoices(select, tables, name);
    } else {
      select.value = name;
    }
  }

  // The kept list shows its first rows; "Show all" the rest, on asking, so that a file of
  // 40,000 tables is in force in the time of a hundred rows.
  const ROWS_AT_FIRST = 100;
  let showingAll = false;

  function tableRow(table) {
    // Its kind is a word of the files (list, weighted), as they write it in any language.
    const what = table.kind + ", " + (table.kind === "weighted"
      ? plural(table.entries, "{count} row", "{count} rows")
      : plural(table.entries, "{count} entry", "{count} entries")) +
      (table.replaces ? t(", in place of ours") : t(", of a race of yours"));
    const buttons = [["edit", t("Edit"), t("Edit {table}", { table: table.name })]];
    if (!table.race || table.replaces) {
      buttons.push(["remove", t("Remove"), t("Remove {table}", { table: table.name })]);
    }
    return keptRow(table.name, what, buttons);
  }

  function raceRow(race) {
    return keptRow(race.caption, t("race of yours, --race {word}", { word: race.word }),
      [["remove-race", t("Remove"), t("Remove the race {race} and its own tables",
        { race: race.caption })]]);
  }

  // Rows from..to of the kept list, tables first and then races, in one fragment.
  function rows(from, to) {
    const fragment = document.createDocumentFragment();
    const tables = kept.tables.length;
    for (let i = from; i < to; i++) {
      fragment.appendChild(i < tables ? tableRow(kept.tables[i]) : raceRow(kept.races[i - tables]));
    }
    return fragment;
  }

  function rowCount() {
    return kept.tables.length + kept.races.length;
  }

  function showAll() {
    const list = document.querySelector("#kept-tables .kept-list");
    const first = list.children.length;
    showingAll = true;
    list.appendChild(rows(first, rowCount()));
    $("kept-more").remove();
    // The keyboard goes on where the list went on.
    const next = list.children[first];
    (next ? next.querySelector("button") : $("tables-heading")).focus();
  }

  function show() {
    refresh();
    const parts = [];
    if (inForce()) {
      const count = rowCount();
      const shown = showingAll ? count : Math.min(count, ROWS_AT_FIRST);
      const list = element("ul", "kept-list");
      list.appendChild(rows(0, shown));
      parts.push(list);
      if (shown < count) {
        const more = element("p", "kept-more");
        more.id = "kept-more";
        more.appendChild(element("span", "hint", t("The first {shown} of {count}.",
          { shown: TaldLanguage.number(shown), count: TaldLanguage.number(count) }) + " "));
        const button = element("button", "small", t("Show all {count}",
          { count: TaldLanguage.number(count) }));
        button.type = "button";
        button.id = "kept-show-all";
        more.appendChild(button);
        parts.push(more);
      }
    } else {
      showingAll = false;
    }
    $("kept-tables").replaceChildren(...parts);
    $("tables-status").textContent = inForce()
      ? t("In force: {summary} of yours. tald-names gives the same names with the file Export saves: tald-names --tables {file}.",
        { summary: summary(), file: EXPORT_FILE })
      : t("None: the tables built in are in force.");
    $("export-tables").disabled = !inForce();
    $("clear-tables").disabled = !inForce();
    const all = core.tablesInForce();
    fillTableChoices($("text-table"), all, $("text-table").value);
    fillTableChoices($("edit-table"), all, $("edit-table").value);
  }

  function fault(id, message) {
    $(id).hidden = !message;
    $(id).textContent = message || "";
  }

  // After a change the core has made: kept, shown, and the page told.
  function done(answer, errorId, what) {
    if (answer.error !== null) {
      fault(errorId, answer.error);
      return false;
    }
    fault("tables-error", "");
    fault("edit-error", "");
    show();
    const keptHere = store();
    changed(what + (keptHere ? "" : " " +
      t("They are in force for this visit only: this browser would not keep them.")));
    return true;
  }

  // ---- Files ----

  function isJson(file, bytes) {
    if (/\.json$/i.test(file.name)) {
      return true;
    }
    if (/\.(txt|text|list|csv)$/i.test(file.name)) {
      return false;
    }
    for (const byte of bytes) {
      if (byte !== 0x20 && byte !== 0x09 && byte !== 0x0a && byte !== 0x0d && byte !== 0xef &&
        byte !== 0xbb && byte !== 0xbf) {
        return byte === 0x7b;  // "{"
      }
    }
    return false;
  }

  // A list's table: the one its file is named after ("EmpireSurnames.txt"), or the one chosen.
  function tableOfFile(file, chosen) {
    const base = file.name.replace(/\.[^.]*$/, "").toLowerCase();
    const named = core.tablesInForce().find((t) => t.name.toLowerCase() === base);
    return named ? named.name : chosen;
  }

  function load(file, chosen) {
    // No more than one byte past the limit is read: enough for the core to refuse it.
    return file.slice(0, core.maxTableFileBytes() + 1).arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      if (isJson(file, bytes)) {
        return done(core.loadTablesJson(file.name, bytes), "tables-error",
          t("Loaded {file}.", { file: file.name }));
      }
      const table = tableOfFile(file, chosen);
      choose($("text-table"), table);
      return done(core.loadTableText(file.name, table, bytes), "tables-error",
        t("Loaded {file} in place of {table}.", { file: file.name, table }));
    }, () => {
      fault("tables-error", t("{file}: the browser could not read the file", { file: file.name }));
      return false;
    });
  }

  // One after the other, each unnamed list for the table chosen when the files came: a list
  // named after its table shows that one as chosen, but takes the choice from none after it.
  function loadAll(files) {
    const chosen = $("text-table").value;
    let chain = Promise.resolve();
    for (const file of files) {
      chain = chain.then(() => load(file, chosen));
    }
    return chain;
  }

  // ---- The editor ----

  function openEditor(name) {
    editing = name;
    choose($("edit-table"), name);
    $("edit-label").textContent = t("Entries of {table}, one a line", { table: name });
    $("edit-text").value = core.tableText(name);
    fault("edit-error", "");
    $("table-editor").hidden = false;
    $("edit-text").focus();
  }

  function closeEditor() {
    editing = null;
    $("table-editor").hidden = true;
    fault("edit-error", "");
  }

  function applyEdit() {
    const bytes = new TextEncoder().encode($("edit-text").value);
    // As tald-names --table NAME=NAME.txt would read the text saved to a file.
    if (done(core.loadTableText(editing + ".txt", editing, bytes), "edit-error",
      t("Applied the entries of {table}.", { table: editing }))) {
      $("edit-open").focus();
      closeEditor();
    }
  }

  // ---- Wiring ----

  function onKeptButton(event) {
    const button = event.target.closest("button");
    if (button && button.id === "kept-show-all") {
      showAll();
      return;
    }
    if (!button) {
      return;
    }
    const name = button.closest("li").dataset.name;
    if (button.dataset.action === "edit") {
      openEditor(name);
    } else if (button.dataset.action === "remove") {
      done(core.removeTable(name), "tables-error", t("Removed {name}.", { name }));
      $("tables-heading").focus();
    } else if (button.dataset.action === "remove-race") {
      done(core.removeRace(name), "tables-error", t("Removed the race {name}.", { name }));
      $("tables-heading").focus();
    }
  }

  function wireDrop() {
    const hasFiles = (event) => event.dataTransfer &&
      Array.from(event.dataTransfer.types || []).includes("Files");
    document.addEventListener("dragover", (event) => {
      if (hasFiles(event)) {
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
        document.body.classList.add("dropping");
      }
    });
    document.addEventListener("dragleave", (event) => {
      if (event.relatedTarget === null) {
        document.body.classList.remove("dropping");
      }
    });
    document.addEventListener("drop", (event) => {
      document.body.classList.remove("dropping");
      if (hasFiles(event)) {
        event.preventDefault();
        loadAll(Array.from(event.dataTransfer.files));
      }
    });
  }

  function wire() {
    $("tables-file").addEventListener("change", (event) => {
      const files = Array.from(event.target.files);
      loadAll(files).then(() => { event.target.value = ""; });
    });
    $("kept-tables").addEventListener("click", onKeptButton);
    for (const id of ["text-table", "edit-table"]) {
      const select = $(id);
      for (const kind of ["focus", "pointerdown", "mousedown", "keydown"]) {
        select.addEventListener(kind, () => fillOnDemand(select));
      }
    }
    $("edit-open").addEventListener("click", () => openEditor($("edit-table").value));
    $("edit-apply").addEventListener("click", applyEdit);
    $("edit-cancel").addEventListener("click", () => {
      closeEditor();
      $("edit-open").focus();
    });
    $("export-tables").addEventListener("click", () => {
      TaldFiles.download(EXPORT_FILE, exported, "application/json");
      say(t("Saved {file}.", { file: EXPORT_FILE }));
    });
    $("clear-tables").addEventListener("click", () => {
      closeEditor();
      done(core.clearTables(), "tables-error",
        t("Removed your tables: the tables built in are in force."));
    });
    wireDrop();
  }

  // Puts what this device keeps in force, before the first names: with none kept, nothing is
  // read but one key, and the panel is filled only once the names are shown.
  function restore(api) {
    core = api;
    const text = stored();
    if (text === null) {
      return null;
    }
    const answer = core.loadTablesJson(EXPORT_FILE, new TextEncoder().encode(text));
    refresh();
    return answer.error;
  }

  function init(callbacks) {
    changed = callbacks.changed;
    say = callbacks.say;
    show();
    wire();
  }

  return {
    EXPORT_FILE,
    restore,
    init,
    inForce,
    summary,
    digest: () => digest
  };
})();

// The history: every name rolled or picked, newest first, kept on this device and shared by its
// tabs; Clear history can be undone for a moment.
"use strict";

const TaldHistory = (() => {
  const UNDO_MS = 10000;
  const list = TaldLists.open("tald-names.history");
  let drawn = false;    // whether the list is on the page yet: it is read after the first names
  let cleared = null;   // what Clear history took, while it can be undone
  let clearTimer = 0;

  const $ = TaldDom.byId;
  const element = TaldDom.element;
  const t = TaldLanguage.t;

  function item(text) {
    const row = element("li", "", text);
    row.dataset.name = text;
    return row;
  }

  // Names just rolled or picked: kept, and shown at the top.
  function add(added) {
    list.add(added);
    if (!drawn) {
      return;
    }
    const shown = $("history");
    const fragment = document.createDocumentFragment();
    for (let i = added.length - 1; i >= 0; i--) {
      fragment.appendChild(item(added[i]));
    }
    shown.insertBefore(fragment, shown.firstChild);
    while (shown.childElementCount > TaldLists.LIMIT) {
      shown.lastElementChild.remove();
    }
    showTools();
  }

  function show() {
    const fragment = document.createDocumentFragment();
    list.all().forEach((name) => fragment.appendChild(item(name)));
    $("history").replaceChildren(fragment);
    drawn = true;
    showTools();
  }

  function showTools() {
    const count = $("history").childElementCount;
    const empty = count === 0;
    $("history-empty").hidden = !empty;
    const full = count >= TaldLists.LIMIT;
    $("history-full").hidden = !full;
    if (full) {
      // In English written out by hand: the browser's number formatting loads its locale data
      // first. Another language has loaded it already.
      const limit = TaldLanguage.code() === "en"
        ? String(TaldLists.LIMIT).replace(/\B(?=(\d{3})+$)/g, ",")
        : TaldLanguage.number(TaldLists.LIMIT);
      $("history-full").textContent = t("The history is full: it keeps the newest {count} names, and the oldest give way to new ones.", { count: limit });
    }
    for (const id of ["copy-history", "export-history-text", "export-history-csv",
      "clear-history"]) {
      $(id).disabled = empty;
    }
    $("clear-history").hidden = cleared !== null;
    $("undo-clear").hidden = cleared === null;
  }

  function clear() {
    cleared = list.clear();
    show();
    TaldSay.toast(t("History cleared: Undo brings it back for a few seconds."), UNDO_MS);
    $("undo-clear").focus();
    window.clearTimeout(clearTimer);
    clearTimer = window.setTimeout(() => {
      cleared = null;
      showTools();
    }, UNDO_MS);
  }

  function undoClear() {
    if (cleared !== null) {
      list.restore(cleared);
      cleared = null;
      window.clearTimeout(clearTimer);
      show();
      $("clear-history").focus();
      TaldSay.toast(t("History restored."));
    }
  }

  function init() {
    $("clear-history").addEventListener("click", clear);
    $("undo-clear").addEventListener("click", undoClear);
    // What another tab changes shows here too.
    list.watch(() => window.setTimeout(show, 0));
  }

  return { add, all: () => list.all(), load: () => list.load(), show, init };
})();

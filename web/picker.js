// Pick a Name: the region's forenames, then its surnames, each list narrowed by typing.
"use strict";

const TaldPicker = (() => {
  let dialog, form, title, prompt, filter, list, count;
  let entries = [];
  let settle = null;
  const t = TaldLanguage.t;

  // Letters without their accents and case, so "inigo" finds "Íñigo".
  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  function fill() {
    const wanted = fold(filter.value.trim());
    const fragment = document.createDocumentFragment();
    let shown = 0;
    entries.forEach((entry, index) => {
      if (wanted && fold(entry).indexOf(wanted) < 0) {
        return;
      }
      const option = document.createElement("option");
      // The position, not the text: a list may hold a name twice.
      option.value = String(index);
      option.textContent = entry;
      fragment.appendChild(option);
      shown++;
    });
    list.replaceChildren(fragment);
    list.selectedIndex = shown > 0 ? 0 : -1;
    count.textContent = shown === entries.length
      ? TaldLanguage.plural(shown, "{count} name", "{count} names")
      : TaldLanguage.plural(entries.length, "{shown} of {count} name", "{shown} of {count} names",
        { shown: TaldLanguage.number(shown) });
  }

  function finish(value) {
    const done = settle;
    settle = null;
    dialog.close();
    if (done) {
      done(value);
    }
  }

  function choose() {
    if (list.selectedIndex < 0) {
      count.textContent = t("Choose a name from the list, or Cancel.");
      filter.focus();
      return;
    }
    finish(entries[+list.value]);
  }

  function init() {
    dialog = document.getElementById("picker");
    form = document.getElementById("picker-form");
    title = document.getElementById("picker-title");
    prompt = document.getElementById("picker-prompt");
    filter = document.getElementById("picker-filter");
    list = document.getElementById("picker-list");
    count = document.getElementById("picker-count");
    filter.addEventListener("input", fill);
    filter.addEventListener("keydown", (event) => {
      if (event.key === "ArrowDown" && list.options.length > 0) {
        event.preventDefault();
        list.focus();
      }
    });
    list.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        choose();
      }
    });
    list.addEventListener("dblclick", choose);
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      choose();
    });
    document.getElementById("picker-cancel").addEventListener("click", () => {
      finish(null);
    });
    // Escape gives up, from the filter too: WebKit's search field keeps Escape for itself, and
    // the dialog would never hear of it.
    dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        finish(null);
      }
    });
    // A dialog closed by the browser is the same as Cancel. The close of the forename showing arrives
    // when the surname showing is already open, and is not a cancel.
    dialog.addEventListener("close", () => {
      if (settle && !dialog.open) {
        finish(null);
      }
    });
  }

  // One showing: the chosen entry, or null when cancelled.
  function stage(caption, question, names) {
    title.textContent = caption;
    prompt.textContent = question;
    entries = names;
    filter.value = "";
    fill();
    return new Promise((resolve) => {
      settle = resolve;
      dialog.showModal();
      filter.focus();
    });
  }

  // "forename surname", or null when either showing is cancelled.
  function pick(forenames, surnames) {
    return stage(t("Forename?"), t("Pick the character's forename."), forenames).then((forename) => {
      if (forename === null) {
        return null;
      }
      return stage(t("{forename} who?", { forename }), t("Now pick the character's surname."),
        surnames)
        .then((surname) => (surname === null ? null : forename + " " + surname));
    });
  }

  return { init, pick };
})();

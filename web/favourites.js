// Favourites: the names starred beside any list, kept on this device and shared by its tabs.
"use strict";

const TaldFavourites = (() => {
  const list = TaldLists.open("tald-names.favourites");

  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  function item(name) {
    const row = TaldRows.plainRow(name, false);
    const remove = TaldRows.iconButton("remove", t("Remove"));
    remove.setAttribute("aria-label", t("Remove {name} from the favourites", { name }));
    row.querySelector(".copy").after(remove);
    TaldRows.label(row, name);
    return row;
  }

  function show() {
    const names = list.all();
    const fragment = document.createDocumentFragment();
    names.forEach((name) => fragment.appendChild(item(name)));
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

  function toggle(name) {
    const kept = list.toggle(name);
    show();
    TaldSay.toast(kept ? t("Kept {name} in the favourites.", { name })
      : t("Took {name} out of the favourites.", { name }));
  }

  function remove(name) {
    list.remove(name);
    show();
    TaldSay.toast(t("Took {name} out of the favourites.", { name }));
    $("favourites-heading").focus();
  }

  // What another tab changes shows here too.
  function init() {
    list.watch(() => window.setTimeout(show, 0));
  }

  return { has: (name) => list.has(name), all: () => list.all(), load: () => list.load(), show,
    toggle, remove, init };
})();

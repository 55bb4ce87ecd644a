// A row of a list of names (the batch, the picked names, the favourites): the name, then its
// buttons on one line, their icons, and what a tap on them does.
"use strict";

const TaldRows = (() => {
  const $ = TaldDom.byId;
  const element = TaldDom.element;
  const t = TaldLanguage.t;

  // Drawn, so that they look alike in every browser and scale with the text.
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

  // Rolled names have more buttons than a phone's line has room for: there the rerolls wait
  // behind a button of their own, beside the name.
  function nameRow(withStar, rerollParts) {
    const item = element("li", "name");
    const line = element("div", "name-line");
    line.appendChild(element("span", "text"));
    const actions = element("span", "name-actions");
    actions.appendChild(iconButton("copy", t("Copy")));
    if (withStar) {
      actions.appendChild(iconButton("favourite", t("Favourite")));
    }
    line.appendChild(actions);
    let extra = actions;
    if (rerollParts) {
      const menu = iconButton("menu", t("More"));
      menu.setAttribute("aria-expanded", "false");
      actions.appendChild(menu);
      extra = element("span", "more-actions");
      // A race of yours has one part to roll again: the whole name.
      rerollParts.filter((caption) => caption).forEach((caption, index) => {
        const part = t(caption);
        const button = iconButton("reroll", t("New {part}", { part }), part.charAt(0).toUpperCase());
        button.dataset.part = index === 0 ? "forename" : "surname";
        extra.appendChild(button);
      });
      line.appendChild(extra);
    }
    if (TaldFiles.canShare) {
      extra.appendChild(iconButton("share", t("Share")));
    }
    item.appendChild(line);
    return item;
  }

  // A row of a name that is not rolled: picked, or a favourite.
  function plainRow(name, withStar) {
    const item = nameRow(withStar, null);
    item.dataset.name = name;
    item.querySelector(".text").textContent = name;
    return item;
  }

  // The buttons every shown name has, whatever list it is in.
  function label(item, name) {
    item.querySelector(".copy").setAttribute("aria-label", t("Copy {name}", { name }));
    const star = item.querySelector(".favourite");
    if (star) {
      star.setAttribute("aria-label", t("Favourite {name}", { name }));
      star.setAttribute("aria-pressed", String(TaldFavourites.has(name)));
    }
    const menu = item.querySelector(".menu");
    if (menu) {
      menu.setAttribute("aria-label", t("More for {name}", { name }));
    }
    const shareButton = item.querySelector(".share");
    if (shareButton) {
      shareButton.setAttribute("aria-label", t("Share {name}", { name }));
    }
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

  // The buttons of a name's row, in any list of names.
  function onButton(event) {
    const button = event.target.closest("button");
    if (!button) {
      return;
    }
    const item = button.closest("li");
    const name = item.dataset.name;
    if (button.classList.contains("copy")) {
      TaldSay.copy(name, name);
    } else if (button.classList.contains("favourite")) {
      TaldFavourites.toggle(name);
    } else if (button.classList.contains("menu")) {
      const open = item.classList.toggle("open");
      button.setAttribute("aria-expanded", String(open));
    } else if (button.classList.contains("share")) {
      TaldSay.share({ title: t("A name for a TALD character"), text: name }, name);
    } else if (button.classList.contains("remove")) {
      TaldFavourites.remove(name);
    } else {
      TaldBatch.reroll(item, button.dataset.part);
    }
  }

  // Closes the rerolls opened behind a name's button; whether any were open.
  function closeOpen() {
    const open = document.querySelectorAll("li.open");
    const focused = document.activeElement;
    open.forEach((item) => {
      item.classList.remove("open");
      const menu = item.querySelector(".menu");
      menu.setAttribute("aria-expanded", "false");
      if (item.contains(focused)) {
        menu.focus();
      }
    });
    return open.length > 0;
  }

  function init() {
    for (const id of ["batch", "picked", "favourites"]) {
      $(id).addEventListener("click", onButton);
    }
  }

  return { iconButton, nameRow, plainRow, label, bringIntoView, closeOpen, init };
})();

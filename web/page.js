// The page: the choices, the batch of names with their dice and rerolls, Pick a Name, the
// history and the address that reproduces what is shown.
"use strict";

(function () {
  var core;
  var catalogue;
  // What is shown; seed and n are null while no batch is.
  var state;
  var shown = [];  // the batch's names, as the core describes them, in the order rolled
  var firstShown = false;

  function $(id) {
    return document.getElementById(id);
  }

  function element(tag, className, text) {
    var node = document.createElement(tag);
    if (className) {
      node.className = className;
    }
    if (text !== undefined) {
      node.textContent = text;
    }
    return node;
  }

  function announce(text) {
    // A change of text is what a screen reader reads out; the same text twice needs a reset.
    var status = $("status");
    status.textContent = "";
    window.setTimeout(function () { status.textContent = text; }, 30);
  }

  function notice(text) {
    $("notice").hidden = !text;
    $("notice").textContent = text || "";
  }

  function copyText(text, what) {
    function fallback() {
      var area = element("textarea");
      area.value = text;
      area.setAttribute("readonly", "");
      area.className = "offscreen";
      document.body.appendChild(area);
      area.select();
      var done = document.execCommand("copy");
      area.remove();
      return done;
    }
    var copying = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(text).then(function () { return true; }, fallback)
      : Promise.resolve(fallback());
    copying.then(function (done) {
      announce(done ? "Copied " + what + "." : "Could not copy " + what + ".");
    });
  }

  // ---- Choices ----

  function buildGroup(fieldset, kind, choices) {
    choices.forEach(function (choice) {
      var id = kind + "-" + choice.word;
      var label = element("label", "choice");
      var input = element("input");
      input.type = "radio";
      input.name = kind;
      input.id = id;
      input.value = choice.word;
      label.htmlFor = id;
      label.appendChild(input);
      label.appendChild(document.createTextNode(" " + choice.caption));
      fieldset.appendChild(label);
    });
    fieldset.addEventListener("change", function (event) {
      state[kind] = TaldState.findChoice(choices, event.target.value);
      // As in the desktop program, a new choice empties the names shown.
      clearBatch();
      showChoices();
      writeAddress();
    });
  }

  function showChoices() {
    ["race", "gender", "region"].forEach(function (kind) {
      $(kind + "-" + state[kind].word).checked = true;
    });
    var humans = state.race.hasRegion;
    $("region-group").disabled = !humans;
    $("pick").disabled = !(humans && state.region.canPick);
  }

  // ---- The batch ----

  function rollText(roll) {
    return "1D" + roll.sides + " = " + roll.face + " \u2192 " + roll.result;
  }

  function fillName(item, name) {
    var parts = state.race.parts;
    item.dataset.name = name.name;
    item.querySelector(".text").textContent = name.name;
    item.querySelector(".copy").setAttribute("aria-label", "Copy " + name.name);
    item.querySelector("[data-part=forename]").setAttribute("aria-label",
      "New " + parts[0] + " for " + name.name);
    item.querySelector("[data-part=surname]").setAttribute("aria-label",
      "New " + parts[1] + " for " + name.name);
    var dice = item.querySelector(".dice");
    dice.setAttribute("aria-label", "Dice of " + name.name);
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
    var dice = item.querySelector(".dice");
    name.rolls.forEach(function (roll) {
      var line = element("li");
      line.dataset.part = roll.part;
      line.appendChild(element("span", "purpose", roll.purpose));
      line.appendChild(document.createTextNode(" " + rollText(roll)));
      dice.appendChild(line);
    });
    item.diceShown = true;
  }

  // One name's element, made once per batch and copied for each name: cheaper than building
  // every name's elements one by one.
  function namePattern() {
    var parts = state.race.parts;
    var item = element("li", "name");
    var line = element("div", "name-line");
    line.appendChild(element("span", "text"));
    var actions = element("span", "name-actions");
    var copy = element("button", "small copy", "Copy");
    copy.type = "button";
    actions.appendChild(copy);
    ["forename", "surname"].forEach(function (part, index) {
      var button = element("button", "small", "New " + parts[index]);
      button.type = "button";
      button.dataset.part = part;
      actions.appendChild(button);
    });
    line.appendChild(actions);
    item.appendChild(line);
    item.appendChild(element("ul", "dice"));
    return item;
  }

  function nameItem(pattern, name) {
    var item = pattern.cloneNode(true);
    item.dataset.id = String(name.id);
    fillName(item, name);
    return item;
  }

  function clearBatch() {
    shown = [];
    state.seed = null;
    state.n = null;
    $("batch").replaceChildren();
    showSeed();
  }

  function showSeed() {
    var text = $("seed-text");
    if (state.seed === null) {
      text.textContent = "No names yet.";
    } else {
      text.replaceChildren(document.createTextNode("Seed " + state.seed + ", the same names as "),
        element("code", "", TaldState.command(state, catalogue)));
    }
    var full = shown.length >= TaldState.MAX_SHOWN;
    $("more").disabled = state.seed === null || full;
    $("more").title = full ? "The page shows " + TaldState.MAX_SHOWN + " names at most" : "";
  }

  function writeAddress() {
    var hash = TaldState.format(state);
    if (location.hash !== hash) {
      history.replaceState(null, "", hash);
    }
  }

  function batchSize() {
    var input = $("count");
    var count = Math.round(Number(input.value));
    if (!(count >= 1)) {
      count = 1;
    } else if (count > 100) {
      count = 100;
    }
    input.value = String(count);
    return count;
  }

  // The next `count` names of the batch's dice.
  function roll(count) {
    var fragment = document.createDocumentFragment();
    var added = [];
    var pattern = namePattern();
    count = Math.min(count, TaldState.MAX_SHOWN - shown.length);
    core.nextNames(state.race.code, state.gender.code, state.region.code, count)
      .forEach(function (name) {
        shown.push(name);
        added.push(name.name);
        fragment.appendChild(nameItem(pattern, name));
      });
    $("batch").appendChild(fragment);
    if (!firstShown && added.length > 0) {
      firstShown = true;
      performance.mark("tald-first-name");
    }
    state.n = shown.length;
    showSeed();
    writeAddress();
    TaldHistory.add(added);
    prependHistory(added);
    announce(added.length === 1 ? added[0] : added.length + " names rolled.");
  }

  function startBatch(seed, count) {
    core.startBatch(seed, TaldState.freshSeed());
    clearBatch();
    state.seed = seed;
    roll(count);
  }

  function reroll(item, part) {
    var index = shown.findIndex(function (n) { return String(n.id) === item.dataset.id; });
    var name = core.reroll(shown[index].id, part);
    shown[index] = name;
    fillName(item, name);
    if (!item.querySelector(".rerolled")) {
      item.querySelector(".name-line").insertBefore(
        element("span", "rerolled", "rerolled, not in the link"), item.querySelector(".name-actions"));
    }
    TaldHistory.add([name.name]);
    prependHistory([name.name]);
    announce(name.name);
  }

  // ---- History ----

  function historyItem(text) {
    var item = element("li", "", text);
    item.dataset.name = text;
    return item;
  }

  function prependHistory(added) {
    var list = $("history");
    var fragment = document.createDocumentFragment();
    for (var i = added.length - 1; i >= 0; i--) {
      fragment.appendChild(historyItem(added[i]));
    }
    list.insertBefore(fragment, list.firstChild);
  }

  function showHistory() {
    var list = $("history");
    list.replaceChildren();
    prependHistory(TaldHistory.all().reverse());
  }

  // ---- The address ----

  function followAddress() {
    var wanted = TaldState.parse(location.hash, catalogue);
    state = wanted;
    showChoices();
    notice(wanted.problems.length ? "From the link: " + wanted.problems.join("; ") + "." : "");
    var count = wanted.n !== null ? wanted.n : batchSize();
    if (wanted.n !== null) {
      $("count").value = String(Math.min(wanted.n, 100));
    }
    startBatch(wanted.seed !== null ? wanted.seed : TaldState.freshSeed(), count);
  }

  function wire() {
    $("random").addEventListener("click", function () {
      notice("");
      startBatch(TaldState.freshSeed(), batchSize());
    });
    $("more").addEventListener("click", function () {
      roll(batchSize());
    });
    $("pick").addEventListener("click", function () {
      TaldPicker.pick(core.forenames(state.gender.code, state.region.code),
        core.surnames(state.region.code)).then(function (name) {
        $("pick").focus();
        if (name === null) {
          return;
        }
        var item = element("li", "name");
        item.dataset.name = name;
        var line = element("div", "name-line");
        line.appendChild(element("span", "text", name));
        var copy = element("button", "small copy", "Copy");
        copy.type = "button";
        copy.setAttribute("aria-label", "Copy " + name);
        copy.addEventListener("click", function () { copyText(name, name); });
        line.appendChild(copy);
        item.appendChild(line);
        $("picked").insertBefore(item, $("picked").firstChild);
        $("picked-box").hidden = false;
        TaldHistory.add([name]);
        prependHistory([name]);
        announce(name);
      });
    });
    $("count").addEventListener("change", batchSize);
    $("show-dice").addEventListener("change", function (event) {
      $("batch").classList.toggle("show-dice", event.target.checked);
      if (event.target.checked) {
        $("batch").querySelectorAll("li.name").forEach(function (item, index) {
          if (!item.diceShown) {
            fillDice(item, shown[index]);
          }
        });
      }
    });
    $("batch").addEventListener("click", function (event) {
      var button = event.target.closest("button");
      if (!button) {
        return;
      }
      var item = button.closest("li.name");
      if (button.classList.contains("copy")) {
        copyText(item.dataset.name, item.dataset.name);
      } else {
        reroll(item, button.dataset.part);
      }
    });
    $("copy-link").addEventListener("click", function () {
      copyText(location.href, "the link");
    });
    $("copy-history").addEventListener("click", function () {
      var names = TaldHistory.all();
      copyText(names.join("\n") + (names.length ? "\n" : ""), "the history");
    });
    $("clear-history").addEventListener("click", function () {
      TaldHistory.clear();
      showHistory();
      announce("History cleared.");
    });
    window.addEventListener("hashchange", followAddress);
  }

  document.addEventListener("DOMContentLoaded", function () {
    performance.mark("tald-page-ready");
    TaldCoreApi.load().then(function (api) {
      performance.mark("tald-core-ready");
      core = api;
      catalogue = core.choices();
      buildGroup($("race-group"), "race", catalogue.races);
      buildGroup($("gender-group"), "gender", catalogue.genders);
      buildGroup($("region-group"), "region", catalogue.regions);
      TaldPicker.init();
      wire();
      showHistory();
      followAddress();
      document.body.dataset.ready = "true";
    });
  });
})();

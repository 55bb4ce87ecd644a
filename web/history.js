// The names of this browser's sessions, newest first, in localStorage. A browser that refuses
// storage (a private window, a full disk) still keeps them for the page's life.
"use strict";

var TaldHistory = (function () {
  var KEY = "tald-names.history";
  var LIMIT = 2000;
  var names = load();

  function load() {
    try {
      var stored = JSON.parse(localStorage.getItem(KEY) || "[]");
      return Array.isArray(stored) ? stored.filter(function (n) { return typeof n === "string"; }) : [];
    } catch (e) {
      return [];
    }
  }

  var saving = false;

  function save() {
    saving = false;
    try {
      localStorage.setItem(KEY, JSON.stringify(names));
    } catch (e) {
      // Kept in memory only.
    }
  }

  // Written once the names are on screen rather than before, and at the latest when the page
  // is left.
  function saveSoon() {
    if (!saving) {
      saving = true;
      window.setTimeout(save, 0);
    }
  }

  window.addEventListener("pagehide", function () {
    if (saving) {
      save();
    }
  });

  return {
    all: function () { return names.slice(); },
    // `added` in the order rolled; the newest goes first.
    add: function (added) {
      names = added.slice().reverse().concat(names).slice(0, LIMIT);
      saveSoon();
    },
    clear: function () {
      names = [];
      save();
    }
  };
})();

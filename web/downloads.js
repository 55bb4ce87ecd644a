// Copy, export and print: the batch in each of tald-names's formats of names, written by its own
// writers, and the history and the favourites as text (one name a line, as tald-names prints
// them, so the file serves as --exclude) and as CSV of names alone, by tald-names's rule of a cell.
"use strict";

const TaldDownloads = (() => {
  const $ = TaldDom.byId;

  function download(what, extension, type, content) {
    TaldFiles.download(what + "." + extension, content, type);
    TaldSay.toast("Saved " + what + "." + extension + ".");
  }

  // A button for each format, before Print, disabled while there is no batch.
  function batchButtons(core) {
    const print = $("print");
    for (const format of core.nameFormats()) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "export-batch-" + format.word;
      button.className = "small export-batch";
      button.textContent = "Export " + format.caption;
      button.setAttribute("aria-label", "Export " + format.caption + " of the names");
      button.setAttribute("aria-describedby", "seed-text");
      button.disabled = TaldBatch.names().length === 0;
      button.addEventListener("click", () => download("names", format.extension, format.type,
        TaldBatch.as(format.word)));
      print.before(button);
    }
  }

  function init(core) {
    batchButtons(core);
    const lists = { history: () => TaldHistory.all(), favourites: () => TaldFavourites.all() };
    for (const [what, names] of Object.entries(lists)) {
      $("export-" + what + "-text").addEventListener("click", () => download(what, "txt",
        "text/plain", TaldFiles.text(names())));
      $("export-" + what + "-csv").addEventListener("click", () => download(what, "csv",
        "text/csv", core.csvNames(names())));
    }
    $("copy-batch").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(TaldBatch.names()), "the names"));
    $("copy-history").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.history()), "the history"));
    $("copy-favourites").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.favourites()), "the favourites"));
    $("print").addEventListener("click", () => window.print());
  }

  return { init };
})();

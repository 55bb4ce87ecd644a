// Copy, export and print: the batch in each of tald-names's formats of names, written by its own
// writers, and the history and the favourites as text (one name a line, as tald-names prints
// them, so the file serves as --exclude) and as CSV of names alone, by tald-names's rule of a cell.
"use strict";

const TaldDownloads = (() => {
  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  function download(what, extension, type, content) {
    TaldFiles.download(what + "." + extension, content, type);
    TaldSay.toast(t("Saved {file}.", { file: what + "." + extension }));
  }

  // A button for each format, before Print, disabled while there is no batch.
  function batchButtons(core) {
    const print = $("print");
    for (const format of core.nameFormats()) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "export-batch-" + format.word;
      button.className = "small export-batch";
      // The format's caption is the core's word; the languages' catalogues hold each one.
      button.dataset.caption = format.caption;
      const caption = t(format.caption);
      button.textContent = t("Export {format}", { format: caption });
      button.setAttribute("aria-label", t("Export {format} of the names", { format: caption }));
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
      () => TaldSay.copy(TaldFiles.text(TaldBatch.names()), t("the names")));
    $("copy-history").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.history()), t("the history")));
    $("copy-favourites").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.favourites()), t("the favourites")));
    $("print").addEventListener("click", () => window.print());
  }

  return { init };
})();

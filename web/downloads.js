// Copy, export and print: the batch, the history and the favourites as text (one name a line,
// as tald-names prints them, so the file serves as --exclude) and as CSV.
"use strict";

const TaldDownloads = (() => {
  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  function download(what, extension, content) {
    TaldFiles.download(what + "." + extension, content,
      extension === "csv" ? "text/csv" : "text/plain");
    TaldSay.toast(t("Saved {file}.", { file: what + "." + extension }));
  }

  function init() {
    const lists = {
      batch: () => TaldBatch.names(),
      history: () => TaldHistory.all(),
      favourites: () => TaldFavourites.all()
    };
    for (const [what, names] of Object.entries(lists)) {
      const file = what === "batch" ? "names" : what;
      $("export-" + what + "-text").addEventListener("click", () => download(file, "txt",
        what === "batch" ? TaldBatch.as("text") : TaldFiles.text(names())));
      $("export-" + what + "-csv").addEventListener("click", () => download(file, "csv",
        what === "batch" ? TaldBatch.as("csv") : TaldFiles.csv(["name"], names().map((n) => [n]))));
    }
    $("copy-batch").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.batch()), t("the names")));
    $("copy-history").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.history()), t("the history")));
    $("copy-favourites").addEventListener("click",
      () => TaldSay.copy(TaldFiles.text(lists.favourites()), t("the favourites")));
    $("print").addEventListener("click", () => window.print());
  }

  return { init };
})();

// The page's start-up: what it does, in the order it does it. The first names come as soon as
// the core has come; the panels under them, the history and the favourites, after they are
// painted.
"use strict";

(() => {
  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  // Runs `then` in a task after the next frame is painted: requestAnimationFrame's callback
  // comes just before that frame, a timeout set in it after. A page opened out of sight (a tab
  // in the background) paints no frame until it is shown: it goes on at once.
  function afterPaint(then) {
    if (document.hidden) {
      window.setTimeout(then, 0);
    } else {
      window.requestAnimationFrame(() => window.setTimeout(then, 0));
    }
  }

  document.addEventListener("DOMContentLoaded", () => {
    performance.mark("tald-page-ready");
    TaldLanguage.apply();
    TaldChoices.unfold();
    const kept = TaldOptions.read();
    TaldOptions.restore(kept);
    TaldOffline.showNewVersion();
    TaldBatch.holdRoom(kept);
    TaldCoreApi.load().then((core) => {
      performance.mark("tald-core-ready");
      const restoreError = TaldTables.restore(core);
      TaldChoices.init(core);
      TaldBatch.init(core);
      TaldPicker.init();
      TaldPicked.init(core);
      TaldOptions.init();
      TaldRows.init();
      TaldAddress.init();
      TaldDownloads.init(core);
      TaldHistory.init();
      TaldFavourites.init();
      function showFirst() {
        TaldAddress.follow(true);
        TaldBatch.showTablesMark();
        if (restoreError) {
          TaldSay.notice(t("Your tables kept on this device could not be read again: {error}",
            { error: restoreError }));
        }
        document.body.dataset.ready = "true";
        // The panels under the names, the history and the favourites once the first names,
        // which are what the page is for, are painted: a task before that frame would hold
        // them back by as long as it takes. The lists read without blocking.
        afterPaint(() => {
          document.body.dataset.drawn = "true";
          TaldTables.init({ changed: TaldBatch.tablesChanged, say: TaldSay.toast });
          TaldOffline.keep();
          Promise.all([TaldHistory.load(), TaldFavourites.load()]).then(() => {
            TaldHistory.show();
            TaldFavourites.show();
            performance.mark("tald-lists-shown");
            document.body.dataset.settled = "true";
          });
        });
      }
      // The names in a task of their own, after the choices are drawn: one long task would keep
      // the page from answering a tap for as long. Names that leave out the history wait for it.
      if ($("exclude-history").checked) {
        TaldHistory.load().then(showFirst);
      } else {
        window.setTimeout(showFirst, 0);
      }
    }, (error) => {
      // A browser too old for the core (WebAssembly, its exceptions, DecompressionStream).
      TaldSay.notice(error.tooOld ? error.message
        : t("This browser cannot run the page's name core: {error}", { error: error.message }));
      $("batch").replaceChildren();
      document.body.dataset.drawn = "true";
    });
  });
})();

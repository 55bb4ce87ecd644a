// Saying things: to screen readers, for a moment on screen, in the notice above the names, and
// after a copy or a share.
"use strict";

const TaldSay = (() => {
  let toastTimer = 0;

  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  function announce(text) {
    // A change of text is what a screen reader reads out; the same text twice needs a reset.
    const status = $("status");
    status.textContent = "";
    window.setTimeout(() => { status.textContent = text; }, 30);
  }

  // Visible for a moment, and read out.
  function toast(text, milliseconds) {
    $("toast-text").textContent = text;
    $("toast").hidden = false;
    window.clearTimeout(toastTimer);
    toastTimer = window.setTimeout(() => { $("toast").hidden = true; }, milliseconds || 2500);
    announce(text);
  }

  function notice(text) {
    $("notice").hidden = !text;
    $("notice").textContent = text || "";
  }

  function copy(text, what) {
    TaldFiles.copy(text).then((done) => {
      toast(done ? t("Copied {what}.", { what }) : t("Could not copy {what}.", { what }));
    });
  }

  function share(data, what) {
    TaldFiles.share(data).then((done) => {
      if (done) {
        toast(t("Shared {what}.", { what }));
      }
    }, () => toast(t("Could not share {what}.", { what })));
  }

  return { announce, toast, notice, copy, share };
})();

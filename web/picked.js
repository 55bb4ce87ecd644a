// Pick a Name's names: the region's lists in force, through the picker, each name picked put
// first under the batch.
"use strict";

const TaldPicked = (() => {
  const $ = TaldDom.byId;

  function init(core) {
    $("pick").addEventListener("click", () => {
      const chosen = TaldChoices.chosen();
      TaldPicker.pick(core.forenames(chosen.gender.code, chosen.region.code),
        core.surnames(chosen.region.code)).then((name) => {
        $("pick").focus();
        if (name === null) {
          return;
        }
        const item = TaldRows.plainRow(name, true);
        TaldRows.label(item, name);
        $("picked").insertBefore(item, $("picked").firstChild);
        $("picked-box").hidden = false;
        TaldRows.bringIntoView(item);
        TaldHistory.add([name]);
        TaldSay.announce(name);
      });
    });
  }

  return { init };
})();

// The address: it holds what is shown, so a link shows exactly its names; the page follows it
// when it changes, and a link with a mistake still gives names and says why they differ.
"use strict";

const TaldAddress = (() => {
  const $ = TaldDom.byId;
  const t = TaldLanguage.t;

  // Whether the link's names can be shown: they are of the tables it was made with.
  function tablesProblem(wanted) {
    const mine = TaldTables.digest();
    if (wanted.tables !== null && wanted.tables !== mine) {
      return mine === null
        ? t("its names were rolled on tables of someone's own, which this page does not have, so it cannot show those names; these are of the tables built in")
        : t("its names were rolled on tables other than yours, so it cannot show those names; these are of your tables");
    }
    if (wanted.tables === null && mine !== null && wanted.seed !== null) {
      return t("its names were rolled on the tables built in, so it cannot show those names; these are of your tables");
    }
    return null;
  }

  function write() {
    const hash = TaldState.format(TaldBatch.state());
    if (location.hash !== hash) {
      window.history.replaceState(null, "", location.pathname + hash);
    }
  }

  // Shows what the address asks for; a page opened without a link, as it was left.
  function follow(opening) {
    let wanted = TaldState.parse(location.hash, TaldChoices.catalogue(), location.search);
    if (opening === true && location.hash.length <= 1 && !location.search) {
      wanted = TaldOptions.remembered(wanted);
    }
    const problem = tablesProblem(wanted);
    if (problem) {
      wanted.problems.push(problem);
    }
    TaldChoices.choose(wanted);
    TaldSay.notice(wanted.problems.length
      ? t("From the link: {problems}.", { problems: wanted.problems.join("; ") }) : "");
    const count = wanted.n !== null ? wanted.n : TaldOptions.count();
    if (wanted.n !== null) {
      $("count").value = String(Math.min(wanted.n, 100));
    }
    TaldBatch.start(wanted.seed !== null ? wanted.seed : TaldState.freshSeed(), count);
  }

  function init() {
    window.addEventListener("hashchange", follow);
    $("copy-link").addEventListener("click", () => TaldSay.copy(location.href, t("the link")));
    if (TaldFiles.canShare) {
      $("share-link").hidden = false;
      $("share-link").addEventListener("click",
        () => TaldSay.share({ title: document.title, url: location.href }, t("the link")));
    }
  }

  return { follow, write, init };
})();

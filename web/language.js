// The page's language: English, in which every text of the page is written, or one of the
// catalogues in languages/, each a table from the English text to its translation. The
// language is the one chosen in the page and kept on the device, else the browser's first that
// has a catalogue. Names, table names, and the words of links, of JSON and of tald-names are
// never translated: a seed gives the same names in every language.
"use strict";

const TaldLanguage = (() => {
  const KEY = "tald-names.language";
  const catalogues = {};  // code: { name, messages }, as each catalogue adds itself
  let code = "en";
  let messages = null;  // the chosen catalogue's; null for English
  let numbers = null;
  let rules = null;

  function add(language, name, table) {
    catalogues[language] = { name, messages: table };
  }

  function kept() {
    try {
      return localStorage.getItem(KEY);
    } catch (e) {
      return null;
    }
  }

  // The language the page speaks: the one chosen, else the browser's first that it has.
  function choose() {
    const chosen = kept();
    if (chosen === "en" || catalogues[chosen]) {
      return chosen;
    }
    for (const tag of navigator.languages || [navigator.language || "en"]) {
      const primary = String(tag).toLowerCase().split("-")[0];
      if (primary === "en" || catalogues[primary]) {
        return primary;
      }
    }
    return "en";
  }

  // The text in the page's language, its {placeholders} filled from `values`. A text with no
  // translation stays as it is: a race of your tables keeps the caption you gave it.
  function t(text, values) {
    const translated = messages !== null && Object.prototype.hasOwnProperty.call(messages, text)
      ? messages[text] : text;
    return fill(translated, values);
  }

  function fill(text, values) {
    return values === undefined ? text
      : text.replace(/\{(\w+)\}/g, (whole, key) => key in values ? String(values[key]) : whole);
  }

  // A text of a count: in English `one` for one and `other` for any other count; a catalogue
  // gives, under `other`, its language's text, or its forms by the count's plural category
  // ({ one, few, many, other }, as Intl.PluralRules names them).
  function plural(count, one, other, values) {
    const all = Object.assign({ count: number(count) }, values);
    let text = count === 1 ? one : other;
    if (messages !== null && Object.prototype.hasOwnProperty.call(messages, other)) {
      const entry = messages[other];
      if (typeof entry === "string") {
        text = entry;
      } else {
        if (rules === null) {
          rules = new Intl.PluralRules(code);
        }
        text = entry[rules.select(count)] || entry.other;
      }
    }
    return fill(text, all);
  }

  // A count as the language writes it. English keeps its plain digits, as it always has.
  function number(value) {
    if (messages === null) {
      return String(value);
    }
    if (numbers === null) {
      numbers = new Intl.NumberFormat(code);
    }
    return numbers.format(value);
  }

  // The texts of the page's own elements that are translated: every text but those of code,
  // of what says translate="no", and of the lists filled later. An element of text and code
  // alone is one text, its code written between backticks, so that a sentence stays whole.
  const SKIPPED = "code, script, style, noscript, [translate=no], #choices-summary";
  const ATTRIBUTES = ["aria-label", "title"];

  function isSentence(node) {
    return node.querySelector("code") !== null &&
      [...node.childNodes].every((child) => child.nodeType === Node.TEXT_NODE ||
        (child.nodeType === Node.ELEMENT_NODE && child.localName === "code"));
  }

  function sentenceKey(node) {
    return [...node.childNodes].map((child) => child.nodeType === Node.TEXT_NODE
      ? child.data : "`" + child.textContent + "`").join("").replace(/\s+/g, " ").trim();
  }

  // Calls `visit` with each translated text of the page and the function that puts its
  // translation in place.
  function walk(root, visit) {
    for (const node of root.querySelectorAll("*")) {
      if (node.closest(SKIPPED)) {
        continue;
      }
      for (const attribute of ATTRIBUTES) {
        if (node.hasAttribute(attribute)) {
          visit(node.getAttribute(attribute), (text) => node.setAttribute(attribute, text));
        }
      }
      if (isSentence(node)) {
        visit(sentenceKey(node), (text) => node.replaceChildren(...text.split("`")
          .map((piece, index) => index % 2 === 0 ? document.createTextNode(piece)
            : TaldDom.element("code", "", piece))));
        continue;
      }
      for (const child of node.childNodes) {
        const key = child.nodeType === Node.TEXT_NODE ? child.data.trim() : "";
        if (/\p{L}/u.test(key)) {
          const [before, after] = [child.data.match(/^\s*/)[0], child.data.match(/\s*$/)[0]];
          visit(key, (text) => { child.data = before + text + after; });
        }
      }
    }
  }

  // Every text under `root` that a catalogue must translate, for the test that holds them.
  function textsOf(root) {
    const texts = new Set();
    walk(root, (text) => texts.add(text));
    return [...texts];
  }

  function fillChoice() {
    const select = TaldDom.byId("language");
    for (const [language, catalogue] of Object.entries(catalogues)) {
      const option = TaldDom.element("option", "", catalogue.name);
      option.value = language;
      option.lang = language;
      select.appendChild(option);
    }
    select.value = code;
    select.addEventListener("change", () => {
      try {
        localStorage.setItem(KEY, select.value);
      } catch (e) {
        // Chosen for this visit only.
      }
      // The page again, in the new language, at the same address: the same names.
      location.reload();
    });
  }

  // Before anything else is drawn: the page's own texts in its language.
  function apply() {
    code = choose();
    messages = code === "en" ? null : catalogues[code].messages;
    document.documentElement.lang = code;
    if (messages !== null) {
      walk(document.body, (text, put) => {
        if (Object.prototype.hasOwnProperty.call(messages, text)) {
          put(messages[text]);
        }
      });
      const description = document.querySelector("meta[name=description]");
      description.content = t(description.content);
    }
    fillChoice();
  }

  return { add, apply, t, plural, number, code: () => code, textsOf,
    languages: () => Object.keys(catalogues) };
})();

// What every part of the page does with its elements: finds one by its id, makes one.
"use strict";

const TaldDom = (() => {
  function byId(id) {
    return document.getElementById(id);
  }

  // A new element with its class and its text, either left out when not given.
  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) {
      node.className = className;
    }
    if (text !== undefined) {
      node.textContent = text;
    }
    return node;
  }

  return { byId, element };
})();

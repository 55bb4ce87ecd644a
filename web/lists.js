// Lists of names kept in localStorage and shared by every tab of the page: the history and the
// favourites, newest first. Every change is made to what is stored at that moment, read just
// before it is written, never to this tab's copy: so what another tab wrote in between is kept,
// and a list cleared in one tab stays cleared in the others. A browser that refuses storage (a
// private window, a full disk) still keeps them for the page's life.
"use strict";

const TaldLists = (() => {
  const LIMIT = 2000;
  // Longer than any name; a longer entry is not one the page wrote.
  const MAX_BYTES = 200;
  const encoder = new TextEncoder();

  function fits(entry) {
    return typeof entry === "string" && entry.length > 0 &&
      (entry.length * 3 <= MAX_BYTES || encoder.encode(entry).length <= MAX_BYTES);
  }

  // The entries of a stored text that the page keeps: the first LIMIT names of at most
  // MAX_BYTES each. Whatever else a damaged or hostile store holds is dropped, so that it
  // cannot slow the page down; `dropped` says whether anything was.
  function clean(text) {
    let stored;
    try {
      stored = JSON.parse(text);
    } catch (e) {
      return { entries: [], dropped: true };
    }
    if (!Array.isArray(stored)) {
      return { entries: [], dropped: true };
    }
    const entries = [];
    for (let i = 0; i < stored.length && entries.length < LIMIT; i++) {
      if (fits(stored[i])) {
        entries.push(stored[i]);
      }
    }
    return { entries, dropped: entries.length !== stored.length };
  }

  function open(key) {
    let entries = null;  // as last read or written; null until asked for
    let storable = true;
    let pending = [];    // added by addSoon, newest first, not yet written
    let writing = false;
    const watchers = [];

    function write(next) {
      entries = next;
      if (!storable) {
        return;
      }
      try {
        localStorage.setItem(key, JSON.stringify(next));
      } catch (e) {
        // Kept in memory only.
      }
    }

    function read() {
      if (!storable) {
        return entries || [];
      }
      let text;
      try {
        text = localStorage.getItem(key);
      } catch (e) {
        storable = false;
        return entries || [];
      }
      if (text === null) {
        return [];
      }
      const found = clean(text);
      if (found.dropped) {
        write(found.entries);
      }
      return found.entries;
    }

    function update(change) {
      write(change(read()).slice(0, LIMIT));
    }

    function flush() {
      writing = false;
      if (pending.length > 0) {
        const added = pending;
        pending = [];
        update((stored) => added.concat(stored));
      }
    }

    function all() {
      if (entries === null) {
        entries = read();
      }
      return pending.length ? pending.concat(entries).slice(0, LIMIT) : entries.slice();
    }

    window.addEventListener("storage", (event) => {
      if (event.key === key || event.key === null) {
        entries = null;
        watchers.forEach((watcher) => watcher());
      }
    });
    window.addEventListener("pagehide", flush);

    return {
      all,
      has: (name) => all().includes(name),
      // `added` in the order made; the newest goes first.
      add(added) {
        update((stored) => added.slice().reverse().concat(stored));
      },
      // The same, written once the names are on screen rather than before, and at the latest
      // when the page is left.
      addSoon(added) {
        pending = added.slice().reverse().concat(pending);
        if (!writing) {
          writing = true;
          window.setTimeout(flush, 0);
        }
      },
      // Puts the name first, or takes it out when it is there; whether it is there now.
      toggle(name) {
        let there = false;
        update((stored) => {
          there = !stored.includes(name);
          return there ? [name].concat(stored) : stored.filter((n) => n !== name);
        });
        return there;
      },
      remove(name) {
        update((stored) => stored.filter((n) => n !== name));
      },
      // Empties the list; what it held, for restore().
      clear() {
        flush();
        const gone = read();
        write([]);
        return gone;
      },
      // Puts back what clear() took, after whatever was added since.
      restore(gone) {
        update((stored) => stored.concat(gone));
      },
      // `watcher` is called when another tab has changed the list.
      watch(watcher) {
        watchers.push(watcher);
      }
    };
  }

  return { LIMIT, MAX_BYTES, open };
})();

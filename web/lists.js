// Lists of names kept on the device and shared by every tab of the page: the history and the
// favourites, newest first. They live in IndexedDB, read without blocking once the first names
// are on screen: localStorage, where they were kept before, is read whole, every key of the
// page at once, on its first use, which the page's start cannot avoid, so that a long list there
// slowed every start. Every change is made to what is stored at that moment, read and written
// in one transaction, never to this tab's copy: so what another tab wrote in between is kept,
// and a list cleared in one tab stays cleared in the others, which hear of each change. A
// browser that refuses storage (a private window, a full disk) still keeps them for the page's
// life.
"use strict";

const TaldLists = (() => {
  const LIMIT = 2000;
  // Longer than any name; a longer entry is not one the page wrote.
  const MAX_BYTES = 200;
  const DATABASE = "tald-names";
  const STORE = "lists";
  const encoder = new TextEncoder();
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("tald-names.lists") : null;
  let database = null;

  function fits(entry) {
    return typeof entry === "string" && entry.length > 0 &&
      (entry.length * 3 <= MAX_BYTES || encoder.encode(entry).length <= MAX_BYTES);
  }

  // The entries of what was stored that the page keeps: the first LIMIT names of at most
  // MAX_BYTES each. Whatever else a damaged or hostile store holds is dropped, so that it
  // cannot slow the page down; `dropped` says whether anything was.
  function clean(stored) {
    if (!Array.isArray(stored)) {
      return { entries: [], dropped: stored !== undefined };
    }
    const entries = [];
    for (let i = 0; i < stored.length && entries.length < LIMIT; i++) {
      if (fits(stored[i])) {
        entries.push(stored[i]);
      }
    }
    return { entries, dropped: entries.length !== stored.length };
  }

  // A list as an earlier version of the page left it in localStorage, as JSON; null if none.
  function legacy(key) {
    let text = null;
    try {
      text = localStorage.getItem(key);
    } catch (e) {
      return null;
    }
    if (text === null) {
      return null;
    }
    try {
      return JSON.parse(text);
    } catch (e) {
      return "damaged";
    }
  }

  function connect() {
    if (!database) {
      database = new Promise((resolve, reject) => {
        const request = indexedDB.open(DATABASE, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(STORE);
        request.onsuccess = () => {
          // A later version of the page, opened in another tab, may need the database.
          request.result.onversionchange = () => request.result.close();
          resolve(request.result);
        };
        request.onerror = () => reject(request.error);
      });
    }
    return database;
  }

  // Calls `change` with what is stored under `key` in one transaction that no other tab's can
  // come between, and stores what it answers, unless that is undefined; answers what is stored
  // then, cleaned.
  function transact(key, change) {
    return connect().then((db) => new Promise((resolve, reject) => {
      const transaction = db.transaction(STORE, "readwrite");
      const store = transaction.objectStore(STORE);
      let result;
      const read = store.get(key);
      read.onsuccess = () => {
        const next = change(read.result);
        result = next === undefined ? clean(read.result).entries : next;
        if (next !== undefined) {
          store.put(next, key);
        }
        // Written at once, not when the page next waits: a page left right after a change
        // keeps it.
        if (transaction.commit) {
          transaction.commit();
        }
      };
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    }));
  }

  function open(key) {
    let stored = [];       // as last read from or written to the store
    const unwritten = [];  // changes made here, in order, not yet written
    let view = null;       // stored with the changes not yet written; null until asked for
    let loaded = null;     // the first read, once asked for
    let storable = true;
    let writing = false;
    const watchers = [];

    function all() {
      if (view === null) {
        view = unwritten.reduce((list, change) => change(list).slice(0, LIMIT), stored);
      }
      return view.slice();
    }

    // Sets what is stored as read or written; `heard` when it came from another tab.
    function settle(entries, heard) {
      stored = entries;
      view = null;
      if (heard) {
        watchers.forEach((watcher) => watcher());
      }
    }

    // Kept in memory alone, from now on.
    function refused() {
      storable = false;
      stored = all();
      unwritten.length = 0;
      view = null;
    }

    // The first read; a list that an earlier version of the page kept in localStorage moves
    // here, once, and leaves it.
    function load() {
      if (loaded === null) {
        let moved = false;
        loaded = transact(key, (found) => {
          if (found === undefined) {
            const old = legacy(key);
            if (old !== null) {
              moved = true;
              return clean(old).entries;
            }
          }
          const kept = clean(found);
          return kept.dropped ? kept.entries : undefined;
        }).then((entries) => {
          settle(entries, false);
          if (moved) {
            try {
              localStorage.removeItem(key);
            } catch (e) {
              // Moved; what is left there is read no more.
            }
          }
        }, refused).then(flush);
      }
      return loaded;
    }

    // Writes the changes made here, in order, in one transaction, onto what is stored then.
    function flush() {
      if (loaded === null || writing || unwritten.length === 0) {
        return;
      }
      if (!storable) {
        refused();
        return;
      }
      writing = true;
      const changes = unwritten.slice();
      transact(key, (found) => changes.reduce((list, change) => change(list).slice(0, LIMIT),
        clean(found).entries)).then((entries) => {
        unwritten.splice(0, changes.length);
        settle(entries, false);
        if (channel) {
          channel.postMessage(key);
        }
      }, refused).then(() => {
        writing = false;
        flush();
      });
    }

    function update(change) {
      unwritten.push(change);
      view = null;
      if (loaded !== null) {
        loaded.then(flush);
      }
    }

    if (channel) {
      channel.addEventListener("message", (event) => {
        if (event.data === key && storable && loaded !== null) {
          loaded.then(() => transact(key, () => undefined))
            .then((entries) => settle(entries, true), () => {});
        }
      });
    }
    // What was changed in the moments before the page is left is written still.
    window.addEventListener("pagehide", () => load());

    return {
      all,
      load,
      has: (name) => all().includes(name),
      // `added` in the order made; the newest goes first.
      add(added) {
        const newest = added.slice().reverse();
        update((list) => newest.concat(list));
      },
      // Puts the name first, or takes it out when it is there; whether it is there now.
      toggle(name) {
        const there = !all().includes(name);
        update((list) => there ? (list.includes(name) ? list : [name].concat(list))
          : list.filter((n) => n !== name));
        return there;
      },
      remove(name) {
        update((list) => list.filter((n) => n !== name));
      },
      // Empties the list; what it held, for restore().
      clear() {
        const gone = all();
        update(() => []);
        return gone;
      },
      // Puts back what clear() took, after whatever was added since.
      restore(gone) {
        update((list) => list.concat(gone));
      },
      // `watcher` is called when another tab has changed the list.
      watch(watcher) {
        watchers.push(watcher);
      }
    };
  }

  return { LIMIT, MAX_BYTES, open };
})();

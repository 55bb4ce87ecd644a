// Lists of names kept on the device and shared by every tab of the page: the history and the
// favourites, newest first. They live in IndexedDB, read without blocking once the first names
// are on screen: localStorage, where they were kept before, is read whole, every key of the
// page at once, on its first use, which the page's start cannot avoid, so that a long list there
// slowed every start. A change is put down beside the list, as it is made, in a transaction
// that needs no read and so commits even if the page is left the moment after; every tab
// reads the list with the changes beside it applied in the order made, never its own copy, so
// that what another tab did in between is kept and a list cleared in one tab stays cleared in
// the others, which hear of each change; the next load applies them to the list, once, and
// takes them away. Nothing else is written while the page is open, and nothing is begun as it
// is left (in pagehide): such a transaction may never finish, and in WebKit leaves the tab's
// next load with no answer from IndexedDB at all. A browser that refuses storage (a private
// window, a full disk), or a first read that has no answer in time, still keeps them for the
// page's life, and the page says so.
"use strict";

const TaldLists = (() => {
  const LIMIT = 2000;
  // Longer than any name; a longer entry is not one the page wrote.
  const MAX_BYTES = 200;
  // Long beyond any real read, even of a full history on a slow phone; short enough that the
  // page does not seem to hang.
  const FIRST_READ_MS = 4000;
  const DATABASE = "tald-names";
  const STORE = "lists";
  const encoder = new TextEncoder();
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("tald-names.lists") : null;
  let database = null;
  let opened = null; // the connection, once open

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
          opened = request.result;
          resolve(request.result);
        };
        request.onerror = () => reject(request.error);
      });
    }
    return database;
  }

  // The changes put down beside the list under `key`, not yet applied to it: their keys sort
  // in the order they were made.
  function waiting(key) {
    return IDBKeyRange.bound(key + "|change|", key + "|change|\uffff");
  }
  const tab = Math.random().toString(36).slice(2);
  let made = 0;
  function changeKey(key) {
    return key + "|change|" + String(Date.now()).padStart(15, "0") + "|" + tab + "|" +
      String(made++).padStart(9, "0");
  }

  // A change, as data: it may wait in the database for another tab, or a later load, to make.
  // One read back from there is checked like any list entry.
  function apply(list, change) {
    const names = change && Array.isArray(change.names) ? change.names.filter(fits) : [];
    const name = change && fits(change.name) ? change.name : null;
    let next = list;
    if (change && change.op === "add") {
      next = names.concat(list);
    } else if (change && change.op === "first" && name !== null && !list.includes(name)) {
      next = [name].concat(list);
    } else if (change && change.op === "remove") {
      next = list.filter((n) => n !== name);
    } else if (change && change.op === "clear") {
      next = [];
    } else if (change && change.op === "restore") {
      next = list.concat(names);
    }
    return next.slice(0, LIMIT);
  }

  // Puts `change` down beside the list, in a transaction begun and committed now, in the task
  // that made it.
  function putDown(db, key, change) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(STORE, "readwrite");
      transaction.objectStore(STORE).put(change, changeKey(key));
      if (transaction.commit) {
        transaction.commit();
      }
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  }

  // In one transaction, begun now: the list under `key` with every change waiting beside it
  // applied, in order. With `start`, which given what is stored may answer the list to apply
  // them to in its place, they are applied to the list and taken away, in a transaction no
  // other tab's can come between. Answers the list.
  function readWaiting(db, key, start) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(STORE, start ? "readwrite" : "readonly");
      const store = transaction.objectStore(STORE);
      let result;
      const read = store.get(key);
      const changes = store.getAll(waiting(key));
      changes.onsuccess = () => {
        const from = start ? start(read.result) : undefined;
        result = changes.result.reduce(apply, from === undefined ? clean(read.result).entries : from);
        if (start && (from !== undefined || changes.result.length > 0)) {
          store.put(result, key);
          store.delete(waiting(key));
        }
        if (start && transaction.commit) {
          transaction.commit();
        }
      };
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  }

  // Said once, under the history, when a list is kept in memory alone.
  function sayUnkept(why) {
    const said = document.getElementById("lists-unkept");
    if (said && said.hidden) {
      said.textContent = why + " The history and the favourites are kept while this page is " +
        "open, and are not saved on this device.";
      said.hidden = false;
    }
  }

  function open(key) {
    let stored = [];       // as last read from or written to the store
    const unwritten = [];  // changes made here, in order, not yet seen applied to it
    const putDownAlready = new WeakSet();
    let view = null;       // stored with the unwritten changes; null until asked for
    let loaded = null;     // the first read, once asked for
    let storable = true;
    let ready = false;     // the first read has answered
    const watchers = [];

    function all() {
      if (view === null) {
        view = unwritten.reduce(apply, stored);
      }
      return view.slice();
    }

    // Kept in memory alone, from now on.
    function refused(why) {
      if (storable) {
        sayUnkept(why === "late" ? "This browser did not answer when the page read its lists."
          : "This browser did not let the page keep its lists.");
      }
      storable = false;
    }

    // Reads the list again when another tab has changed it. The changes of this tab put down
    // before the read began are in what it answers.
    function refresh() {
      if (!ready || !storable) {
        return;
      }
      const covered = unwritten.filter((change) => putDownAlready.has(change));
      readWaiting(opened, key, null).then((entries) => {
        covered.forEach((change) => {
          if (unwritten.includes(change)) {
            unwritten.splice(unwritten.indexOf(change), 1);
          }
        });
        stored = entries;
        view = null;
        watchers.forEach((watcher) => watcher());
      }, refused);
    }

    // Puts the change down; once it is there it is this tab's view of what is stored, unless
    // a read of another tab's change took it in first.
    function record(change) {
      putDownAlready.add(change);
      putDown(opened, key, change).then(() => {
        if (unwritten.includes(change)) {
          unwritten.splice(unwritten.indexOf(change), 1);
          stored = apply(stored, change);
          view = null;
        }
        if (channel) {
          channel.postMessage(key);
        }
      }, refused);
    }

    // The first read; a list that an earlier version of the page kept in localStorage moves
    // here, once, and leaves it. Changes put down by a page left before it applied them are
    // applied now.
    function load() {
      if (loaded === null) {
        let moved = false;
        let timer = 0;
        const late = new Promise((resolve, reject) => {
          timer = window.setTimeout(() => reject(new Error("late")), FIRST_READ_MS);
        });
        loaded = Promise.race([late, connect().then((db) => readWaiting(db, key, (found) => {
          if (found === undefined) {
            const old = legacy(key);
            if (old !== null) {
              moved = true;
              return clean(old).entries;
            }
          }
          const kept = clean(found);
          return kept.dropped ? kept.entries : undefined;
        }))]).then((entries) => {
          window.clearTimeout(timer);
          ready = true;
          stored = entries;
          view = null;
          if (moved) {
            try {
              localStorage.removeItem(key);
            } catch (e) {
              // Moved; what is left there is read no more.
            }
          }
          // What was changed while the first read was under way.
          unwritten.forEach(record);
        }, (error) => refused(error && error.message));
      }
      return loaded;
    }

    function update(change) {
      unwritten.push(change);
      view = null;
      // Put down now, not later: the page may be left the moment after.
      if (ready && storable) {
        record(change);
      } else {
        load();
      }
    }

    if (channel) {
      channel.addEventListener("message", (event) => {
        if (event.data === key) {
          refresh();
        }
      });
    }

    return {
      all,
      load,
      has: (name) => all().includes(name),
      // `added` in the order made; the newest goes first.
      add(added) {
        update({ op: "add", names: added.slice().reverse() });
      },
      // Puts the name first, or takes it out when it is there; whether it is there now.
      toggle(name) {
        const there = !all().includes(name);
        update({ op: there ? "first" : "remove", name });
        return there;
      },
      remove(name) {
        update({ op: "remove", name });
      },
      // Empties the list; what it held, for restore().
      clear() {
        const gone = all();
        update({ op: "clear" });
        return gone;
      },
      // Puts back what clear() took, after whatever was added since.
      restore(gone) {
        update({ op: "restore", names: gone });
      },
      // `watcher` is called when another tab has changed the list.
      watch(watcher) {
        watchers.push(watcher);
      }
    };
  }

  // What is kept under `key`, as any tab reads it.
  function read(key) {
    return connect().then((db) => readWaiting(db, key, null));
  }

  return { LIMIT, MAX_BYTES, open, read };
})();

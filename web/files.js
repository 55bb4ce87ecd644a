// Names leaving the page: the clipboard, a file, the system's share sheet.
"use strict";

const TaldFiles = (() => {
  // One name a line, exactly as tald-names prints them, so the file serves as --exclude.
  function text(names) {
    return names.map((n) => n + "\n").join("");
  }

  function download(fileName, content, type) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([content], { type: type + ";charset=utf-8" }));
    link.download = fileName;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // Whether `done` came true: through the clipboard's own interface, or, where that is refused
  // (a page opened from disk, an older browser), through a selection copied the old way.
  function copy(content) {
    function fallback() {
      const area = document.createElement("textarea");
      area.value = content;
      area.setAttribute("readonly", "");
      area.className = "offscreen";
      document.body.appendChild(area);
      area.select();
      const done = document.execCommand("copy");
      area.remove();
      return done;
    }
    return navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(content).then(() => true, fallback)
      : Promise.resolve(fallback());
  }

  const canShare = typeof navigator.share === "function";

  // The share sheet's promise; giving up on it is no failure.
  function share(data) {
    return navigator.share(data).then(() => true, (error) => {
      if (error && error.name === "AbortError") {
        return false;
      }
      throw error;
    });
  }

  return { text, download, copy, canShare, share };
})();

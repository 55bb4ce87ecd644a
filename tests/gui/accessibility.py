#!/usr/bin/python3
"""Uses the real program as a screen reader does, through the accessibility bus: walks the
tree of the main window, the picker's two showings, the About window, the message boxes and
the name box's menu with Your tables,
and drives them with the keyboard alone.

    accessibility.py PROGRAM [de]

With de (the program started with LANGUAGE=de), the German names of the main window and of the
exit question's buttons instead.

Run by accessibility.sh, which gives it a virtual display and a private session bus. Every
problem found is listed before the exit status 1; a window that never comes up ends the run
at once.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "TALD Name Generator"
PATIENCE = 10.0  # seconds to wait for a window or a change
problems = []


def check(condition, message):
    if not condition:
        problems.append(message)
    return condition


class Gone(Exception):
    pass


def pump():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        pump()
        try:
            found = probe()
        except Exception:  # an object vanishing under the probe: look again
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise Gone(f"gave up waiting: {what}")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def find(window, role, name=None):
    for node in descendants(window):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(keys):
    xdotool("key", "--delay", "50", keys)


def activate(window, x, y):
    """Clicks an empty spot of the window, so that it takes the keyboard (there is no window
    manager to give it)."""
    left, top, _, _ = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(left + x), str(top + y), "click", "1")


def check_focusable_named(window, where):
    """What a screen reader says on reaching a control is its name: none may be empty."""
    for node in [window, *descendants(window)]:
        if has_state(node, pyatspi.STATE_FOCUSABLE):
            check(node.name.strip() != "",
                  f"{where}: a focusable {node.getRoleName()} has no name")


class Program:
    def __init__(self, path):
        self.process = subprocess.Popen([path])
        desktop = pyatspi.Registry.getDesktop(0)

        def ours():
            for app in children(desktop):
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None

        self.app = wait_for("the program on the accessibility bus", ours)
        # Read every name and text afresh, as a screen reader meeting them would.
        self.app.set_cache_mask(0)

    def window(self, name, *roles, besides=None):
        def shown():
            for window in children(self.app):
                if (window is not None and window != besides and window.getRole() in roles
                        and window.name == name and has_state(window, pyatspi.STATE_SHOWING)):
                    return window
            return None

        return wait_for(f"a window named {name!r}", shown)

    def gone(self, window, name):
        def hidden():
            return window not in children(self.app) or not has_state(window, pyatspi.STATE_SHOWING)

        wait_for(f"the window {name!r} to close", hidden)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class TextChanges:
    """The text-change events a screen reader hears from one control, in order."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:text-changed")

    def hear(self, event):
        self.heard.append((event.source, event.type.minor, event.any_data))

    def of(self, source):
        pump()
        return [(kind, text) for (node, kind, text) in self.heard if node == source]

    def clear(self):
        pump()
        self.heard.clear()


def main_window(program, changes):
    main = program.window(TITLE, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)
    check(main.getRole() == pyatspi.ROLE_FRAME,
          f"main window: presents itself as a {main.getRoleName()}, not as a frame")
    check_focusable_named(main, "main window")
    box = find(main, pyatspi.ROLE_TEXT)
    if box is None:
        raise Gone("main window: no name box")
    check(box.name == "Name", f"main window: the name box is named {box.name!r}, not 'Name'")
    check(text_of(box) == "", "main window: the name box is not empty at start")

    # Alt+R: the new name must reach the reader as text going into the box.
    changes.clear()
    activate(main, 258, 100)
    press("alt+r")
    name = wait_for("a name in the box after Alt+R", lambda: text_of(box))
    wait_for("the new name to be heard", lambda: changes.of(box))
    check(changes.of(box) == [("insert", name)],
          f"Alt+R: the reader heard {changes.of(box)}, not the insertion of {name!r}")

    # A change of race empties the box, and the reader hears the name go.
    changes.clear()
    press("Down")
    wait_for("an empty box after a change of race", lambda: text_of(box) == "")
    wait_for("the name's removal to be heard", lambda: changes.of(box))
    check(changes.of(box) == [("delete", name)],
          f"change of race: the reader heard {changes.of(box)}, not {name!r} removed")
    press("Up")
    return main, box


def picker_showing(program, caption):
    """One showing of the picker: its list is named by its prompt. Chooses a row with the
    keyboard and returns it, with the window."""
    picker = program.window(caption, pyatspi.ROLE_DIALOG)
    where = f"picker {caption!r}"
    check_focusable_named(picker, where)
    prompt = find(picker, pyatspi.ROLE_LABEL)
    names = find(picker, pyatspi.ROLE_LIST)
    if not check(prompt is not None and names is not None, f"{where}: no prompt or no list"):
        raise Gone("picker without its controls")
    check(prompt.name not in ("", "lblText"), f"{where}: the prompt reads {prompt.name!r}")
    check(names.name == prompt.name,
          f"{where}: the list is named {names.name!r}, the prompt says {prompt.name!r}")

    # Tab from the OK button to the list, Down to choose a row, Shift+Tab and Enter to press
    # OK: the row the reader hears as selected is the one the program takes.
    activate(picker, 100, 100)
    press("Tab")
    press("Down")
    chosen = wait_for(f"{where}: a selected row",
                      lambda: next((item.name for item in children(names)
                                    if has_state(item, pyatspi.STATE_SELECTED)), None))
    press("shift+Tab")
    press("Return")
    return chosen, picker


def pick_a_name(program, main, box):
    activate(main, 258, 100)
    press("alt+p")
    # OK with no row chosen brings up the refusal, which must be readable too.
    picker = program.window("Forename?", pyatspi.ROLE_DIALOG)
    activate(picker, 100, 100)
    press("Return")
    refusal = program.window("Information", pyatspi.ROLE_ALERT)
    check_focusable_named(refusal, "the picker's refusal")
    check(find(refusal, pyatspi.ROLE_LABEL, "You must select an item from the list.") is not None,
          "the picker's refusal does not say why")
    press("Return")
    program.gone(refusal, "Information")

    forename, _ = picker_showing(program, "Forename?")
    surname, picker = picker_showing(program, f"{forename} who?")
    program.gone(picker, f"{forename} who?")
    expected = f"{forename} {surname}"
    wait_for("the picked name in the box", lambda: text_of(box) == expected)


def about_window(program, main):
    activate(main, 258, 100)
    press("alt+a")
    about = program.window(TITLE, pyatspi.ROLE_DIALOG, besides=main)
    check_focusable_named(about, "About window")
    sources = find(about, pyatspi.ROLE_TEXT)
    check(sources is not None and sources.name == "Where are the names from?",
          "About window: the sources text is not named by its heading")
    banner = find(about, pyatspi.ROLE_IMAGE)
    check(banner is not None and banner.name.strip() != "", "About window: the banner has no name")
    activate(about, 8, 160)
    press("Return")
    program.gone(about, "About")


class Focus:
    """The controls a screen reader hears take the focus, in order: how it meets a menu, which
    stands apart from the program's windows on the bus."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused")

    def hear(self, event):
        if event.detail1:
            self.heard.append(event.source)

    def last(self):
        pump()
        return self.heard[-1] if self.heard else None


def your_tables(program, main, focus):
    """The name box's menu, opened with the keyboard (the menu key), holds Your tables… by its
    name, and Return on it opens Your tables, whose list of files is named too."""
    activate(main, 100, 15)
    press("Menu")
    # Up from the top comes round to the last item that can be chosen: Your tables…, since
    # nothing can be kept out or added before a file of used names is chosen.
    press("Up")
    item = wait_for("Your tables… to take the focus in the name box's menu",
                    lambda: (focus.last() if focus.last() is not None
                             and focus.last().getRole() == pyatspi.ROLE_MENU_ITEM else None))
    check(item.name == "Your tables…", f"the name box's menu: the focus is on {item.name!r}")
    items = [node.name for node in children(item.parent)] if item.parent is not None else []
    check("Add to used names" in items and "Keep used names out" in items,
          f"the name box's menu holds {items}")
    press("Return")
    tables = program.window("Your tables", pyatspi.ROLE_DIALOG)
    check_focusable_named(tables, "Your tables")
    check(find(tables, pyatspi.ROLE_LIST, "Files in force") is not None,
          "Your tables: no list named 'Files in force'")
    activate(tables, 200, 8)
    press("alt+l")
    program.gone(tables, "Your tables")


def exit_program(program, main):
    activate(main, 258, 100)
    press("alt+x")
    question = program.window("Confirm", pyatspi.ROLE_ALERT)
    check_focusable_named(question, "the exit question")
    press("Return")
    try:
        status = program.process.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        raise Gone("the program did not end after Yes") from None
    check(status == 0, f"the program ended with status {status}")


# What a screen reader says of the German window (LANGUAGE=de): the names of its controls.
GERMAN = {
    pyatspi.ROLE_RADIO_BUTTON: {"Mensch", "Waldelf", "Zwerg", "Halbling", "Männlich", "Weiblich",
                                "Das Imperium", "Bretonnia", "Kislev", "Das Ödland"},
    pyatspi.ROLE_PUSH_BUTTON: {"Zufallsname", "Name wählen", "Über", "Beenden"},
    pyatspi.ROLE_TEXT: {"Name"},
}


def german_window(program):
    """The main window and the exit question in German, through the accessibility bus."""
    main = program.window(TITLE, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)
    check_focusable_named(main, "German main window")
    for role, names in GERMAN.items():
        heard = {node.name for node in descendants(main) if node.getRole() == role}
        check(names <= heard, f"German main window: {sorted(names - heard)} not among the "
              f"names heard, {sorted(heard)}")
    activate(main, 258, 100)
    press("alt+e")
    question = program.window("Bestätigen", pyatspi.ROLE_ALERT)
    buttons = {node.name for node in descendants(question)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    check(buttons == {"Ja", "Nein"}, f"the German exit question's buttons are {sorted(buttons)}")
    press("Return")
    try:
        status = program.process.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        raise Gone("the program did not end after Ja") from None
    check(status == 0, f"the program ended with status {status}")


def run(path, language="en"):
    program = Program(path)
    changes = TextChanges()
    focus = Focus()
    try:
        if language == "de":
            german_window(program)
        else:
            main, box = main_window(program, changes)
            pick_a_name(program, main, box)
            about_window(program, main)
            your_tables(program, main, focus)
            exit_program(program, main)
    except Gone as gone:
        problems.append(str(gone))
    finally:
        program.stop()
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("every window read well through the accessibility bus")
    return 0


if __name__ == "__main__":
    sys.exit(run(*sys.argv[1:]))

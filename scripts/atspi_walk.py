#!/usr/bin/python3
"""Drives the client from outside the process over the desktop's accessibility bus (AT-SPI),
as a screen reader or a UI-automation tool would: finds the start screen's buttons by name and
role, presses "Tek Kişi Oyna" through its action, reads the own rack's tiles on the offline
table and answers the table's leave question through its "İptal". Run by scripts/atspi_walk.sh (Xvfb, a session bus and the accessibility bus).

Exit code 0 when every step worked; the walk is printed as it goes."""

import sys
import time

import pyatspi

APP = sys.argv[1] if len(sys.argv) > 1 else "dedo101"
LIMIT_S = 60


def wait_for(what, find, limit=LIMIT_S):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.25)
    print("NOT FOUND:", what)
    sys.exit(1)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == APP:
            return a
    return None


def showing(o):
    try:
        return o.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(o, depth=0, limit=4000, out=None):
    """Every showing object under o, depth first."""
    if out is None:
        out = []
    if o is None or len(out) >= limit or depth > 60 or not showing(o) and depth > 1:
        return out
    out.append((depth, o))
    for i in range(o.childCount):
        walk(o.getChildAtIndex(i), depth + 1, limit, out)
    return out


def find(root, name, role):
    for _, o in walk(root):
        if o.name == name and o.getRoleName() == role:
            return o
    return None


def main():
    a = wait_for("application " + APP, app)
    print("application:", a.name)
    tek = wait_for("Tek Kişi Oyna", lambda: find(a, "Tek Kişi Oyna", "push button"))
    for name in ("Tek Kişi Oyna", "Online Oyna", "Çıkış"):
        b = find(a, name, "push button")
        print("  %-14s %s" % (name, "push button, actions: %s" % [
            b.queryAction().getName(i) for i in range(b.queryAction().nActions)] if b else "MISSING"))
        if b is None:
            return 1
    unnamed = [o for _, o in walk(a)
               if o.getRoleName() in ("push button", "check box", "radio button", "list item", "page tab",
                                      "text", "toggle button") and not o.name]
    print("unnamed controls on the start screen:", len(unnamed))

    action = tek.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
    print("pressed: Tek Kişi Oyna")
    # The table's start menu comes first.
    action = wait_for("Oyunu Başlat", lambda: find(a, "Oyunu Başlat", "push button")).queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    print("pressed: Oyunu Başlat")

    rack = wait_for("the dealt rack", lambda: (lambda r: r if r is not None and r.childCount > 0 else None)(
        find(a, "Istaka", "list")))
    tiles = [rack.getChildAtIndex(i) for i in range(rack.childCount)]
    print("rack:", rack.name, "-", len(tiles), "tiles")
    print("  " + ", ".join("%s (%s)" % (t.name, t.getRoleName()) for t in tiles))
    if not tiles or any(not t.name for t in tiles):
        return 1
    for name in ("Puan Tablosu",):
        b = find(a, name, "push button")
        print("  %s: %s" % (name, "found" if b else "not shown"))

    # Leaving the running game: the red cross opens the exit menu, its "Çıkış" asks the leave
    # question, which must be a dialog in the tree with its two buttons; "İptal" answers it.
    question = "Oyunu yarım bırakmak istediğinizden emin misiniz?"
    press(wait_for("the red cross", lambda: find(a, "Çıkış", "push button")))
    menu_exit = wait_for("the exit menu's Çıkış", lambda: ([o for _, o in walk(a)
                                                            if o.name == "Çıkış" and o.getRoleName() == "push button"]
                                                           or [None, None])[1])
    press(menu_exit)
    dialog = wait_for("the leave question", lambda: next((o for _, o in walk(a)
                                                           if o.getRoleName() == "dialog" and o.description == question),
                                                          None))
    buttons = [o.name for _, o in walk(dialog) if o.getRoleName() == "push button"]
    print("leave question:", dialog.name, "-", dialog.description, "- buttons:", buttons)
    if "Tamam" not in buttons or "İptal" not in buttons:
        return 1
    press(find(dialog, "İptal", "push button"))
    wait_for("the question to close", lambda: None if any(o.description == question for _, o in walk(a)) else True)
    print("answered: İptal")
    return 0


def press(o):
    action = o.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Drives the client from outside the process over the desktop's accessibility bus (AT-SPI),
as a screen reader or a UI-automation tool would: finds the start screen's buttons by name and
role, presses "Tek Kişi Oyna" through its action, reads the own rack's tiles on the offline
table and answers the table's leave question through its "İptal". Run by scripts/atspi_walk.sh (Xvfb, a session bus and the accessibility bus).

On every screen it reaches it also checks what a screen reader meets (faults()): a chat area
whose lines cannot be read, two controls on show with one name, a control or Tab stop without a
name, a window, dialog or list without a name, and an object that reports itself on show outside
its window. With --online it goes on, as far as the screens are there, to the room, a private
panel, the table with its chat and the messenger with a chat window, and checks each (the client must be pointed at
a running local service with a remembered login: scripts/run.sh starts both). The in-process
twin of these checks runs in CI: tests/support/ErisimYuruyusu.h, used by
tests/shell/tables/ErisimYuruyusuProgramTest.cpp.

Exit code 0 when every step worked and no screen had a fault; the walk is printed as it goes."""

import sys
import time

import pyatspi

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
ONLINE = "--online" in sys.argv
APP = ARGS[0] if ARGS else "dedo101"
CONTROL_ROLES = ("push button", "check box", "radio button", "list item", "page tab", "text", "toggle button",
                 "combo box", "menu item", "link", "spin button", "slider", "entry", "password text")
# The names a chat area of the client carries (the room's and the table's, a messenger chat's).
CHAT_AREA_NAMES = ("Yazışma alanı", "Conversation", "Mesajlar")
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


def state_has(o, st):
    try:
        return o.getState().contains(st)
    except Exception:
        return False


def extents(o):
    try:
        e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def all_names(o, depth=0, out=None):
    """Every name under o, on show or not: what a screen reader can read there."""
    if out is None:
        out = []
    if o is None or depth > 60 or len(out) > 4000:
        return out
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            out.append(c.name or "")
            all_names(c, depth + 1, out)
    return out


def faults(window, tolerated=()):
    """The faults a screen reader meets in a window (see the top of this file), one line each."""
    found = []
    box = extents(window)
    names = {}
    for _, o in walk(window):
        role = o.getRoleName()
        name = (o.name or "").strip()
        control = role in CONTROL_ROLES
        if (o.name or "") in CHAT_AREA_NAMES:
            # Every line of a chat area is an object a screen reader reads by its text.
            if any(not n.strip() for n in all_names(o)):
                found.append("metinsiz sohbet: " + o.name)
        if (control or state_has(o, pyatspi.STATE_FOCUSABLE) and state_has(o, pyatspi.STATE_ENABLED)) and not name:
            found.append("adsız: %s (%s)" % (role, o.parent.name if o.parent else ""))
        if role in ("frame", "window", "dialog", "list") and name in ("", "Pencere", "Liste", "Window", "List"):
            found.append("adsız: %s (%s)" % (role, o.parent.name if o.parent else ""))
        if control and name:
            names[name] = names.get(name, 0) + 1
        e = extents(o)
        if box and e and e[2] > 0 and e[3] > 0 and (control or name) and not intersects(e, box):
            found.append("dışarıda: " + (name or role))
    found += ["aynı ad: " + n for n, k in names.items() if k > 1]
    return sorted(set(f for f in found if f not in tolerated))


def report(where, window):
    f = faults(window)
    print("faults on %s: %d" % (where, len(f)))
    for line in f:
        print("  " + line)
    return not f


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
    clean = report("the start screen", a)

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

    clean = report("the offline table", a) and clean

    # Leaving the running game: the red cross ("Çıkış Menüsü") opens the exit menu, its "Çıkış"
    # asks the leave question, which must be a dialog in the tree with its two buttons; "İptal"
    # answers it.
    question = "Oyunu yarım bırakmak istediğinizden emin misiniz?"
    press(wait_for("the red cross", lambda: find(a, "Çıkış Menüsü", "push button")))
    menu_exit = wait_for("the exit menu's Çıkış", lambda: find(a, "Çıkış", "push button"))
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
    if ONLINE:
        clean = online(a) and clean
    return 0 if clean else 1


def online(a):
    """The room, a private panel, the table's chat and the messenger, as far as they come."""
    clean = True
    leave = find(a, "Çıkış", "push button")
    if leave is not None:
        press(leave)
    press(wait_for("Online Oyna", lambda: find(a, "Online Oyna", "push button")))
    press(wait_for("Üye Girişi", lambda: find(a, "Üye Girişi", "push button")))
    server = wait_for("the server list", lambda: (lambda l: l.getChildAtIndex(0) if l is not None and l.childCount
                                                  else None)(find(a, "Sunucu Listesi", "list")))
    press(server)
    ok = wait_for("the login's Tamam", lambda: find(a, "Tamam", "push button"))
    press(ok)
    rooms = wait_for("the room list", lambda: (lambda l: l.getChildAtIndex(0) if l is not None and l.childCount
                                               else None)(find(a, "Oda Listesi", "list")))
    press(rooms)
    wait_for("the room", lambda: find(a, "Masa Listesi", "list"))
    clean = report("the room", a) and clean
    press(wait_for("the nick list's button", lambda: find(a, "Kişi Listesi", "push button")))
    nicks = wait_for("a nick", lambda: (lambda l: l.getChildAtIndex(0) if l is not None and l.childCount
                                        else None)(find(a, "Odadakiler", "list")))
    press(nicks)
    time.sleep(1)
    clean = report("a private panel", a) and clean
    press(wait_for("Menü", lambda: find(a, "Menü", "push button")))
    press(wait_for("Masa Aç", lambda: next((o for _, o in walk(a) if o.name.startswith("Masa A")
                                            and o.getRoleName() == "push button"), None)))
    press(wait_for("the open-table dialog's Tamam", lambda: find(a, "Tamam", "push button")))
    time.sleep(2)
    clean = report("the table", a) and clean
    press(wait_for("the table chat's icon", lambda: find(a, "Masa Sohbeti", "push button")))
    wait_for("the table chat", lambda: find(a, "Masa mesajı", "text") or find(a, "Masa mesajı", "entry"))
    time.sleep(1)
    clean = report("the table chat", a) and clean
    clean = messenger(a) and clean
    return clean


def messenger(a):
    """The messenger from the room menu's "Daduzi Uygulaması", its list, and a chat window opened
    from the first person of the list."""
    clean = True
    press(wait_for("Menü", lambda: find(a, "Menü", "push button")))
    press(wait_for("Daduzi Uygulaması", lambda: next((o for _, o in walk(a) if o.name.endswith("Daduzi Uygulaması")
                                                      and o.getRoleName() == "push button"), None)))
    people = wait_for("the messenger's list", lambda: (lambda l: l if l is not None and l.childCount else None)(
        find(a, "Kişi listesi", "list")))
    time.sleep(1)
    clean = report("the messenger", a) and clean
    first = next((people.getChildAtIndex(i) for i in range(people.childCount)
                  if people.getChildAtIndex(i).getRoleName() == "list item"), None)
    if first is None:
        print("the messenger's list has no person: no chat window")
        return clean
    press(first)
    time.sleep(2)
    clean = report("the messenger with a chat window", a) and clean
    return clean


def press(o):
    action = o.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


if __name__ == "__main__":
    sys.exit(main())

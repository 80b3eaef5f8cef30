#!/usr/bin/python3
"""Drives the client from outside the process over the desktop's accessibility bus (AT-SPI),
as a screen reader or a UI-automation tool would: finds the start screen's buttons by name and
role, presses "Tek Kişi Oyna" through its action, reads the own rack's tiles on the offline
table and answers the table's leave question through its "İptal". Run by scripts/atspi_walk.sh
(Xvfb, a session bus and the accessibility bus, with or without a window manager).

With --online it leaves the offline table through its exit menu, logs in as a seeded member of
the local service (the nick and password typed through the edits' text interfaces), enters the
first room, opens the room's public chat and reads a line there, opens a private panel with a
nick of the room, opens a table with its chat and then the messenger and a chat window with a
person of its list, and writes a line there. Before that it logs a guest of its own into the first
room of each game server (RoomGuest): the guest says the public chat's line, is the nick of the
private panel and one the table's invitation list offers, whoever of the service's scripted users
is in the room then (none with DEDO_ATSPI_SERVICE_ARGS="--users 0"). Every step waits for what it needs on the bus
(bounded polling, never a fixed pause) and fails, printing what is on show, when it does not come. Either
way the walk ends by closing the client through its window, as a window manager closes it (the
window's WM_DELETE_WINDOW, found under the manager's frames when one runs), and answers the leave
question a running game asks then; scripts/atspi_walk.sh checks that the client ends with status 0.

On every screen it reaches it checks each top-level window of the client (faults()): a chat
area whose lines cannot be read or a line named by anything but its text, two controls on show in
one window with one name, a control or Tab stop without a name, a window, dialog, list or page tab
list without a name or with a generic one ("Pencere 2"), a window or dialog with nothing in it, a
dialog inside a window that does not hold the keyboard (the window is made active first, through
the window manager or as one would), a top-level object that is no window (a bare filler), a list
item held by anything but a list, a chat transcript that takes the keyboard as anything but a text,
a radio button's choice named again by an object beside it ("Erkek: seçili"), and an object that
reports itself on show outside its window. In the messenger, End in the contact list must put the
rows that scrolled into view and out of it on the bus (their "showing" state). Each step also names the windows it
expects, the least number of objects each holds and what must be on show in it (a chat area, a
list): a missing window, fewer objects or a missing part fails it. A line the walk writes into the
messenger's chat must come back named by its text.

The keyboard is walked as a user without a mouse uses it: keys are pressed through the X server
(XTest, libXtst of at-spi2-core) into the window made active, and the focus is read back from
the bus. On the offline table Tab and Shift+Tab go round the leave question's "Tamam" and "İptal"
without leaving it, and Escape answers it (it answers itself after 10 s: a key counts only when it
was still on show once the focus was read after the key, and a question that went by itself is asked
again, its keys going on where they were); Escape closes each dialog and panel with a cancel or
close key (the offline
score table, exit menu and game options, the start screen's online menu, the room's "Çıkış",
menu dialogs, change menu, room-change list, icon picker and menu panel, a private panel, the
table's score table and "Masa Özellikleri", the messenger's "Ayarlar"), and the room-change list
is named and titled "Oda Değiştir"; the screens that "Oyunu Başlat" and "Masa Aç" → "Tamam" open
have the keyboard on a control (the offline table on its first, "Çıkış Menüsü"); Tab goes over
the table with its menu open, the table chat, the icon picker, the messenger (with its menu open)
and a messenger chat window, and a person of the messenger's list is reached with Tab and opened
with Space. Every report and every Tab stop
checks that no focused object is out of show (hidden, covered, of no size) or without a name.

Objects come and go while the walk reads them (a notice on its own timer): an object that went
while read is skipped and counted, never a crash, and a window read while it changes is read
again, at most REREADS times. Every check proves itself: each window is checked a second time with
a duplicate name and an unnamed button planted among its objects, and the walk fails unless both
are reported; the client's test mode (DEDO_ERISIM_TUZAKLARI, app/ErisimTuzaklari.h) plants the
other faults into the running client, and with any of them on the walk passes only when it finds
every one (PLANT_FAULTS). --self-test runs the rules on made-up windows only (no bus needed). The
in-process twin of these checks runs in CI too: tests/support/ErisimYuruyusu.h.

Exit code 0 when every step worked and no window had a fault; the walk is printed as it goes."""

import os
import re
import sys
import time

ARGS = [a for a in sys.argv[1:] if a and not a.startswith("--")]
ONLINE = "--online" in sys.argv
APP = ARGS[0] if ARGS else "dedo101"
PID = int(sys.argv[sys.argv.index("--pid") + 1]) if "--pid" in sys.argv else None
# The seeded member of the local service the online walk logs in as.
NICK, PASSWORD = "DENEME", "DENEME1"
CONTROL_ROLES = ("push button", "check box", "radio button", "list item", "page tab", "text", "toggle button",
                 "combo box", "menu item", "link", "spin button", "slider", "entry", "password text")
# The names a chat area of the client carries (the room's and the table's, a messenger chat's).
CHAT_AREA_NAMES = ("Yazışma alanı", "Conversation", "Mesajlar")
GENERIC_NAMES = ("", "Pencere", "Liste", "Window", "List")
TOP_LEVEL_ROLES = ("frame", "window", "dialog", "alert")
# Objects that only hold others (a scroll area's viewport, its bars): never a line of a chat.
STRUCTURE_ROLES = ("filler", "scroll bar", "panel", "scroll pane", "viewport")
# Controls that carry a choice and its state themselves.
CHOICE_ROLES = ("radio button", "check box", "toggle button")
# The role of every chat transcript: one read-only text of many lines (Qt names it "text").
CHAT_AREA_ROLE = "text"
# What holds the items of a list: a list item anywhere else (under a named panel, a bare filler
# or a row of keys) is no item of any list a screen reader can count.
LIST_ROLES = ("list", "list box", "tree", "tree table", "table", "combo box")
LIMIT_S = float(os.environ.get("DEDO_ATSPI_LIMIT_S", "180"))
# A pause before every press and key (seconds, 0 by default): the walk as slow as on a machine
# whose display and buses are busy with other programs, to try what waits on what it sees.
SLOW_S = float(os.environ.get("DEDO_ATSPI_SLOW_S", "0") or 0)

pyatspi = None


def fail(what):
    print("FAILED:", what)
    sys.exit(1)


def wait_for(what, find, limit=None, root=None):
    """Polls the bus until find() gives something; on time out prints what is on show and fails."""
    end = time.monotonic() + (limit or LIMIT_S)
    while time.monotonic() < end:
        try:
            found = find()
        except Exception as e:  # an object that went while it was read: ask again
            print("  (retrying %s: %s)" % (what, e))
            found = None
        if found is not None and found is not False:
            return found
        time.sleep(0.2)
    print("NOT FOUND:", what)
    if root is not None:
        dump(root)
    sys.exit(1)


def poll(find, limit):
    """Like wait_for, but gives None when nothing came within limit seconds."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object that went while it was read: ask again
            found = None
        if found is not None and found is not False:
            return found
        time.sleep(0.2)
    return None


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        try:
            if a is not None and a.name == APP and (PID is None or a.get_process_id() == PID):
                return a
        except Exception:
            continue
    return None


def state_has(o, st):
    try:
        return o.getState().contains(st)
    except Exception:
        return False


def showing(o):
    return state_has(o, pyatspi.STATE_SHOWING)


def role(o):
    try:
        return o.getRoleName()
    except Exception:
        return ""


def name(o):
    try:
        return o.name or ""
    except Exception:
        return ""


def children(o):
    try:
        return [o.getChildAtIndex(i) for i in range(o.childCount)]
    except Exception:
        return []


def walk(o, depth=0, limit=6000, out=None):
    """Every showing object under o, depth first."""
    if out is None:
        out = []
    if o is None or len(out) >= limit or depth > 60 or not showing(o) and depth > 0:
        return out
    out.append((depth, o))
    for c in children(o):
        walk(c, depth + 1, limit, out)
    return out


def windows(a):
    """The client's top-level windows on show."""
    return [w for w in children(a) if w is not None and showing(w)]


def extents(o):
    try:
        e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def all_names(o, depth=0, out=None):
    """Every name under o with its role, on show or not: what a screen reader can read there."""
    if out is None:
        out = []
    if o is None or depth > 60 or len(out) > 4000:
        return out
    for c in children(o):
        if c is not None:
            out.append((name(c), role(c)))
            all_names(c, depth + 1, out)
    return out


# ---- the rules, on plain records of a window's objects (so they run on made-up windows too)

# Names that say nothing of what a window, dialog, list or tab list holds: empty, or a word of a
# generic kind alone or with a number ("Pencere 2", "Form1"), as a toolkit names what nobody named.
GENERIC_NAME = re.compile(r"^\s*(pencere|liste|iletişim|diyalog|form|window|list|dialog|frame|widget|qwidget|qdialog|"
                          r"qmainwindow)?\s*\d*\s*$", re.IGNORECASE)
NAMED_ROLES = ("frame", "window", "dialog", "alert", "list", "page tab list")
# What a line of a conversation is called when it is not called by its text.
GENERIC_LINE = re.compile(r"^\s*(satır|line|öğe|item|label|etiket)?\s*\d*\s*$", re.IGNORECASE)
# Roles of a window and of a dialog inside one. On Qt 6.4 a top-level window of the client (the
# main form, a messenger chat window) reaches the bus as a frame: no role of Qt's maps to the bus's
# "window", so frame is the right role for it and a filler is the fault.
WINDOW_ROLES = ("frame", "window", "dialog", "alert")
DIALOG_ROLES = ("dialog", "alert")
# How often a window that changes while it is read is read again before its last reading counts.
REREADS = 5
# Every fault found on the way (where, fault), and the objects that went while they were read.
FOUND = []
STATS = {"vanished": 0, "windows_gone": 0, "rereads": 0}


class Gone(Exception):
    """The object went while it was read (the bus answers "Interface ... not found")."""


def record(o, focused=None):
    """What the rules need of one object on show; raises Gone when the object goes while read.
    focused: the objects of the window that have the keyboard, or None when nobody asks (a window
    that is not active, or one without a dialog inside)."""
    try:
        st = o.getState()
        label = o.name or ""
        role_ = o.getRoleName()
        parent = o.parent
        r = {"name": label, "role": role_, "parent": (parent.name or "") if parent is not None else "",
             "focusable": st.contains(pyatspi.STATE_FOCUSABLE) and st.contains(pyatspi.STATE_ENABLED),
             "extents": extents(o), "unreadable": False, "lines": [], "inside": None, "focus_inside": None,
             "tabs": [], "holder": None}
        if role_ == "list item":
            r["holder"] = holder(o)
        if role_ == "page tab list":
            # Its tabs as a screen reader reads them (the tree's order), with where each is shown.
            r["tabs"] = [(name(t), (extents(t) or (0, 0, 0, 0))[0]) for _, t in walk(o)[1:]
                         if role(t) == "page tab"]
        if label in CHAT_AREA_NAMES:
            # Its lines, not the fillers and scroll bars that hold them.
            under = [(n, role__) for n, role__ in all_names(o) if role__ not in STRUCTURE_ROLES]
            unnamed = [role__ for n, role__ in under if not n.strip()]
            r["unreadable"] = bool(unnamed)
            r["lines"] = [n for n, _ in under if n.strip()]
            if unnamed:
                print("  %r holds %d objects without a name: %s" % (label, len(unnamed), sorted(set(unnamed))))
        if role_ in WINDOW_ROLES:
            # What a screen reader finds in it: objects on show with a name, or controls.
            r["inside"] = sum(1 for _, c in walk(o)[1:] if name(c).strip() or role(c) in CONTROL_ROLES)
        if role_ in DIALOG_ROLES and focused is not None:
            r["focus_inside"] = any(within(f, o) for f in focused)
        if not o.getState().contains(pyatspi.STATE_SHOWING):
            raise Gone("no longer on show")
        return r
    except Gone:
        raise
    except Exception as e:  # GLib.GError: the object is no longer on the bus
        raise Gone(str(e))


def holder(o, limit=12):
    """What holds a list item as a screen reader counts it: (role, name) of its nearest ancestor
    that is not a bare holder (an unnamed filler, panel, viewport or scroll pane)."""
    p = o.parent
    while p is not None and limit > 0:
        role_, label = p.getRoleName(), (p.name or "").strip()
        if role_ not in STRUCTURE_ROLES or label:
            return (role_, label)
        p = p.parent
        limit -= 1
    return ("", "")


def within(o, ancestor, limit=80):
    """Whether o lies in ancestor's subtree (o itself included)."""
    try:
        while o is not None and limit > 0:
            if o == ancestor:
                return True
            o = o.parent
            limit -= 1
    except Exception:
        return False
    return False


def faults(box, records):
    """The faults a screen reader meets in one window (see the top of this file), one line each."""
    found = []
    names = {}
    for r in records:
        role_, label = r["role"], r["name"].strip()
        control = role_ in CONTROL_ROLES
        if r["unreadable"]:
            found.append("metinsiz sohbet: " + r["name"])
        for line in r.get("lines", []):
            if GENERIC_LINE.match(line):
                found.append("satır adı metni değil: %r (%s)" % (line, r["name"]))
        if (control or r["focusable"]) and not label:
            found.append("adsız: %s (%s)" % (role_, r["parent"]))
        if role_ in NAMED_ROLES and not label:
            found.append("adsız: %s (%s)" % (role_, r["parent"]))
        elif role_ in NAMED_ROLES and GENERIC_NAME.match(label):
            found.append("genel ad: %s %r" % (role_, label))
        if r.get("inside") == 0:
            found.append("boş: %s %r" % (role_, label))
        if role_ == "list item" and r.get("holder") is not None and r["holder"][0] not in LIST_ROLES:
            # Rows of a menu under a filler, the keys of a search result's row read as items.
            found.append("listesiz öğe: %r (%s %r)" % (label, r["holder"][0], r["holder"][1]))
        if label in CHAT_AREA_NAMES and role_ != CHAT_AREA_ROLE and (r["focusable"] or r.get("lines")):
            # A transcript read as a label in one place and a filler in another.
            found.append("sohbet rolü: %r %s" % (label, role_))
        if r.get("focus_inside") is False:
            found.append("odak dışarıda: %s %r" % (role_, label))
        tabs = r.get("tabs") or []
        if [x for _, x in tabs] != sorted(x for _, x in tabs):
            # Read in another order than shown: "Oda, Özel Mesaj, Masa - 3" under "Oda, Masa - 3, ...".
            found.append("sekme sırası: %r okunuyor %s, gösteriliyor %s"
                         % (label, [n for n, _ in tabs], [n for n, _ in sorted(tabs, key=lambda t: t[1])]))
        if control and label:
            names[label] = names.get(label, 0) + 1
        e = r["extents"]
        if box and e and e[2] > 0 and e[3] > 0 and (control or label) and not intersects(e, box):
            found.append("dışarıda: " + (label or role_))
    found += ["aynı ad: " + n for n, k in names.items() if k > 1]
    # A choice read twice: beside a radio button or check box, another object named after it and
    # its state ("Erkek: seçili" beside the radio button "Erkek"), which the button tells itself.
    choices = set(r["name"].strip() for r in records if r["role"] in CHOICE_ROLES and r["name"].strip())
    for r in records:
        label = r["name"].strip()
        if r["role"] not in CHOICE_ROLES and ":" in label and label.split(":", 1)[0].strip() in choices:
            found.append("yinelenen seçim: %r (%s)" % (label, r["role"]))
    return sorted(set(found))


def window_faults(top):
    """A top-level object of the client is a window a screen reader can enter: a frame, window,
    dialog or alert, never a bare filler."""
    if top is None or top["role"] in TOP_LEVEL_ROLES:
        return []
    return ["yanlış rol: %s %r" % (top["role"], top["name"])]


def expectation_faults(where, expect, seen):
    """A step's windows: each (name pattern, least objects, [(role, name) on show in it]) must be on
    show with at least that many objects and what it names. seen: (name, records) per window."""
    found = []
    for pattern, least, needs in expect:
        hits = [(n, recs) for n, recs in seen if re.fullmatch(pattern, n)]
        if not hits:
            found.append("pencere yok: %s (%s)" % (pattern, where))
            continue
        n, recs = max(hits, key=lambda h: len(h[1]))
        if len(recs) < least:
            found.append("az nesne: %r %d < %d (%s)" % (n, len(recs), least, where))
        for role_, label in needs:
            if not any(r["role"] == role_ and re.fullmatch(label, r["name"]) for r in recs):
                found.append("eksik: %s %r in %r (%s)" % (role_, label, n, where))
    return found


PLANTED_PARENT = "planted by the walk"


def planted(box, records):
    """A duplicate of the window's first named control and an unnamed button, inside the window,
    and the faults they must cause."""
    x, y = (box[0] + 1, box[1] + 1) if box else (0, 0)
    twin = next((r for r in records if r["role"] in CONTROL_ROLES and r["name"].strip()), None)
    plants = [{"name": "", "role": "push button", "parent": PLANTED_PARENT, "focusable": True,
               "extents": (x, y, 4, 4), "unreadable": False}]
    expected = ["adsız: push button (%s)" % PLANTED_PARENT]
    if twin is not None:
        plants.append(dict(twin, parent=PLANTED_PARENT, extents=(x, y, 4, 4)))
        expected.append("aynı ad: " + twin["name"].strip())
    return plants, expected


def read_window(a, w):
    """The records of a window's objects on show, read again (at most REREADS times) while objects
    go under the reading; None when the window itself went. A window with a dialog inside is made
    active first, so the dialog's hold of the keyboard can be judged."""
    recs = None
    for attempt in range(REREADS):
        if attempt:
            STATS["rereads"] += 1
        objs = walk(w)
        focused = None
        if any(role(o) in DIALOG_ROLES for _, o in objs[1:]):
            if activate(a, w):
                focused = [o for o in all_objects(w) if state_has(o, pyatspi.STATE_FOCUSED)]
            else:
                print("  %r did not become active: the keyboard cannot be judged" % name(w))
        try:
            top = record(w, focused)
        except Gone:
            STATS["windows_gone"] += 1
            return None
        recs, lost = [top], 0
        for _, o in objs[1:]:
            try:
                recs.append(record(o, focused))
            except Gone:
                lost += 1
        STATS["vanished"] += lost
        if not lost:
            break
    return recs


def check_window(where, a, w):
    """The window's faults, printed; (faults, name, records), or None when the window went while it
    was read (a notice that came and went)."""
    wname = name(w)
    box = extents(w)
    records = read_window(a, w)
    if records is None:
        print("  (a window went while it was read: %r)" % wname)
        return None
    found = faults(box, records) + window_faults(records[0])
    plants, expected = planted(box, records)
    seen = faults(box, records + plants)
    missed = ["the check did not see its planted fault: " + f for f in expected if f not in seen]
    title = "%s, window %r (%s, %d objects)" % (where, wname, records[0]["role"], len(records))
    print("faults on %s: %d" % (title, len(found)))
    for line in found + missed:
        print("  " + line)
    return found + missed, records[0]["name"], records


def report(where, a, expect=(), active=None, unmet=None):
    """Checks every window of the client on show, and the step's expected windows (see
    expectation_faults); a window that is not yet there is waited for a little (bounded). Then
    the keyboard: with the window the user works in active (the main form unless `active` names
    another), no focused object may be out of show or without a name (focus_faults). Every fault
    goes to FOUND; False when there was any. With unmet (a list), the expectations the reading
    did not find are put in it too."""
    for attempt in range(3):
        seen, found = [], []
        for w in windows(a):
            res = check_window(where, a, w)
            if res is not None:
                found += res[0]
                seen.append((res[1], res[2]))
        missing = expectation_faults(where, expect, seen)
        if not missing or attempt == 2:
            break
        print("  (%s: %s; reading again)" % (where, "; ".join(missing)))
        time.sleep(1)
    for line in missing:
        print("  " + line)
    if unmet is not None:
        unmet.extend(missing)
    w = window_named(a, active or MAIN)
    if w is not None:
        activate(a, w)
    odak = focus_faults(a)
    for line in odak:
        print("  " + line)
    FOUND.extend((where, f) for f in found + missing + odak)
    return not found and not missing and not odak


def self_test():
    """The rules on made-up windows: each planted fault is seen, a name shared by two windows is
    not a fault, and a clean window has none."""
    def rec(n, r="push button", e=(10, 10, 5, 5), parent="p", focusable=True, unreadable=False, **more):
        d = {"name": n, "role": r, "parent": parent, "focusable": focusable, "extents": e,
             "unreadable": unreadable, "lines": [], "inside": None, "focus_inside": None}
        d.update(more)
        return d
    box = (0, 0, 100, 100)
    one = [rec("Ana", "frame", inside=2), rec("Tamam"), rec("İptal")]
    two = [rec("İkinci", "frame", inside=1), rec("Tamam")]
    cases = [
        ("clean window", one, []),
        ("a name shared by two windows", two, []),
        ("two controls with one name", one + [rec("Tamam")], ["aynı ad: Tamam"]),
        ("an unnamed button", one + [rec("")], ["adsız: push button (p)"]),
        ("an unnamed dialog", one + [rec("", "dialog", focusable=False, inside=1)], ["adsız: dialog (p)"]),
        ("a generic dialog name", one + [rec("Pencere", "dialog", inside=1)], ["genel ad: dialog 'Pencere'"]),
        ("a numbered generic name", one + [rec("Pencere 2", "dialog", inside=1)], ["genel ad: dialog 'Pencere 2'"]),
        ("a dialog with a real name", one + [rec("Pencere Ayarları", "dialog", inside=1)], []),
        ("an empty dialog", one + [rec("Boş iletişim", "dialog", inside=0)], ["boş: dialog 'Boş iletişim'"]),
        ("a dialog without the keyboard", one + [rec("Soru", "dialog", inside=2, focus_inside=False)],
         ["odak dışarıda: dialog 'Soru'"]),
        ("a dialog with the keyboard", one + [rec("Soru", "dialog", inside=2, focus_inside=True)], []),
        ("an unnamed list", one + [rec("", "list", focusable=False)], ["adsız: list (p)"]),
        ("outside its window", one + [rec("Uzak", e=(500, 500, 5, 5))], ["dışarıda: Uzak"]),
        ("a chat area without text", one + [rec("Yazışma alanı", "text", unreadable=True)],
         ["metinsiz sohbet: Yazışma alanı"]),
        ("a chat line named otherwise", one + [rec("Mesajlar", "text", lines=["DENEME: selam", "Satır"])],
         ["satır adı metni değil: 'Satır' (Mesajlar)"]),
        ("chat lines named by their text", one + [rec("Mesajlar", "text", lines=["DENEME: selam", "Simge"])], []),
        ("a chat area read as a label", one + [rec("Yazışma alanı", "label")],
         ["sohbet rolü: 'Yazışma alanı' label"]),
        ("a chat area read as a filler", one + [rec("Mesajlar", "filler")], ["sohbet rolü: 'Mesajlar' filler"]),
        ("a caption that names no chat", one + [rec("Mesajlar", "label", focusable=False)], []),
        ("items of a list", one + [rec("Çevrimiçi", "list item", holder=("list", "Menü")),
                                   rec("Meşgul", "list item", holder=("list", "Menü"))], []),
        ("menu rows under a filler", one + [rec("Durum Değiştir", "list item", holder=("filler", "Menü"))],
         ["listesiz öğe: 'Durum Değiştir' (filler 'Menü')"]),
        ("a radio button named once", one + [rec("Erkek", "radio button"), rec("Bayan", "radio button"),
                                             rec("Online: 20   Erkek: 10", "label", focusable=False)], []),
        ("a radio button's picture named too", one + [rec("Erkek", "radio button"),
                                                      rec("Erkek: seçili", "image", focusable=False)],
         ["yinelenen seçim: 'Erkek: seçili' (image)"]),
        ("a row's key read as an item", one + [rec("Teklif Et: ARDA", "list item",
                                                   holder=("filler", "Arda, Erkek, 20, Bursa"))],
         ["listesiz öğe: 'Teklif Et: ARDA' (filler 'Arda, Erkek, 20, Bursa')"]),
        ("an unnamed page tab list", one + [rec("", "page tab list", focusable=False)],
         ["adsız: page tab list (p)"]),
        ("tabs read in the order shown", one + [rec("Oda sekmeleri", "page tab list", focusable=False,
                                                    tabs=[("Oda", 0), ("Masa - 3", 80), ("Özel Mesaj", 160)])], []),
        ("tabs read out of the order shown", one + [rec("Oda sekmeleri", "page tab list", focusable=False,
                                                        tabs=[("Oda", 0), ("Özel Mesaj", 160), ("Masa - 3", 80)])],
         ["sekme sırası: 'Oda sekmeleri' okunuyor ['Oda', 'Özel Mesaj', 'Masa - 3'], "
          "gösteriliyor ['Oda', 'Masa - 3', 'Özel Mesaj']"]),
    ]
    ok = True
    for what, records, expected in cases:
        got = faults(box, records)
        plants, planted_expected = planted(box, records)
        seen = faults(box, records + plants)
        good = got == sorted(expected) and all(f in seen for f in planted_expected)
        print("%-32s %s %s" % (what, "ok" if good else "WRONG", got))
        ok = ok and good
    for top, expected in ((rec("Ana", "frame"), []), (rec("Uyarı", "alert"), []),
                          (rec("BURAK", "filler"), ["yanlış rol: filler 'BURAK'"])):
        got = window_faults(top)
        print("%-32s %s %s" % ("a top-level " + top["role"], "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    def foc(n, r="push button", e=(10, 10, 5, 5), on_show=True):
        return {"name": n, "role": r, "showing": on_show, "extents": e, "parent": "p"}
    for what, focused, expected in (
            ("a focused control on show", [foc("Tamam")], []),
            ("a focused control of no size", [foc("Tek Kişi Oyna", e=(10, 10, 0, 0))],
             ["odak görünmüyor: push button 'Tek Kişi Oyna' (p)"]),
            ("a focused control covered", [foc("Başlat", on_show=False)], ["odak görünmüyor: push button 'Başlat' (p)"]),
            ("a focused control outside", [foc("Uzak", e=(500, 500, 5, 5))], ["odak görünmüyor: push button 'Uzak' (p)"]),
            ("two focused, one unnamed", [foc("Mesajlar", "filler"), foc("", "filler")], ["adsız odak: filler (p)"])):
        got = focus_rule(box, focused)
        print("%-32s %s %s" % (what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    windows_seen = [("Melodan", one), ("BURAK", two)]
    for what, expect, expected in (
            ("the expected windows", [("Melodan", 3, [("push button", "Tamam")]), ("BURAK", 2, [])], []),
            ("a missing window", [("Arkadaş Daduzi.*", 1, [])], ["pencere yok: Arkadaş Daduzi.* (s)"]),
            ("too few objects", [("BURAK", 5, [])], ["az nesne: 'BURAK' 2 < 5 (s)"]),
            ("a missing chat area", [("Melodan", 1, [(CHAT_AREA_ROLE, "Yazışma alanı")])],
             ["eksik: text 'Yazışma alanı' in 'Melodan' (s)"])):
        got = expectation_faults("s", expect, windows_seen)
        print("%-32s %s %s" % (what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    # A private panel found going down from the main form: the holder of its menu and its edit.
    panel = [(0, "frame", "Melodan"), (1, "page tab list", ""), (2, "page tab", "BURAK"), (1, "filler", ""),
             (2, "filler", ""), (3, "filler", ""), (3, "list", "Özel Menü"), (4, "push button", "Kapat"),
             (2, "filler", ""), (3, "text", "Mesaj"), (1, "text", "Oda mesajı")]
    without_edit = panel[:9] + panel[10:]
    menu = lambda r, n: r == "list" and n == "Özel Menü"
    edit = lambda r, n: r in ("text", "entry")
    for what, records, levels, expected in (
            ("the panel holding both", panel, 6, 3),
            ("too few levels up", panel, 1, None),
            ("no menu", panel[:6] + panel[8:], 6, None),
            ("the edit only outside it", without_edit, 2, None),
            ("the nearest holder of both", without_edit, 6, 0)):
        got = holder_of(records, menu, edit, levels)
        print("%-32s %s %s" % ("panel: " + what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    # A question's Tab ring read over several askings (it went by itself in between): where each
    # asking goes on, and what the steps read make of the ring.
    iptal, tamam = ["İptal"], ["Tamam"]
    first, second, third = (iptal, True, "in", tamam), (tamam, True, "in", iptal), (iptal, False, "in", tamam)
    for what, ring, start, expected in (
            ("the ring begins", [], iptal, 0),
            ("one key read: it is pressed again", [first], iptal, 0),
            ("two keys read: on from the start", [first, second], iptal, 2),
            ("a key that did not move", [(iptal, True, "stuck", iptal)], iptal, 1),
            ("on from the key the ring was on", [first], tamam, 1),
            ("the question starts elsewhere", [first], ["Çıkış Menüsü"], None)):
        got = ring_resume(ring, start)
        print("%-32s %s %s" % ("resume: " + what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    for what, ring, whole, expected in (
            ("a whole ring", [first, second, third], True, []),
            ("a ring read in part", [first], False, []),
            ("a key that leaves", [first, (tamam, True, "out", ["Çıkış Menüsü"])], True,
             ["Tab iletişimden çıktı: q", "Tab ulaşmadı: ['İptal']"]),
            ("a ring that never moves", [(iptal, True, "stuck", iptal)] * 3, True,
             ["Tab ulaşmadı: ['Tamam', 'İptal']"])):
        got = ring_faults("q", ring, whole)
        print("%-32s %s %s" % ("ring: " + what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    for what, gone_at, expected in (("gone before its time", 109.9, False), ("gone after its time", 110.0, True)):
        got = went_by_itself(100.0, gone_at)
        print("%-32s %s %s" % (what, "ok" if got == expected else "WRONG", got))
        ok = ok and got == expected
    return 0 if ok else 1


# ---- finding and pressing

def find(root, label, role_, among=None):
    for _, o in (among if among is not None else walk(root)):
        if name(o) == label and role(o) == role_:
            return o
    return None


def find_where(root, test):
    for _, o in walk(root):
        try:
            if test(o):
                return o
        except Exception:
            continue
    return None


# When the walk last pressed a control (time.monotonic()): whatever that press opened came no
# earlier, and so its own time began no earlier (a question that answers itself).
LAST_PRESS = [0.0]


def press(o, what=None):
    time.sleep(SLOW_S)
    action = o.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names and not showing(o):
        raise Gone("%s went before it was pressed" % (what or "an object"))
    if "Press" not in names:
        fail("%s has no Press action (%s)" % (what or name(o), names))
    LAST_PRESS[0] = time.monotonic()
    try:
        action.doAction(names.index("Press"))
    except Exception as e:
        # The client runs the action inside the call; one that takes longer than the bus waits
        # still runs, and the next step waits for what it brings.
        if "reply" not in str(e):
            raise
        print("  (the press of %s is still running: %s)" % (what or name(o), str(e)[:60]))
    print("pressed:", what or name(o))


def press_named(a, label, role_="push button"):
    """Presses the control of that name and role once it is on show (found again when it went
    under the press)."""
    def attempt():
        o = find(a, label, role_)
        if o is None:
            return None
        press(o, label)
        return True
    wait_for(label, attempt, root=a)


ITEM_ROLES = ("list item", "table cell", "tree item")


def items(o, depth=0):
    """The items of a list, in order: its children of an item's role, and those under the fillers
    of its scroll area (never a filler or a scroll bar itself)."""
    out = []
    for c in children(o):
        if role(c) in ITEM_ROLES:
            out.append(c)
        elif role(c) == "filler" and depth < 2:
            out += items(c, depth + 1)
    return out


def dialog_with(a, text):
    return find_where(a, lambda o: role(o) == "dialog" and text in description(o))


def question_dialog(a, question, button):
    """The question's dialog on show with its button (question None: any dialog with a text and
    that button), or None."""
    def test(o):
        return role(o) == "dialog" and (question in description(o) if question else description(o)) \
            and find(o, button, "push button") is not None
    return find_where(a, test)


def ask_and_answer(a, ask, question, button, outcome, where=None, expect=()):
    """ask() makes the client ask the question; its dialog is answered with button once the button
    is on show (a busy client shows the dialog before its buttons), until outcome() holds. The
    client answers a question left alone for 10 s with İptal itself, and a busy machine can take
    that long between the question and the press: a question that went by itself is asked again
    (at most 5 times). With where, the windows are checked while the question is on show: a check
    whose reading found the question stands even when the question went by itself before the
    check ended (its time-out answers it as İptal does, so outcome() may then hold); one whose
    reading missed it is made again on the next asking. ask() may end the client instead of
    asking (a close with no game running): outcome() then holds at once."""
    for attempt in range(5):
        if attempt:
            print("  (the question went by itself before its answer: asked again)")
        ask()
        # A question missed while it was on show (it goes after 10 s) is asked again.
        d = poll(lambda: "outcome" if outcome() else question_dialog(a, question, button), 60)
        if d == "outcome":
            return
        if d is None:
            continue
        if where:
            mark, unmet = len(FOUND), []
            report(where, a, expect, unmet=unmet)
            if question_dialog(a, question, button) is None:
                if unmet:
                    del FOUND[mark:]
                    continue
                where = None
                print("  (the question went by itself after its windows were read)")
                if outcome():
                    return
                continue
            where = None
        d = question_dialog(a, question, button)
        b = find(d, button, "push button") if d is not None else None
        if b is None:
            continue
        print("question:", description(d), "- buttons:", [name(o) for _, o in walk(d) if role(o) == "push button"])
        try:
            press(b, button)
        except Exception as e:  # it went under the press
            print("  (%s)" % e)
            continue
        end = time.monotonic() + max(LIMIT_S, 300)
        while time.monotonic() < end:
            if outcome():
                return
            if question_dialog(a, question, button) is None and not outcome():
                # Closed: by the answer (the outcome comes) or by itself (asked again, below).
                later = time.monotonic() + 120
                while time.monotonic() < later and not outcome():
                    time.sleep(0.2)
                break
            time.sleep(0.2)
        if outcome():
            return
    fail("the question %r was not answered with %r in time" % (question, button))


def type_into(o, text):
    o.queryEditableText().setTextContents(text)


# ---- the client's windows on the X display: closing and activating them as a window manager does

class X:
    """The few libX11 calls the walk needs, through ctypes (no X binding is needed)."""

    def __init__(self):
        import ctypes
        import ctypes.util
        self.c = ctypes

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        class Attributes(ctypes.Structure):
            _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                        ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]
        self.Event, self.Attributes = Event, Attributes
        x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(Event)]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window that went between two calls gives an X error: answered here, never fatal.
        self.handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.handler = self.handler_type(lambda d, e: 0)
        x.XSetErrorHandler.argtypes = [self.handler_type]
        x.XSetErrorHandler(self.handler)
        self.x = x
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            fail("no X display")
        self.root = x.XDefaultRootWindow(self.dpy)

    def atom(self, n):
        return self.x.XInternAtom(self.dpy, n, 0)

    def cardinal(self, w, prop):
        """The first 32-bit value of a window's property, or None."""
        c = self.c
        t, f, count, after, data = c.c_ulong(), c.c_int(), c.c_ulong(), c.c_ulong(), c.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, w, self.atom(prop), 0, 1, 0, 0, c.byref(t), c.byref(f),
                                     c.byref(count), c.byref(after), c.byref(data)) != 0 or not data.value:
            return None
        v = c.cast(data, c.POINTER(c.c_long))[0] if count.value else None
        self.x.XFree(data)
        return v

    def kids(self, w):
        c = self.c
        r, p, kids, n = c.c_ulong(), c.c_ulong(), c.POINTER(c.c_ulong)(), c.c_uint()
        if not self.x.XQueryTree(self.dpy, w, c.byref(r), c.byref(p), c.byref(kids), c.byref(n)):
            return []
        out = [kids[i] for i in range(n.value)]
        if kids:
            self.x.XFree(kids)
        return out

    def window_manager(self):
        """True when a window manager runs (it names its check window on the root, EWMH)."""
        return self.cardinal(self.root, b"_NET_SUPPORTING_WM_CHECK") is not None

    def client_windows(self, pid):
        """The client's top-level windows on show, largest first: the windows that carry its
        _NET_WM_PID, children of the root without a window manager and of the manager's frames
        with one (so searched a few levels down)."""
        found = []

        def visit(w, depth):
            for k in self.kids(w):
                owner = self.cardinal(k, b"_NET_WM_PID")
                if owner is not None:
                    attrs = self.Attributes()
                    if (pid is None or owner == pid) and self.x.XGetWindowAttributes(self.dpy, k, self.c.byref(attrs)) \
                            and attrs.map_state == 2:
                        found.append((attrs.width * attrs.height, k))
                elif depth < 3:
                    visit(k, depth + 1)
        visit(self.root, 0)
        return [w for _, w in sorted(found, reverse=True)]

    def client_message(self, to, window, message_type, data, mask):
        ev = self.Event()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window
        ev.xclient.message_type = message_type
        ev.xclient.format = 32
        for i, v in enumerate(data):
            ev.xclient.data[i] = v
        self.x.XSendEvent(self.dpy, to, 0, mask, self.c.byref(ev))

    def close(self, w):
        """WM_DELETE_WINDOW to the window, as a window manager sends it when the user closes it."""
        self.client_message(w, w, self.atom(b"WM_PROTOCOLS"), [self.atom(b"WM_DELETE_WINDOW"), 0], 0)
        self.x.XFlush(self.dpy)

    def activate(self, w):
        """Gives the window the keyboard: through the window manager when one runs (_NET_ACTIVE_WINDOW,
        as a task bar asks it), else directly, as a window manager would."""
        if self.window_manager():
            # SubstructureRedirectMask | SubstructureNotifyMask; source 2: a pager or task bar.
            self.client_message(self.root, w, self.atom(b"_NET_ACTIVE_WINDOW"), [2, 0, 0], (1 << 20) | (1 << 19))
        else:
            self.x.XRaiseWindow(self.dpy, w)
            self.x.XSetInputFocus(self.dpy, w, 2, 0)  # RevertToParent, CurrentTime
        self.x.XSync(self.dpy, 0)

    def key(self, keysym, shift=False):
        """Presses and releases a key as the keyboard does (XTest), to the window that has the
        keyboard; with shift, Shift is held down meanwhile."""
        c = self.c
        if not hasattr(self, "xtst"):
            from ctypes.util import find_library
            self.xtst = c.CDLL(find_library("Xtst"))
            self.xtst.XTestFakeKeyEvent.argtypes = [c.c_void_p, c.c_uint, c.c_int, c.c_ulong]
            self.x.XKeysymToKeycode.restype = c.c_ubyte
            self.x.XKeysymToKeycode.argtypes = [c.c_void_p, c.c_ulong]
        codes = ([self.x.XKeysymToKeycode(self.dpy, KEY_SHIFT)] if shift else []) + \
            [self.x.XKeysymToKeycode(self.dpy, keysym)]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x.XSync(self.dpy, 0)

    def __del__(self):
        if getattr(self, "dpy", None):
            self.x.XCloseDisplay(self.dpy)


_x = None


def xdisplay():
    global _x
    if _x is None:
        _x = X()
    return _x


def close_window_of(pid):
    """Sends WM_DELETE_WINDOW to the client's largest top-level window on show, with or without
    a window manager."""
    ws = wait_for("a window of the client on the display", lambda: xdisplay().client_windows(pid) or None, limit=30)
    xdisplay().close(ws[0])
    print("closed the client's window (WM_DELETE_WINDOW to 0x%x%s)"
          % (ws[0], ", a window manager runs" if xdisplay().window_manager() else ""))


def activate(a, w):
    """Gives the client's window w (an object on the bus) the keyboard and waits until the client
    reports it active; False when it does not come."""
    if state_has(w, pyatspi.STATE_ACTIVE):
        return True
    ext = extents(w)
    xs = xdisplay().client_windows(PID)
    if not xs:
        return False
    # The X window of the same size as the object (the largest when none is).
    target = xs[0]
    if ext:
        for xw in xs:
            attrs = xdisplay().Attributes()
            xdisplay().x.XGetWindowAttributes(xdisplay().dpy, xw, xdisplay().c.byref(attrs))
            if (attrs.width, attrs.height) == (ext[2], ext[3]):
                target = xw
                break
    xdisplay().activate(target)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        if state_has(w, pyatspi.STATE_ACTIVE):
            return True
        time.sleep(0.1)
    return False


def gone(pid):
    if pid is None:
        return app() is None
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    # A child that ended but was not yet reaped by the script is a zombie.
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] == "Z"
    except OSError:
        return True


def close_client(a):
    """Closes the client through its window. A running game asks first, as a seat at an online
    table does: "Tamam" answers it, and the client must end."""
    ask_and_answer(a, lambda: close_window_of(PID), None, "Tamam", lambda: gone(PID))
    print("the client ended")


def description(o):
    try:
        return o.description or ""
    except Exception:
        return ""


def dump(root, limit=400):
    print("---- on show:")
    for depth, o in walk(root, limit=limit):
        d = description(o)
        print("  %s%s %r %s" % ("  " * depth, role(o), name(o), repr(d) if d else ""))


# ---- the keyboard: keys pressed as a user without a mouse presses them, and where the focus is

KEY_TAB, KEY_ESCAPE, KEY_SPACE, KEY_SHIFT, KEY_DOWN = 0xff09, 0xff1b, 0x20, 0xffe1, 0xff54
KEY_HOME, KEY_END = 0xff50, 0xff57
KEY_NAMES = {KEY_TAB: "Tab", KEY_ESCAPE: "Escape", KEY_SPACE: "Space", KEY_DOWN: "Down", KEY_HOME: "Home",
             KEY_END: "End"}


def window_named(a, pattern):
    return next((w for w in windows(a) if re.fullmatch(pattern, name(w))), None)


def press_key(a, keysym, w=None, shift=False, what="", pause=True):
    """Makes the window w (the main form unless another is named) active and presses the key
    there, as the user's keyboard does (after the slow mode's pause unless pause is False)."""
    if pause:
        time.sleep(SLOW_S)
    w = w if w is not None else window_named(a, MAIN)
    if w is not None and not activate(a, w):
        print("  (%r did not become active before the key)" % name(w))
    xdisplay().key(keysym, shift)
    print("key: %s%s%s" % ("Shift+" if shift else "", KEY_NAMES.get(keysym, hex(keysym)),
                           (" (%s)" % what) if what else ""))


def focused_objects(w):
    """The objects under the window w that report the keyboard focus, on show or not."""
    return [o for o in all_objects(w) if state_has(o, pyatspi.STATE_FOCUSED)]


def focus_faults_now(a):
    """The focus faults (focus_rule) of the client's windows on show now. An object that went
    while read is skipped."""
    found = []
    for w in windows(a):
        box = extents(w)
        recs = []
        for o in focused_objects(w):
            try:
                parent = o.parent
                recs.append({"name": o.name or "", "role": o.getRoleName(),
                             "showing": o.getState().contains(pyatspi.STATE_SHOWING), "extents": extents(o),
                             "parent": (parent.name or parent.getRoleName()) if parent is not None else ""})
            except Exception:
                STATS["vanished"] += 1
        found += focus_rule(box, recs)
    return sorted(set(found))


def focus_rule(box, focused):
    """The faults of the objects of one window that report the keyboard focus, one line each: one
    a user cannot see (not on show, hidden, covered by a dialog, of no size or outside the
    window's box) or a screen reader cannot name."""
    found = []
    for r in focused:
        e = r["extents"]
        on_show = r["showing"] and e is not None and e[2] > 0 and e[3] > 0 and (box is None or intersects(e, box))
        if not on_show:
            found.append("odak görünmüyor: %s %r (%s)" % (r["role"], r["name"], r["parent"]))
        if not r["name"].strip():
            found.append("adsız odak: %s (%s)" % (r["role"], r["parent"]))
    return found


def focus_faults(a):
    """focus_faults_now, read again while it finds any (bounded): the focus on its way from one
    control to the next is no fault, a focus that stays there is."""
    if not focus_faults_now(a):
        return []
    if poll(lambda: True if not focus_faults_now(a) else None, 5):
        return []
    return focus_faults_now(a)


def focus_in(a, w, inside):
    """The focused objects of w when one of them lies inside `inside`, else None."""
    f = focused_objects(w)
    return f if any(within(o, inside) for o in f) else None


def focus_into(a, what, inside, w=None, tabs=40):
    """Waits for the keyboard to be inside `inside` (a dialog or panel that opened); where it does
    not come by itself, Tab brings it there, as a user Tabs into a panel. False when it never
    came."""
    w = w if w is not None else window_named(a, MAIN)
    if w is None:
        return False
    activate(a, w)
    if poll(lambda: focus_in(a, w, inside), 5):
        return True
    for _ in range(tabs):
        press_key(a, KEY_TAB, w, what="into " + what)
        if poll(lambda: focus_in(a, w, inside), 3):
            return True
    return False


def tab_steps(a, w, keys, inside=None, pause=True):
    """Presses the keys in w (True: Tab, False: Shift+Tab), waiting after each for the focus to
    move; the names of the focused objects after each press (None where the focus did not move in
    time), and whether it ever left `inside`."""
    seen, left = [], False
    before = focused_objects(w)
    for forward in keys:
        press_key(a, KEY_TAB, w, shift=not forward, pause=pause)
        after = poll(lambda: (lambda f: f if f and f != before else None)(focused_objects(w)), 5)
        if after is None:
            print("  the focus did not move: %s" % [name(o) for o in before])
            seen.append(None)
            continue
        names = [name(o) for o in after]
        print("  focus: %s" % names)
        seen.append(names)
        if inside is not None and not any(within(o, inside) for o in after):
            left = True
        before = after
    return seen, left


def tab_ring(a, where, w, presses):
    """Tabs through the window w presses times, reading the focus after each press: a stop that
    is not on show or has no name is a fault of the step (focus_faults)."""
    print("Tab ring of %s (%d presses)" % (where, presses))
    for _ in range(presses):
        before = focused_objects(w)
        press_key(a, KEY_TAB, w, what=where)
        after = poll(lambda: (lambda f: f if f and f != before else None)(focused_objects(w)), 5)
        print("  focus: %s" % ([name(o) or role(o) for o in after] if after else "did not move"))
        found = focus_faults(a)
        for f in found:
            print("  " + f)
        FOUND.extend((where, f) for f in found)


# The client's own time for a question left alone: it then answers "İptal" itself (the offline
# table's leave question, tables/frOfflineOyunMenu.h).
QUESTION_TIME_S = 10
# The keys of a question's Tab ring from the key it starts on (True: Tab, False: Shift+Tab).
QUESTION_RING = (True, True, False)
# The two keys of a question the ring must reach.
QUESTION_KEYS = ("Tamam", "İptal")
# Askings in a row that read nothing new before the check gives up (a fault: the walk could not
# see the question's keyboard), and the most askings in all.
QUESTION_STALLS = 5
QUESTION_ASKINGS = 25


def question_focus(d):
    """The names of the objects of the question d that have the keyboard (a question holds a few
    objects: read at once, unlike a whole window)."""
    return [name(o) for o in focused_objects(d)]


def question_step(a, w, d, before, forward):
    """One key of a question's Tab ring in the window w, the keyboard on `before` (names) inside
    the question d. Read after the key: ("in", names) when the keyboard went to another object of
    the question, ("out", names) when it went to one outside it, ("stuck", before) when it did not
    move, each only when the question was still on show once that was read; else ("gone", None):
    the step says nothing of the ring. With the time of the reading."""
    press_key(a, KEY_TAB, w, shift=not forward, pause=False)

    def read():
        if not showing(d):
            return ("gone", None)
        f = question_focus(d)
        if f:
            return ("in", f) if f != before else None
        # Nothing of the question has the keyboard: something behind it has, or nothing yet.
        out = [o for o in focused_objects(w) if not within(o, d)]
        return ("out", [name(o) or role(o) for o in out]) if out else None
    kind, after = poll(read, 5) or ("stuck", before)
    if kind != "gone" and not showing(d):
        kind, after = "gone", None
    at = time.monotonic()
    print("  focus: %s%s" % (after, {"out": " (outside the question)", "stuck": " (did not move)",
                                     "gone": " (the question went)"}.get(kind, "")))
    return kind, after, at


def ring_resume(ring, start):
    """Where a question asked again goes on with its Tab ring (ring: the steps read while it was on
    show, each (keyboard before, forward, kind, keyboard after) as question_step reads them): the
    index of the first key to press, the last one whose keyboard before it is where the question
    starts now (start), so that the keys read already lead from there back to where the ring was.
    None when the question starts where no step of the ring began: the ring is then read anew."""
    befores = [s[0] for s in ring] + [ring[-1][3] if ring else start]
    for j in range(len(ring), -1, -1):
        if befores[j] == start:
            return j
    return None


def ring_faults(where, ring, whole):
    """The faults of a question's Tab ring (see ring_resume): a key that took the keyboard out of
    the question, and, the ring read whole (whole), a key of QUESTION_KEYS it never reached."""
    found = []
    if any(kind == "out" for _, _, kind, _ in ring):
        found.append("Tab iletişimden çıktı: " + where)
    if whole:
        reached = set(n for _, _, kind, after in ring if kind == "in" for n in after) & set(QUESTION_KEYS)
        if reached != set(QUESTION_KEYS):
            found.append("Tab ulaşmadı: %s" % sorted(set(QUESTION_KEYS) - reached))
    return found


def went_by_itself(asked_at, gone_at):
    """Whether a question found gone at gone_at may have answered itself: only once its own time
    could have run out, counted from the walk's press that asked it (it came no earlier)."""
    return gone_at >= asked_at + QUESTION_TIME_S


def question_by_keyboard(a, ask, question, where):
    """The question ask() brings up is worked with the keyboard: it starts on "İptal", Tab and
    Shift+Tab (QUESTION_RING) reach "Tamam" and "İptal" and never leave the question, and Escape
    answers it as "İptal" does. The question answers itself after QUESTION_TIME_S, and a busy
    machine can take longer than that over the keys, so a key counts only when the question was
    still on show once the keyboard was read after it. A question that went before its time could
    have run out (counted from the press that asked it) was closed by the key: a fault. One that
    may have gone by itself is asked again and its keyboard goes on where it was: the keys read
    already are pressed again, without the slow mode's pause, up to there, then the next ones;
    Escape likewise. The check gives up, a fault, only after QUESTION_STALLS askings in a row that
    read nothing new. The slow mode's pause comes before each new key, but no longer than half the
    question's time (the rest of it before the question is asked), so that a key always fits. The
    faults go to FOUND."""
    ring, left, escaped, closed = [], False, False, False
    stalls = asked = 0
    pause = min(SLOW_S, QUESTION_TIME_S / 2)

    def whole():
        return left or len(ring) == len(QUESTION_RING)
    while not closed and not (whole() and escaped) and stalls < QUESTION_STALLS and asked < QUESTION_ASKINGS:
        if asked:
            print("  (the question went by itself: asked again, its keyboard goes on where it was)")
        asked += 1
        new = 0
        time.sleep(SLOW_S - pause)
        ask()
        asked_at = LAST_PRESS[0]
        d = poll(lambda: question_dialog(a, question, "İptal"), 60)
        if d is None:
            stalls += 1
            continue
        seen_at = time.monotonic()
        w = window_named(a, MAIN)
        activate(a, w)
        start = poll(lambda: question_focus(d) or None, 5) or []
        print("  %s: the keyboard on %s" % (where, start or "nothing of the question"))

        def in_time():
            # By seen_at and the question's time it surely went by itself: no key is worth pressing.
            return showing(d) and time.monotonic() < seen_at + QUESTION_TIME_S
        out_now = False
        if not whole():
            j = ring_resume(ring, start)
            if j is None:
                print("  (the question starts elsewhere than before: its ring is read anew)")
                del ring[:]
                j = 0
            before = start
            for i in range(j, len(QUESTION_RING)):
                again = i < len(ring)
                if not again:
                    time.sleep(pause)
                if not in_time():
                    break
                kind, after, at = question_step(a, w, d, before, QUESTION_RING[i])
                if kind == "gone":
                    # Gone before its time could run out: the key closed it.
                    closed = not went_by_itself(asked_at, at) and question_dialog(a, question, "İptal") is None
                    break
                step = (before, QUESTION_RING[i], kind, after)
                if again and step != ring[i]:
                    print("  (the ring went otherwise than before from here: read anew)")
                    del ring[i:]
                if i == len(ring):
                    ring.append(step)
                    new += 1
                before = after
                if kind == "out":
                    left = out_now = True
                    break
        if whole() and not escaped and not closed and not out_now:
            time.sleep(pause)
            if in_time():
                press_key(a, KEY_ESCAPE, w, what=where, pause=False)
                if poll(lambda: True if not showing(d) else None, 30) is None:
                    FOUND.append((where, "Escape kapatmadı: " + where))
                    escaped = True
                elif not went_by_itself(asked_at, time.monotonic()):
                    print("  Escape answered the question")
                    escaped = True
                else:
                    print("  (the question went once its time was over: by Escape or by itself)")
                new += 1 if escaped else 0
        if showing(d):
            # Left with the keyboard outside it or the keys given up: its "İptal" answers it, so
            # that the next asking starts afresh.
            b = find(d, "İptal", "push button")
            try:
                if b is not None:
                    press(b, "İptal of " + where)
            except Exception as e:  # it went under the press
                print("  (%s)" % e)
            wait_for("the question to go", lambda: not showing(d), root=a)
        stalls = 0 if new else stalls + 1
    if closed:
        FOUND.append((where, "Tab soruyu kapattı: " + where))
    FOUND.extend((where, f) for f in ring_faults(where, ring, whole()))
    if not closed and not (whole() and escaped):
        FOUND.append((where, "denetlenemedi: soru %d kez kendi gitti (%s)" % (asked, where)))
    print("  %s: %d asking(s), ring %s%s" % (where, asked, [(s[2], s[3]) for s in ring],
                                            ", Escape answered it" if escaped else ""))


def dialogs_on_show(a):
    """The dialogs on show inside the client's windows (never a window itself)."""
    out = []
    for w in windows(a):
        out += [o for _, o in walk(w)[1:] if role(o) == "dialog"]
    return out


def escape_closes(a, what, opener, close_label, check=None, w=None, dialog=None):
    """Opens a dialog with opener(); the dialog that came (one not on show before) takes the
    keyboard and must go with Escape. check(dialog), when given, runs while it is on show. A
    dialog Escape leaves open is a fault, and is closed with its close_label key so the walk goes
    on. The dialog, gone."""
    d = dialog
    if d is None:
        before = dialogs_on_show(a)
        opener()
        d = wait_for(what, lambda: next((o for o in dialogs_on_show(a) if o not in before and showing(o)), None),
                     root=a)
    print("opened %s: %s %r" % (what, role(d), name(d)))
    if check is not None:
        check(d)
    if not focus_into(a, what, d, w, tabs=3):
        FOUND.append((what, "odak dışarıda: %s %r" % (role(d), name(d))))
    press_key(a, KEY_ESCAPE, w, what=what)
    if poll(lambda: True if not showing(d) else None, 30):
        print("  Escape closed %s" % what)
        return
    print("  Escape left %s open" % what)
    FOUND.append((what, "Escape kapatmadı: " + what))
    b = find(d, close_label, "push button")
    if b is not None:
        press(b, "%s of %s" % (close_label, what))
    wait_for("%s to close" % what, lambda: not showing(d), root=a)


def escape_closes_panel(a, what, opener, is_open, w=None):
    """Opens a panel with opener(); is_open() gives the panel while it is on show. The keyboard
    goes into it (Tab where it does not come by itself), and Escape must close it: True when it
    did. A panel Escape leaves open is a fault (and stays open)."""
    opener()
    p = wait_for(what, is_open, root=a)
    print("opened %s: %s %r" % (what, role(p), name(p)))
    if not focus_into(a, what, p, w):
        FOUND.append((what, "odak gelmedi: " + what))
    press_key(a, KEY_ESCAPE, w, what=what)
    if poll(lambda: True if not is_open() else None, 30):
        print("  Escape closed %s" % what)
        return True
    print("  Escape left %s open" % what)
    FOUND.append((what, "Escape kapatmadı: " + what))
    return False


def expect_focus(a, where, w=None, first=None):
    """After a screen opened, the keyboard rests on a control of it: something in the window
    (the main form unless named) has the focus, and where the screen's first control is named
    (first), that one. A fault of the step otherwise."""
    w = w if w is not None else window_named(a, MAIN)
    if w is None:
        return
    activate(a, w)
    f = poll(lambda: [o for o in focused_objects(w) if o != w] or None, 10)
    print("focus after %s: %s" % (where, [name(o) for o in f] if f else "none"))
    if not f:
        FOUND.append((where, "odak yok: " + where))
    elif first is not None and first not in [name(o) for o in f]:
        FOUND.append((where, "odak ilk kontrolde değil: %s (%s)" % (where, first)))


# ---- a guest of the walk's own in the room: somebody the table can invite

class RoomGuest:
    """A bare client of the local service that the walk logs in as a guest and leaves in the
    first room of every game server, so that the table's invitation list has somebody to show
    whoever of the service's scripted users is there at that moment. It speaks the service's
    wire (the key announcement, AES-256-ECB frames through the system's libcrypto, the login
    challenge, a guest login, the room entry), reads and drops what the room sends on a thread
    of its own and answers the keep-alives. Its nick is "M" and digits, a guest's form."""

    KEY = b"dedowalkguestkey0123456789abcdef"
    SHIFT = 3  # the key announcement moves each character up by this

    def __init__(self, host, port, room, nick):
        import socket
        import threading
        self.nick, self.room = nick, room
        self.rooms_seen = []
        self.error = None
        self.closed = False
        self._no = 0
        self._lock = threading.Lock()
        self.entered = threading.Event()
        self.sock = socket.create_connection((host, port), timeout=30)
        self.sock.settimeout(None)
        k = bytearray(self.KEY)
        k[0], k[-1] = k[-1], k[0]
        self.sock.sendall(bytes([0xED, 32]) + bytes((c + self.SHIFT) & 0xFF for c in k))
        self.send(bytes([0xE3]))  # the connection kind: the challenge comes back
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    @staticmethod
    def _aes(key, data, encrypt):
        import ctypes
        import ctypes.util
        lib = RoomGuest.__dict__.get("_lib")
        if lib is None:
            lib = ctypes.CDLL(ctypes.util.find_library("crypto") or "libcrypto.so.3")
            lib.EVP_CIPHER_CTX_new.restype = ctypes.c_void_p
            lib.EVP_aes_256_ecb.restype = ctypes.c_void_p
            lib.EVP_CipherInit_ex.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_char_p,
                                              ctypes.c_char_p, ctypes.c_int]
            lib.EVP_CIPHER_CTX_set_padding.argtypes = [ctypes.c_void_p, ctypes.c_int]
            lib.EVP_CipherUpdate.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.c_char_p, ctypes.c_int]
            lib.EVP_CIPHER_CTX_free.argtypes = [ctypes.c_void_p]
            RoomGuest._lib = lib
        ctx = lib.EVP_CIPHER_CTX_new()
        try:
            out = ctypes.create_string_buffer(len(data) + 16)
            n = ctypes.c_int(0)
            if lib.EVP_CipherInit_ex(ctx, lib.EVP_aes_256_ecb(), None, key, None, 1 if encrypt else 0) != 1 \
                    or lib.EVP_CIPHER_CTX_set_padding(ctx, 0) != 1 \
                    or lib.EVP_CipherUpdate(ctx, out, ctypes.byref(n), data, len(data)) != 1:
                raise RuntimeError("AES failed")
            return out.raw[:n.value]
        finally:
            lib.EVP_CIPHER_CTX_free(ctx)

    def send(self, payload):
        """One frame: the outer length, then n and the packet number with the payload in blocks."""
        with self._lock:
            self._no = (self._no + 1) & 0xFFFF
            plain = bytes([self._no & 0xFF, self._no >> 8]) + payload
            padded = plain + b"\0" * (-len(plain) % 16)
            body = len(plain).to_bytes(4, "little") + self._aes(self.KEY, padded, True)
            self.sock.sendall(len(body).to_bytes(4, "little") + body)

    @staticmethod
    def text(s):
        b = s.encode("cp1254")[:255]
        return bytes([len(b)]) + b

    @staticmethod
    def fixed(s, width):
        b = s.encode("cp1254")[:width]
        return bytes([len(b)]) + b + b"\0" * (width - len(b))

    def _frames(self):
        buf = b""
        while True:
            while len(buf) >= 4:
                n = int.from_bytes(buf[:4], "little")
                if n < 20 or n > 1 << 20:
                    raise RuntimeError("a frame of %d bytes" % n)
                if len(buf) < 4 + n:
                    break
                body, buf = buf[4:4 + n], buf[4 + n:]
                size = int.from_bytes(body[:4], "little")
                plain = self._aes(self.KEY, body[4:], False)
                if size > len(plain):
                    raise RuntimeError("a frame that says %d bytes" % size)
                yield plain[:size]
            chunk = self.sock.recv(65536)
            if not chunk:
                return
            buf += chunk

    def _read(self):
        try:
            for p in self._frames():
                if not p:
                    continue
                if p[0] == 0x54:  # the challenge A\B: each digit of A xor the digit of B at its place
                    a, _, b = p[2:2 + p[1]].decode("cp1254").partition("\\")
                    answer = "".join(str(int(x) ^ int(b[i % len(b)])) for i, x in enumerate(a))
                    self.send(bytes([0x55]) + self.text(answer))
                    self.send(bytes([0xDE]) + self.fixed("", 70) + self.fixed(self.nick, 15)
                              + self.fixed("127.0.0.1", 15) + self.fixed("atspi", 15) + bytes([0, 0]))
                elif p[0] == 0xEE:  # logged in, with the nick the service gave: the room
                    self.nick = re.split(r"[,|]", p[1:].decode("cp1254"))[0]
                    self.send(bytes([0x63, self.room]))
                elif p[0] == 0x56:  # the own profile that opens the room's list
                    self.entered.set()
                elif p[0] == 0xBC:
                    self.send(bytes([0xBC]))
                elif p[0] in (0xE2, 0xF9, 0xA1):
                    raise RuntimeError("the service refused the guest (0x%02X)" % p[0])
            raise RuntimeError("the service closed the connection")
        except Exception as e:  # the walk reads it when the guest is needed
            if not self.closed:
                self.error = str(e)
        self.entered.set()

    def say(self, line):
        """A line of the guest's in its room's public chat, in black."""
        self.send(bytes([0xA7, 0, 0, 0]) + self.text(line))

    def close(self):
        self.closed = True
        try:
            self.sock.close()
        except Exception:
            pass


def game_servers(host, port):
    """The game servers (name, host, port) the local service's address host lists."""
    import socket
    data = b""
    with socket.create_connection((host, port), timeout=30) as s:
        s.settimeout(30)
        while True:
            chunk = s.recv(4096)
            if not chunk:
                break
            data += chunk
            if len(data) >= 7:
                count = int.from_bytes(data[3:7], "little")
                at, found = 7, []
                try:
                    for _ in range(count):
                        name_ = data[at + 1:at + 1 + data[at]].decode("cp1254")
                        at += 1 + data[at]
                        host_ = data[at + 1:at + 1 + data[at]].decode("cp1254")
                        at += 1 + data[at]
                        if at + 13 > len(data):
                            raise IndexError
                        found.append((name_, host_, int.from_bytes(data[at:at + 4], "little")))
                        at += 13
                    return found
                except IndexError:
                    continue
    fail("the address host sent no whole server list")


GUESTS = []


def guests_in_first_rooms():
    """Logs a guest of the walk's own into the first room of every game server of the local
    service (scripts/atspi_walk.sh exported its address), and waits until each is in; their nicks."""
    host = os.environ.get("DEDO_ADDRESS_HOST", "127.0.0.1")
    port = int(os.environ.get("DEDO_ADDRESS_PORT", "0") or 0)
    if not port:
        fail("no DEDO_ADDRESS_PORT: the online walk runs against the local service")
    for i, (server, ghost, gport) in enumerate(game_servers(host, port)):
        g = RoomGuest(ghost, gport, 0, "M%05d%d" % (os.getpid() % 100000, i))
        GUESTS.append(g)
        if not g.entered.wait(LIMIT_S) or g.error:
            fail("the walk's guest did not get into the first room of %s: %s" % (server, g.error or "no answer"))
        print("guest %s in the first room of %s" % (g.nick, server))
    return [g.nick for g in GUESTS]


# ---- the walk

LEAVE_QUESTION = "Oyunu yarım bırakmak istediğinizden emin misiniz?"
# The main form's window.
MAIN = "Melodan"


def offline(a):
    tek = wait_for("Tek Kişi Oyna", lambda: find(a, "Tek Kişi Oyna", "push button"), root=a)
    for label in ("Tek Kişi Oyna", "Online Oyna", "Çıkış"):
        b = find(a, label, "push button")
        if b is None:
            fail("the start screen has no %r" % label)
        print("  %-14s push button, actions: %s" % (label, [b.queryAction().getName(i)
                                                             for i in range(b.queryAction().nActions)]))
    clean = report("the start screen", a, [(MAIN, 10, [("push button", "Tek Kişi Oyna")])])

    press(tek)
    # The table's start menu comes first.
    press_named(a, "Oyunu Başlat")
    rack = wait_for("the dealt rack", lambda: (lambda r: r if r is not None and r.childCount > 0 else None)(
        find(a, "Istaka", "list")), root=a)
    tiles = children(rack)
    print("rack:", rack.name, "-", len(tiles), "tiles")
    print("  " + "; ".join("%s (%s)" % (name(t), role(t)) for t in tiles))
    if not tiles or any(not name(t) for t in tiles):
        fail("a tile of the rack has no name")
    if len(set(name(t) for t in tiles)) != len(tiles):
        fail("two tiles of the rack have one name")
    b = find(a, "Puan Tablosu", "push button")
    print("  Puan Tablosu: %s" % ("found" if b else "not shown"))
    # The table that came after "Oyunu Başlat" has the keyboard on its first control, the red
    # cross in its top-left corner (never on a start-screen button of no size, nor on a key
    # further on).
    expect_focus(a, "Oyunu Başlat", first="Çıkış Menüsü")
    clean = report("the offline table", a, [(MAIN, 60, [("list", "Istaka")])]) and clean
    offline_by_keyboard(a)

    # The red cross ("Çıkış Menüsü") opens the exit menu; its "Çıkış" asks the leave question,
    # a dialog in the tree with its two buttons; "İptal" answers it.
    ask_and_answer(a, lambda: ask_to_leave(a), LEAVE_QUESTION, "İptal",
                   lambda: question_dialog(a, LEAVE_QUESTION, "İptal") is None, "the leave question",
                   [(MAIN, 10, [("dialog", ".+"), ("push button", "İptal")])])
    return clean


def offline_by_keyboard(a):
    """The offline table's dialogs with the keyboard: Escape closes the score table, the exit
    menu and the game options opened from it; the leave question is worked with Tab and Escape
    (question_by_keyboard)."""
    if find(a, "Puan Tablosu", "push button") is not None:
        escape_closes(a, "the offline score table", lambda: press_named(a, "Puan Tablosu"), "Tamam")
    escape_closes(a, "the offline exit menu", lambda: press_named(a, "Çıkış Menüsü"), "Devam Et")
    press_named(a, "Çıkış Menüsü")
    wait_for("the exit menu", lambda: find(a, "Ayarlar", "push button"), root=a)
    escape_closes(a, "the offline game options", lambda: press_named(a, "Ayarlar"), "Tamam")
    question_by_keyboard(a, lambda: ask_to_leave(a), LEAVE_QUESTION, "the leave question by keyboard")


def ask_to_leave(a):
    """The offline table's leave question: the exit menu's "Çıkış" (the menu opened first)."""
    if find(a, "Çıkış", "push button") is None:
        press_named(a, "Çıkış Menüsü")
    press_named(a, "Çıkış")


def leave_offline_table(a):
    """Back to the start screen: the exit menu's "Çıkış", and "Tamam" to the leave question."""
    ask_and_answer(a, lambda: ask_to_leave(a), LEAVE_QUESTION, "Tamam",
                   lambda: find(a, "Online Oyna", "push button") is not None)


def first_item(a, list_name):
    """The first item of a named list on show (its items only, never a filler)."""
    def get():
        lst = find(a, list_name, "list")
        its = items(lst) if lst is not None else []
        return its[0] if its else None
    return wait_for("an item of %r" % list_name, get, root=a)


def select_tab(a, label):
    tab = wait_for("the tab %r" % label, lambda: find(a, label, "page tab"), root=a)
    if not state_has(tab, pyatspi.STATE_SELECTED):
        press(tab, "the tab " + label)
        wait_for("the tab %r on top" % label, lambda: state_has(tab, pyatspi.STATE_SELECTED), root=a)


def online(a):
    """The login, the room, a private panel, a table with its chat and the messenger."""
    clean = True
    # Somebody the table can invite, whoever of the service's scripted users is in the room.
    guests_in_first_rooms()
    leave_offline_table(a)
    # The start screen's online menu: Escape goes back to the start screen, as its "Geri" does.
    if escape_closes_panel(a, "the start screen's online menu", lambda: press_named(a, "Online Oyna"),
                           lambda: find(a, "Üye Girişi", "push button")):
        press_named(a, "Online Oyna")
    press_named(a, "Üye Girişi")
    server = first_item(a, "Sunucu Listesi")
    press(server, "the server " + name(server))
    # The login asks for the nick and the password (nothing is remembered in a fresh home).
    nick = wait_for("the nick field", lambda: find_where(a, lambda o: role(o) in ("text", "entry")
                                                         and name(o).startswith("Nick")), root=a)
    password = wait_for("the password field", lambda: find_where(a, lambda o: role(o) == "password text"), root=a)
    type_into(nick, NICK)
    type_into(password, PASSWORD)
    clean = report("the login", a, [(MAIN, 18, [("password text", ".*")])]) and clean
    press_named(a, "Tamam")
    room = first_item(a, "Oda Listesi")
    press(room, "the room " + name(room))
    wait_for("the room", lambda: find(a, "Masa Listesi", "list"), root=a)
    clean = report("the room", a, [(MAIN, 18, [("list", "Masa Listesi")])]) and clean
    room_by_keyboard(a)
    clean = public_chat(a) and clean

    press_named(a, "Kişi Listesi")
    # The private panel is opened with the walk's guest, who stays in the room whoever else comes
    # and goes; in a list so crowded that his row is scrolled away, with a nick on show.
    guests = [g.nick for g in GUESTS]

    def nick_on_show():
        rows = [i for i in items(find(a, "Odadakiler", "list") or a) if name(i) and showing(i)]
        mine = [i for i in rows if name(i).split(",")[0] in guests]
        if mine or len(rows) < len(items(find(a, "Odadakiler", "list") or a)):
            return (mine or [i for i in rows if name(i).split(",")[0] != NICK] or [None])[0]
        return None
    nicks = wait_for("the guest's nick in the room's list", nick_on_show, root=a)
    # The panel's tab names whom it is with: the crowd re-sorts the list, so its row may show
    # another person a moment after the press (and the press may have met the row's next person).
    row = name(nicks)
    press(nicks, "the nick " + row)

    def private_tab():
        tabs = find(a, "Özel mesaj sekmeleri", "page tab list")
        names = [name(o) for o in children(tabs) if role(o) == "page tab"] if tabs is not None else []
        return row.split(",")[0] if row.split(",")[0] in names else (names[0] if len(names) == 1 else None)
    tab = wait_for("the private panel", private_tab, root=a)
    clean = report("a private panel", a, [(MAIN, 35, [("page tab list", "Özel mesaj sekmeleri"),
                                                        (CHAT_AREA_ROLE, CHAT_AREA)])]) and clean
    # Escape in the private panel closes it, as its "Kapat" does.
    escape_closes_panel(a, "the private panel", lambda: None, lambda: private_panel(a, tab))

    # The room's menu is on the room's own page.
    select_tab(a, ROOM_TAB)
    press_named(a, "Menü")
    press(wait_for("Masa Aç", lambda: find_where(a, lambda o: name(o).startswith("Masa A")
                                                 and role(o) == "push button"), root=a), "Masa Aç")
    press_named(a, "Tamam")
    wait_for("the table", lambda: find(a, "Masa Sohbeti", "push button"), root=a)
    # The table that came has the keyboard on a control of its own.
    expect_focus(a, "Masa Aç → Tamam")
    clean = report("the table", a, [(MAIN, 25, [("push button", "Masa Sohbeti")])]) and clean
    table_by_keyboard(a)
    press_named(a, "Masa Sohbeti")
    wait_for("the table chat", lambda: find(a, "Masa mesajı", "text") or find(a, "Masa mesajı", "entry"), root=a)
    clean = report("the table chat", a, [(MAIN, 50, [(CHAT_AREA_ROLE, CHAT_AREA), ("text", "Masa mesajı")])]) and clean
    colour_picker(a, "the table chat's colour picker", lambda: press_named(a, "Renk"))
    # Tab over the table chat: no stop on the covered table, none without a name.
    tab_ring(a, "the table chat by Tab", window_named(a, MAIN), 30)
    clean = messenger(a) and clean
    return clean


def private_panel(a, nick):
    """The private panel of the nick while it is on show: the part of the panel that holds its
    menu ("Özel Menü") and its edit, or None. Found going down from the main form: the parents the
    bus gives for the objects of a panel just made are not always its holders."""
    w = window_named(a, MAIN)
    if w is None:
        return None
    records = [(d, role(o), name(o), o) for d, o in walk(w)]
    if not any(r == "page tab" and n == nick for _, r, n, _ in records):
        return None
    i = holder_of(records, lambda r, n: r == "list" and n == "Özel Menü", lambda r, n: r in ("text", "entry"), 6)
    return records[i][3] if i is not None else None


def holder_of(records, target, beside, levels):
    """In a tree read depth first, records (depth, role, name, ...), the nearest holder, at most
    levels above it, of the first object target(role, name) picks that also holds an object
    beside(role, name) picks: its index, or None. Only the order and depths of the reading count,
    never what the bus says an object's parent is."""
    t = next((i for i, (_, r, n, *_) in enumerate(records) if target(r, n)), None)
    if t is None:
        return None
    i, depth = t, records[t][0]
    for _ in range(levels):
        i = next((j for j in range(i - 1, -1, -1) if records[j][0] < depth), None)
        if i is None:
            return None
        depth = records[i][0]
        j = i + 1
        while j < len(records) and records[j][0] > depth:
            if beside(records[j][1], records[j][2]):
                return i
            j += 1
    return None


def open_room_menu(a):
    """The room's menu on show: its "Menü" key opens and closes it."""
    if find(a, "Menü", "list") is None:
        press_named(a, "Menü")


def menu_entry(a, label):
    """Presses the room menu's entry that ends with label (the menu opened first where it is not
    on show: an entry that opens a dialog leaves it open); False (the menu closed again) when the
    menu has none for this game and member."""
    open_room_menu(a)
    menu = wait_for("the room's menu", lambda: find(a, "Menü", "list"), root=a)
    entry = poll(lambda: next((o for o in all_objects(menu) if role(o) == "push button"
                               and name(o).strip().endswith(label)), None), 5)
    if entry is None:
        print("  the room's menu has no %r" % label)
        press_named(a, "Menü")
        wait_for("the room's menu to close", lambda: find(a, "Menü", "list") is None, root=a)
        return False
    press(entry, label)
    return True


# The room's dialogs with a cancel or close key, opened from its menu: the entry and the key.
ROOM_MENU_DIALOGS = (("Profilim", "Tamam"), ("En Yüksek Puanlar", "Tamam"), ("Bugün En Çok Kazananlar", "Tamam"),
                     ("En Popülerler", "Tamam"), ("Puan Aralıkları", "Tamam"), ("Kamera Test", "Kapat"),
                     ("Masa Aç", "İptal"))


def room_by_keyboard(a):
    """The room's dialogs and panels with the keyboard: Escape closes the exit menu, each dialog
    of ROOM_MENU_DIALOGS, the change menu and the room-change list (which is named and titled
    "Oda Değiştir"), and the room's menu panel; Tab over the icon picker meets no stop without a
    name."""
    escape_closes(a, "the room's Çıkış", lambda: press_named(a, "Çıkış"), "İptal")
    for label, key in ROOM_MENU_DIALOGS:
        escape_closes_if(a, "the room's " + label, lambda label=label: menu_entry(a, label), key)
    escape_closes(a, "the change menu", lambda: menu_entry(a, "Oda Değiştir"), "İptal")
    menu_entry(a, "Oda Değiştir")
    change = wait_for("the change menu", lambda: find_where(
        a, lambda o: role(o) == "dialog" and find(o, "Sunucu Değiştir", "push button") is not None), root=a)

    def titled(d):
        print("  the room-change list: %r" % name(d))
        if name(d) != "Oda Değiştir":
            FOUND.append(("the room-change list", "ad: %r, 'Oda Değiştir' değil" % name(d)))
        if find(d, "Oda Değiştir", "label") is None:
            FOUND.append(("the room-change list", "başlık yok: 'Oda Değiştir'"))
        report("the room-change list", a, [(MAIN, 10, [("dialog", "Oda Değiştir")])])
    escape_closes(a, "the room-change list", lambda: press(find(change, "Oda Değiştir", "push button"), "Oda Değiştir"),
                  "İptal", check=titled)
    if find(a, "İkon", "push button") is not None:
        escape_closes(a, "İkon Değiştir", lambda: press_named(a, "İkon"), "Kapat",
                      check=lambda d: tab_ring(a, "İkon Değiştir by Tab", window_named(a, MAIN), 4))
    if find(a, "Menü", "list") is not None:
        press_named(a, "Menü")
        wait_for("the room's menu to close", lambda: find(a, "Menü", "list") is None, root=a)
    top_list_by_keyboard(a)
    escape_closes_panel(a, "the room's menu", lambda: open_room_menu(a), lambda: find(a, "Menü", "list"))
    if find(a, "Menü", "list") is not None:
        press_named(a, "Menü")


def escape_closes_if(a, what, opener, close_label):
    """escape_closes for a dialog whose opener may find no way to it (False): nothing then."""
    before = dialogs_on_show(a)
    if not opener():
        return
    d = wait_for(what, lambda: next((o for o in dialogs_on_show(a) if o not in before and showing(o)), None), root=a)
    escape_closes(a, what, lambda: None, close_label, dialog=d)


# The names the colour pickers give their colours (the messenger's and the room's alike).
COLOUR_NAMES = ("Siyah", "Kahverengi", "Petrol mavisi", "Mor", "Zeytin yeşili", "Mavi", "Yeşil", "Kırmızı",
                "Eflatun", "Gri", "Bordo", "Pembe")


def colour_picker(a, where, opener):
    """The colour picker opener() brings up: read as "Renk seçimi" (never a generic name), each of
    its twelve colours by its name, and Escape closes it as its "İptal" does."""
    def check(d):
        swatches = [name(o) for o in all_objects(d) if role(o) == "list item"]
        print("  %s: %r, colours %s" % (where, name(d), swatches))
        if name(d) != "Renk seçimi":
            FOUND.append((where, "ad: %r, 'Renk seçimi' değil" % name(d)))
        if sorted(swatches) != sorted(COLOUR_NAMES):
            FOUND.append((where, "renk adları: %s" % swatches))
    escape_closes(a, where, opener, "İptal", check=check)


def top_list_by_keyboard(a):
    """A top list opened with Space from its row of the room's menu: Escape closes it, and the
    keyboard is on that row again (on the next row, Space would open another list)."""
    where = "a top list by keyboard"
    open_room_menu(a)
    menu = wait_for("the room's menu", lambda: find(a, "Menü", "list"), root=a)
    row = poll(lambda: next((o for o in all_objects(menu) if role(o) == "push button"
                             and name(o).strip().endswith("En Yüksek Puanlar")), None), 5)
    w = window_named(a, MAIN)
    if row is None or w is None:
        print("  the room's menu has no top list")
    else:
        activate(a, w)
        for _ in range(30):
            if state_has(row, pyatspi.STATE_FOCUSED):
                break
            before = focused_objects(w)
            press_key(a, KEY_TAB, w, what="to En Yüksek Puanlar")
            poll(lambda: (lambda f: f if f != before else None)(focused_objects(w)), 3)
        if not state_has(row, pyatspi.STATE_FOCUSED):
            FOUND.append((where, "Tab ulaşmadı: En Yüksek Puanlar"))
        else:
            before = dialogs_on_show(a)
            press_key(a, KEY_SPACE, w, what="En Yüksek Puanlar")
            d = wait_for("the top list", lambda: next((o for o in dialogs_on_show(a) if o not in before
                                                       and showing(o)), None), root=a)
            escape_closes(a, where, lambda: None, "Tamam", dialog=d)
            if poll(lambda: True if state_has(row, pyatspi.STATE_FOCUSED) else None, 10) is None:
                FOUND.append((where, "odak satırına dönmedi: %s" % [name(o) for o in focused_objects(w)]))
            else:
                print("  the keyboard is on %r again" % name(row))
    if find(a, "Menü", "list") is not None:
        press_named(a, "Menü")
        wait_for("the room's menu to close", lambda: find(a, "Menü", "list") is None, root=a)


def table_by_keyboard(a):
    """The table with the keyboard: Tab over the table with its menu open stops only on what is on
    show and named; Escape closes the score table, "Masa Özellikleri" and the invitation list. A
    row of the menu that opens a dialog closes the menu, and the room's tab headers shown with it,
    for good: when the dialog goes neither is on show again and the keyboard is on the "Menü" key
    that opened the menu."""
    def menu_row(label):
        return find_where(a, lambda o: role(o) == "push button" and name(o).strip().endswith(label))

    def back_on_menu_key(where):
        """After the dialog a row opened went: the menu and the room's tab headers stay closed and
        the keyboard is on "Menü", as the user meets it (waited for, the keyboard coming back after
        the dialog went). A fault of the step otherwise."""
        w = window_named(a, MAIN)

        def settled():
            key = find(a, "Menü", "push button")
            return key if key is not None and state_has(key, pyatspi.STATE_FOCUSED) else None
        key = poll(settled, LIMIT_S / 6)
        if key is None:
            FOUND.append((where, "odak Menü tuşuna dönmedi: %s" % ([name(o) for o in focused_objects(w)] if w else [])))
        if menu_row("Masadan Ayrıl") is not None:
            FOUND.append((where, "masa menüsü yeniden açıldı"))
        if find(a, ROOM_TAB, "page tab") is not None:
            FOUND.append((where, "odanın sekme başlıkları yeniden açıldı"))
        if key is not None:
            print("  the menu stays closed with the keyboard on %r" % name(key))

    press_named(a, "Menü")
    wait_for("the table's menu", lambda: menu_row("Masadan Ayrıl"), root=a)
    tab_ring(a, "the table with its menu open", window_named(a, MAIN), 18)
    press_named(a, "Menü")
    if find(a, "Puan Tablosu", "push button") is not None:
        escape_closes(a, "the score table", lambda: press_named(a, "Puan Tablosu"), "Tamam")

    def masa_ozellikleri():
        press_named(a, "Menü")
        press(wait_for("Masa Özellikleri", lambda: find_where(a, lambda o: role(o) == "push button" and name(o).strip()
                                                              .endswith("Masa Özellikleri")), root=a), "Masa Özellikleri")
    escape_closes(a, "Masa Özellikleri", masa_ozellikleri, "Tamam")
    back_on_menu_key("Masa Özellikleri")

    def davet_et():
        return find_where(a, lambda o: role(o) == "push button" and "Davet" in name(o))

    def masa_daveti():
        """The invitation list from the table menu's "Davet Et": the menu is opened only where
        the key is not on show, and the list is waited for as what the press brings (the walk's
        guest sits in the room, so there is somebody to invite; the notice that there is nobody
        ends the walk at once, naming it)."""
        before = dialogs_on_show(a)
        if davet_et() is None:
            press_named(a, "Menü")
        press(wait_for("Davet Et on show", davet_et, root=a), "Davet Et")

        def came():
            if find_where(a, lambda o: NOBODY_TO_INVITE in name(o) or NOBODY_TO_INVITE in description(o)):
                fail("the table found nobody to invite, with the walk's guests %s in the room"
                     % [g.nick for g in GUESTS])
            return next((o for o in dialogs_on_show(a) if o not in before and showing(o)
                         and find(o, "Kapat", "push button") is not None), None)
        return wait_for("the invitation list", came, root=a)

    def titled(d):
        if name(d) != "Masa Daveti":
            FOUND.append(("the invitation list", "ad: %r, 'Masa Daveti' değil" % name(d)))
        # The guest the walk put in the room is one of those it offers.
        listed = [n for n, _ in all_names(d)]
        guests = [g.nick for g in GUESTS if any(g.nick in n for n in listed)]
        print("  the invitation list: %r, %d names, the walk's guests %s" % (name(d), len(listed), guests))
        if not guests:
            FOUND.append(("the invitation list", "davet listesinde misafir yok: %s" % [g.nick for g in GUESTS]))
    if find(a, "Menü", "push button") is not None:
        escape_closes(a, "the invitation list", None, "Kapat", check=titled, dialog=masa_daveti())
        back_on_menu_key("the invitation list")
    if menu_row("Masadan Ayrıl") is not None:
        press_named(a, "Menü")
        wait_for("the table's menu to close by its key", lambda: menu_row("Masadan Ayrıl") is None, root=a)


ROOM_TAB = "Oda"
# The table's notice in place of the invitation list when nobody in the room can be invited.
NOBODY_TO_INVITE = "Davet edilebilecek uygun kişi bulunamadı"
# The messenger's window.
MESSENGER = "Arkadaş Daduzi.*"
# The room's and the table's chat area (a painted control whose lines are its children).
CHAT_AREA = "Yazışma alanı"


def chat_lines(area):
    """The names of a chat area's lines, oldest first (never the fillers or bars that hold them)."""
    return [n for n, r in all_names(area) if r not in STRUCTURE_ROLES]


def say(a, where, area, edit, send, text):
    """Writes text into a chat's edit and sends it; the line that comes back into the area must be
    named by its text (a line named anything else is a fault of the step). False when it is not."""
    before = len(chat_lines(area))
    type_into(edit, text)
    press(send, "Gönder (%s)" % where)
    end = time.monotonic() + LIMIT_S
    lines = []
    while time.monotonic() < end:
        lines = chat_lines(area)
        if len(lines) > before:
            break
        time.sleep(0.2)
    new = lines[before:]
    print("  new lines of %s: %s" % (where, new))
    if any(text in n for n in new):
        return True
    fault = ("satır adı metni değil: %r (%s)" % (new[-1], name(area))) if new else \
        ("satır gelmedi: %r (%s)" % (text, where))
    print("  " + fault)
    FOUND.append((where, fault))
    return False


def panel_with(o, test, depth=6):
    """The nearest ancestor of o holding an object for which test holds."""
    p = o
    for _ in range(depth):
        try:
            p = p.parent
        except Exception:
            return None
        if p is None:
            return None
        hit = find_where(p, test)
        if hit is not None:
            return hit
    return None


def press_menu_entry(a, label):
    """Presses an entry of the room's menu: the menu's rows scroll, so a row out of view counts too."""
    open_room_menu(a)
    menu = wait_for("the room's menu", lambda: find(a, "Menü", "list"), root=a)

    def entry():
        return next((o for o in all_objects(menu) if role(o) == "push button" and name(o).endswith(label)), None)
    press(wait_for("%s in the room's menu" % label, entry, root=a), label)


def guest_line_seen(area, line, every=5):
    """The walk's guests say line in their rooms' public chat until the chat area shows it (the
    panel shows what is said from its opening on, and the client tells the service that it is
    open on its own time, so a line said before that never comes: it is said again every `every`
    seconds); the area's line that holds it. Nobody else of the room need talk."""
    said = [0.0]

    def seen():
        lost = next((g for g in GUESTS if g.error), None)
        if lost is not None:
            fail("the walk's guest %s lost the service: %s" % (lost.nick, lost.error))
        hit = next((n for n in chat_lines(area) if line in n), None)
        if hit is None and time.monotonic() - said[0] >= every:
            for g in GUESTS:
                g.say(line)
            said[0] = time.monotonic()
        return hit
    return wait_for("the guest's line %r in the public chat" % line, seen)


def public_chat(a):
    """The room's public chat from the room menu's "Genel Mesaj": its chat area on show with the
    edit and "Gönder", and a line of the room in it (the walk's guest says it), named by its
    text; then back to the room's own page."""
    press_menu_entry(a, "Genel Mesaj")
    wait_for("the public chat's edit", lambda: find(a, "Genel Mesaj", "text"), root=a)
    # A chat area missing from the panel is a fault of the step (below), not the end of the walk.
    area = find(a, CHAT_AREA, CHAT_AREA_ROLE)
    if area is not None:
        got = guest_line_seen(area, "Masa var mı %d" % os.getpid())
        print("  public chat: %d lines, the guest's %r" % (len(chat_lines(area)), got))
    clean = report("the public chat", a, [(MAIN, 18, [(CHAT_AREA_ROLE, CHAT_AREA), ("push button", "Gönder"),
                                                       ("text", "Genel Mesaj")])])
    # Its colour key: the room's colour picker, named with its colours; Escape cancels it.
    colour_picker(a, "the public chat's colour picker", lambda: press_named(a, "Yazı rengi"))
    # Escape in the panel closes it, as its "Kapat" does (a panel it leaves open is closed with its
    # "Kapat", so the walk goes on); it is opened again for the steps after.
    if not escape_closes_panel(a, "the public chat", lambda: None, lambda: find(a, "Genel Mesaj", "text")):
        press_named(a, "Kapat")
        wait_for("the public chat to close", lambda: find(a, "Genel Mesaj", "text") is None, root=a)
    press_menu_entry(a, "Genel Mesaj")
    wait_for("the public chat's edit", lambda: find(a, "Genel Mesaj", "text"), root=a)
    select_tab(a, ROOM_TAB)
    wait_for("the room's table list", lambda: find(a, "Masa Listesi", "list"), root=a)
    return clean


def to_room_page(a):
    """The room's own page on top: at the own table the room's tabs come up with the table's
    "Menü"; elsewhere they are on show."""
    chat = find(a, "Masa mesajı", "text") or find(a, "Masa mesajı", "entry")
    if chat is not None:
        # The table's chat covers the table: its "Kapat" closes it.
        close = find(chat.parent, "Kapat", "push button")
        if close is None:
            fail("the table's chat has no Kapat")
        press(close, "the table chat's Kapat")
        wait_for("the table chat to close", lambda: find(a, "Masa mesajı", "text") is None
                 and find(a, "Masa mesajı", "entry") is None, root=a)
    if find(a, ROOM_TAB, "page tab") is None:
        press_named(a, "Menü")
    select_tab(a, ROOM_TAB)
    wait_for("the room's table list", lambda: find(a, "Masa Listesi", "list"), root=a)


class ShowingEvents:
    """The "showing" changes the client puts on the bus (object:state-changed:showing), heard from
    the moment it is made: what a screen reader hears as rows come into a list's view or leave it.
    Heard only while the walk pumps the bus's events (pump)."""
    EVENT = "object:state-changed:showing"

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on, self.EVENT)

    def _on(self, ev):
        try:
            self.heard.append((ev.source, ev.detail1))
        except Exception:
            pass

    def pump(self):
        from gi.repository import GLib
        ctx = GLib.MainContext.default()
        n = 0
        while ctx.pending() and n < 10000:
            ctx.iteration(False)
            n += 1

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on, self.EVENT)


def contact_list_scroll(a, msn, people, events):
    """End in the messenger's contact list scrolls it to its last contact: the bus must carry the
    rows that came into view (showing 1) and the ones that left it (showing 0), as items of the
    list. A list whose rows are all on show does not scroll, and says so."""
    rows = items(people)
    if all(showing(i) for i in rows):
        print("  the contact list shows all its %d rows: no scroll to hear" % len(rows))
        return True
    if contact_by_tab(a, msn, people) is None:
        return False
    events.pump()
    events.heard = []
    press_key(a, KEY_END, msn, what="the contact list's last contact")

    def heard():
        events.pump()
        mine = []
        for src, shown in events.heard:
            try:
                if src is not None and src.parent == people:
                    mine.append((name(src), shown))
            except Exception:  # a row that went meanwhile
                pass
        came = [n for n, v in mine if v]
        left = [n for n, v in mine if not v]
        return (came, left) if came and left else None
    got = poll(heard, 30)
    if got is None:
        FOUND.append(("the contact list's scroll", "kaydırma duyurulmadı: Kişi listesi"))
        print("  the scroll put no row's showing change on the bus")
        return False
    print("  the scroll told the bus: came into view %s, left it %s" % (got[0], got[1]))
    press_key(a, KEY_HOME, msn, what="the contact list's first row")
    return True


def messenger(a):
    """The messenger from the room menu's "Daduzi Uygulaması", its list, and a chat window opened
    with a person of its list (a row with a person's nick, never a group's header)."""
    clean = True
    # Heard from here on, so that the client knows of the listener before the list scrolls.
    events = ShowingEvents()
    to_room_page(a)
    press_menu_entry(a, "Daduzi Uygulaması")
    people = wait_for("the messenger's list", lambda: (lambda l: l if l is not None and items(l) else None)(
        find(a, "Kişi listesi", "list")), root=a)
    print("messenger's list:", [name(i) for i in items(people)])
    clean = report("the messenger", a, [(MESSENGER, 25, [("list", "Kişi listesi"),
                                                          ("page tab list", "Daduzi sekmeleri")])]) and clean
    msn = window_named(a, MESSENGER)
    # Its page by Tab: every stop on show and named (the Menü panel's stops too).
    tab_ring(a, "the messenger by Tab", msn, 8)
    messenger_settings_by_keyboard(a, msn)
    person = next((i for i in items(people) if is_person(i)), None)
    if person is None:
        fail("the messenger's list has no person: %s" % [name(i) for i in items(people)])
    before = set(name(w) for w in windows(a))
    # A person of the list is reached with Tab and Space opens the chat, as a mouse's press does.
    reached = contact_by_tab(a, msn, people)
    if reached is not None:
        person = reached
        press_key(a, KEY_SPACE, msn, what="the person " + name(person))
        if poll(lambda: next((w for w in windows(a) if name(w) not in before
                              and name(person).upper() in name(w).upper()), None), 30) is None:
            FOUND.append(("the messenger", "Space kişinin yazışmasını açmadı: " + name(person)))
            press(person, "the person " + name(person))
    else:
        press(person, "the person " + name(person))

    def chat_window():
        # A window that was not there before, named for the person, with its edit in it.
        for w in windows(a):
            if name(w) not in before and name(person).upper() in name(w).upper() \
                    and find(w, "Mesaj", "text") is not None:
                return w
        return None
    chat = wait_for("a chat window with %s" % name(person), chat_window, root=a)
    print("chat window:", name(chat), "(%s)" % role(chat))
    # A line written there comes into its chat area, named by its text.
    area = find_where(chat, lambda o: name(o) == "Mesajlar")
    if area is None:
        FOUND.append(("the messenger's chat window", "eksik: 'Mesajlar' in %r" % name(chat)))
    else:
        clean = say(a, "the messenger's chat window", area, find(chat, "Mesaj", "text"),
                    find(chat, "Gönder", "push button"), "Merhaba %d" % os.getpid()) and clean
    person_window = re.escape(name(chat))
    clean = report("the messenger with a chat window", a, [
        (MESSENGER, 25, [("list", "Kişi listesi")]),
        (person_window, 15, [(CHAT_AREA_ROLE, "Mesajlar"), ("text", "Mesaj")])], active=person_window) and clean
    # Tab over the chat window: its lines area is one named stop.
    tab_ring(a, "the messenger's chat window by Tab", chat, 6)
    # Scrolled with the keyboard, the contact list tells the bus which rows came and went.
    clean = contact_list_scroll(a, msn, people, events) and clean
    events.close()
    return clean


def contact_by_tab(a, w, people):
    """Tabs through the messenger's window w until the list has the keyboard, then moves down
    its rows (a group's header first) until a person has it; that row, or None (a fault of the
    step) when the keyboard never reaches one."""
    activate(a, w)
    for _ in range(30):
        f = focused_objects(w)
        hit = next((o for o in f if within(o, people) and o != people and is_person(o)), None)
        if hit is not None:
            print("  Tab reached the person %r" % name(hit))
            return hit
        in_list = any(o == people or within(o, people) for o in f)
        press_key(a, KEY_DOWN if in_list else KEY_TAB, w, what="to a person of the list")
        poll(lambda: (lambda g: g if g != f else None)(focused_objects(w)), 3)
    FOUND.append(("the messenger", "Tab kişiye ulaşmadı: Kişi listesi"))
    print("  Tab never reached a person of the list")
    return None


def messenger_settings_by_keyboard(a, w):
    """The messenger's "Ayarlar" from its own menu: Escape closes it, as its "Kapat" does."""
    def ayarlar():
        return find_where(w, lambda o: name(o) == "Ayarlar" and role(o) in ("push button", "list item", "menu item"))

    def ac():
        press(wait_for("the messenger's Menü", lambda: find(w, "Menü", "push button"), root=a), "the messenger's Menü")
        wait_for("Ayarlar in the messenger's menu", ayarlar, root=a)
        # Tab over the page with its menu open: every stop named and on show.
        tab_ring(a, "the messenger's menu by Tab", w, 12)
        if ayarlar() is None:
            press(wait_for("the messenger's Menü", lambda: find(w, "Menü", "push button"), root=a),
                  "the messenger's Menü")
        press(wait_for("Ayarlar in the messenger's menu", ayarlar, root=a), "Ayarlar")
    before = dialogs_on_show(a)
    ac()
    d = poll(lambda: find_where(w, lambda o: role(o) == "dialog" and o not in before
                                and find(o, "Kapat", "push button") is not None), 60)
    if d is None:
        print("  the messenger's Ayarlar did not come")
        FOUND.append(("the messenger", "Ayarlar açılmadı"))
        return
    escape_closes(a, "the messenger's Ayarlar", None, "Kapat", w=w, dialog=d)


def is_person(item):
    """A row of the messenger's list that stands for a person, not a group's header (a header
    folds and unfolds its group)."""
    return bool(name(item)) and not state_has(item, pyatspi.STATE_EXPANDABLE) \
        and showing(item)


def all_objects(root, depth=0, out=None):
    """Every object under root, on show or not (bounded)."""
    if out is None:
        out = []
    if root is None or depth > 60 or len(out) > 8000:
        return out
    for c in children(root):
        if c is not None:
            out.append(c)
            all_objects(c, depth + 1, out)
    return out


# The plants of the client's test mode (app/ErisimTuzaklari.h) that the walk is run with, and the
# fault each must cause; "bildirim" (a notice that comes and goes every 50 ms) causes none: the
# walk must simply outlive it.
PLANT_FAULTS = {
    "bos": r"boş: dialog 'Boş iletişim'",
    "genel": r"genel ad: dialog 'Pencere 2'",
    "ortu": r"odak dışarıda: dialog 'Örtü'",
    "satir": r"satır adı metni değil: 'Satır' .*",
    "gizli": r"eksik: text 'Yazışma alanı' .*",
    "liste": r"listesiz öğe: 'Rol denemesi satırı' .*",
    "rol": r"sohbet rolü: 'Yazışma alanı' label",
    "secim": r"yinelenen seçim: 'Erkek: seçili' .*",
    "halka": r"Tab soruyu kapattı: .*",
}
PLANTS = [p.strip() for p in os.environ.get("DEDO_ERISIM_TUZAKLARI", "").split(",") if p.strip()]


def plants_verdict():
    """With plants that cause faults: 0 when the walk found every planted fault (it then fails the
    client, as it must), 1 when one went unseen."""
    caught = True
    for p in PLANTS:
        if p not in PLANT_FAULTS:
            continue
        hit = next(("%s (%s)" % (f, where) for where, f in FOUND if re.fullmatch(PLANT_FAULTS[p], f)), None)
        print("plant %-6s %s" % (p, ("caught: " + hit) if hit else "NOT CAUGHT"))
        caught = caught and hit is not None
    print("walk: %s" % ("every plant caught" if caught else "a plant went unseen"))
    return 0 if caught else 1


def main():
    global pyatspi
    if "--self-test" in sys.argv:
        return self_test()
    if "--wait-wm" in sys.argv:
        # scripts/atspi_walk.sh --wm: the client starts once the window manager serves.
        while not xdisplay().window_manager():
            time.sleep(0.1)
        return 0
    import pyatspi as p
    pyatspi = p
    # A call on the bus waits up to 30 s for the client's answer (the library's own 0.8 s is too
    # short for a client that builds a table under a sanitizer on a machine busy on every core).
    pyatspi.setTimeout(30000, 60000)
    start = time.monotonic()
    a = wait_for("application " + APP, app)
    print("application:", a.name, "plants:", PLANTS or "none",
          "window manager:", "yes" if xdisplay().window_manager() else "no")
    clean = offline(a)
    if ONLINE:
        clean = online(a) and clean
    close_client(a)
    for g in GUESTS:
        g.close()
    print("objects that went while read: %d, windows that went while read: %d, windows read again: %d, %.1f s"
          % (STATS["vanished"], STATS["windows_gone"], STATS["rereads"], time.monotonic() - start))
    if any(p in PLANT_FAULTS for p in PLANTS):
        return plants_verdict()
    # Every fault of every step counts, those found while a question was on show too.
    for where, f in FOUND:
        print("fault: %s (%s)" % (f, where))
    clean = clean and not FOUND
    print("walk: %s" % ("passed" if clean else "faults found"))
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())

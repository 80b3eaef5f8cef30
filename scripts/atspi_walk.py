#!/usr/bin/python3
"""Drives the client from outside the process over the desktop's accessibility bus (AT-SPI),
as a screen reader or a UI-automation tool would: finds the start screen's buttons by name and
role, presses "Tek Kişi Oyna" through its action, reads the own rack's tiles on the offline
table and answers the table's leave question through its "İptal". Run by scripts/atspi_walk.sh
(Xvfb, a session bus and the accessibility bus).

With --online it leaves the offline table through its exit menu, logs in as a seeded member of
the local service (the nick and password typed through the edits' text interfaces), enters the
first room, opens a private panel with a nick of the room, opens a table with its chat and then
the messenger and a chat window with a person of its list. Every step waits for what it needs on
the bus (bounded polling, never a fixed pause) and fails, printing what is on show, when it does
not come. Either way the walk ends by closing the client through its window, as a window
manager closes it (the window's WM_DELETE_WINDOW), and answers the leave question a running game
asks then; scripts/atspi_walk.sh checks that the client ends with status 0.

On every screen it reaches it checks each top-level window of the client (faults()): a chat
area whose lines cannot be read, two controls on show in one window with one name, a control or
Tab stop without a name, a window, dialog, list or page tab list without a name (or with only a
generic one), a top-level object that is no window (a bare filler), and an object that reports
itself on show outside its window. Every check proves itself: each window is checked a second
time with a duplicate name and an unnamed button planted among its objects, and the walk fails
unless both are reported. --self-test runs the rules on made-up windows only (no bus needed).
The in-process twin of these checks runs in CI too: tests/support/ErisimYuruyusu.h.

Exit code 0 when every step worked and no window had a fault; the walk is printed as it goes."""

import os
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
LIMIT_S = float(os.environ.get("DEDO_ATSPI_LIMIT_S", "180"))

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

def record(o):
    """What the rules need of one object on show."""
    r = {"name": name(o), "role": role(o), "parent": name(o.parent) if o.parent else "",
         "focusable": state_has(o, pyatspi.STATE_FOCUSABLE) and state_has(o, pyatspi.STATE_ENABLED),
         "extents": extents(o), "unreadable": False}
    if r["name"] in CHAT_AREA_NAMES:
        # Its lines, not the fillers and scroll bars that hold them.
        unnamed = [role_ for n, role_ in all_names(o) if not n.strip() and role_ not in STRUCTURE_ROLES]
        r["unreadable"] = bool(unnamed)
        if unnamed:
            print("  %r holds %d objects without a name: %s" % (r["name"], len(unnamed), sorted(set(unnamed))))
    return r


def faults(box, records):
    """The faults a screen reader meets in one window (see the top of this file), one line each."""
    found = []
    names = {}
    for r in records:
        role_, label = r["role"], r["name"].strip()
        control = role_ in CONTROL_ROLES
        if r["unreadable"]:
            found.append("metinsiz sohbet: " + r["name"])
        if (control or r["focusable"]) and not label:
            found.append("adsız: %s (%s)" % (role_, r["parent"]))
        if role_ in ("frame", "window", "dialog", "alert", "list", "page tab list") and label in GENERIC_NAMES:
            found.append("adsız: %s (%s)" % (role_, r["parent"]))
        if control and label:
            names[label] = names.get(label, 0) + 1
        e = r["extents"]
        if box and e and e[2] > 0 and e[3] > 0 and (control or label) and not intersects(e, box):
            found.append("dışarıda: " + (label or role_))
    found += ["aynı ad: " + n for n, k in names.items() if k > 1]
    return sorted(set(found))


def window_faults(top):
    """A top-level object of the client is a window a screen reader can enter: a frame, window,
    dialog or alert, never a bare filler."""
    if top is None or top["role"] in TOP_LEVEL_ROLES:
        return []
    return ["yanlış rol: %s %r" % (top["role"], top["name"])]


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


def check_window(where, w):
    """The window's faults, printed; False when it has any or when the planted ones go unseen."""
    box = extents(w)
    records = [record(o) for _, o in walk(w)]
    found = faults(box, records) + window_faults(records[0] if records else None)
    plants, expected = planted(box, records)
    seen = faults(box, records + plants)
    missed = [f for f in expected if f not in seen]
    title = "%s, window %r (%s, %d objects)" % (where, name(w), role(w), len(records))
    print("faults on %s: %d" % (title, len(found)))
    for line in found:
        print("  " + line)
    if missed:
        print("  the check did not see its planted faults: %s" % missed)
    return not found and not missed


def report(where, a):
    clean = True
    for w in windows(a):
        clean = check_window(where, w) and clean
    return clean


def self_test():
    """The rules on made-up windows: each planted fault is seen, a name shared by two windows is
    not a fault, and a clean window has none."""
    def rec(n, r="push button", e=(10, 10, 5, 5), parent="p", focusable=True, unreadable=False):
        return {"name": n, "role": r, "parent": parent, "focusable": focusable, "extents": e,
                "unreadable": unreadable}
    box = (0, 0, 100, 100)
    one = [rec("Ana", "frame"), rec("Tamam"), rec("İptal")]
    two = [rec("İkinci", "frame"), rec("Tamam")]
    cases = [
        ("clean window", one, []),
        ("a name shared by two windows", two, []),
        ("two controls with one name", one + [rec("Tamam")], ["aynı ad: Tamam"]),
        ("an unnamed button", one + [rec("")], ["adsız: push button (p)"]),
        ("a generic dialog name", one + [rec("Pencere", "dialog")], ["adsız: dialog (p)"]),
        ("an unnamed list", one + [rec("", "list", focusable=False)], ["adsız: list (p)"]),
        ("outside its window", one + [rec("Uzak", e=(500, 500, 5, 5))], ["dışarıda: Uzak"]),
        ("a chat area without text", one + [rec("Yazışma alanı", "text", unreadable=True)],
         ["metinsiz sohbet: Yazışma alanı"]),
        ("an unnamed page tab list", one + [rec("", "page tab list", focusable=False)],
         ["adsız: page tab list (p)"]),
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


def press(o, what=None):
    action = o.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s has no Press action (%s)" % (what or name(o), names))
    action.doAction(names.index("Press"))
    print("pressed:", what or name(o))


def press_named(a, label, role_="push button"):
    press(wait_for(label, lambda: find(a, label, role_), root=a), label)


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
    return find_where(a, lambda o: role(o) == "dialog" and text in (o.description or ""))


def answer(a, question, button):
    """Answers a question dialog whose description holds `question` with its button."""
    d = wait_for("the question %r" % question, lambda: dialog_with(a, question), root=a)
    buttons = [name(o) for _, o in walk(d) if role(o) == "push button"]
    print("question:", d.description, "- buttons:", buttons)
    if button not in buttons:
        fail("the question has no %r" % button)
    press(find(d, button, "push button"), button)
    wait_for("the question to close", lambda: gone(PID) or dialog_with(a, question) is None, root=a)


def type_into(o, text):
    o.queryEditableText().setTextContents(text)


# ---- closing through the window

def close_window_of(pid):
    """Sends WM_DELETE_WINDOW to the client's largest top-level X window on show, as a window
    manager does when the user closes it."""
    import ctypes
    import ctypes.util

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
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    dpy = x.XOpenDisplay(None)
    if not dpy:
        fail("no X display to close the window on")
    root = x.XDefaultRootWindow(dpy)
    pid_atom = x.XInternAtom(dpy, b"_NET_WM_PID", 0)
    protocols = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    delete = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    r, p, kids, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree(dpy, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(kids), ctypes.byref(n))
    best, area = None, -1
    for i in range(n.value):
        w = kids[i]
        t, f, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        if x.XGetWindowProperty(dpy, w, pid_atom, 0, 1, 0, 6, ctypes.byref(t), ctypes.byref(f), ctypes.byref(count),
                                ctypes.byref(after), ctypes.byref(data)) != 0 or not data.value:
            continue
        owner = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0] if count.value else None
        x.XFree(data)
        attrs = Attributes()
        x.XGetWindowAttributes(dpy, w, ctypes.byref(attrs))
        if (PID is None or owner == PID) and attrs.map_state == 2 and attrs.width * attrs.height > area:
            best, area = w, attrs.width * attrs.height
    if kids:
        x.XFree(kids)
    if best is None:
        x.XCloseDisplay(dpy)
        fail("no window of the client on show")
    ev = Event()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = best
    ev.xclient.message_type = protocols
    ev.xclient.format = 32
    ev.xclient.data[0] = delete
    ev.xclient.data[1] = 0  # CurrentTime
    x.XSendEvent(dpy, best, 0, 0, ctypes.byref(ev))
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)
    print("closed the client's window (WM_DELETE_WINDOW to 0x%x)" % best)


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


def close_client(a, question=None):
    """Closes the client through its window. A running game asks first (question: the text it
    must ask), as a seat at an online table does (any question then): "Tamam" answers it."""
    close_window_of(PID)
    if question:
        answer(a, question, "Tamam")
    else:
        def asked_or_gone():
            if gone(PID):
                return "gone"
            return find_where(a, lambda o: role(o) == "dialog" and o.description
                              and find(o, "Tamam", "push button") is not None)
        d = wait_for("the client to end or ask", asked_or_gone)
        if d != "gone":
            answer(a, d.description, "Tamam")
    wait_for("the client to end", lambda: gone(PID))
    print("the client ended")


def dump(root, limit=400):
    print("---- on show:")
    for depth, o in walk(root, limit=limit):
        print("  %s%s %r %s" % ("  " * depth, role(o), name(o), repr(o.description) if getattr(o, "description", "")
                                else ""))


# ---- the walk

LEAVE_QUESTION = "Oyunu yarım bırakmak istediğinizden emin misiniz?"


def offline(a):
    tek = wait_for("Tek Kişi Oyna", lambda: find(a, "Tek Kişi Oyna", "push button"), root=a)
    for label in ("Tek Kişi Oyna", "Online Oyna", "Çıkış"):
        b = find(a, label, "push button")
        if b is None:
            fail("the start screen has no %r" % label)
        print("  %-14s push button, actions: %s" % (label, [b.queryAction().getName(i)
                                                             for i in range(b.queryAction().nActions)]))
    clean = report("the start screen", a)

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
    clean = report("the offline table", a) and clean

    # The red cross ("Çıkış Menüsü") opens the exit menu; its "Çıkış" asks the leave question,
    # a dialog in the tree with its two buttons; "İptal" answers it.
    press_named(a, "Çıkış Menüsü")
    press_named(a, "Çıkış")
    answer(a, LEAVE_QUESTION, "İptal")
    return clean


def leave_offline_table(a):
    """Back to the start screen: the exit menu's "Çıkış", and "Tamam" to the leave question."""
    if find(a, "Çıkış", "push button") is None:
        press_named(a, "Çıkış Menüsü")
    press_named(a, "Çıkış")
    answer(a, LEAVE_QUESTION, "Tamam")
    wait_for("the start screen", lambda: find(a, "Online Oyna", "push button"), root=a)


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
    leave_offline_table(a)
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
    clean = report("the login", a) and clean
    press_named(a, "Tamam")
    room = first_item(a, "Oda Listesi")
    press(room, "the room " + name(room))
    wait_for("the room", lambda: find(a, "Masa Listesi", "list"), root=a)
    clean = report("the room", a) and clean

    press_named(a, "Kişi Listesi")
    nicks = wait_for("a nick of the room", lambda: next((i for i in items(find(a, "Odadakiler", "list") or a)
                                                         if name(i) and name(i).split(",")[0] != NICK), None), root=a)
    press(nicks, "the nick " + name(nicks))
    wait_for("the private panel", lambda: find_where(a, lambda o: role(o) == "page tab"
                                                     and name(nicks).split(",")[0] == name(o)), root=a)
    clean = report("a private panel", a) and clean

    # The room's menu is on the room's own page.
    select_tab(a, ROOM_TAB)
    press_named(a, "Menü")
    press(wait_for("Masa Aç", lambda: find_where(a, lambda o: name(o).startswith("Masa A")
                                                 and role(o) == "push button"), root=a), "Masa Aç")
    press_named(a, "Tamam")
    wait_for("the table", lambda: find(a, "Masa Sohbeti", "push button"), root=a)
    clean = report("the table", a) and clean
    press_named(a, "Masa Sohbeti")
    wait_for("the table chat", lambda: find(a, "Masa mesajı", "text") or find(a, "Masa mesajı", "entry"), root=a)
    clean = report("the table chat", a) and clean
    clean = messenger(a) and clean
    return clean


ROOM_TAB = "Oda"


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


def messenger(a):
    """The messenger from the room menu's "Daduzi Uygulaması", its list, and a chat window opened
    with a person of its list (a row with a person's nick, never a group's header)."""
    clean = True
    to_room_page(a)
    press_named(a, "Menü")
    menu = wait_for("the room's menu", lambda: find(a, "Menü", "list"), root=a)

    def entry():
        # The menu's rows scroll: the row may be out of view, so every row of the menu counts.
        return next((o for o in all_objects(menu) if role(o) == "push button"
                     and name(o).endswith("Daduzi Uygulaması")), None)
    press(wait_for("Daduzi Uygulaması in the room's menu", entry, root=a), "Daduzi Uygulaması")
    people = wait_for("the messenger's list", lambda: (lambda l: l if l is not None and items(l) else None)(
        find(a, "Kişi listesi", "list")), root=a)
    print("messenger's list:", [name(i) for i in items(people)])
    clean = report("the messenger", a) and clean
    person = next((i for i in items(people) if is_person(i)), None)
    if person is None:
        fail("the messenger's list has no person: %s" % [name(i) for i in items(people)])
    before = set(name(w) for w in windows(a))
    press(person, "the person " + name(person))

    def chat_window():
        # A window that was not there before, named for the person, with a chat area in it.
        for w in windows(a):
            if name(w) not in before and name(person).upper() in name(w).upper() \
                    and find_where(w, lambda o: name(o) in CHAT_AREA_NAMES) is not None:
                return w
        return None
    chat = wait_for("a chat window with %s" % name(person), chat_window, root=a)
    print("chat window:", name(chat), "(%s)" % role(chat))
    clean = report("the messenger with a chat window", a) and clean
    return clean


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


def main():
    global pyatspi
    if "--self-test" in sys.argv:
        return self_test()
    import pyatspi as p
    pyatspi = p
    a = wait_for("application " + APP, app)
    print("application:", a.name)
    clean = offline(a)
    if ONLINE:
        clean = online(a) and clean
        close_client(a, question=None)
    else:
        close_client(a, question=LEAVE_QUESTION)
    print("walk: %s" % ("passed" if clean else "faults found"))
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())

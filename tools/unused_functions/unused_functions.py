#!/usr/bin/env python3
"""The uncalled-function check (a CTest entry beside function_members).

Parses the client with libclang (Debian's python3-clang) and resolves every reference to the
declaration it reaches, by its USR: a call, an address taken (`&TFoo::bar` in a connect or a
table), a template argument, a default argument. Functions are told apart by what they are, not
by their names, so an uncalled method that shares a called method's name is still uncalled.
What it collects, from the client's folders (the program's own code):
  - every function, method and function template declared or defined there, the bodies in
    headers (inline functions, methods defined in their class, templates) included, pure-virtual
    methods included; signals too (moc writes their bodies; `emit` and `connect` reach them);
  - left out by nature: constructors, destructors, operators and conversions (the language and
    the standard library call them through paths no source line names), `main`, defaulted
    methods, and what a macro declares (the Q_OBJECT members).
A reference counts for its side by the file it is written in: the client's folders (app/
included) are the program; tests/, tools/, fuzz/ and bench/ are the test side, which never makes
a function called but is reported (a function "used only by tests" or "used by nothing").
Virtual methods: a call to a method reaches every override of it (a call to TBase::f counts for
TDerived::f); an override of a method declared outside the client (Qt's event handlers and
paint events, std::exception::what) is called by the framework. An interface method that nothing
calls is reported itself, with its overrides folded into its line (an override is reached only
through what it overrides or by a call of its own). In a template's body a call through a
dependent object has no declaration yet: its name counts for every client function of that name.

The report is compared with the reviewed list tools/unused_functions/uncalled.txt, one line a
function: `<file> <qualified name> <kind> <reason>` (the file of the definition, or of the
declaration when there is none). The check fails on
  - a function the program never calls that is not on the list;
  - a listed function the program now calls (or that is gone);
  - a listed function without a kind and reason, or with a refused kind (see KINDS);
  - a `test` line whose function no test, tool or benchmark uses;
  - a file of ours that does not parse (its references would go uncounted).
`--suggest` prints the problems as list lines (to add, with REASON? for the kind and reason, and
to drop); `--update` rewrites the list, keeping the kinds and reasons of the entries still
uncalled and marking new ones REASON? (which fails until replaced).

Where the translation units come from:
  - `--build DIR`: the build tree's compile_commands.json (the top CMakeLists exports it). Each
    target's units (its unity batches, or its files) are parsed together as one translation unit,
    with the compile command's include paths and macros only (no GCC options, no precompiled
    header of the build). A unit that does not parse beside its neighbours (two files defining
    one file-local name) is parsed again alone, and only its own errors count;
  - otherwise `compile_flags.txt` at the source root (one flag a line, paths relative to the
    root): every .cpp under the root's folders, with those flags (the planted tree of the check's
    own test works so).
The standard, Qt and GoogleTest headers every unit shares are parsed once into a precompiled
header in a temporary folder (nothing is written to the source or build tree), and each unit is
parsed as a header (clang then leaves template instantiations to the end of a program, which this
check never needs). Single-threaded: two minutes of one core for the whole tree (117 s measured
on a quiet machine, 190 s with the other cores busy), of which the client's units take 30 s:
`--program-only` parses those alone (the check's verdict is the same, but the uses by tests are
not told and the `test` and `tool` kinds not checked).

Run: unused_functions.py <source root> <list file> [--build DIR] [--suggest | --update]
     [--program-only] [--report] [--verbose]
Exit 0 when the report matches the list; 1 otherwise (and when libclang cannot be loaded).
"""

import argparse
import collections
import ctypes
import json
import os
import re
import resource
import shlex
import sys
import tempfile
import time

# The program's folders: every function declared in them must be called from them.
CLIENT_DIRS = ["common", "protocol", "ui", "okey_core", "okey", "tables", "room", "messenger",
               "camera", "shell", "app", "media", "webview"]
# Folders whose references are reported but never make a function called.
TEST_SIDES = ["tests", "tools", "fuzz", "bench"]
KINDS = {
    # an operation a module offers that no part of the program calls: the reason says which side
    # (class, module or the protocol's request set) offers it and why no caller exists
    "operation",
    # what a user would see (a text, a place, a picture of a control) that nothing shows yet, or
    # that the tests read to see what the user sees; never a setter or internal state
    "view",
    # a seam the tests need (a stand-in put in, a state reset between tests, a table walked, an
    # internal state read)
    "test",
    # run by the project's tools (the simulators, the local service, the screenshots, a fuzz
    # target) and never by the client: the tool is the reason it lives in the client's folders
    "tool",
}
# Kinds a line may no longer carry: an undone duty is wired, a dead function removed.
REFUSED = {"dead": "nothing calls it: remove the function",
           "duty": "an undone duty: wire it",
           "false": "the check resolves calls now: a missed call is a fault of the check"}
PLACEHOLDER = "REASON?"

# libclang cursor kinds (clang-c/Index.h).
K_UNEXPOSED_DECL, K_STRUCT, K_UNION, K_CLASS = 1, 2, 3, 4
K_FUNCTION, K_VAR, K_NAMESPACE, K_LINKAGE = 8, 9, 22, 23
K_METHOD, K_CTOR, K_DTOR, K_CONVERSION = 21, 24, 25, 26
K_FUNCTION_TEMPLATE, K_CLASS_TEMPLATE, K_PARTIAL = 30, 31, 32
K_ACCESS = 39
K_MEMBER_REF, K_OVERLOADED_REF = 47, 49
K_DECL_REF, K_MEMBER_REF_EXPR = 101, 102
K_FRIEND = 603
FUNCTION_KINDS = {K_FUNCTION, K_METHOD, K_CTOR, K_DTOR, K_CONVERSION, K_FUNCTION_TEMPLATE}
CLASS_KINDS = {K_STRUCT, K_UNION, K_CLASS, K_CLASS_TEMPLATE, K_PARTIAL}
SCOPE_KINDS = {K_NAMESPACE, K_LINKAGE}
REF_KINDS = {K_DECL_REF, K_MEMBER_REF_EXPR, K_OVERLOADED_REF, K_MEMBER_REF}
RECURSE, CONTINUE = 2, 1
IDENT_END = re.compile(rb"([A-Za-z_]\w*)\s*(?:<[^<>;{}]*>)?\s*$")


def cpu_seconds():
    r = resource.getrusage(resource.RUSAGE_SELF)
    return r.ru_utime + r.ru_stime


def load_cindex():
    """clang.cindex, from Debian's python3-clang when the running Python does not see it."""
    try:
        import clang.cindex as ci
    except ImportError:
        for path in ("/usr/lib/python3/dist-packages",):
            if os.path.isdir(os.path.join(path, "clang")) and path not in sys.path:
                sys.path.append(path)
        try:
            import clang.cindex as ci
        except ImportError:
            raise SystemExit("cannot import clang.cindex: "
                             "scripts/deps.sh installs python3-clang-14")
    try:
        ci.conf.lib
    except Exception as e:  # the bindings raise their own LibclangError
        raise SystemExit(f"cannot load libclang ({e}): scripts/deps.sh installs libclang-14-dev")
    return ci


class CXString(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("flags", ctypes.c_uint)]


class Clang:
    """The few libclang calls the walk makes, bound without the bindings' per-call wrappers."""

    def __init__(self, ci):
        self.ci = ci
        lib = ctypes.CDLL(ci.conf.get_filename())
        C, L = ci.Cursor, ci.SourceLocation

        def fn(name, args, res):
            f = getattr(lib, name)
            f.argtypes, f.restype = args, res
            return f

        self.kind = fn("clang_getCursorKind", [C], ctypes.c_int)
        self.referenced = fn("clang_getCursorReferenced", [C], C)
        self.is_null = fn("clang_Cursor_isNull", [C], ctypes.c_int)
        self.template_of = fn("clang_getSpecializedCursorTemplate", [C], C)
        self.semantic_parent = fn("clang_getCursorSemanticParent", [C], C)
        self.n_overloads = fn("clang_getNumOverloadedDecls", [C], ctypes.c_uint)
        self.overload = fn("clang_getOverloadedDecl", [C, ctypes.c_uint], C)
        self.is_definition = fn("clang_isCursorDefinition", [C], ctypes.c_uint)
        self.is_virtual = fn("clang_CXXMethod_isVirtual", [C], ctypes.c_uint)
        self.is_pure = fn("clang_CXXMethod_isPureVirtual", [C], ctypes.c_uint)
        self.is_defaulted = fn("clang_CXXMethod_isDefaulted", [C], ctypes.c_uint)
        self.location = fn("clang_getCursorLocation", [C], L)
        self._expansion = fn("clang_getInstantiationLocation",
                             [L, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint),
                              ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)], None)
        self._file_name = fn("clang_getFileName", [ctypes.c_void_p], CXString)
        self.extent = fn("clang_getCursorExtent", [C], ci.SourceRange)
        self.range_end = fn("clang_getRangeEnd", [ci.SourceRange], L)
        self._usr = fn("clang_getCursorUSR", [C], CXString)
        self._spelling = fn("clang_getCursorSpelling", [C], CXString)
        self._cstr = fn("clang_getCString", [CXString], ctypes.c_char_p)
        self._dispose = fn("clang_disposeString", [CXString], None)
        self._overridden = fn("clang_getOverriddenCursors",
                              [C, ctypes.POINTER(ctypes.POINTER(C)), ctypes.POINTER(ctypes.c_uint)],
                              None)
        self._dispose_overridden = fn("clang_disposeOverriddenCursors", [ctypes.POINTER(C)], None)
        self.visitor_type = ctypes.CFUNCTYPE(ctypes.c_int, C, C, ctypes.c_void_p)
        self._visit = fn("clang_visitChildren", [C, self.visitor_type, ctypes.c_void_p],
                         ctypes.c_uint)
        self._files = {}

    def _text(self, s):
        p = self._cstr(s)
        self._dispose(s)
        return p.decode("utf-8", "replace") if p else ""

    def usr(self, c):
        return self._text(self._usr(c))

    def spelling(self, c):
        return self._text(self._spelling(c))

    def where(self, c, loc=None):
        """(file name, line, offset) of the cursor's expansion location; file None when none."""
        f, line, col, off = ctypes.c_void_p(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self._expansion(loc if loc is not None else self.location(c), ctypes.byref(f),
                        ctypes.byref(line), ctypes.byref(col), ctypes.byref(off))
        if not f.value:
            return None, 0, 0
        name = self._files.get(f.value)
        if name is None:
            name = os.path.realpath(self._text(self._file_name(f)))
            self._files[f.value] = name
        return name, line.value, off.value

    def overridden(self, c):
        arr, n = ctypes.POINTER(self.ci.Cursor)(), ctypes.c_uint()
        self._overridden(c, ctypes.byref(arr), ctypes.byref(n))
        out = [arr[i] for i in range(n.value)]
        # The cursors are copied out before the array goes.
        out = [self.ci.Cursor.from_buffer_copy(x) for x in out]
        if n.value:
            self._dispose_overridden(arr)
        return out

    def visit(self, cursor, fn):
        """Calls fn(child) for each child; fn returns RECURSE or CONTINUE."""
        errors = []

        def cb(child, parent, data):
            try:
                return fn(child)
            except Exception as e:  # a fault of the walk is reported, never taken for silence
                errors.append(e)
                return 0
        self._visit(cursor, self.visitor_type(cb), None)
        if errors:
            raise errors[0]

    def new_tu(self):
        self._files = {}  # file handles belong to one translation unit


class Decl:
    __slots__ = ("usr", "name", "qname", "kind", "places", "defined", "pure", "signal",
                 "overrides", "framework")

    def __init__(self, usr, name, qname, kind):
        self.usr, self.name, self.qname, self.kind = usr, name, qname, kind
        self.places = []          # (file, line, is_definition)
        self.defined = False
        self.pure = False
        self.signal = False
        self.overrides = set()    # USRs of the client methods it overrides (direct)
        self.framework = False    # overrides a method declared outside the client

    def place(self):
        defs = [p for p in self.places if p[2]]
        f, line, _ = min(defs or self.places)
        return f, line


class Staging:
    """What one translation unit found, by file, until the unit is known to have parsed."""

    def __init__(self):
        # file -> [(usr, name, qname, kind, line, definition, pure, signal, overrides, framework)]
        self.decls = collections.defaultdict(list)
        self.refs = collections.defaultdict(set)     # file -> {usr}
        self.names = collections.defaultdict(set)    # file -> {dependent name}


class Walker:
    """Walks a translation unit's declarations in the source tree, once per file a run."""

    def __init__(self, clang, root):
        self.c = clang
        self.root = root
        self.side_of = {}
        self.texts = {}
        self.done_files = set()
        self.extern_c = 0

    def side(self, path):
        """'program', a test side's folder name, or None (not ours: system, generated, other)."""
        s = self.side_of.get(path)
        if s is None:
            rel = os.path.relpath(path, self.root) if path else ".."
            top = rel.split(os.sep, 1)[0]
            if rel.startswith(".."):
                s = ""
            elif top in CLIENT_DIRS:
                s = "program"
            elif top in TEST_SIDES:
                s = top
            else:
                s = ""
            self.side_of[path] = s
        return s or None

    def text(self, path):
        t = self.texts.get(path)
        if t is None:
            try:
                with open(path, "rb") as f:
                    t = f.read()
            except OSError:
                t = b""
            self.texts[path] = t
        return t

    def walk(self, tu):
        self.c.new_tu()
        st = Staging()
        self._scope(tu.cursor, st)
        return st

    # A namespace-level list of declarations: each child's file decides whether it is ours and
    # not yet walked.
    def _scope(self, cursor, st):
        c = self.c

        def each(child):
            path, _, _ = c.where(child)
            if path is None or path in self.done_files or self.side(path) is None:
                return CONTINUE
            self._decl(child, child._kind_id, path, None, st, False)
            return CONTINUE
        c.visit(cursor, each)

    def _decl(self, cur, kind, path, ctx, st, signal):
        c = self.c
        if kind == K_LINKAGE or (kind == K_UNEXPOSED_DECL and self.text(path)[
                c.where(cur)[2]:c.where(cur)[2] + 3] == b'"C"'):
            # extern "C" (libclang 14 shows it as an unexposed declaration): the loader looks
            # these up by name (a module's entry point)
            self.extern_c += 1
            try:
                self._scope(cur, st)
            finally:
                self.extern_c -= 1
        elif kind in SCOPE_KINDS:
            self._scope(cur, st)
        elif kind in CLASS_KINDS:
            self._class(cur, path, st)
        elif kind in FUNCTION_KINDS:
            usr = c.usr(cur)
            # A template's specialization is the template: its body is walked, not recorded.
            if not c.is_null(c.template_of(cur)):
                self._body(cur, path, usr, st)
                return
            if self.side(path) == "program" and not self.extern_c:
                self._record(cur, kind, usr, path, st, signal)
            self._body(cur, path, usr, st)
        elif kind == K_FRIEND:
            return
        else:
            self._body(cur, path, ctx, st)

    def _class(self, cur, path, st):
        c = self.c
        section = [False]  # in a `signals:` section

        def each(child):
            k = child._kind_id
            if k == K_ACCESS:
                _, _, off = c.where(child)
                head = self.text(path)[off:off + 9]
                section[0] = head.startswith(b"signals") or head.startswith(b"Q_SIGNALS")
                return CONTINUE
            self._decl(child, k, path, None, st, section[0])
            return CONTINUE
        c.visit(cur, each)

    # Expressions and statements: references are collected; declarations met inside (local
    # classes, their methods) are recorded like the others.
    def _body(self, cur, path, ctx, st):
        c = self.c
        refs, names = st.refs[path], st.names[path]

        def each(child):
            k = child._kind_id
            if k in REF_KINDS:
                if k == K_OVERLOADED_REF:
                    for i in range(c.n_overloads(child)):
                        self._ref(c.overload(child, i), refs, ctx)
                    return RECURSE
                r = c.referenced(child)
                if c.is_null(r):
                    if k != K_MEMBER_REF:
                        n = self._dependent_name(child)
                        if n:
                            names.add(n)
                else:
                    self._ref(r, refs, ctx)
                return RECURSE
            if k in FUNCTION_KINDS or k in CLASS_KINDS:
                self._decl(child, k, path, ctx, st, False)
                return CONTINUE
            return RECURSE
        c.visit(cur, each)

    def _dependent_name(self, cur):
        """The last name of an unresolved reference (`obj.name`, `T::name`, `name(args)` in a
        template), read from the source where the reference ends."""
        n = self.c.spelling(cur)
        if n:
            return n
        path, _, end = self.c.where(cur, self.c.range_end(self.c.extent(cur)))
        if not path:
            return ""
        m = IDENT_END.search(self.text(path)[max(0, end - 200):end])
        return m.group(1).decode() if m else ""

    def _ref(self, r, refs, ctx):
        c = self.c
        k = r._kind_id  # 0 would be a null cursor: CXCursor_InvalidFile and the like are 70..
        if k == K_OVERLOADED_REF:
            for i in range(c.n_overloads(r)):
                self._ref(c.overload(r, i), refs, ctx)
            return
        if k not in FUNCTION_KINDS:
            return
        t = c.template_of(r)
        if not c.is_null(t):
            r = t
        usr = c.usr(r)
        if usr and usr != ctx:
            refs.add(usr)

    def _qualified(self, cur, name):
        c = self.c
        parts = [name]
        p = c.semantic_parent(cur)
        while not c.is_null(p) and c.kind(p) in (CLASS_KINDS | {K_NAMESPACE}):
            s = c.spelling(p)
            if s:
                parts.append(s)
            p = c.semantic_parent(p)
        return "::".join(reversed(parts))

    def _record(self, cur, kind, usr, path, st, signal):
        c = self.c
        if kind in (K_CTOR, K_DTOR, K_CONVERSION):
            return
        name = c.spelling(cur)
        if not name or name.startswith("operator") or name == "main":
            return
        _, line, off = c.where(cur)
        # What a macro declares sits at the macro's name, not at its own.
        if not self.text(path)[off:off + len(name)] == name.encode():
            return
        pure = False
        overrides, framework = [], False
        if kind == K_METHOD:
            if c.is_defaulted(cur):
                return
            if c.is_virtual(cur):
                pure = bool(c.is_pure(cur))
                for o in c.overridden(cur):
                    opath, _, _ = c.where(o)
                    if self.side(opath) == "program":
                        t = c.template_of(o)
                        overrides.append(c.usr(o if c.is_null(t) else t))
                    else:
                        framework = True
        st.decls[path].append((usr, name, self._qualified(cur, name), kind, line,
                               bool(c.is_definition(cur)), pure, signal, overrides, framework))


class Unit:
    """One entry of the compile commands (a unity batch or a file) or of the planted tree."""

    def __init__(self, path, args, group):
        self.path, self.args, self.group = path, args, group

    def sources(self):
        """The source files it compiles (a unity batch's included files)."""
        if "/Unity/unity_" not in self.path:
            return [self.path]
        try:
            with open(self.path, encoding="utf-8") as f:
                return re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        except OSError:
            return []

    def program(self, root):
        """Whether it compiles the client's own files (not tests, tools, fuzz or bench)."""
        return any(os.path.relpath(s, root).split(os.sep, 1)[0] in CLIENT_DIRS
                   for s in self.sources())


KEEP_WITH_VALUE = {"-I", "-isystem", "-iquote", "-idirafter", "-D", "-U", "-include"}


def clean_args(argv, directory):
    """The include paths, macros, language standard and forced includes of a compile command;
    GCC's other options (warnings, sanitizers, optimisation, its precompiled headers) stay out."""
    out, i = [], 0
    while i < len(argv):
        a = argv[i]
        val = None
        for opt in KEEP_WITH_VALUE:
            if a == opt and i + 1 < len(argv):
                val = (opt, argv[i + 1])
                i += 1
                break
            if a.startswith(opt) and len(a) > len(opt) and opt in ("-I", "-D", "-U"):
                val = (opt, a[len(opt):])
                break
        i += 1
        if val:
            opt, v = val
            if opt in ("-I", "-isystem", "-iquote", "-idirafter", "-include"):
                v = os.path.normpath(os.path.join(directory, v))
                if opt == "-include" and ("cmake_pch" in v or v.endswith((".pch", ".gch"))):
                    continue
            out += [opt, v]
        elif a.startswith("-std="):
            out.append(a)
    return out


def units_from_compile_commands(path, root):
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    units = []
    for e in entries:
        directory = e.get("directory", ".")
        argv = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        src = os.path.realpath(os.path.join(directory, e["file"]))
        rel = os.path.relpath(src, root)
        unity = "/Unity/unity_" in src
        if not unity:
            if rel.startswith("..") or rel.split(os.sep, 1)[0] not in CLIENT_DIRS + TEST_SIDES:
                continue  # generated (moc, resources) or not a source folder
        out = e.get("output")
        if not out and "-o" in argv:
            out = argv[argv.index("-o") + 1]
        m = re.search(r"([^/]+)\.dir/", out or "")
        args = clean_args(argv[1:], directory)
        group = (m.group(1) if m else src, tuple(args))
        units.append(Unit(src, args, group))
    return units


def units_from_flags(root):
    with open(os.path.join(root, "compile_flags.txt"), encoding="utf-8") as f:
        argv = [x for x in f.read().split() if x]
    args = clean_args(argv, root)
    units = []
    for d in CLIENT_DIRS + TEST_SIDES:
        for base, _, files in sorted(os.walk(os.path.join(root, d))):
            for name in sorted(files):
                if name.endswith(".cpp"):
                    units.append(Unit(os.path.join(base, name), args, ("tree", tuple(args))))
    return units


def angle_includes(root, dirs):
    seen = []
    pat = re.compile(rb"^\s*#\s*include\s*<([^>]+)>", re.M)
    for d in dirs:
        for base, _, files in os.walk(os.path.join(root, d)):
            for name in files:
                if name.endswith((".h", ".cpp", ".hpp")):
                    with open(os.path.join(base, name), "rb") as f:
                        for m in pat.finditer(f.read()):
                            h = m.group(1).decode()
                            if h not in seen:
                                seen.append(h)
    return sorted(seen)


def shared_header(ci, index, units, root, tmp, verbose):
    """A precompiled header of the system headers the sources include (standard, Qt, GoogleTest,
    benchmark), parsed with every unit's system include paths and the library macros all units
    agree on. Returns the arguments that use it (none when it cannot be made)."""
    includes = angle_includes(root, CLIENT_DIRS if all(u.program(root) for u in units)
                              else CLIENT_DIRS + TEST_SIDES)
    if not includes:
        return []
    sysdirs, macros, conflict, std = [], {}, set(), None
    for u in units:
        a = u.args
        for i in range(0, len(a) - 1):
            if a[i] in ("-isystem", "-I") and (a[i + 1] not in sysdirs) and (
                    os.path.relpath(a[i + 1], root).startswith("..")):
                sysdirs.append(a[i + 1])
            if a[i] == "-D":
                k = a[i + 1].split("=", 1)[0]
                if re.match(r"(QT|GTEST)_", k):
                    if macros.setdefault(k, a[i + 1]) != a[i + 1]:
                        conflict.add(k)
        std = std or next((x for x in a if x.startswith("-std=")), None)
    args = ["-x", "c++-header", "-w"] + ([std] if std else [])
    args += [f"-D{v}" for k, v in sorted(macros.items()) if k not in conflict]
    for d in sysdirs:
        args += ["-isystem", d]
    src = os.path.join(tmp, "shared.hpp")
    pch = os.path.join(tmp, "shared.pch")
    for _ in range(4):
        with open(src, "w", encoding="utf-8") as f:
            f.writelines(f"#include <{h}>\n" for h in includes)
        tu = index.parse(src, args=args)
        missing = set()
        errors = [d for d in tu.diagnostics if d.severity >= 3]
        for d in errors:
            m = re.match(r"'(.+)' file not found", d.spelling)
            if m:
                missing.add(m.group(1))
        if not errors:
            tu.save(pch)
            return args[3:] + ["-include-pch", pch]
        if not missing:
            break
        includes = [h for h in includes if h not in missing]
    print(f"note: the shared system headers do not parse together ({errors[0]}); "
          "each unit reads them itself (slower)")
    return []


def includes_by_unit(tu, main):
    """file -> the unit (a file the combined translation unit includes) it was first read under."""
    owner, current = {}, None
    for inc in tu.get_includes():
        src = os.path.realpath(inc.source.name)
        dst = os.path.realpath(inc.include.name)
        if src == main:
            current = dst
        owner.setdefault(dst, current if src != main else dst)
    return owner


def error_files(tu, walker):
    """The files of ours with errors, and whether an error fell outside them (a system header
    instantiated from somewhere we cannot tell)."""
    files, stray = [], False
    for d in tu.diagnostics:
        if d.severity < 3:
            continue
        # Plain data: the diagnostics go with their translation unit.
        text = f"{d.location.line}: {d.spelling}"
        path = os.path.realpath(d.location.file.name) if d.location.file else None
        if path and walker.side(path):
            files.append((path, text))
            continue
        for n in d.children:
            p = os.path.realpath(n.location.file.name) if n.location.file else None
            if p and walker.side(p):
                files.append((p, text))
                break
        else:
            stray = True
    return files, stray


class Result:
    def __init__(self):
        self.decls = {}                                  # usr -> Decl
        self.refs = collections.defaultdict(set)         # usr -> {side}
        self.names = collections.defaultdict(set)        # dependent name -> {side}
        self.unparsed = []                               # (file, message)

    def commit(self, st, walker, files):
        for path in files:
            side = walker.side(path)
            for usr in st.refs.get(path, ()):
                self.refs[usr].add(side)
            for n in st.names.get(path, ()):
                self.names[n].add(side)
            for (usr, name, qname, kind, line, is_def, pure, signal, overrides,
                 framework) in st.decls.get(path, ()):
                d = self.decls.get(usr)
                if d is None:
                    d = self.decls[usr] = Decl(usr, name, qname, kind)
                d.places.append((os.path.relpath(path, walker.root), line, is_def))
                d.defined |= is_def
                d.pure |= pure
                d.signal |= signal
                d.overrides.update(overrides)
                d.framework |= framework
            walker.done_files.add(path)


def parse_all(ci, units, root, verbose):
    index = ci.Index.create(excludeDecls=True)
    clang = Clang(ci)
    walker = Walker(clang, root)
    res = Result()
    groups = collections.OrderedDict()
    for u in units:
        groups.setdefault(u.group, []).append(u)
    stats = collections.Counter()
    with tempfile.TemporaryDirectory(prefix="unused_functions.") as tmp:
        started = cpu_seconds()
        pch = shared_header(ci, index, units, root, tmp, verbose)
        stats["pch"] = cpu_seconds() - started

        def parse(path, args):
            try:
                return index.parse(path, args=["-ferror-limit=0", "-w", "-x", "c++-header"]
                                   + args + pch)
            except ci.TranslationUnitLoadError:
                return None

        for n, ((name, _), members) in enumerate(groups.items()):
            t0 = cpu_seconds()
            main = os.path.join(tmp, f"group{n}.cpp")
            with open(main, "w", encoding="utf-8") as f:
                f.writelines(f'#include "{u.path}"\n' for u in members)
            tu = parse(main, list(members[0].args))
            stats["units"] += len(members)
            stats["groups"] += 1
            if tu is None:
                bad = set(u.path for u in members)
                owner, st = {}, Staging()
            else:
                errors, stray = error_files(tu, walker)
                owner = includes_by_unit(tu, os.path.realpath(main))
                bad = (set(u.path for u in members) if stray
                       else {owner.get(p, p) for p, _ in errors})
                w0 = cpu_seconds()
                st = walker.walk(tu)
                stats["walk"] += cpu_seconds() - w0
                del tu
            good = [p for p in st.decls.keys() | st.refs.keys() | st.names.keys()
                    if owner.get(p, p) not in bad]
            res.commit(st, walker, good)
            for u in members:
                if u.path not in bad:
                    continue
                stats["alone"] += 1
                tu = parse(u.path, list(u.args))
                if tu is None:
                    res.unparsed.append((os.path.relpath(u.path, root),
                                         "libclang could not read it"))
                    continue
                errors, _ = error_files(tu, walker)
                st = walker.walk(tu)
                del tu
                failed = {p for p, _ in errors}
                for p, d in errors:
                    if p in failed:
                        res.unparsed.append((os.path.relpath(p, root), d))
                        failed.discard(p)
                res.commit(st, walker, [p for p in st.decls.keys() | st.refs.keys()
                                        | st.names.keys() if p not in {q for q, _ in errors}])
            if verbose:
                print(f"  {name}: {len(members)} units, {cpu_seconds() - t0:.1f} s", flush=True)
    stats["cpu"] = cpu_seconds() - started
    return res, stats


class Finding:
    """An uncalled function (or interface method with its uncalled overrides) as one list line."""

    def __init__(self, file, line, qname):
        self.file, self.line, self.qname = file, line, qname
        self.sides = set()
        self.notes = []

    test_side_parsed = True

    def used_by(self):
        if not self.test_side_parsed:
            return "uses by the tests not looked for"
        s = sorted(self.sides - {"program"})
        return "used only by " + ", ".join(s) if s else "used by nothing"


def analyse(res):
    decls = res.decls
    # A method called through what it overrides: the sides of every method above it count.
    above = {}

    def ancestors(usr, seen=()):
        if usr in above:
            return above[usr]
        out = set()
        d = decls.get(usr)
        if d:
            for o in d.overrides:
                if o not in seen:
                    out.add(o)
                    out |= ancestors(o, seen + (usr,))
        above[usr] = out
        return out

    def direct(d):
        return set(res.refs.get(d.usr, ())) | set(res.names.get(d.name, ()))

    def sides(d):
        s = direct(d)
        if d.framework or any(decls[a].framework for a in ancestors(d.usr) if a in decls):
            s.add("program")
        for a in ancestors(d.usr):
            if a in decls:
                s |= direct(decls[a])
            else:
                s |= set(res.refs.get(a, ()))
        return s

    findings = {}
    below = collections.defaultdict(list)
    for d in decls.values():
        if "program" in sides(d):
            continue
        ups = [a for a in ancestors(d.usr) if a in decls and not decls[a].overrides]
        if ups:  # folded into the interface method's line
            for a in ups:
                below[a].append(d)
            continue
        f, line = d.place()
        key = (f, d.qname)
        fd = findings.get(key)
        if fd is None:
            fd = findings[key] = Finding(f, line, d.qname)
        fd.sides |= direct(d)
        if d.pure:
            fd.notes.append("pure virtual")
        if d.signal:
            fd.notes.append("signal")
        fd.usr = d.usr
    for fd in findings.values():
        for o in below.get(fd.usr, ()):
            fd.sides |= direct(o)
            called = "program" in direct(o)
            of, _ = o.place()
            fd.notes.append(f"override {o.qname} ({of}{', called directly' if called else ''})")
    return sorted(findings.values(), key=lambda x: (x.file, x.qname))


def read_list(path):
    """(file, function) -> (kind, reason, line number), in the file's order."""
    entries = collections.OrderedDict()
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 3)
            if len(parts) < 2:
                raise SystemExit(f"{path}:{n}: expected <file> <function> <kind> <reason>")
            kind = parts[2] if len(parts) > 2 else ""
            reason = parts[3] if len(parts) > 3 else ""
            entries[(parts[0], parts[1])] = (kind, reason, n)
    return entries


def list_header(path):
    """The list's leading comment, kept as it is."""
    out = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for raw in f:
                if not raw.startswith("#"):
                    break
                out.append(raw)
    return "".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("root")
    ap.add_argument("list")
    ap.add_argument("--build", help="build tree with compile_commands.json")
    ap.add_argument("--suggest", action="store_true", help="print the problems as list lines")
    ap.add_argument("--update", action="store_true", help="rewrite the list")
    ap.add_argument("--report", action="store_true", help="print every uncalled function")
    ap.add_argument("--program-only", action="store_true",
                    help="parse the client's units only (a quarter of the time): the test side's "
                         "uses are not told and the test and tool kinds not checked")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    root = os.path.realpath(args.root)
    wall = time.monotonic()

    ci = load_cindex()
    if args.build:
        cc = os.path.join(args.build, "compile_commands.json")
        if not os.path.exists(cc):
            raise SystemExit(f"{cc} is missing: configure the build tree (the top CMakeLists "
                             "exports compile commands)")
        units = units_from_compile_commands(cc, root)
    elif os.path.exists(os.path.join(root, "compile_flags.txt")):
        units = units_from_flags(root)
    else:
        raise SystemExit("give --build DIR (with compile_commands.json) or put compile_flags.txt "
                         "at the source root")
    if args.program_only:
        units = [u for u in units if u.program(root)]
        Finding.test_side_parsed = False
    res, stats = parse_all(ci, units, root, args.verbose)
    findings = analyse(res)
    print(f"parsed {stats['units']} units as {stats['groups']} translation units "
          f"({stats['alone']} again alone) in {stats['cpu']:.0f} s of CPU "
          f"({stats['pch']:.0f} s the shared headers, {stats['walk']:.0f} s the walk), "
          f"{time.monotonic() - wall:.0f} s in all; "
          f"{len(res.decls)} functions, {len(findings)} not called by the program")
    if args.report:
        for fd in findings:
            extra = f" [{'; '.join(fd.notes)}]" if fd.notes else ""
            print(f"  {fd.file}:{fd.line}: {fd.qname} {fd.used_by()}{extra}")

    old = read_list(args.list)
    if args.update:
        with open(args.list, "w", encoding="utf-8") as out:
            out.write(list_header(args.list) if os.path.exists(args.list) else "")
            todo = 0
            for fd in findings:
                kind, reason, _ = old.get((fd.file, fd.qname), (PLACEHOLDER, fd.used_by(), 0))
                todo += kind == PLACEHOLDER
                out.write(f"{fd.file} {fd.qname} {kind} {reason}".rstrip() + "\n")
        print(f"wrote {args.list}: {len(findings)} entries, {todo} to explain")
        return 0

    problems, add, drop = [], [], []
    for f, msg in res.unparsed:
        problems.append(f"{f}: does not parse, so its references are not counted: {msg}")
    seen = set()
    for fd in findings:
        key = (fd.file, fd.qname)
        seen.add(key)
        extra = f" [{'; '.join(fd.notes)}]" if fd.notes else ""
        v = old.get(key)
        if v is None:
            problems.append(f"{fd.file}:{fd.line}: {fd.qname} is never called by the program "
                            f"({fd.used_by()}){extra} and not on the list")
            add.append(f"{fd.file} {fd.qname} {PLACEHOLDER} {fd.used_by()}{extra}")
            continue
        kind, reason, n = v
        if kind in REFUSED:
            problems.append(f"{args.list}:{n}: {fd.qname} has the refused kind '{kind}' "
                            f"({REFUSED[kind]})")
        elif kind not in KINDS or not reason or PLACEHOLDER in (kind, reason):
            problems.append(f"{args.list}:{n}: {fd.qname} is listed without a kind and reason")
        elif args.program_only:
            pass
        elif kind == "test" and not fd.sides & {"tests", "fuzz"}:
            problems.append(f"{args.list}:{n}: {fd.qname} is listed as a test seam, yet no test "
                            "uses it")
        elif kind == "tool" and not fd.sides & {"tools", "fuzz", "bench"}:
            problems.append(f"{args.list}:{n}: {fd.qname} is listed as run by a tool, yet no tool "
                            "uses it")
    for key, (kind, reason, n) in old.items():
        if key not in seen:
            problems.append(f"{args.list}:{n}: {key[1]} is listed and now called by the program "
                            "(or gone): drop it from the list")
            drop.append(f"{key[0]} {key[1]} {kind} {reason}".rstrip())
    if problems:
        print(f"problems ({len(problems)}):")
        for p in problems:
            print("  " + p)
        if args.suggest:
            print("list lines to add (write a kind and a true reason in place of REASON?):")
            for line in add:
                print("  " + line)
            print("list lines to drop:")
            for line in drop:
                print("  " + line)
        else:
            print(f"(fix the code or the list; `{os.path.basename(sys.argv[0])} {args.root} "
                  f"{args.list} --build <build tree> --suggest` prints the lines to add and drop)")
        return 1
    kinds = collections.Counter(v[0] for v in old.values())
    print("ok: " + ", ".join(f"{k} {n}" for k, n in sorted(kinds.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())

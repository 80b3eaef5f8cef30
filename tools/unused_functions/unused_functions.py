#!/usr/bin/env python3
"""The uncalled-function check (a CTest entry beside function_members).

Parses the client with libclang (Debian's python3-clang) and resolves every reference to the
declaration it reaches, by its USR: a call, an address taken (`&TFoo::bar` in a connect or a
table), a template argument, a default argument. Each reference is an edge from the function
whose body holds it (or the variable whose initializer stores it) to what it reaches. A function
is called when a root of the program reaches it along these edges; a reference from code that
nothing reaches makes nothing called, so a dead chain (A uncalled calls B), two dead functions
calling each other, an address kept in a variable nothing reads and a function only listed,
uncalled functions call are all reported. The roots:
  - `main`, and what the language and the loader run through paths no source line names:
    constructors, destructors, operators and conversions, extern "C" entry points, the
    initializers of globals and static members that call a function;
  - overrides of a method declared outside the client (Qt's event handlers and paint events,
    std::exception::what): the framework calls them;
  - the accessors a Q_PROPERTY names (the meta-object calls them by name).
Connected slots and functors handed to invokeMethod are reached through the connect or call that
names them (the client never calls a slot by a string).
What it collects, from the client's folders (the program's own code):
  - every function, method and function template declared or defined there, the bodies in
    headers (inline functions, methods defined in their class, templates) included, pure-virtual
    methods included; signals too (moc writes their bodies; `emit` and `connect` reach them);
  - left out by nature (never reported): constructors, destructors, operators and conversions,
    `main`, defaulted methods, and what a macro declares (the Q_OBJECT members).
Functions are told apart by what they are, not by their names: an uncalled method that shares a
called method's name is still uncalled, and overloads (one name in one file) are named by their
parameters, `TFoo::bar(int,const QString&)const`, so a new uncalled overload beside a listed one
is a new line.
Virtual methods: reaching a method reaches every override of it. An interface method nothing
reaches is reported itself, with its unreached overrides folded into its line.
Templates: in a template's body a call through a dependent object has no declaration yet. Each
call of a function template records the classes it is made with; the dependent name then reaches
the methods of that name in those classes (and their bases), and every client function of that
name only when the classes cannot be told. A dependent name that is read, not called
(`l.satirlar.size()`), reaches nothing.
The test side: tests/, tools/, fuzz/ and bench/ never make a function called, but what each of
them reaches from its own code (every test, a tool's main) is reported (a function "used only by
tests" or "used by nothing") and holds the kinds.

The report is compared with the reviewed list tools/unused_functions/uncalled.txt, one line a
function: `<file> <qualified name> <kind> <reason>` (the file of the definition, or of the
declaration when there is none). The check fails on
  - a function the program never calls that is not on the list;
  - a listed function the program now calls (or that is gone);
  - a listed function without a kind and reason, or with a refused kind (see KINDS);
  - a `test` line whose function no test reaches; a `tool` line whose function no tool, fuzz
    target or benchmark reaches; a `view` line whose function no test or tool reads;
  - a file of ours that does not parse (its references would go uncounted).
`--suggest` prints the problems as list lines (to add, with REASON? for the kind and reason, and
to drop); `--update` rewrites the list, keeping the kinds and reasons of the entries still
uncalled and marking new ones REASON? (which fails until replaced).

Where the translation units come from:
  - `--build DIR`: the build tree's compile_commands.json (the top CMakeLists exports it). Each
    target's units (its unity batches, or its files) are parsed together as one translation unit,
    with the compile command's include paths and macros only (no GCC options, no precompiled
    header of the build). A unit that does not parse beside its neighbours (two files defining
    one file-local name) is parsed again alone, and only its own errors count. The benchmarks
    and fuzz targets a configuration leaves out (the thread sanitizer's run builds no
    benchmarks, fuzz targets need clang) are parsed all the same, with a test unit's include
    paths, so the ASan, thread and Release trees give one verdict;
  - otherwise `compile_flags.txt` at the source root (one flag a line, paths relative to the
    root): every .cpp under the root's folders, with those flags (the planted tree of the check's
    own test works so).
The standard, Qt and GoogleTest headers every unit shares are parsed once into a precompiled
header in a temporary folder (nothing is written to the source or build tree), and each unit is
parsed as a header (clang then leaves template instantiations to the end of a program, which this
check never needs). The groups are parsed by `--jobs` processes at once (default: every
processor this process may use), the largest first. `--program-only` parses the client's units
alone (the verdict on the program is the same, but the uses by tests are not told and the kinds
not checked).

Run: unused_functions.py <source root> <list file> [--build DIR] [--suggest | --update]
     [--program-only] [--jobs N] [--report] [--verbose]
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
        self.range_start = fn("clang_getRangeStart", [ci.SourceRange], L)
        self._display = fn("clang_getCursorDisplayName", [C], CXString)
        self.is_const = fn("clang_CXXMethod_isConst", [C], ctypes.c_uint)
        self.is_static = fn("clang_CXXMethod_isStatic", [C], ctypes.c_uint)
        T = ci.Type
        self.n_targs = fn("clang_Cursor_getNumTemplateArguments", [C], ctypes.c_int)
        self.targ_kind = fn("clang_Cursor_getTemplateArgumentKind", [C, ctypes.c_uint],
                            ctypes.c_int)
        self.targ_type = fn("clang_Cursor_getTemplateArgumentType", [C, ctypes.c_uint], T)
        self.canonical = fn("clang_getCanonicalType", [T], T)
        self.pointee = fn("clang_getPointeeType", [T], T)
        self.type_decl = fn("clang_getTypeDeclaration", [T], C)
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

    def display(self, c):
        return self._text(self._display(c))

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
                 "overrides", "framework", "sig", "parent", "root")

    def __init__(self, usr, name, qname, kind):
        self.usr, self.name, self.qname, self.kind = usr, name, qname, kind
        self.places = set()       # (file, line, is_definition)
        self.defined = False
        self.pure = False
        self.signal = False
        self.overrides = set()    # USRs of the client methods it overrides (direct)
        self.framework = False    # overrides a method declared outside the client
        self.sig = ""             # the parameter list, as a list line names an overload
        self.parent = ""          # the USR of its class (methods)
        self.root = False         # run by the language or the loader, never a finding

    def place(self):
        defs = [p for p in self.places if p[2]]
        f, line, _ = min(defs or self.places)
        return f, line


# The context of what a file's namespace or class level runs (a global's constructor, a static
# member's initializer): a root of its side.
ROOT = "<root>"


class Staging:
    """What one translation unit found, by file, until the unit is known to have parsed."""

    def __init__(self):
        # file -> [(usr, name, qname, kind, line, definition, pure, signal, overrides, framework,
        #           signature, parent, root)]
        self.decls = collections.defaultdict(list)
        self.edges = collections.defaultdict(set)    # file -> {(context, usr)}
        self.names = collections.defaultdict(set)    # file -> {(context, dependent name)}
        # file -> {(context, template, (class USRs) or None when an argument is dependent)}
        self.inst = collections.defaultdict(set)
        self.bases = collections.defaultdict(set)    # file -> {(class, base class)}

    def files(self):
        return (self.decls.keys() | self.edges.keys() | self.names.keys() | self.inst.keys()
                | self.bases.keys())

    def plain(self, files):
        return {p: (self.decls.get(p, []), self.edges.get(p, set()), self.names.get(p, set()),
                    self.inst.get(p, set()), self.bases.get(p, set())) for p in files}


K_FIELD, K_PARM, K_BASE, K_CALL, K_LAMBDA = 6, 10, 44, 103, 144
K_TEMPLATE_TYPE_PARM = 27
TY_POINTER, TY_LREF, TY_RREF = 101, 103, 104


class Walker:
    """Walks a translation unit's declarations in the source tree, once per file a run. Every
    reference is an edge from the function (or variable) whose body or initializer holds it to
    the declaration it reaches; the analysis then follows the edges from the roots."""

    def __init__(self, clang, root):
        self.c = clang
        self.root = root
        self.side_of = {}
        self.texts = {}
        self.done_files = set()
        self.extern_c = 0
        self.holders = set()  # local variables whose initializer stores a reference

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
        self.holders = set()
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
            self._decl(child, child._kind_id, path, ROOT, st, False)
            return CONTINUE
        c.visit(cursor, each)

    def _decl(self, cur, kind, path, ctx, st, signal):
        c = self.c
        if kind == K_LINKAGE or (kind == K_UNEXPOSED_DECL and self.text(path)[
                c.where(cur)[2]:c.where(cur)[2] + 3] == b'"C"'):
            # extern "C" (libclang 14 shows it as an unexposed declaration): the loader looks
            # these up by name (a module's entry point), so their bodies are roots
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
            t = c.template_of(cur)
            if not c.is_null(t):
                self._body(cur, path, c.usr(t), st)
                return
            if self.extern_c:
                self._body(cur, path, ROOT, st)
                return
            if self.side(path) == "program":
                self._record(cur, kind, usr, path, st, signal)
            self._body(cur, path, usr, st)
        elif kind == K_FRIEND:
            return
        elif kind in (K_VAR, K_FIELD):
            self._var(cur, path, ctx, st)
        else:
            self._body(cur, path, ctx, st)

    def _class(self, cur, path, st):
        c = self.c
        section = [False]  # in a `signals:` section
        cls = c.usr(cur)

        def each(child):
            k = child._kind_id
            if k == K_ACCESS:
                _, _, off = c.where(child)
                head = self.text(path)[off:off + 9]
                section[0] = head.startswith(b"signals") or head.startswith(b"Q_SIGNALS")
                return CONTINUE
            if k == K_BASE:
                b = c.referenced(child)
                if not c.is_null(b):
                    t = c.template_of(b)
                    st.bases[path].add((cls, c.usr(b if c.is_null(t) else t)))
                return CONTINUE
            self._decl(child, k, path, ROOT, st, section[0])
            return CONTINUE
        c.visit(cur, each)

    def _calls(self, cur):
        """Whether an initializer runs a function (outside the lambdas it makes)."""
        found = [False]

        def each(child):
            k = child._kind_id
            if k == K_CALL and not self.c.is_null(self.c.referenced(child)):
                found[0] = True
                return 0
            return CONTINUE if k == K_LAMBDA else RECURSE
        self.c.visit(cur, each)
        return found[0]

    def _var(self, cur, path, ctx, st):
        """A variable or field: an initializer that runs a function belongs to what runs it (the
        function, or the file's level); one that only stores references (an address, a table of
        them) belongs to the variable, and counts only when something reads the variable."""
        if self._calls(cur):
            self._body(cur, path, ctx, st)
            return
        usr = self.c.usr(cur)
        if not usr:
            self._body(cur, path, ctx, st)
            return
        if "@F@" in usr:
            self.holders.add(usr)
        self._body(cur, path, usr, st)

    # Expressions and statements: references are collected; declarations met inside (local
    # classes, their methods, variables) are recorded like the others.
    def _body(self, cur, path, ctx, st):
        c = self.c
        edges, names = st.edges[path], st.names[path]

        def each(child):
            k = child._kind_id
            if k in REF_KINDS:
                if k == K_OVERLOADED_REF:
                    for i in range(c.n_overloads(child)):
                        self._ref(c.overload(child, i), edges, ctx, st, path)
                    return RECURSE
                r = c.referenced(child)
                if c.is_null(r):
                    if k != K_MEMBER_REF:
                        n = self._dependent_name(child)
                        if n:
                            names.add((ctx, n))
                else:
                    self._ref(r, edges, ctx, st, path)
                return RECURSE
            if k in FUNCTION_KINDS or k in CLASS_KINDS:
                self._decl(child, k, path, ctx, st, False)
                return CONTINUE
            if k == K_VAR:
                self._var(child, path, ctx, st)
                return CONTINUE
            return RECURSE
        c.visit(cur, each)

    def _dependent_name(self, cur):
        """The last name of an unresolved call (`obj.name(`, `T::name(`, `name(args)` in a
        template) or address (`&T::name`), read from the source around the reference; a member
        read (`l.satirlar.size()`) is no call and gives nothing."""
        c = self.c
        ext = c.extent(cur)
        path, _, end = c.where(cur, c.range_end(ext))
        if not path:
            return ""
        text = self.text(path)
        n = c.spelling(cur)
        if not n:
            m = IDENT_END.search(text[max(0, end - 200):end])
            n = m.group(1).decode() if m else ""
        if not n:
            return ""
        after = text[end:end + 200].lstrip()
        if after.startswith(b"<"):  # explicit template arguments
            m = re.match(rb"<[^<>;{}()]*(?:<[^<>;{}()]*>[^<>;{}()]*)*>\s*", after)
            after = after[m.end():] if m else after
        if after.startswith(b"("):
            return n
        _, _, start = c.where(cur, c.range_start(ext))
        if text[max(0, start - 80):start].rstrip().endswith(b"&"):
            return n
        return ""

    def _classes_of(self, r):
        """The classes a function template's specialization is made with; None when an argument
        is still a template parameter."""
        c = self.c
        n = c.n_targs(r)
        if n <= 0:
            return None
        out = []
        for i in range(n):
            if c.targ_kind(r, i) != 1:  # a type
                continue
            t = c.canonical(c.targ_type(r, i))
            for _ in range(8):
                if t.kind in (TY_POINTER, TY_LREF, TY_RREF):
                    t = c.pointee(t)
                else:
                    break
            d = c.type_decl(t)
            if c.is_null(d):
                continue
            k = c.kind(d)
            if k == K_TEMPLATE_TYPE_PARM:
                return None
            if k in CLASS_KINDS:
                tt = c.template_of(d)
                out.append(c.usr(d if c.is_null(tt) else tt))
        return tuple(sorted(out))

    def _ref(self, r, edges, ctx, st, path):
        c = self.c
        k = r._kind_id  # 0 would be a null cursor: CXCursor_InvalidFile and the like are 70..
        if k == K_OVERLOADED_REF:
            for i in range(c.n_overloads(r)):
                self._ref(c.overload(r, i), edges, ctx, st, path)
            return
        if k in (K_VAR, K_FIELD):
            usr = c.usr(r)
            if usr and usr != ctx and ("@F@" not in usr or usr in self.holders):
                edges.add((ctx, usr))
            return
        if k not in FUNCTION_KINDS:
            return
        t = c.template_of(r)
        if not c.is_null(t):
            tusr = c.usr(t)
            if c.kind(t) == K_FUNCTION_TEMPLATE:
                st.inst[path].add((ctx, tusr, self._classes_of(r)))
            r = t
            usr = tusr
        else:
            usr = c.usr(r)
        if usr and usr != ctx:
            edges.add((ctx, usr))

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

    def _signature(self, cur, kind):
        """`(int,const QString&)const`: the parameters as the list names an overload."""
        d = self.c.display(cur)
        i = d.find("(")
        sig = d[i:] if i >= 0 else "()"
        sig = re.sub(r"\s*([,&*()<>])\s*", r"\1", sig)
        if kind in (K_METHOD, K_FUNCTION_TEMPLATE) and self.c.is_const(cur):
            sig += "const"
        return sig

    def _record(self, cur, kind, usr, path, st, signal):
        c = self.c
        name = c.spelling(cur)
        if not name:
            return
        _, line, off = c.where(cur)
        # What a macro declares sits at the macro's name, not at its own.
        if not self.text(path)[off:off + len(name)] == name.encode():
            return
        # The language, the standard library and the loader run these through paths no source
        # line names: never findings, and what they run is reached.
        root = (kind in (K_CTOR, K_DTOR, K_CONVERSION) or name.startswith("operator")
                or name == "main")
        pure = False
        overrides, framework = [], False
        parent = ""
        if kind in (K_METHOD, K_FUNCTION_TEMPLATE):
            p = c.semantic_parent(cur)
            if not c.is_null(p) and c.kind(p) in CLASS_KINDS:
                parent = c.usr(p)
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
                               bool(c.is_definition(cur)), pure, signal, overrides, framework,
                               "" if root else self._signature(cur, kind), parent, root))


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
    return units + unconfigured_units(units, root)


# Test-side folders a configuration may leave out of its build: the benchmarks (the thread
# sanitizer's run, DEDO_BUILD_BENCH=OFF) and the fuzz targets (clang only). Their sources are
# parsed all the same, with a test unit's include paths and macros and the folder itself, so
# every configuration sees the same uses by the tools and gives the same verdict.
OPTIONAL_SIDES = ["bench", "fuzz"]


def target_macros(cmakelists):
    """The macros a target's own CMakeLists.txt defines for it (target_compile_definitions),
    each with a stand-in value of its form: their values name build outputs (generator
    expressions) that an unconfigured tree does not have."""
    try:
        with open(cmakelists, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    out = []
    for block in re.findall(r"target_compile_definitions\(([^)]*(?:\)[^)]*)*?)\)\s*$", text, re.M):
        for name, quoted in re.findall(r"\b([A-Za-z_]\w*)=(\"?)", block):
            out += ["-D", f'{name}=""' if quoted else f"{name}=1"]
    return out


def unconfigured_units(units, root):
    covered = set()
    for u in units:
        covered.update(os.path.realpath(x) for x in u.sources())
    donors = [u for u in units if os.path.relpath(u.path, root).startswith("tests" + os.sep)
              or "/Unity/unity_" in u.path and not u.program(root)]
    if not donors:
        return []
    base = max(donors, key=lambda u: (sum(a == "-I" or a == "-isystem" for a in u.args), u.path))
    out = []
    for top in OPTIONAL_SIDES:
        folder = os.path.join(root, top)
        for d, _, files in sorted(os.walk(folder)):
            for name in sorted(files):
                path = os.path.realpath(os.path.join(d, name))
                if not name.endswith(".cpp") or path in covered:
                    continue
                rel = os.path.relpath(path, folder).split(os.sep)
                target = rel[0] if len(rel) > 1 else top
                args = ["-I", folder] + list(base.args) + target_macros(
                    os.path.join(folder, target, "CMakeLists.txt"))
                out.append(Unit(path, args, (f"{top}/{target} (not configured)", tuple(args))))
    return out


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
        if d.severity >= 4:
            # A fatal error (a missing header) ends the parse: what follows it is not read, so
            # every unit of the group is parsed again alone.
            stray = True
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
        # side -> {context: {usr}}; side -> {context: {name}}; side -> {context: [(t, classes)]}
        self.edges = collections.defaultdict(lambda: collections.defaultdict(set))
        self.names = collections.defaultdict(lambda: collections.defaultdict(set))
        self.inst = collections.defaultdict(lambda: collections.defaultdict(set))
        self.bases = collections.defaultdict(set)        # class -> {base class}
        self.unparsed = []                               # (file, message)
        self.files = set()                               # the program's files with a declaration

    def commit(self, plain, root, side_of):
        for path, (decls, edges, names, inst, bases) in plain.items():
            side = side_of(path)
            for ctx, usr in edges:
                self.edges[side][ctx].add(usr)
            for ctx, n in names:
                self.names[side][ctx].add(n)
            for ctx, t, classes in inst:
                self.inst[side][ctx].add((t, classes))
            for cls, base in bases:
                self.bases[cls].add(base)
            for (usr, name, qname, kind, line, is_def, pure, signal, overrides, framework, sig,
                 parent, is_root) in decls:
                d = self.decls.get(usr)
                if d is None:
                    d = self.decls[usr] = Decl(usr, name, qname, kind)
                rel = os.path.relpath(path, root)
                self.files.add(rel)
                d.places.add((rel, line, is_def))
                d.defined |= is_def
                d.pure |= pure
                d.signal |= signal
                d.overrides.update(overrides)
                d.framework |= framework
                d.sig = d.sig or sig
                d.parent = d.parent or parent
                d.root |= is_root


# One parsing process's state: libclang, its index, the walker (which walks each file once per
# process), the shared header's arguments.
_worker = {}


def _worker_init(root, pch):
    ci = load_cindex()
    _worker.update(ci=ci, index=ci.Index.create(excludeDecls=True), clang=Clang(ci),
                   root=root, pch=pch)
    _worker["walker"] = Walker(_worker["clang"], root)


def _parse_group(job):
    """Parses one group of units (a target's sources as one translation unit, the ones that do
    not parse so again alone) and returns what the walk found, in plain data."""
    n, name, members, tmp = job
    ci, index, walker, root = _worker["ci"], _worker["index"], _worker["walker"], _worker["root"]
    pch = _worker["pch"]
    stats = collections.Counter()
    out, unparsed = {}, []
    t0 = cpu_seconds()

    def parse(path, args):
        try:
            return index.parse(path, args=["-ferror-limit=0", "-w", "-x", "c++-header"]
                               + args + pch)
        except ci.TranslationUnitLoadError:
            return None

    def keep(st, files):
        out.update(st.plain(files))
        walker.done_files.update(files)

    main = os.path.join(tmp, f"group{n}.cpp")
    with open(main, "w", encoding="utf-8") as f:
        f.writelines(f'#include "{path}"\n' for path, _ in members)
    tu = parse(main, list(members[0][1]))
    stats["units"] += len(members)
    stats["groups"] += 1
    if tu is None:
        bad = set(p for p, _ in members)
        owner, st = {}, Staging()
    else:
        errors, stray = error_files(tu, walker)
        owner = includes_by_unit(tu, os.path.realpath(main))
        bad = (set(p for p, _ in members) if stray else {owner.get(p, p) for p, _ in errors})
        w0 = cpu_seconds()
        st = walker.walk(tu)
        stats["walk"] += cpu_seconds() - w0
        del tu
    keep(st, [p for p in st.files() if owner.get(p, p) not in bad])
    for path, args in members:
        if path not in bad:
            continue
        stats["alone"] += 1
        tu = parse(path, list(args))
        if tu is None:
            unparsed.append((os.path.relpath(path, root), "libclang could not read it"))
            continue
        errors, _ = error_files(tu, walker)
        st = walker.walk(tu)
        del tu
        failed = {p for p, _ in errors}
        for p, d in errors:
            if p in failed:
                unparsed.append((os.path.relpath(p, root), d))
                failed.discard(p)
        keep(st, [p for p in st.files() if p not in {q for q, _ in errors}])
    stats["cpu"] = cpu_seconds() - t0
    return name, out, unparsed, stats


def parse_all(ci, units, root, verbose, jobs):
    """Parses every group of units, `jobs` processes at once (the largest groups first)."""
    import multiprocessing
    index = ci.Index.create(excludeDecls=True)
    walker = Walker(Clang(ci), root)
    res = Result()
    groups = collections.OrderedDict()
    for u in units:
        groups.setdefault(u.group, []).append(u)
    stats = collections.Counter()
    with tempfile.TemporaryDirectory(prefix="unused_functions.") as tmp:
        started = cpu_seconds()
        pch = shared_header(ci, index, units, root, tmp, verbose)
        stats["pch"] = cpu_seconds() - started
        del index
        work = [(n, name, [(u.path, tuple(u.args)) for u in members], tmp)
                for n, ((name, _), members) in enumerate(groups.items())]
        # The largest groups first, so that no long one starts last.
        work.sort(key=lambda w: -sum(os.path.getsize(p) if os.path.exists(p) else 0
                                     for p, _ in w[2]))
        if jobs > 1:
            ctx = multiprocessing.get_context("fork")
            pool = ctx.Pool(jobs, _worker_init, (root, pch))
            results = pool.imap_unordered(_parse_group, work)
        else:
            _worker_init(root, pch)
            pool, results = None, map(_parse_group, work)
        try:
            for name, plain, unparsed, st in results:
                res.commit(plain, root, walker.side)
                res.unparsed += unparsed
                stats.update(st)
                if verbose:
                    print(f"  {name}: {st['units']} units, {st['cpu']:.1f} s", flush=True)
        finally:
            if pool:
                pool.close()
                pool.join()
        stats["cpu"] += stats["pch"]
    return res, stats


class Finding:
    """An uncalled function (or interface method with its uncalled overrides) as one list line."""

    def __init__(self, file, line, qname):
        self.file, self.line, self.qname = file, line, qname
        self.sides = set()
        self.notes = []
        self.via = set()   # the listed functions it is reached through, by a test or tool

    test_side_parsed = True

    def used_by(self):
        if not self.test_side_parsed:
            return "uses by the tests not looked for"
        s = sorted(self.sides - {"program"})
        return "used only by " + ", ".join(s) if s else "used by nothing"


PROPERTY = re.compile(rb"Q_PROPERTY\(([^)]*)\)")
PROPERTY_NAMES = re.compile(rb"\b(?:READ|WRITE|NOTIFY|RESET|BINDABLE)\s+([A-Za-z_]\w*)")


def reach(res, roots, sides):
    """The declarations reached from the roots through the edges written in the given sides'
    files: a call or an address reaches its function, a read reaches a variable and what its
    initializer stores, a call of a method every override of it, a template's name (a call
    through a dependent object) the functions of that name in the classes the template is
    made with (every function of that name when they cannot be told)."""
    decls = res.decls
    edges = [res.edges[s] for s in sides]
    names = [res.names[s] for s in sides]
    insts = [res.inst[s] for s in sides]
    below = res.below
    byname, members = res.byname, res.members
    reached = set()
    made_with = collections.defaultdict(set)   # template -> {class}
    dependent = set()                          # templates made with a template parameter
    resolved = {}                              # template -> the classes its names were read for
    todo = list(roots)
    later = []

    def candidates(ctx, n):
        if ctx in dependent or not made_with.get(ctx):
            return None
        out, seen, stack = [], set(), list(made_with[ctx])
        while stack:
            cls = stack.pop()
            if cls in seen:
                continue
            seen.add(cls)
            out += members.get((cls, n), [])
            stack += res.bases.get(cls, ())
        return out or None

    def read_names(ctx, final):
        ns = set()
        for m in names:
            ns |= m.get(ctx, set())
        if not ns:
            return
        key = (frozenset(made_with.get(ctx, ())), ctx in dependent)
        if resolved.get(ctx) == key:
            return
        for n in ns:
            found = candidates(ctx, n)
            if found is None:
                if not final and ctx not in dependent:
                    later.append(ctx)  # its instantiations may still come
                    return
                found = byname.get(n, ())
            todo.extend(found)
        resolved[ctx] = key

    while todo or later:
        while todo:
            x = todo.pop()
            if x in reached:
                continue
            reached.add(x)
            for m in insts:
                for t, classes in m.get(x, ()):
                    if classes is None:
                        grew = t not in dependent
                        dependent.add(t)
                    else:
                        grew = not made_with[t].issuperset(classes)
                        made_with[t].update(classes)
                    if grew and t in reached:
                        read_names(t, False)
            for m in edges:
                todo.extend(m.get(x, ()))
            todo.extend(below.get(x, ()))
            read_names(x, False)
        if later:
            pending, later[:] = list(later), []
            for ctx in pending:
                read_names(ctx, True)
    return reached


def analyse(res, root):
    decls = res.decls
    res.below = collections.defaultdict(set)
    res.byname = collections.defaultdict(list)
    res.members = collections.defaultdict(list)
    for d in decls.values():
        for o in d.overrides:
            res.below[o].add(d.usr)
        res.byname[d.name].append(d.usr)
        if d.parent:
            res.members[(d.parent, d.name)].append(d.usr)
    # Roots of the program: main, what the language and the loader run, the file level, the
    # framework's overrides, what a property's meta-object calls by name.
    props = {}
    for f in res.files:
        try:
            with open(os.path.join(root, f), "rb") as fh:
                text = fh.read()
        except OSError:
            continue
        props[f] = {m.decode() for p in PROPERTY.finditer(text)
                    for m in PROPERTY_NAMES.findall(p.group(1))}
    roots = [ROOT]
    for d in decls.values():
        if d.root or d.framework or any(d.name in props.get(f, ()) for f, _, _ in d.places):
            roots.append(d.usr)
    program = reach(res, roots, ["program"])
    # What each test side reaches: everything its own files run (a test, a tool's main).
    by_side = {}
    for side in TEST_SIDES:
        sroots = list(res.edges[side].keys()) + list(res.names[side].keys()) \
            + list(res.inst[side].keys())
        by_side[side] = reach(res, sroots, ["program", side]) if sroots else set()

    # An override's line is its interface method's when that is not reached either.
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

    # Overloads (one name, one file, two functions) are named by their parameters.
    same = collections.Counter()
    for d in decls.values():
        if not d.root:
            same[(d.place()[0], d.qname)] += 1

    def line_name(d):
        f, _ = d.place()
        return d.qname + d.sig if same[(f, d.qname)] > 1 else d.qname

    def sides(d):
        return {s for s in TEST_SIDES if d.usr in by_side[s]}

    findings = {}
    below_f = collections.defaultdict(list)
    for d in decls.values():
        if d.root or d.usr in program:
            continue
        ups = [a for a in ancestors(d.usr) if a in decls and not decls[a].overrides]
        if ups:  # folded into the interface method's line
            for a in ups:
                below_f[a].append(d)
            continue
        f, line = d.place()
        key = (f, line_name(d))
        fd = findings.get(key)
        if fd is None:
            fd = findings[key] = Finding(f, line, key[1])
        fd.sides |= sides(d)
        if d.pure:
            fd.notes.append("pure virtual")
        if d.signal:
            fd.notes.append("signal")
        fd.usr = d.usr
    # What reaches a finding from the program's side: other functions nothing reaches.
    # (through the variables that keep its address: a lambda kept in a local, a table)
    rev = collections.defaultdict(set)
    for ctx, targets in res.edges["program"].items():
        if ctx not in program:
            for t in targets:
                rev[t].add(ctx)

    def callers(usr):
        out, seen, stack = set(), {usr}, list(rev.get(usr, ()))
        while stack:
            x = stack.pop()
            if x in seen:
                continue
            seen.add(x)
            if x in decls:
                out.add(line_name(decls[x]))
            elif x != ROOT:
                stack += rev.get(x, ())
        return out

    for fd in findings.values():
        c = callers(fd.usr)
        if c:
            fd.notes.append("called only by " + ", ".join(sorted(c)))
        for o in below_f.get(fd.usr, ()):
            fd.sides |= sides(o)
            of, _ = o.place()
            fd.notes.append(f"override {o.qname} ({of})")
    return sorted(findings.values(), key=lambda x: (x.file, x.qname))


# <file> <qualified name>[(<parameters>)[const]] <kind> <reason>: the parameters may hold spaces.
LIST_LINE = re.compile(r"^(\S+)\s+([^\s(]+(?:\([^()]*(?:\([^()]*\)[^()]*)*\)(?:const)?)?)"
                       r"(?:\s+(\S+))?(?:\s+(.*))?$")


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
            m = LIST_LINE.match(line)
            if not m:
                raise SystemExit(f"{path}:{n}: expected <file> <function> <kind> <reason>")
            entries[(m.group(1), m.group(2))] = (m.group(3) or "", m.group(4) or "", n)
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
    ap.add_argument("--jobs", type=int, default=0,
                    help="parsing processes (default: the processors this process may use)")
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
    cpus = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    jobs = max(1, min(args.jobs or cpus or 1, cpus or 1))
    res, stats = parse_all(ci, units, root, args.verbose, jobs)
    findings = analyse(res, root)
    print(f"parsed {stats['units']} units as {stats['groups']} translation units "
          f"({stats['alone']} again alone, {jobs} at once) in {stats['cpu']:.0f} s of CPU "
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
        elif kind == "view" and not fd.sides & {"tests", "tools"}:
            problems.append(f"{args.list}:{n}: {fd.qname} is listed as a view, yet nothing reads "
                            "it (no test, no screenshot)")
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

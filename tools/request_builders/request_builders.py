#!/usr/bin/env python3
"""The request builders of the client, read as the compiler reads them (a CTest entry).

The local service's request table (the test IstekTablosu) sends every request the client can
build and expects its answer; it takes the list of builders from tools/request_builders/
builders.txt. This check keeps that list true: it parses the client's units with libclang
(Debian's python3-clang, as the uncalled-function check does) and finds
  - every namespace-level function (a function template too) declared in the request folders
    whose result type is, once the aliases are resolved, a shared pointer to a TMemoryStream:
    `TStreamPtr`, `std::shared_ptr<TMemoryStream>`, a trailing return type, an inline body in a
    header, however the declaration is spread over its lines. The incoming handlers
    (`handlers/` folders) read packets and are left out;
  - every function or method there whose body makes a packet stream (a call of `makeStream` or
    `std::make_shared<TMemoryStream>`, a lambda's body counting for the function that holds it):
    the helpers that write a request's head, the transport's framing, a forwarder;
  - every namespace-level function of the payload files whose result is a `QByteArray` (the
    camera's frame and state packets of the messenger, written before a stream exists).
The request folders: protocol/, messenger/ and okey_core/model/MovePackets (the table's moves);
the payload files: camera/KameraPaketleri. Each builder is one line of the list,
`<file of its first declaration> <qualified name>` (anonymous namespaces left out). A builder
the parse finds that the list lacks, a listed one the parse no longer finds, and a unit that
does not parse fail the check; `--update` rewrites the list.

Run: request_builders.py <source root> <list file> [--build DIR] [--jobs N] [--update]
With --build the units come from the build tree's compile_commands.json (only the unity
batches or files that compile a request file are parsed); otherwise from compile_flags.txt at
the source root (the planted tree of the check's own test works so).
Exit 0 when the list matches; 1 otherwise.
"""

import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unused_functions"))
import unused_functions as uf  # noqa: E402  (shares the libclang loading and the compile commands)

STREAM_DIRS = ["protocol/", "messenger/", "okey_core/model/MovePackets."]
PAYLOAD_FILES = ["camera/KameraPaketleri."]
LEFT_OUT = "/handlers/"
STREAM = "std::shared_ptr<TMemoryStream>"
MAKERS = {"makeStream", "make_shared", "allocate_shared"}
# The folders whose system headers go into the shared precompiled header.
PCH_DIRS = ["common", "protocol", "ui", "okey_core", "messenger", "camera"]


def kind_of(rel):
    """'stream' or 'payload' for a request file, None otherwise."""
    if any(rel.startswith(p) for p in PAYLOAD_FILES):
        return "payload"
    if any(rel.startswith(p) for p in STREAM_DIRS) and LEFT_OUT not in "/" + rel:
        return "stream"
    return None


def compiles_a_request_file(unit, root):
    return any(kind_of(os.path.relpath(os.path.realpath(s), root)) for s in unit.sources())


class Finder:
    def __init__(self, ci, root):
        self.ci, self.root = ci, root
        K = ci.CursorKind
        self.functions = {K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE}
        self.scopes = {K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE,
                       K.LINKAGE_SPEC, K.UNEXPOSED_DECL}
        self.K = K
        self.found = {}  # usr -> (file, qualified name)
        self._rel = {}

    def rel(self, cursor):
        f = cursor.location.file
        if f is None:
            return None
        name = f.name
        r = self._rel.get(name)
        if r is None:
            p = os.path.relpath(os.path.realpath(name), self.root)
            r = self._rel[name] = p
        return r

    def qualified(self, cursor):
        parts = [cursor.spelling]
        p = cursor.semantic_parent
        while p is not None and p.kind != self.K.TRANSLATION_UNIT:
            if p.spelling:  # an anonymous namespace adds nothing
                parts.append(p.spelling)
            p = p.semantic_parent
        return "::".join(reversed(parts))

    def makes_a_stream(self, body):
        for c in body.walk_preorder():
            if c.kind == self.K.CALL_EXPR and c.spelling in MAKERS:
                if c.type.get_canonical().spelling == STREAM:
                    return True
        return False

    def add(self, cursor):
        decl = cursor.canonical  # the first declaration names the builder
        self.found.setdefault(decl.get_usr(), (self.rel(decl), self.qualified(decl)))

    def function(self, cursor, kind, namespace_level):
        if namespace_level:
            result = cursor.result_type.get_canonical().spelling
            if kind == "stream" and result == STREAM or kind == "payload" and result == "QByteArray":
                self.add(cursor)
                return
        if kind == "stream" and cursor.is_definition() and self.makes_a_stream(cursor):
            self.add(cursor)

    def walk(self, cursor, namespace_level=True):
        for c in cursor.get_children():
            rel = self.rel(c)
            if rel is None or rel.startswith(".."):
                continue
            if c.kind in self.functions:
                # A function belongs to the file of its first declaration (a handler declared
                # under handlers/ and defined beside the requests stays a handler).
                first = self.rel(c.canonical)
                kind = kind_of(first) if first else None
                if kind:
                    self.function(c, kind, namespace_level and c.kind != self.K.CXX_METHOD)
            elif c.kind in self.scopes:
                self.walk(c, namespace_level and c.kind in (self.K.NAMESPACE, self.K.LINKAGE_SPEC,
                                                             self.K.UNEXPOSED_DECL))


def parse_group(job):
    path, args, root, pch = job
    ci = uf.load_cindex()
    index = ci.Index.create(excludeDecls=True)
    try:
        tu = index.parse(path, args=["-ferror-limit=0", "-w", "-x", "c++-header"] + list(args) + pch)
    except ci.TranslationUnitLoadError:
        return path, {}, [f"{os.path.relpath(path, root)}: libclang could not read it"]
    errors = []
    for d in tu.diagnostics:
        if d.severity >= 3 and d.location.file is not None:
            rel = os.path.relpath(os.path.realpath(d.location.file.name), root)
            if not rel.startswith(".."):
                errors.append(f"{rel}:{d.location.line}: does not parse: {d.spelling}")
    f = Finder(ci, root)
    f.walk(tu.cursor)
    return path, f.found, errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("root")
    ap.add_argument("list")
    ap.add_argument("--build", help="build tree with compile_commands.json")
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--update", action="store_true", help="rewrite the list")
    args = ap.parse_args()
    root = os.path.realpath(args.root)
    wall = time.monotonic()
    uf.load_cindex()
    if args.build:
        cc = os.path.join(args.build, "compile_commands.json")
        if not os.path.exists(cc):
            raise SystemExit(f"{cc} is missing: configure the build tree")
        units = uf.units_from_compile_commands(cc, root)
    elif os.path.exists(os.path.join(root, "compile_flags.txt")):
        units = uf.units_from_flags(root)
    else:
        raise SystemExit("give --build DIR or put compile_flags.txt at the source root")
    units = [u for u in units if compiles_a_request_file(u, root)]
    if not units:
        raise SystemExit("no unit compiles a request file: the folders moved?")
    # A unity batch of other files beside one request file (the game core's, the camera's):
    # that file alone, with the batch's flags.
    alone = []
    for u in units:
        sources = [os.path.realpath(x) for x in u.sources()]
        request = [x for x in sources if kind_of(os.path.relpath(x, root))]
        if len(request) < len(sources) and "/Unity/unity_" in u.path:
            alone += [uf.Unit(x, u.args, u.group) for x in request]
        else:
            alone.append(u)
    units = alone
    found, errors = {}, []
    with tempfile.TemporaryDirectory(prefix="request_builders.") as tmp:
        # The system headers the request folders and what they build on include, parsed once
        # (as the uncalled-function check does for the whole client).
        ci = uf.load_cindex()
        client_dirs = uf.CLIENT_DIRS
        uf.CLIENT_DIRS = PCH_DIRS
        try:
            pch = uf.shared_header(ci, ci.Index.create(excludeDecls=True), units, root, tmp, False)
        finally:
            uf.CLIENT_DIRS = client_dirs
        work = [(u.path, tuple(u.args), root, pch) for u in units]
        if args.jobs > 1:
            import multiprocessing
            with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
                results = pool.map(parse_group, work)
        else:
            results = list(map(parse_group, work))
    for _, f, e in results:
        for usr, v in f.items():
            found.setdefault(usr, v)
        errors += e
    builders = sorted(set(found.values()))
    print(f"parsed {len(units)} units in {time.monotonic() - wall:.0f} s: {len(builders)} builders")

    if args.update:
        header = []
        if os.path.exists(args.list):
            with open(args.list, encoding="utf-8") as f:
                header = [l for l in f if l.startswith("#")]
        with open(args.list, "w", encoding="utf-8") as out:
            out.writelines(header)
            out.writelines(f"{file} {name}\n" for file, name in builders)
        print(f"wrote {args.list}")
        return 0

    listed = set()
    with open(args.list, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                file, _, name = line.partition(" ")
                listed.add((file, name.strip()))
    problems = list(dict.fromkeys(errors))
    problems += [f"{file}: {name} builds a request and is not listed"
                 for file, name in builders if (file, name) not in listed]
    problems += [f"{file}: {name} is listed, yet it builds no request"
                 for file, name in sorted(listed) if (file, name) not in set(builders)]
    if problems:
        print(f"problems ({len(problems)}):")
        for p in problems:
            print("  " + p)
        print(f"(--update rewrites {os.path.relpath(args.list, root)}; the request table "
              "then needs a row for each new builder)")
        return 1
    print("the list holds every request builder")
    return 0


if __name__ == "__main__":
    sys.exit(main())

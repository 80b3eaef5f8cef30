#!/usr/bin/env python3
"""The uncalled-function check (a CTest entry beside function_members).

Runs cppcheck's unusedFunction check over the client's folders in one process (the check needs
every file in one run: cppcheck turns it off under -j) and compares what it reports with the
reviewed list tools/unused_functions/uncalled.txt, where every function that stays uncalled by the
program has a kind and a reason. A reported function missing from the list fails the check, and
so does a listed one that the program now calls (the list stays exact); `--update` rewrites the
list from a fresh run, keeping the kind and reason of every entry still reported and marking new
ones "REASON?" (which fails the check until someone writes the reason).

How cppcheck is run (the same here and in the CTest entry):
  - the client's folders only: what the tests, fuzz targets, tools and benchmarks call does not
    count, the program's own road does;
  - `-I .` (the source root) so the headers are read with their .cpp files and their inline
    functions checked; no Qt or system include paths: cppcheck reads the unknown Qt types as
    plain names, and parsing Qt's headers would cost minutes and report nothing of ours;
  - the Qt keywords and the logging category macros as plain C++ (`signals` public, `slots`,
    `emit` and `Q_OBJECT` nothing, a logging category an empty declaration), so one configuration is checked and
    every file parses (a file cppcheck cannot parse counts none of its calls: the check fails
    on such a file rather than report its callees);
  - no -j (unusedFunction is off under it). About half a minute on one core.

What it leaves out by itself: a function declared `override` or `final` is reached through its
interface (a call through a base pointer cppcheck does not follow); whether the interface itself
is called is the question for the interface's own method.

Run: unused_functions.py <source folder> <list file> [--update] [--dirs a,b,...]
     [--cppcheck PATH]
Exit 0 when the report matches the list; 1 otherwise (and on any failure to run cppcheck).
Plain Python 3 with the standard library; single-threaded.
"""

import argparse
import os
import re
import subprocess
import sys
import time

CLIENT_DIRS = ["common", "protocol", "ui", "okey_core", "okey", "tables", "room", "messenger",
               "camera", "shell", "app", "media", "webview"]
# No ';' in a value: cppcheck joins the defines with ';' and splits them again.
DEFINES = ["-DQ_OBJECT=", "-Dsignals=public", "-Dslots=", "-Demit=", "-DQ_PROPERTY(x)=",
           "-DQ_DECL_EXPORT=", "-DQ_DECLARE_LOGGING_CATEGORY(n)=namespace{}",
           "-DQ_LOGGING_CATEGORY(n,...)=namespace{}", "-D__SSE2__", "-D__SIZEOF_INT128__=16"]
KINDS = {
    # a duty some part of the program should call and no part calls yet: wire it, then drop it
    "duty",
    # an operation its class or module offers as part of its whole, that no part happens to call
    "operation",
    # what a test reads of what the user sees (a widget's text, a control's place, a count)
    "view",
    # used by tests, tools or fuzz targets only, with no road of the program's own to test instead
    "test",
    # cppcheck misses the call (through a pointer, a template argument, a table of members)
    "false",
    # nothing calls it and nothing needs it: to remove
    "dead",
}
PLACEHOLDER = "REASON?"
REPORT_RE = re.compile(r"^(?P<file>[^\t]+)\t(?P<line>\d+)\t(?P<id>[A-Za-z]+)\t(?P<msg>.*)$")
NAME_RE = re.compile(r"The function '([^']+)' is never used")


def run_cppcheck(cppcheck, root, dirs):
    cmd = [cppcheck, "--enable=unusedFunction", "--quiet", "-I", ".", *DEFINES,
           "--template={file}\t{line}\t{id}\t{message}", *dirs]
    started = time.monotonic()
    try:
        proc = subprocess.run(cmd, cwd=root, capture_output=True, text=True)
    except OSError as e:
        raise SystemExit(f"cannot run cppcheck ({cppcheck}): {e}; scripts/deps.sh installs it")
    took = time.monotonic() - started
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr)
        raise SystemExit(f"cppcheck failed ({proc.returncode}): {' '.join(cmd)}")
    found, other = [], []
    for line in (proc.stdout + proc.stderr).splitlines():
        m = REPORT_RE.match(line)
        if not m:
            continue
        if m["id"] != "unusedFunction":
            other.append(line)
            continue
        n = NAME_RE.search(m["msg"])
        if n:
            found.append((os.path.normpath(m["file"]), int(m["line"]), n.group(1)))
    return found, other, took


class Sources:
    """Reads the client's files once; answers whether a reported function is an override."""

    def __init__(self, root, dirs):
        self.root = root
        self.text = {}
        self.headers = []
        for d in dirs:
            for base, _, files in os.walk(os.path.join(root, d)):
                for f in files:
                    if f.endswith(".h"):
                        self.headers.append(os.path.relpath(os.path.join(base, f), root))

    def read(self, rel):
        if rel not in self.text:
            try:
                with open(os.path.join(self.root, rel), encoding="utf-8", errors="replace") as f:
                    self.text[rel] = f.read()
            except OSError:
                self.text[rel] = ""
        return self.text[rel]

    @staticmethod
    def _statement(text, start):
        """The declaration from start to its first ';' or '{' (a body or an initialiser list)."""
        end = len(text)
        for ch in ";{":
            i = text.find(ch, start)
            if i != -1:
                end = min(end, i)
        return text[start:end]

    @staticmethod
    def _says_override(decl):
        return re.search(r"\)\s*(const\s*)?(noexcept\s*)?(&{1,2}\s*)?(override|final)\b", decl) is not None

    def _class_bodies(self, cls):
        pat = re.compile(r"\b(?:class|struct)\s+" + re.escape(cls) + r"\b[^;{()]*\{")
        for h in self.headers:
            text = self.read(h)
            for m in pat.finditer(text):
                depth, i = 1, m.end()
                while i < len(text) and depth:
                    depth += {"{": 1, "}": -1}.get(text[i], 0)
                    i += 1
                yield text[m.end():i]

    def is_override(self, rel, line, name):
        text = self.read(rel)
        lines = text.splitlines(keepends=True)
        if line < 1 or line > len(lines):
            return False
        start = sum(len(x) for x in lines[:line - 1])
        m = re.compile(r"(?:\b(\w+)\s*::\s*)?~?\b" + re.escape(name) + r"\s*\(").search(text, start)
        if not m:
            return False
        if self._says_override(self._statement(text, m.start())):
            return True
        cls = m.group(1)
        if not cls:
            return False
        call = re.compile(r"(?<![\w:.>])" + re.escape(name) + r"\s*\(")
        for body in self._class_bodies(cls):
            for d in call.finditer(body):
                if self._says_override(self._statement(body, d.start())):
                    return True
        return False


def read_list(path):
    """(file, function) -> (kind, reason), in the file's order."""
    entries = {}
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 3)
            if len(parts) < 3:
                raise SystemExit(f"{path}:{n}: expected <file> <function> <kind> <reason>")
            kind = parts[2]
            reason = parts[3] if len(parts) > 3 else ""
            entries[(parts[0], parts[1])] = (kind, reason)
    return entries


HEADER = """\
# Functions of the client that the program never calls, each with its kind and reason, checked by
# the CTest entry unused_functions (tools/unused_functions/unused_functions.py runs cppcheck's
# unusedFunction check over the client's folders). A function reported and not listed here fails
# the check, and so does one listed here that the program now calls. After a change:
#   tools/unused_functions/unused_functions.py . tools/unused_functions/uncalled.txt --update
# keeps the reasons, drops what is called now and marks new entries REASON? (which fails until
# a kind and reason replace it). One line a function: <file> <function> <kind> <reason>.
# Kinds:
#   duty      - a duty some part of the program should call and none calls yet: wire it
#   operation - an operation its class or module offers, that no part happens to call
#   view      - what a test reads of what the user sees (a text, a place, a count)
#   test      - used by tests, tools or fuzz targets only, with no road of the program's own
#   false     - cppcheck misses the call (through a pointer, a template argument, a table)
#   dead      - nothing calls it and nothing needs it: to remove
# Not listed because the check leaves them out itself: functions declared override or final
# (reached through their interface).
"""


def write_list(path, found, old):
    by_name = {}
    for (f, fn), v in old.items():
        by_name.setdefault(fn, []).append(v)
    rows = []
    for f, _, fn in found:
        v = old.get((f, fn))
        if v is None and len(by_name.get(fn, [])) == 1:
            v = by_name[fn][0]  # moved to another file
        kind, reason = v if v else (PLACEHOLDER, "")
        rows.append((f, fn, kind, reason))
    rows = sorted(set(rows))
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEADER)
        for f, fn, kind, reason in rows:
            out.write(f"{f} {fn} {kind}" + (f" {reason}" if reason else "") + "\n")
    return sum(1 for r in rows if r[2] == PLACEHOLDER)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("root")
    ap.add_argument("list")
    ap.add_argument("--update", action="store_true")
    ap.add_argument("--dirs", default=",".join(CLIENT_DIRS))
    ap.add_argument("--cppcheck", default="cppcheck")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    dirs = [d for d in args.dirs.split(",") if d and os.path.isdir(os.path.join(root, d))]

    reported, other, took = run_cppcheck(args.cppcheck, root, dirs)
    src = Sources(root, dirs)
    found, overrides = [], 0
    for f, line, fn in reported:
        if src.is_override(f, line, fn):
            overrides += 1
        else:
            found.append((f, line, fn))
    print(f"cppcheck: {len(reported)} reported in {took:.0f} s; {overrides} overrides left out; "
          f"{len(found)} uncalled")
    unparsed = [o for o in other if o.split("\t")[2] in ("syntaxError", "internalAstError", "unknownMacro")]
    for o in other:
        if o not in unparsed:
            print(f"note (another check of cppcheck's, not this entry's): {o}")

    old = read_list(args.list)
    if args.update:
        todo = write_list(args.list, found, old)
        print(f"wrote {args.list}: {len(set((f, fn) for f, _, fn in found))} entries, {todo} to explain")
        return 0

    problems = [f"not parsed, so its calls are not counted: {o}" for o in unparsed]
    seen = set()
    for f, line, fn in sorted(found):
        seen.add((f, fn))
        v = old.get((f, fn))
        if v is None:
            problems.append(f"{f}:{line}: {fn} is never called and not on the list")
        elif v[0] not in KINDS or not v[1] or v[1] == PLACEHOLDER or v[0] == PLACEHOLDER:
            problems.append(f"{f}:{line}: {fn} is listed without a kind and reason")
    for (f, fn) in old:
        if (f, fn) not in seen:
            problems.append(f"{f}: {fn} is listed and now called (or gone): drop it from the list")
    if problems:
        print(f"problems ({len(problems)}):")
        for p in problems:
            print("  " + p)
        print(f"(fix the code or the list; `{sys.argv[0]} {args.root} {args.list} --update` "
              "rewrites the list keeping its reasons)")
        return 1
    kinds = {}
    for v in old.values():
        kinds[v[0]] = kinds.get(v[0], 0) + 1
    print("ok: " + ", ".join(f"{k} {n}" for k, n in sorted(kinds.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())

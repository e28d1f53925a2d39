#!/usr/bin/env python3
"""Which functions take the whole Document but use one of its parts only.

For every function (ctags function ranges) with a `Document&` parameter, this lists which of the
document's members (input, derived, catalog, design, geometry) its body uses through that
parameter, and whether it hands the parameter on (any use other than `name.member`). A function
that uses one member and never hands the document on could take that member instead.

    scripts/document-siblings.py [--list | --all] [src]

Prints the counts per folder: functions taking Document& (const / mutable) and those using one
member only; --list names the one-member functions, --all every function with its members.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

MEMBERS = ("input", "derived", "catalog", "design", "geometry")
PARAM = re.compile(r"(const\s+)?\bDocument\s*&\s*(\w+)")


def strip_comments_and_strings(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])'", "''", text)
    return text


def functions(root):
    out = subprocess.run(
        ["ctags", "-R", "-x", "--languages=C++", "--c++-kinds=f", "--fields=+neS",
         "--_xformat=%N|%F|%n|%e|%S", root],
        check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        parts = line.split("|", 4)
        if len(parts) != 5 or not parts[3]:
            continue
        name, path, begin, end, sig = parts
        yield name, path, int(begin), int(end), sig


def analyse(root):
    cache = {}
    rows = []
    for name, path, begin, end, sig in functions(root):
        params = PARAM.findall(sig)
        if not params:
            continue
        if path not in cache:
            with open(path, encoding="utf-8", errors="replace") as f:
                cache[path] = f.read().split("\n")
        lines = cache[path]
        text = strip_comments_and_strings("\n".join(lines[begin - 1:end]))
        for const, pname in params:
            # Everything in the range but the parameter's own declaration: the body and, for a
            # constructor, its member initialisers.
            body = re.sub(r"\bDocument\s*&\s*" + re.escape(pname) + r"\b", "", text)
            used = set()
            handed = False
            for m in re.finditer(r"(?<![\w.>:])" + re.escape(pname) + r"\b", body):
                rest = body[m.end():]
                mm = re.match(r"\s*\.\s*(\w+)", rest)
                if mm and mm.group(1) in MEMBERS:
                    used.add(mm.group(1))
                else:
                    handed = True
            rows.append(dict(name=name, path=os.path.relpath(path), line=begin,
                             const=bool(const.strip()), param=pname, used=used,
                             handed=handed, nparams=len(params)))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root", nargs="?", default="src")
    ap.add_argument("--list", action="store_true", help="list the one-member functions")
    ap.add_argument("--all", action="store_true", help="list every function taking Document&")
    args = ap.parse_args()
    rows = analyse(args.root)
    one = [r for r in rows if len(r["used"]) == 1 and not r["handed"]]
    mutable = [r for r in rows if not r["const"]]
    print(f"functions taking Document&: {len(rows)} (const {len(rows) - len(mutable)}, "
          f"mutable {len(mutable)})")
    print(f"use one member only and never hand it on: {len(one)}")
    by = collections.Counter(r["path"].split("/")[1] if r["path"].startswith("src/") else
                             r["path"] for r in rows)
    byone = collections.Counter(r["path"].split("/")[1] for r in one)
    bymut = collections.Counter(r["path"].split("/")[1] for r in mutable)
    print("per folder (all / mutable / one member):")
    for k in sorted(by):
        print(f"  {k:12} {by[k]:4} {bymut[k]:4} {byone[k]:4}")
    if args.list or args.all:
        for r in sorted(rows if args.all else one, key=lambda r: (r["path"], r["line"])):
            kind = "const" if r["const"] else "mut"
            used = ",".join(sorted(r["used"])) or "-"
            print(f"{r['path']}:{r['line']} {r['name']} [{kind}] uses {used}"
                  f"{' handed on' if r['handed'] else ''}")


if __name__ == "__main__":
    sys.exit(main())

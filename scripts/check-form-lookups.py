#!/usr/bin/env python3
"""Checks the one way to another window's control by name that the compiler cannot refuse.

`ui::Form::findControl`, `find<T>`, `get<T>` and `controls()` are protected: a window finds its own
controls by name, and besides it only the holders of `ui::FormLookup` (src/platform/ui/Form.h) do.
The test programs build with QORVANE_FORM_LOOKUPS_PUBLIC to reach every control; no part of the
program may define it.

What remains open is a control's name, which is public: code that reaches controls some other way
(a walk over `children()`, a form's tab order) and picks one by comparing its `name()` looks it up
by name all the same. This script reads every source of src/ but the platform layer (src/platform,
src/qt) and reports:

- a control's `name()` compared (`==`, `!=`, `<`..., `compare`, `starts_with`, `strcmp`, a lookup
  in a map by it) outside a window's own code (a window class's body and its members' bodies);
- a pointer to `name` of a control class (a projection that compares it elsewhere);
- QORVANE_FORM_LOOKUPS_PUBLIC named in src/ (but Form.h) or in the program's build files.

A window's name is no control's: a comparison whose object is declared as `ui::Form` or a window
class (a variable, parameter or member of that type, the nearest declaration of that name before
the comparison) is left alone. An object the check cannot see as a window (`auto`, a call's
result) counts as a control: name its type where it is declared.

The check reads the text, not the compiler's view: a name copied into a variable before it is
compared passes unseen.

Prints every finding with its file and line and exits 1; exits 0 when there is none.

Usage: check-form-lookups.py [--plant FILE --as PATH]
  --plant checks FILE alone, judged as if it stood at src/PATH (the script's own test plants this way).
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
PLATFORM = ("platform/", "qt/")
SWITCH = "QORVANE_FORM_LOOKUPS_PUBLIC"
SWITCH_HOME = "platform/ui/Form.h"
# The program's build files, where defining the switch would open the lookups to the program.
BUILD_FILES = ("CMakeLists.txt", "src/**/CMakeLists.txt", "cmake/**/*")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc"}

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<number>\.?\d(?:[eEpP][+-]|[\w.'])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<op><=>|->\*|->|::|<<=|>>=|\.\.\.|==|!=|<=|>=|&&|\|\||\+\+|--|[-+*/%&|^]=|<<|\.\*|.)
""", re.S | re.X)

COMPARISONS = {"==", "!=", "<", ">", "<=", ">=", "<=>"}
# Members and functions that compare the name they are handed or called on.
COMPARING = {"compare", "starts_with", "ends_with", "find", "rfind", "contains", "count", "equal", "strcmp",
             "strncmp", "strcasecmp", "find_first_of", "find_last_of", "search", "mismatch", "at",
             "lower_bound", "upper_bound", "equal_range", "lexicographical_compare"}
# Tokens that end an operand, read outwards from the name.
BOUNDARIES = {";", ",", "&&", "||", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=",
              ">>=", "<<", "{", "}", "return", "co_return", "throw", "case"}
STATEMENTS = {"if", "while", "for", "switch", "return", "co_return", "throw", "sizeof", "alignof", "decltype",
              "noexcept", "case"}
# Parentheses that hold a condition or an unevaluated operand, not a value compared further.
HEADS = {"if", "while", "for", "switch", "sizeof", "alignof", "decltype", "noexcept"}
QUALIFIERS = {"*", "&", "const", "volatile"}
# Wrappers a window is held in, read as the window.
HOLDERS = {"unique_ptr", "shared_ptr", "weak_ptr", "optional", "reference_wrapper", "not_null"}
KEYWORDS = {"return", "case", "goto", "new", "delete", "throw", "else", "do", "typedef", "using", "co_return",
            "co_yield", "operator"}


class Source:
    def __init__(self, text: str):
        self.tokens: list[str] = []
        self.kinds: list[str] = []
        self.offsets: list[int] = []
        for m in TOKEN.finditer(text):
            kind = m.lastgroup
            if kind in ("space", "comment"):
                continue
            self.tokens.append(m.group())
            self.kinds.append("id" if kind == "id" else "literal" if kind in ("raw", "string", "char", "number")
                              else "op")
            self.offsets.append(m.start())
        self.text = text
        self.text_lines = text.splitlines()
        self.tokens.append("")  # a sentinel past the end
        self.kinds.append("end")
        self.match = self._pairs()

    def line(self, index: int) -> int:
        return self.text.count("\n", 0, self.offsets[index]) + 1

    def _pairs(self) -> dict[int, int]:
        pairs: dict[int, int] = {}
        stack: list[int] = []
        for i, t in enumerate(self.tokens):
            if t in ("(", "[", "{"):
                stack.append(i)
            elif t in (")", "]", "}") and stack:
                j = stack.pop()
                pairs[i], pairs[j] = j, i
        return pairs

    def is_id(self, i: int) -> bool:
        return 0 <= i < len(self.tokens) and self.kinds[i] == "id"

    def template_open(self, close: int) -> int:
        """The `<` that the `>` at `close` ends (close itself when there is none)."""
        depth = 0
        for k in range(close, max(close - 200, -1), -1):
            t = self.tokens[k]
            if t in (")", "]"):
                continue
            if t == ">":
                depth += 1
            elif t == "<":
                depth -= 1
                if depth == 0:
                    return k
            elif t in (";", "{", "}"):
                break
        return close

    def postfix_start(self, last: int) -> int:
        """The first token of the postfix expression (a.b->c(x)[i]) that ends at `last`."""
        k = last
        while k >= 0:
            t = self.tokens[k]
            if t in (")", "]") and k in self.match:
                k = self.match[k] - 1
                continue
            if t == ">":
                k = self.template_open(k) - 1
                continue
            if self.kinds[k] == "id" and t not in KEYWORDS or t == "this":
                if self.tokens[k - 1] in (".", "->", "::") and k > 0:
                    k -= 2
                    continue
                return k
            return k + 1
        return 0


def class_bodies(src: Source, windows: set[str]) -> list[tuple[int, int]]:
    """Token spans of the windows' own code: a window class's body and its members' bodies."""
    spans = []
    toks = src.tokens
    for i, t in enumerate(toks):
        if t in ("class", "struct") and src.is_id(i + 1) and toks[i + 1] in windows:
            k = i + 2
            while k < len(toks) and toks[k] not in ("{", ";"):
                k += 1
            if toks[k] == "{" and k in src.match:
                spans.append((k, src.match[k]))
        elif t in windows and toks[i + 1] == "::" and toks[i - 1] != "::":
            k = i + 2
            if toks[k] == "~":
                k += 1
            if toks[k] == "operator":
                while k < len(toks) and toks[k] != "(":
                    k += 1
            elif src.is_id(k):
                k += 1
            if toks[k] != "(" or k not in src.match:
                continue
            k = src.match[k] + 1
            while toks[k] in ("const", "noexcept", "override", "final", "&", "&&"):
                k += 1
            if toks[k] == ":":  # a constructor's initialisers
                k += 1
                while k < len(toks):
                    while src.is_id(k) or toks[k] in ("::", "<", ">", ","):
                        k = src.template_open(k) + 1 if toks[k] == ">" else k + 1
                    if toks[k] in ("(", "{") and k in src.match:
                        k = src.match[k] + 1
                        if toks[k] == ",":
                            k += 1
                            continue
                    break
            if toks[k] == "{" and k in src.match:
                spans.append((k, src.match[k]))
    return spans


def declared_type(src: Source, at: int) -> str | None:
    """The class the declaration of the name at token `at` gives it (None: no declaration there)."""
    toks = src.tokens
    if toks[at + 1] not in (";", "=", ")", ",", ":", "{", "[") or toks[at - 1] in (".", "->", "::"):
        return None
    k = at - 1
    while k >= 0 and toks[k] in QUALIFIERS:
        k -= 1
    if toks[k] == ">":
        open_ = src.template_open(k)
        if open_ == k or toks[open_ - 1] not in HOLDERS:
            return "?"
        inner = [toks[j] for j in range(open_ + 1, k) if src.is_id(j) and toks[j] not in QUALIFIERS]
        return inner[-1] if inner else "?"
    if src.is_id(k) and toks[k] not in KEYWORDS:
        return toks[k]
    return None


def is_window_object(src: Source, receiver: int, at: int, forms: set[str], header: Source | None) -> bool:
    """Whether the object a name is read of (the identifier at `receiver`) is declared as a window."""
    name = src.tokens[receiver]
    if name == "this":
        return True
    found_before = found_after = None
    for k, t in enumerate(src.tokens):
        if t != name or k == receiver:
            continue
        kind = declared_type(src, k)
        if kind is None:
            continue
        if k < at:
            found_before = kind
        elif found_after is None:
            found_after = kind
    kind = found_before or found_after
    if kind is None and header is not None:
        for k, t in enumerate(header.tokens):
            if t == name and (kind := declared_type(header, k)) is not None:
                break
    return kind in forms


def compared(src: Source, start: int, end: int) -> bool:
    """Whether the value of the tokens start..end (a name read) is compared where it stands."""
    toks = src.tokens
    for _ in range(50):
        r = end + 1
        if toks[r] in (".", "->") and src.is_id(r + 1) and toks[r + 2] == "(" and r + 2 in src.match:
            if toks[r + 1] in COMPARING:
                return True
            end = src.match[r + 2]
            continue
        depth = 0
        k = r
        while k < len(toks) - 1:
            t = toks[k]
            if t in ("(", "[", "{"):
                if t == "{" and depth == 0:
                    break
                k = src.match.get(k, k) + 1
                continue
            if t in (")", "]", "}"):
                break
            if t in COMPARISONS:
                return True
            if t in BOUNDARIES:
                break
            k += 1
        k = start - 1
        while k >= 0:
            t = toks[k]
            if t in (")", "]") and k in src.match:
                k = src.match[k] - 1
                continue
            if t in ("(", "[", "{", "}") or t in BOUNDARIES or t in STATEMENTS:
                break
            if t in COMPARISONS:
                return True
            k -= 1
        if k < 0:
            return False
        t = toks[k]
        before = toks[k - 1] if k > 0 else ""
        if t == "[":
            return src.is_id(k - 1) or before in (")", "]")  # a lookup by the name
        if t in ("(", "{") and k in src.match:
            if t == "{" and not (src.is_id(k - 1) or before == ">"):
                return False  # a block
            if before in HEADS:
                return False
            callee = k - 1
            if before == ">":
                callee = src.template_open(k - 1) - 1
            if src.is_id(callee) and toks[callee] in COMPARING:
                return True
            start = src.postfix_start(k - 1) if (src.is_id(k - 1) or before == ">") else k
            end = src.match[k]
            continue
        return False
    return False


COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
DERIVED = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)")
# The files worth reading token by token: a name read or a pointer to one.
NAME_READ = re.compile(r"(?:\.|->)\s*name\s*\(\s*\)|::\s*name\b")


def derived_from(texts: dict[str, str], root: str, paths: str = "") -> set[str]:
    """`root` and every class derived from it, directly or through another (in files below `paths`)."""
    bases: dict[str, set[str]] = {}
    for path, text in texts.items():
        if path.startswith(paths):
            for m in DERIVED.finditer(COMMENT.sub(" ", text)):
                clause = m.group(2)
                while (inner := re.sub(r"<[^<>]*>", "", clause)) != clause:  # the bases, not their arguments
                    clause = inner
                bases.setdefault(m.group(1), set()).update(re.findall(r"\w+", clause))
    found = {root}
    while True:
        more = {c for c, b in bases.items() if b & found} - found
        if not more:
            return found
        found |= more


def findings(path: str, src: Source, header: Source | None, forms: set[str], controls: set[str]) -> list[str]:
    out = []
    toks = src.tokens
    if path != SWITCH_HOME:
        out += [f"{src.line(i)}: {SWITCH} defined in the program opens every window's controls by name"
                for i, t in enumerate(toks) if t == SWITCH]
    if path.startswith(PLATFORM):
        return out
    own = class_bodies(src, forms - {"Form"})
    for i, t in enumerate(toks):
        if t != "name" or toks[i - 1] not in (".", "->", "::"):
            continue
        if any(a < i < b for a, b in own):
            continue
        if toks[i - 1] == "::":
            if toks[i - 2] in controls and toks[i - 3] in ("&", "::") and toks[i + 1] != "(":
                out.append(f"{src.line(i)}: a pointer to a control's name outside its window")
            continue
        if toks[i + 1] != "(" or toks[i + 2] != ")":
            continue
        receiver = i - 2
        start = src.postfix_start(receiver)
        if not compared(src, start, i + 2):
            continue
        if src.is_id(receiver) and is_window_object(src, receiver, i, forms, header):
            continue
        out.append(f"{src.line(i)}: a control picked by its name outside its window")
    return out


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--plant", type=pathlib.Path)
    parser.add_argument("--as", dest="plant_as")
    args = parser.parse_args()
    if args.plant and not args.plant_as:
        parser.error("--plant needs --as")

    texts = {p.relative_to(SRC).as_posix(): p.read_text(encoding="utf-8", errors="replace")
             for p in sorted(SRC.rglob("*")) if p.suffix in SOURCE_SUFFIXES and p.is_file()}
    checked = list(texts)
    if args.plant:
        texts[args.plant_as] = args.plant.read_text(encoding="utf-8", errors="replace")
        checked = [args.plant_as]
    # ui::Form and the windows; ui::Control and the platform's controls
    forms = derived_from(texts, "Form")
    controls = derived_from(texts, "Control", "platform/")
    reported = []
    for path in checked:
        text = texts[path]
        if SWITCH not in text and (path.startswith(PLATFORM) or not NAME_READ.search(text)):
            continue
        src = Source(text)
        header_path = str(pathlib.PurePosixPath(path).with_suffix(".h"))
        header = Source(texts[header_path]) if path.endswith(".cpp") and header_path in texts else None
        for finding in findings(path, src, header, forms, controls):
            line, message = finding.split(": ", 1)
            code = src.text_lines[int(line) - 1].strip()
            reported.append(f"src/{path}:{line}: {message}: {code}")
    if not args.plant:
        for pattern in BUILD_FILES:
            for p in sorted(ROOT.glob(pattern)):
                if p.is_file() and SWITCH in p.read_text(encoding="utf-8", errors="replace"):
                    reported.append(f"{p.relative_to(ROOT).as_posix()}: {SWITCH} in the program's build")
    for line in reported:
        print(line)
    if reported:
        print(f"{len(reported)} finding(s): ask the window by a named step or read the document "
              "(a window finds its own controls, ui::Form's lookups).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

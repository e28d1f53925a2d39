"""The allow-list file of the border checks (src/app-panel-control-names.txt): one entry a line,
`path below src/ | a text of the line | why it stays`; blank lines and lines starting with `#` are
comments."""
import pathlib


def read_allowed(path: pathlib.Path) -> list[tuple[int, str, str]]:
    """The entries: line number, path below src/ and the text. A missing file has none; an entry
    without all three pieces stops the check with its line."""
    allowed = []
    if not path.is_file():
        return allowed
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        pieces = [p.strip() for p in line.split("|")]
        if len(pieces) != 3 or not all(pieces):
            raise SystemExit(f"{path}:{number}: expected 'path | text | reason', got: {line}")
        allowed.append((number, pieces[0], pieces[1]))
    return allowed

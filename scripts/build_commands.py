"""The build's compile commands (compile_commands.json) for the checks that run the preprocessor on
our sources: each source's own command, a source of a library compiled in batches found in its
batch, and the commands pointed at a copy of the source tree (the self-tests plant into copies)."""
import json
import os
import pathlib
import re
import shlex

# Words of a compile command that produce output or name a dependency file, with their argument.
DROPPED_WITH_ARGUMENT = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}
BATCH_INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


class Commands:
    """The build's compile commands, each source file of a batched library found in its batch. The
    paths of the configured tree's folders (`built_src`, and each of `more` as (built, checked)) are
    replaced by the checked copy's (`src`) in every command."""

    def __init__(self, path: pathlib.Path, built_src: pathlib.Path, src: pathlib.Path,
                 more: tuple[tuple[pathlib.Path, pathlib.Path], ...] = ()):
        self.entries = json.loads(path.read_text(encoding="utf-8"))
        self.replaced = [(str(built_src), str(src))] + [(str(b), str(c)) for b, c in more]
        self.built_src = str(built_src)
        self.src = str(src)
        self.batches: dict[str, dict] = {}
        for entry in self.entries:
            batch = pathlib.Path(entry["file"])
            if not self.is_batch(entry) or not batch.is_file():
                continue
            for source in self.batch_sources(entry):
                self.batches[source] = entry

    @staticmethod
    def is_batch(entry: dict) -> bool:
        return "/Unity/" in pathlib.Path(entry["file"]).as_posix()

    @staticmethod
    def batch_sources(entry: dict) -> list[str]:
        """The sources a batch compiles, as the configured tree's paths."""
        text = pathlib.Path(entry["file"]).read_text(encoding="utf-8", errors="replace")
        return [os.path.normpath(m.group(1)) for m in map(BATCH_INCLUDE.match, text.splitlines()) if m]

    def checked(self, path: str) -> str:
        """A path of the configured tree as the checked copy's."""
        for built, copy in self.replaced:
            path = path.replace(built, copy)
        return path

    def words(self, entry: dict) -> list[str]:
        """The entry's command without its output and its compiled file, pointed at the copy."""
        words = entry.get("arguments") or shlex.split(entry["command"])
        out = []
        skip = False
        for word in words:
            if skip:
                skip = False
                continue
            if word in DROPPED_WITH_ARGUMENT:
                skip = True
                continue
            compiled = os.path.normpath(os.path.join(entry["directory"], word)) == os.path.normpath(entry["file"])
            if word in DROPPED or compiled:
                continue
            out.append(self.checked(word))
        return out

    def command(self, source: pathlib.Path) -> tuple[list[str], str] | None:
        """The source's compile command, ending in the source, and its directory, with the paths of
        the configured tree replaced by the checked one's and no output written; None without one."""
        built = os.path.normpath(str(source).replace(self.src, self.built_src, 1))
        entry = next((e for e in self.entries if os.path.normpath(e["file"]) == built), None)
        entry = entry or self.batches.get(built)
        if entry is None:
            return None
        return self.words(entry) + [str(source)], entry["directory"]

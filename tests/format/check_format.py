#!/usr/bin/env python3
"""Refuses a C++ source file that .clang-format would change.

usage: check_format.py CLANG_FORMAT SOURCE_ROOT

Reads every .h and .cpp file under the source folders, except those named in
tests/format/unformatted.txt, and prints each one that clang-format (with the tree's .clang-format)
would change, then "format: N files to format"; exits 1 when N > 0.
"""
import pathlib
import re
import subprocess
import sys

FOLDERS = ("app", "base", "bench", "client", "core", "practice", "tests", "ui")
SOURCES = (".h", ".cpp")
MESSAGE = re.compile(r"^(\S+?):\d+:\d+: (?:warning|error): code should be clang-formatted", re.M)


def passed_over(root):
    listed = pathlib.Path(root, "tests", "format", "unformatted.txt").read_text().splitlines()
    return {line.strip() for line in listed if line.strip() and not line.startswith("#")}


def sources(root):
    root = pathlib.Path(root)
    skipped = passed_over(root)
    for folder in FOLDERS:
        for path in sorted(root.joinpath(folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.suffix in SOURCES and path.is_file() and relative not in skipped:
                yield relative


def unformatted(clang_format, root):
    files = list(sources(root))
    if not files:
        return []
    # One run for all: it names each file it would change in its messages.
    run = subprocess.run([clang_format, "--dry-run", "--style=file", *files], cwd=root,
                         capture_output=True, text=True)
    named = {match.group(1) for match in MESSAGE.finditer(run.stderr)}
    if run.returncode != 0 and not named:
        raise RuntimeError(run.stderr)
    return [relative for relative in files if relative in named]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found = unformatted(sys.argv[1], sys.argv[2])
    for relative in found:
        print(f"{relative}: not as .clang-format has it (clang-format -i {relative})")
    print(f"format: {len(found)} files to format")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

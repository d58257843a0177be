#!/usr/bin/env python3
"""Refuses a source file that includes against napwell's layering.

usage: check_layering.py SOURCE_ROOT

The layers, lowest first: base (the event pump's interface, UTF-8/UTF-16 text); core (the bot's
logic, which takes only UTF-8 text of base) and client (reaching the chat client) on base; ui (the windows) on base and the core's
interfaces (core/ports.h); app wiring them all. Beside them, the practice room (practice/) on core
and base, never on client, ui or app; the tests (tests/) on everything but bench; the benchmarks
(bench/) on everything. Only files under a win32/ folder, app/, tests/win/ (the Windows programs
the end-to-end tests run) and bench/ (Windows and Linux programs side by side) may include a
Windows header or a header of a win32/ folder, so that a platform-free file stays platform-free
even through a win32/ header that itself avoids <windows.h>: the practice room's protocol, the
unit, fuzz and end-to-end tests build natively. Prints each include against the layering, then
"layering: N problems"; exits 1 when N > 0.
"""
import pathlib
import re
import sys

# Quoted includes each layer may make, by path prefix; the longest matching layer applies.
ALLOWED = {
    "base/": ("base/",),
    "core/": ("core/", "base/utf16.h"),
    "client/": ("client/", "base/"),
    "ui/": ("ui/", "base/", "core/ports.h"),
    "app/": ("app/", "base/", "core/", "client/", "ui/"),
    "practice/": ("practice/", "core/", "base/"),
    "tests/": ("tests/", "practice/", "app/", "ui/", "client/", "core/", "base/"),
    "bench/": ("bench/", "tests/", "practice/", "app/", "ui/", "client/", "core/", "base/"),
}
# Folders whose files may include Windows headers.
PLATFORM = ("base/win32/", "client/win32/", "ui/win32/", "app/", "practice/win32/", "tests/win/",
            "bench/")
# <fcntl.h> is POSIX's too, and the Linux test programs take it; <io.h> marks the Windows runtime.
WINDOWS_HEADERS = {
    "windows.h", "winuser.h", "wingdi.h", "winbase.h", "windef.h", "windowsx.h", "shellapi.h",
    "commctrl.h", "shlobj.h", "shlwapi.h", "objbase.h", "ole2.h", "io.h", "process.h",
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def layer_of(relative):
    matches = [prefix for prefix in ALLOWED if relative.startswith(prefix)]
    return max(matches, key=len) if matches else None


def problems_in(root):
    root = pathlib.Path(root)
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        platform = relative.startswith(PLATFORM)
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, header = match.group(1) == '"', match.group(2)
            if quoted and not header.startswith(ALLOWED[layer]):
                found.append(f"{relative}:{number}: {layer} may not include \"{header}\"")
            elif quoted and "/win32/" in f"/{header}" and not platform:
                found.append(f"{relative}:{number}: only win32/ folders, app/, tests/win/ and bench/ may include \"{header}\"")
            if not quoted and header.lower() in WINDOWS_HEADERS and not platform:
                found.append(f"{relative}:{number}: only win32/ folders, app/, tests/win/ and bench/ may include <{header}>")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = problems_in(sys.argv[1])
    for problem in found:
        print(problem)
    print(f"layering: {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

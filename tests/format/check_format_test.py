#!/usr/bin/env python3
"""The format check over small source trees: a file as .clang-format has it passes, a file it would
change is refused, and a file named in unformatted.txt is passed over.

usage: check_format_test.py CLANG_FORMAT
"""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from check_format import unformatted  # noqa: E402

CLANG_FORMAT = sys.argv.pop(1) if len(sys.argv) > 1 else "clang-format"
STYLE = pathlib.Path(__file__).parents[2] / ".clang-format"
FORMATTED = "int Sum(int a, int b) { return a + b; }\n"
UNFORMATTED = "int Sum( int a,int b ){return a+b;}\n"


class FormatCheckTest(unittest.TestCase):
    def tree(self, files, passed_over=()):
        root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, root)
        shutil.copy(STYLE, root / ".clang-format")
        for name, text in files.items():
            root.joinpath(name).parent.mkdir(parents=True, exist_ok=True)
            root.joinpath(name).write_text(text)
        root.joinpath("tests", "format").mkdir(parents=True, exist_ok=True)
        root.joinpath("tests", "format", "unformatted.txt").write_text(
            "# passed over\n" + "".join(f"{name}\n" for name in passed_over))
        return root

    def test_each_file_is_passed_or_refused(self):
        cases = [
            # (files, passed over, refused)
            ({"core/sum.cpp": FORMATTED}, (), []),
            ({"core/sum.cpp": UNFORMATTED}, (), ["core/sum.cpp"]),
            ({"ui/win32/sum.h": UNFORMATTED, "core/sum.cpp": FORMATTED}, (), ["ui/win32/sum.h"]),
            ({"core/sum.cpp": UNFORMATTED}, ("core/sum.cpp",), []),
            ({"docs/sum.cpp": UNFORMATTED}, (), []),
        ]
        for files, passed_over, refused in cases:
            with self.subTest(files=files, passed_over=passed_over):
                root = self.tree(files, passed_over)
                self.assertEqual(unformatted(CLANG_FORMAT, root), refused)


if __name__ == "__main__":
    unittest.main()

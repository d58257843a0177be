#!/usr/bin/env python3
"""The layering check over small source trees: each include against the layering is refused, and
each include the layering allows passes."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from check_layering import problems_in  # noqa: E402

CASES = [
    # (file, include line, refused)
    ("core/idling.cpp", '#include "client/lookups.h"', True),
    ("core/idling.cpp", '#include "ui/win32/main_window.h"', True),
    ("core/idling.cpp", '#include "base/event_loop.h"', True),
    ("core/chat_markup.cpp", '#include "base/utf16.h"', False),
    ("core/chat_markup.cpp", '#include "base/win32/text_conversion.h"', True),
    ("core/idling.cpp", "#include <windows.h>", True),
    ("core/idling.cpp", '#include "core/ports.h"', False),
    ("core/idling.cpp", "#include <string>", False),
    ("base/utf16.cpp", '#include "core/ports.h"', True),
    ("client/lookups.cpp", '#include "core/ports.h"', True),
    ("client/lookups.cpp", "#include <windows.h>", True),
    ("client/lookups.cpp", '#include "base/event_loop.h"', False),
    ("client/lookups.cpp", '#include "base/win32/text_conversion.h"', True),
    ("client/win32/window_ops.cpp", '#include "base/win32/text_conversion.h"', False),
    ("core/idling.cpp", '#include "core/win32/clock.h"', True),
    ("ui/settle_on_screen.cpp", '#include "ui/win32/twips_to_pixels.h"', True),
    ("app/client_check_command.cpp", '#include "base/win32/text_conversion.h"', False),
    ("client/win32/window_ops.cpp", "#include <windows.h>", False),
    ("client/win32/window_ops.cpp", '#include "ui/win32/label_host.h"', True),
    ("ui/settle_on_screen.cpp", '#include "client/event_loop.h"', True),
    ("ui/settle_on_screen.cpp", "#include <Windows.h>", True),
    ("ui/win32/main_window.cpp", '#include "core/ports.h"', False),
    ("ui/win32/main_window.cpp", '#include "core/announcements.h"', True),
    ("ui/win32/main_window.cpp", '#include "client/lookups.h"', True),
    ("ui/win32/main_window.cpp", "#include <windows.h>", False),
    ("app/napwell_app.cpp", '#include "client/win32/window_ops.h"', False),
    ("core/chat_markup.cpp", '#include "practice/room_transcript.h"', True),
    ("client/lookups.cpp", '#include "tests/unit/fakes/fake_client_windows.h"', True),
    # The practice room's protocol is platform-free; its windows are Win32; both stand on core and
    # base alone.
    ("practice/command_table.cpp", "#include <windows.h>", True),
    ("practice/command_table.cpp", "#include <io.h>", True),
    ("practice/command_table.cpp", '#include "practice/win32/frame.h"', True),
    ("practice/command_table.cpp", '#include "base/win32/text_conversion.h"', True),
    ("practice/room_transcript.cpp", '#include "core/chat_markup.h"', False),
    ("practice/room_transcript.cpp", '#include "base/utf16.h"', False),
    ("practice/win32/room_window.cpp", '#include "client/lookups.h"', True),
    ("practice/win32/room_window.cpp", '#include "ui/win32/container.h"', True),
    ("practice/win32/room_window.cpp", '#include "app/napwell_app.h"', True),
    ("practice/win32/room_window.cpp", '#include "tests/e2e/session.h"', True),
    ("practice/win32/room_window.cpp", "#include <windows.h>", False),
    ("practice/win32/room_window.cpp", '#include "base/win32/text_conversion.h"', False),
    ("practice/win32/room_window.cpp", '#include "practice/command_table.h"', False),
    # Tests stand on everything but the benchmarks; only the Windows programs of tests/win/ take
    # Windows headers.
    ("tests/unit/interpreter_test.cpp", '#include "core/interpreter.h"', False),
    ("tests/unit/interpreter_test.cpp", '#include "tests/unit/fakes/core_fakes.h"', False),
    ("tests/unit/interpreter_test.cpp", '#include "fakes/core_fakes.h"', True),
    ("tests/unit/interpreter_test.cpp", "#include <windows.h>", True),
    ("tests/unit/lookups_test.cpp", '#include "client/win32/window_ops.h"', True),
    ("tests/e2e/practice_protocol_test.cpp", '#include "practice/win32/room_events.h"', True),
    ("tests/e2e/session.cpp", '#include "bench/process_cpu.h"', True),
    ("tests/e2e/child_process.cpp", "#include <fcntl.h>", False),
    ("tests/win/client_probe.cpp", '#include "client/win32/window_ops.h"', False),
    ("tests/win/client_probe.cpp", "#include <windows.h>", False),
    # The benchmarks stand on everything, the tests' fakes and harness too.
    ("bench/scanner_poll_cost.cpp", '#include "tests/unit/fakes/fake_poll_timer.h"', False),
    ("bench/wait_cost.cpp", '#include "base/win32/event_loop.h"', False),
    ("bench/wait_cost.cpp", "#include <windows.h>", False),
    ("bench/wait_cost.cpp", '#include "scripts/stages.h"', True),
]


class LayeringTest(unittest.TestCase):
    def test_each_include_is_refused_or_passed_by_its_layer(self):
        for file, include, refused in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True)
                path.write_text(f"// a source file\n{include}\n")
                found = problems_in(root)
                self.assertEqual(bool(found), refused, found)
                if refused:
                    self.assertIn(f"{file}:2:", found[0])


if __name__ == "__main__":
    unittest.main()

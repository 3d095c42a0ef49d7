#!/usr/bin/env python3
"""The layer check over a small tree with one include across each rule."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "fixtures", "layers"))
sys.path.insert(0, HERE)

import check_layers  # noqa: E402


class LayerCheck(unittest.TestCase):
    def test_reports_each_crossing_include_and_nothing_else(self):
        expected = [  # (file:line, include)
            ("engine/Bad.cpp:2", "state/Save.h"),
            ("engine/Missing.cpp:1", "engine/Nowhere.h"),
            ("platform/Net.cpp:3", "MyFramework/Event.h"),
            ("src/MyFramework/Event.cpp:3", "state/Save.h"),
            ("src/state/Save.h:3", "Start.h"),
        ]
        found = check_layers.violations(FIXTURE)
        self.assertEqual(len(found), len(expected), "\n".join(found))
        for line, (where, include) in zip(found, expected):
            self.assertTrue(line.startswith(f'{where}: includes "{include}"'), line)

    def test_command_fails_naming_the_file_and_the_include(self):
        script = os.path.join(HERE, "check_layers.py")
        bad = subprocess.run([sys.executable, script, FIXTURE], capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertIn('engine/Bad.cpp:2: includes "state/Save.h"', bad.stdout)


if __name__ == "__main__":
    unittest.main()

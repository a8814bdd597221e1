"""Asks the window figures for their usage, and gives them calls they cannot make sense of."""

import subprocess
import sys
import unittest
from pathlib import Path

FIGURES = Path(__file__).parents[2] / "bench/window_figures.py"


def run(*words):
    return subprocess.run([sys.executable, "-B", str(FIGURES), *words], capture_output=True, text=True,
                          timeout=60)


class Usage(unittest.TestCase):
    def test_help_prints_the_usage_and_starts_nothing(self):
        for words in [["--help"], ["-h"]]:
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn("Usage: window_figures.py PROGRAM", done.stdout)
                self.assertEqual(done.stderr, "")

    def test_a_call_without_a_program_fails_with_the_usage_and_no_traceback(self):
        for words in [[], ["--cores"], ["--flights"], ["no/such/program"]]:
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, 2)
                self.assertIn("Usage: window_figures.py", done.stderr)
                self.assertNotIn("Traceback", done.stderr)


if __name__ == "__main__":
    unittest.main()

"""A whole session under valgrind's memory checker: the word game, the letter distribution, the end."""

import os
import shutil
import subprocess
import unittest

import harness

WORDS = {4: ["сорт", "трос", "рост", "лиса"], 5: ["спорт", "песок"], 11: ["перестройка"]}
# Menu 1, Enter at the printer prompt and on the empty screen, a base word, Enter twice after the
# listing, an empty base word back to the menu; menu 2, no printout; menu 0 ends the program.
TYPED = "1\n\n\nперестройка\n\n\n\n2\n0\n0\n".encode()
VALGRIND = ["valgrind", "--quiet", "--error-exitcode=1", "--leak-check=full", "--errors-for-leak-kinds=definite,indirect,possible"]


class ValgrindTest(unittest.TestCase):
    def test_game_and_report_are_clean(self):
        if shutil.which("valgrind") is None:
            self.skipTest("valgrind is not installed")
        # A sanitizer's own memory checker cannot run under valgrind.
        if harness.sanitized(harness.program()):
            self.skipTest("the binary is built with a sanitizer")
        with harness.scratch_directory() as directory:
            harness.write_dictionary(directory, WORDS)
            environment = dict(os.environ, **harness.locale_environment("C.UTF-8"))
            finished = subprocess.run(VALGRIND + [harness.program()], input=TYPED, cwd=directory, env=environment,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=harness.DEFAULT_TIMEOUT)
            report = finished.stderr.decode(errors="replace")
            self.assertEqual(finished.returncode, 0, report)
            self.assertEqual(report, "", "valgrind reported")
            # The session really went through both tasks.
            printed = harness.read_printer(directory)
            self.assertIn("сорт трос рост ".encode("cp866"), printed)
            self.assertIn("Число слов в словаре".encode(), finished.stdout)


if __name__ == "__main__":
    unittest.main()

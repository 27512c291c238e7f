"""The build options: a plain configure makes the programs alone, SLOVAR_TESTS adds the tests and
SLOVAR_BENCHMARKS the microbenchmarks."""

import os
import re
import subprocess
import tempfile
import unittest

PROGRAMS = {"slovar", "slovar-dict"}
TESTS = {"slovar_unit_tests"}
BENCHMARKS = {"slovar_perftests"}


class BuildOptionsTest(unittest.TestCase):
    def executables(self, *options):
        """The programs, tests and benchmarks that a configure with options defines."""
        cmake = os.environ["SLOVAR_CMAKE"]
        with tempfile.TemporaryDirectory(prefix="options-", dir=os.environ["SLOVAR_BUILD_DIR"]) as folder:
            configured = subprocess.run([cmake, "-S", os.environ["SLOVAR_SOURCE_DIR"], "-B", folder, *options],
                                        capture_output=True, text=True)
            self.assertEqual(configured.returncode, 0, configured.stderr)
            listed = subprocess.run([cmake, "--build", folder, "--target", "help"], capture_output=True, text=True,
                                    check=True).stdout
            targets = set(re.findall(r"^\.\.\. (\S+)", listed, re.MULTILINE))
        return targets & (PROGRAMS | TESTS | BENCHMARKS)

    def test_each_option_adds_its_own_binaries(self):
        cases = [
            ((), PROGRAMS),
            (("-DSLOVAR_TESTS=ON",), PROGRAMS | TESTS),
            (("-DSLOVAR_BENCHMARKS=ON",), PROGRAMS | BENCHMARKS),
        ]
        for options, expected in cases:
            with self.subTest(options=options):
                self.assertEqual(self.executables(*options), expected)


if __name__ == "__main__":
    unittest.main()

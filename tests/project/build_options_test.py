"""The build options: a plain configure makes the programs alone, SLOVAR_TESTS adds the tests and
SLOVAR_BENCHMARKS the microbenchmarks; without gettext a plain build goes on with no catalogues."""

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

    def test_without_gettext_the_plain_build_compiles_no_catalogue(self):
        cmake = os.environ["SLOVAR_CMAKE"]
        with tempfile.TemporaryDirectory(prefix="options-", dir=os.environ["SLOVAR_BUILD_DIR"]) as folder:
            configured = subprocess.run([cmake, "-S", os.environ["SLOVAR_SOURCE_DIR"], "-B", folder,
                                         "-DCMAKE_DISABLE_FIND_PACKAGE_Gettext=ON"], capture_output=True, text=True)
            self.assertEqual(configured.returncode, 0, configured.stderr)
            self.assertIn("msgfmt not found", configured.stdout)
            built = subprocess.run([cmake, "--build", folder, "--target", "slovar_catalogues"], capture_output=True,
                                   text=True)
            self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
            self.assertFalse(os.path.exists(os.path.join(folder, "locale")))
        with tempfile.TemporaryDirectory(prefix="options-", dir=os.environ["SLOVAR_BUILD_DIR"]) as folder:
            configured = subprocess.run([cmake, "-S", os.environ["SLOVAR_SOURCE_DIR"], "-B", folder,
                                         "-DCMAKE_DISABLE_FIND_PACKAGE_Gettext=ON", "-DSLOVAR_TESTS=ON"],
                                        capture_output=True, text=True)
            self.assertNotEqual(configured.returncode, 0, "the tests need the catalogues")
            self.assertIn("Gettext", configured.stderr)


if __name__ == "__main__":
    unittest.main()

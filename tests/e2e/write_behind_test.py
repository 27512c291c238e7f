"""A printer that is a regular file gets the words of many steps in one write, and a failure is told as one
write a step would tell it: the printer's out-of-paper error at the location of the step whose bytes did not
fit, the bytes before it in the file and none after it. A file-size limit on the printer file is the full
paper here."""

import os
import resource
import shutil
import signal
import subprocess
import unittest

import harness
from program_case import ProgramTestCase
from walk_model import Walk, cp866
from screens import STOP_MESSAGE

# Words of files 4 and 5 that BASE spells, so that the listing has a heading, words of two files and the
# empty lines after each.
WORDS = {4: ["сорт", "трос", "торт", "рост", "стол"], 5: ["ротор", "сорот", "торос"]}
BASE = "сортоворот"
TYPED = ("1\n\n\n%s\n\n\n\n0\n" % BASE).encode()
OUT_OF_PAPER = 159


class WriteBehindTest(ProgramTestCase):
    def listing(self):
        return Walk(self.directory, cp866(BASE)).printed

    def run_with_paper(self, limit):
        """The game on pipes, LPT1 a regular file that may grow to `limit` bytes."""
        def limited():
            # As a printer that runs out of paper: the write fails, the program goes on to its check.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        self.guard_data_files()
        run = subprocess.run([harness.program()], input=TYPED, capture_output=True, cwd=self.directory,
                             env=dict(os.environ, LC_ALL="C.UTF-8"), preexec_fn=limited,
                             timeout=harness.DEFAULT_TIMEOUT)
        return run.returncode, run.stdout.decode("utf-8", errors="replace")

    def test_the_listing_goes_in_few_writes(self):
        if shutil.which("strace") is None:
            self.skipTest("needs strace")
        self.write(WORDS)
        traced = subprocess.run(["strace", "-e", "trace=openat,write", "-o", self.path("trace"),
                                 harness.program()], input=TYPED, capture_output=True, cwd=self.directory)
        self.assertEqual(traced.returncode, 0, traced.stdout[-300:])
        listing = self.listing()
        self.assertEqual(harness.read_printer(self.directory), listing)
        with open(self.path("trace")) as trace:
            calls = trace.read().splitlines()
        opened = [line for line in calls if '"LPT1"' in line]
        self.assertEqual(len(opened), 1, opened)
        printer = opened[0].rsplit("= ", 1)[1]
        printer_writes = [line for line in calls if line.startswith("write(%s," % printer)]
        self.assertEqual(len(printer_writes), 1, printer_writes)

    def test_a_full_file_stops_at_the_step_whose_bytes_did_not_fit(self):
        self.write(WORDS)
        listing = self.listing()
        heading_end = listing.index(cp866(BASE)) + len(cp866(BASE)) + 4
        file4_end = listing.index(b"\r\n\r\n", heading_end) + 4
        cases = {
            "the heading": 3,
            "the first word": heading_end + 2,
            "a later word of file 4": heading_end + 12,
            "a word of file 5": file4_end + 7,
            "the empty lines after file 4": file4_end - 2,
        }
        locations = {}
        for name, limit in cases.items():
            with self.subTest(name), self.case():
                self.write(WORDS)
                status, screen = self.run_with_paper(limit)
                self.assertEqual(status, OUT_OF_PAPER, screen[-300:])
                stop = STOP_MESSAGE.search(screen.replace("\r\r\n", "\r\n"))
                self.assertIsNotNone(stop, screen[-300:])
                locations[name] = stop.group(2)
                # Every byte that fitted, and no other.
                self.assertEqual(harness.read_printer(self.directory), listing[:limit])
        # Each kind of step its own check; the words, wherever they stand, one.
        self.assertEqual(locations["the first word"], locations["a later word of file 4"])
        self.assertEqual(locations["the first word"], locations["a word of file 5"])
        self.assertEqual(len({locations["the heading"], locations["the first word"],
                              locations["the empty lines after file 4"]}), 3, locations)


if __name__ == "__main__":
    unittest.main()

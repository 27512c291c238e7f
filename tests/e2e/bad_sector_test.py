"""A record file on a disk with a bad sector: a FUSE folder (faulty_folder.py) fails every read of chosen
bytes of slovar.6. The system reads such a file a page at a time, so a bad byte makes its whole page
unreadable. The listing then holds every record
before the first that cannot be read, and the program stops with 161 there, as one read of each record
does; a bad sector past the count is never read."""

import os
import subprocess
import time
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT
from scripts import TO_BASE_WORD
import walk_model
from walk_model import cp866

# Debian's fusepy is for Debian's own Python, whatever runs the tests.
FUSE_PYTHON = "/usr/bin/python3"
FAULTY_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "faulty_folder.py")
RECORDS = 26208  # eight 128 KiB views' worth


class BadSectorTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        if not os.path.exists("/dev/fuse") or os.geteuid() != 0:
            self.skipTest("needs /dev/fuse and root, to mount the faulty folder")

    def mount_faulty(self, first, last):
        """This case's folder seen through a FUSE folder whose slovar.6 cannot be read from byte `first`
        to byte `last`: the mount's path."""
        mount = self.enter_case_context(harness.scratch_directory())
        server = subprocess.Popen([FUSE_PYTHON, FAULTY_FOLDER, self.directory, mount, "slovar.6", str(first), str(last)],
                                  stderr=subprocess.PIPE)

        def unmount():
            subprocess.run(["umount", mount], stderr=subprocess.DEVNULL)
            server.wait(timeout=harness.DEFAULT_TIMEOUT)
            server.stderr.close()
        self.add_case_cleanup(unmount)
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while not os.path.ismount(mount):
            if server.poll() is not None:
                self.fail("the faulty folder did not mount: " + server.stderr.read().decode(errors="replace"))
            if time.monotonic() > deadline:
                self.fail("waited in vain for the faulty folder")
            time.sleep(0.01)
        return mount

    def test_listing_holds_every_record_before_the_bad_sector_and_stops_there(self):
        letters, words, records, _ = walk_model.big_dictionary()
        page = 4096
        at = lambda k: (k - 1) * harness.RECORD_SIZE  # noqa: E731
        after_the_count = -(-at(RECORDS + 1) // page) * page
        cases = [
            # what, the bad bytes, the status
            ("the bytes of record 16,385, which begins a page", (at(16385), at(16386) - 1), 161),
            ("one byte in the middle of record 20,000", (at(20000) + 17, at(20000) + 17), 161),
            ("the second of the two pages of a record", (page * 3, page * 3), 161),
            ("the first record", (0, 0), 161),
            ("the pages past the count, never read", (after_the_count, after_the_count + 3 * page), 0),
        ]
        for name, (first, last), status in cases:
            # The records wholly before the bad byte's page.
            listed = min(first // page * page // harness.RECORD_SIZE, RECORDS)
            with self.subTest(name), self.case():
                self.write({}, counts={6: RECORDS}, extra={"slovar.6": records[:at(RECORDS + 300)]})
                mount = self.mount_faulty(first, last)
                printer = self.path("LPT1")
                session = self.enter_case_context(harness.Session(mount, args=("--printer", printer)))
                session.follow(TO_BASE_WORD + [(BASE_WORD_PROMPT, letters)])
                if status:
                    self.assertStopped(session, status)
                    expected = walk_model.heading(cp866(letters)) + walk_model.printed_words(words[:listed])
                else:
                    session.follow([(None, ""), (CLEAR, ""), (BASE_WORD_PROMPT, ""), (MENU_PROMPT, "0")])
                    self.assertEqual(session.wait_exit(), 0, session.text[-300:])
                    expected = (walk_model.heading(cp866(letters)) + walk_model.printed_words(words[:listed]) +
                                b"\r\n\r\n")
                with open(printer, "rb") as f:
                    self.assertEqual(f.read(), expected)


if __name__ == "__main__":
    unittest.main()

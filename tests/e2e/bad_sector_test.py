"""A record file on a disk with a bad sector: a FUSE folder (faulty_folder.py) fails every read of chosen
bytes of slovar.6. The system reads such a file a page at a time, so a bad byte makes its whole page
unreadable. The listing then holds every record
before the first that cannot be read, and the program stops with 161 there, as one read of each record
does; a bad sector past the count is never read."""

import os
import signal
import subprocess
import time
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, PRINTER_PROMPT_LINE
from scripts import TO_BASE_WORD, game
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
        to byte `last` (or, for `first` "--ends-at", whose reads end at byte `last`): the mount's path."""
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

    def test_dump_gives_every_word_before_the_bad_sector_and_check_names_its_record(self):
        _, words, records, _ = walk_model.big_dictionary()
        page = 4096
        at = lambda k: (k - 1) * harness.RECORD_SIZE  # noqa: E731
        for name, (first, last) in (
                ("a page deep in a block of reads", (at(20000) + 17, at(20000) + 17)),
                ("the page of record 16,385, which begins it", (at(16385), at(16386) - 1)),
                ("the first page", (0, 0))):
            # The records wholly before the bad byte's page are read; the next is the one named.
            readable = first // page * page // harness.RECORD_SIZE
            with self.subTest(name), self.case():
                self.write({}, counts={6: RECORDS}, extra={"slovar.6": records[:at(RECORDS + 1)]})
                mount = self.mount_faulty(first, last)
                problem = f"{mount}/slovar.6: record {readable + 1}: Input/output error\n"
                dump = subprocess.run([harness.dictionary_tool(), "dump", mount], capture_output=True,
                                      timeout=harness.DEFAULT_TIMEOUT)
                self.assertEqual(dump.returncode, 1)
                self.assertEqual(dump.stdout, b"".join(w.decode("cp866").encode() + b"\n" for w in words[:readable]))
                self.assertEqual(dump.stderr.decode(), "slovar-dict: " + problem)
                check = subprocess.run([harness.dictionary_tool(), "check", mount], capture_output=True,
                                       timeout=harness.DEFAULT_TIMEOUT)
                self.assertEqual(check.returncode, 1)
                self.assertEqual(check.stdout.decode(), problem + f"{mount}: the dictionary has problems\n")

    def test_a_file_whose_reads_end_before_its_size_stops_at_the_first_record_missing(self):
        letters, words, records, _ = walk_model.big_dictionary()
        count = 3000
        at = lambda k: (k - 1) * harness.RECORD_SIZE  # noqa: E731
        cases = [
            # what, where the reads end
            ("inside the last page", at(2971) + 17),
            ("at a record's end, mid-file", at(1501)),
            ("inside the first record", 20),
        ]
        for name, end in cases:
            kept = end // harness.RECORD_SIZE
            with self.subTest(name), self.case():
                self.write({}, counts={6: count}, extra={"slovar.6": records[:at(count + 1)]})
                mount = self.mount_faulty("--ends-at", end)
                self.assertEqual(os.path.getsize(os.path.join(mount, "slovar.6")), at(count + 1))
                printer = self.path("LPT1")
                session = self.enter_case_context(harness.Session(mount, args=("--printer", printer)))
                session.follow(TO_BASE_WORD + [(BASE_WORD_PROMPT, letters)])
                self.assertStopped(session, 100)
                with open(printer, "rb") as f:
                    self.assertEqual(f.read(), walk_model.heading(cp866(letters)) + walk_model.printed_words(words[:kept]))
                tool = harness.dictionary_tool()
                checked = subprocess.run([tool, "check", mount], capture_output=True, env=harness.run_environment("C.UTF-8"))
                self.assertNotEqual(checked.returncode, 0, checked.stdout)
                self.assertIn(f"slovar.6: {end} bytes, expected {at(count + 1)}".encode(),
                              checked.stdout + checked.stderr)
                for query in (["dump", mount], ["words", "-d", mount, letters]):
                    answered = subprocess.run([tool, *query], capture_output=True, env=harness.run_environment("C.UTF-8"))
                    self.assertEqual(answered.returncode, 1, query)
                    self.assertIn(b"slovar.6", answered.stderr, query)

    def test_a_bus_signal_sent_by_hand_is_a_signal_and_a_later_bad_sector_still_stops_with_161(self):
        """Between two walks, the second over a bad sector: a SIGBUS sent by hand ends the program as SIGBUS
        does, the terminal put back; ignored when the program started, it stays ignored, and the bad
        sector is 161, not a core."""
        if harness.sanitized(harness.program()):
            self.skipTest("a sanitizer takes SIGBUS for a crash of the program's own")
        letters, words, records, _ = walk_model.big_dictionary()
        first, bad = 100, 20000
        at = lambda k: (k - 1) * harness.RECORD_SIZE  # noqa: E731
        page = 4096
        for name, ignored in [("handled", ()), ("ignored at the start", (signal.SIGBUS,))]:
            with self.subTest(name), self.case():
                # The counts of the same width, so that the index keeps its size when they change.
                self.write({}, counts={6: b"%05d" % first}, extra={"slovar.6": records[:at(RECORDS + 1)]})
                mount = self.mount_faulty(at(bad) + 3, at(bad) + 3)
                printer = self.path("LPT1")
                session = self.enter_case_context(harness.Session(mount, args=("--printer", printer),
                                                                  ignored=ignored))
                session.follow(game(letters) + [(MENU_PROMPT, None)])
                listing = walk_model.heading(cp866(letters)) + walk_model.printed_words(words[:first]) + b"\r\n" * 2
                self.assertEqual(harness.read_printer(self.directory), listing)
                with open(self.path("slovar.nnn"), "wb") as f:
                    f.write(harness.index_bytes({6: b"%05d" % RECORDS}))
                session.signal(signal.SIGBUS)
                if not ignored:
                    self.assertEqual(session.wait_exit(), -signal.SIGBUS)
                    self.assertTerminalRestored(session)
                    self.assertNotIn("Runtime error", session.text)
                    continue
                session.follow([(None, "1"), (PRINTER_PROMPT_LINE, ""), (CLEAR, ""), (BASE_WORD_PROMPT, letters)])
                self.assertStopped(session, 161)
                listed = at(bad) // page * page // harness.RECORD_SIZE
                self.assertEqual(harness.read_printer(self.directory),
                                 listing + walk_model.heading(cp866(letters)) + walk_model.printed_words(words[:listed]))


if __name__ == "__main__":
    unittest.main()

"""Failures made to happen for real: each stops the program with its number and message, leaves on the
printer what came before it, puts the terminal back and changes no data file.

The break key at the menu and at the game's printer prompt, and the fatal signals at a prompt, are in
terminal_test.py; here are the break key at the other prompts, during a listing (with keys typed ahead
of it) and in every other long wait or work, the end signals during a listing, two programs that share
the printer, and the faults of the data files, the printer, the screen and the limits of the process
(open files, the size of files, memory)."""

import fcntl
import functools
import os
import pwd
import re
import resource
import shutil
import subprocess
import tempfile
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, PRINT_QUESTION, PRINTER_PROMPT, REPORT_HEADING, stopped_after
from scripts import BASE, GAME, REPORT, TO_BASE_WORD, WORDS, game
import walk_model
from walk_model import Walk, cp866, heading

UNPRIVILEGED_USER = "nobody"
F_SETPIPE_SZ = 1031
PAGE = 4096
# Far more than a walk over the shared dictionary or a load of its index reads.
LONG_READ = 1 << 24
VIEW_RECORDS = 3276  # the most records one read of the walk takes


def bytes_read(session):
    """How many bytes the program has read so far."""
    with open("/proc/%d/io" % session.pid) as f:
        return int(dict(line.split(":", 1) for line in f)["rchar"])


class DataFileFaultsTest(ProgramTestCase):
    def test_missing_file(self):
        cases = [
            # the name missing, the lines typed, what is printed by the stop
            ("slovar.nnn", [(MENU_PROMPT, "0")], b""),
            ("slovar.9", GAME, None),
        ]
        for name, steps, printed in cases:
            with self.subTest(missing=name), self.case():
                self.write(missing=[name])
                if printed is None:
                    walk = Walk(self.directory, cp866(BASE))
                    self.assertEqual(walk.error, 2)
                    printed = walk.printed
                    self.assertIn(cp866("отворот"), printed)
                session = self.start()
                session.follow(steps)
                self.assertStopped(session, 2)
                self.assertEqual(harness.read_printer(self.directory), printed)

    def test_record_file_shorter_than_its_count(self):
        cut = b"".join(harness.record(w) for w in WORDS[5])[:-1]
        cases = [
            ("a count past the end", {6: 2}, {}),
            ("a last record cut short", {}, {"slovar.5": cut}),
            ("an empty file with a count of 1", {8: 1}, {}),
        ]
        for name, counts, extra in cases:
            with self.subTest(name), self.case():
                self.write(counts=counts, extra=extra)
                walk = Walk(self.directory, cp866(BASE))
                self.assertEqual(walk.error, 100)
                session = self.start()
                session.follow(GAME)
                self.assertStopped(session, 100)
                self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def test_record_file_that_cannot_be_opened_to_write_is_access_denied(self):
        # A read-only index loads; these record files do not, although they are only ever read. Read-only
        # is a mark of the file: root, who could write it, is refused as anyone else is.
        cases = [("read-only", self.make_read_only), ("a program that is running", self.make_running_program)]
        if os.geteuid() == 0:
            cases.insert(1, ("read-only, for a user who may not write it either", self.make_read_only_for_another_user))
        for name, make in cases:
            with self.subTest(name), self.case():
                self.write()
                os.chmod(self.path("slovar.nnn"), 0o444)
                options = make("slovar.7")
                walk = Walk(self.directory, cp866(BASE), refused={"slovar.7": 5})
                self.assertIn(cp866("тросов"), walk.printed)
                session = self.start(**options)
                session.follow(GAME)
                self.assertStopped(session, 5)
                self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def make_read_only(self, name):
        """Makes the record file read-only; the options of a session as whoever runs the test."""
        os.chmod(self.path(name), 0o444)
        return {}

    def make_read_only_for_another_user(self, name):
        """Makes the record file read-only; the options of a session as a user who may not open it to write
        in any case, in a directory, over record files and from a binary that user may use."""
        os.chmod(self.directory, 0o777)
        for n in range(harness.FIRST_LENGTH, harness.LAST_LENGTH + 1):
            os.chmod(self.path("slovar.%d" % n), 0o666)
        binaries = self.enter_case_context(tempfile.TemporaryDirectory(prefix="slovar-e2e-bin-"))
        os.chmod(binaries, 0o755)
        os.chmod(self.path(name), 0o444)
        return {"user": pwd.getpwnam(UNPRIVILEGED_USER), "binary": shutil.copy(harness.program(), binaries)}

    def make_running_program(self, name):
        """Puts a copy of sleep in the record file's place and runs it for the rest of the case: no one,
        root included, may write a program that runs."""
        path = shutil.copy(shutil.which("sleep"), self.path(name))
        # Named sleep, in case it is one binary of many that goes by its name.
        sleeper = subprocess.Popen(["sleep", "600"], executable=path)
        self.add_case_cleanup(sleeper.wait)
        self.add_case_cleanup(sleeper.kill)
        return {}

    def test_open_files_limit(self):
        # The descriptors the program holds at the menu: the next open gets the lowest free one, and the
        # printer's is the last one opened at start-up.
        self.write()
        probe = self.start()
        probe.wait_for(MENU_PROMPT)
        descriptors = "/proc/%d/fd" % probe.pid
        held = {int(fd): os.readlink(os.path.join(descriptors, fd)) for fd in os.listdir(descriptors)}
        probe.type("0")
        self.assertEqual(probe.wait_exit(), 0)
        lowest_free = min(set(range(len(held) + 1)) - set(held))
        printer_fd = next(fd for fd, target in held.items() if target == os.path.realpath(self.path("LPT1")))
        cases = [
            # the limit, the lines typed, what the printer holds by the stop (None: there is no LPT1)
            ("opening slovar.nnn at the menu choice", lowest_free, [(MENU_PROMPT, "1")], b""),
            ("opening the printer at start-up", printer_fd, [], None),
        ]
        for name, limit, steps, printed in cases:
            with self.subTest(name), self.case():
                self.write()
                session = self.start(limits={resource.RLIMIT_NOFILE: limit})
                session.follow(steps)
                self.assertStopped(session, 4)
                self.assertEqual(harness.read_printer(self.directory), printed)
                if not steps:
                    self.assertNotIn(MENU_PROMPT, session.text)


class PrinterFaultsTest(ProgramTestCase):
    def test_printer_not_ready_or_out_of_paper(self):
        cases = [
            # what LPT1 is, the lines typed, the number
            ("a FIFO nobody reads", os.mkfifo, [], 152),
            ("/dev/full, at the listing", functools.partial(os.symlink, "/dev/full"), GAME, 159),
            ("/dev/full, at the report", functools.partial(os.symlink, "/dev/full"), REPORT, 159),
        ]
        for name, make, steps, number in cases:
            with self.subTest(name), self.case():
                self.write()
                make(self.path("LPT1"))
                before = os.lstat(self.path("LPT1"))
                session = self.start()
                session.follow(steps)
                self.assertStopped(session, number)
                if not steps:
                    self.assertNotIn(MENU_PROMPT, session.text)
                # The printer is still what it was: nothing was made in its place.
                after = os.lstat(self.path("LPT1"))
                self.assertEqual((after.st_mode, after.st_ino), (before.st_mode, before.st_ino))

    def test_file_size_limit_on_the_printer_file_is_out_of_paper(self):
        cases = [
            # what the printer file held before, the limit on the size of files
            ("a listing cut in its middle", b"", len(heading(cp866(BASE))) + 12),
            ("a printer file already past the limit", b"an earlier printout\r\n", 10),
        ]
        for name, earlier, limit in cases:
            with self.subTest(name), self.case():
                self.write()
                with open(self.path("LPT1"), "wb") as f:
                    f.write(earlier)
                printed = earlier + Walk(self.directory, cp866(BASE)).printed
                session = self.start(limits={resource.RLIMIT_FSIZE: limit})
                session.follow(GAME)
                self.assertStopped(session, 159)
                self.assertEqual(harness.read_printer(self.directory), printed[:max(limit, len(earlier))])

    def test_a_file_cut_while_the_listing_is_held_keeps_what_was_read_and_stops_at_the_first_record_cut(self):
        """The printer holds the listing while slovar.6 is cut. What was read stays as the read found it, and
        the first read after the cut ends early: the program stops with 100 at the first record cut; no word
        of the listing is a blank one."""
        size = harness.RECORD_SIZE
        letters, words, _, _ = walk_model.big_dictionary()
        for name, cut in [("far past the records read", 150001 * size + 17), ("behind the walk", None)]:
            with self.subTest(name), self.case():
                session, printer, _ = self.held_in_a_long_listing()
                if cut is None:
                    cut = (len(printer.received) // 7 + 1) * size
                os.truncate(self.path("slovar.6"), cut)
                self.note_own_change("slovar.6")
                printer.run_freely()
                self.assertStopped(session, 100)
                printed = printer.finish()
                start = heading(cp866(letters))
                listed = len(printed[len(start):].split())
                self.assertEqual(printed, start + walk_model.printed_words(words[:listed]))
                if listed > cut // size:
                    # The walk had read on to the end of the view it held before the cut.
                    self.assertEqual(listed % VIEW_RECORDS, 0)
                else:
                    self.assertEqual(listed, cut // size)

    def test_a_file_cut_inside_the_last_page_of_the_read_the_listing_holds_is_listed_as_it_was_read(self):
        size = harness.RECORD_SIZE
        letters, words, records, _ = walk_model.big_dictionary()
        count = 2 * VIEW_RECORDS
        self.write({}, counts={6: count}, extra={"slovar.6": records[:count * size]})
        printer = self.printer_fifo()
        printer.hold_little()
        session = self.start()
        session.follow(TO_BASE_WORD + [(BASE_WORD_PROMPT, letters)])
        # Into the second read, the last, with the rest of the listing far more than the pipe holds.
        printer.take(len(heading(cp866(letters)) + walk_model.printed_words(words[:VIEW_RECORDS + 10])))
        self.wait_until_asleep(session)
        os.truncate(self.path("slovar.6"), count * size - 3000)
        self.note_own_change("slovar.6")
        printer.run_freely()
        listing = heading(cp866(letters)) + walk_model.printed_words(words[:count]) + b"\r\n" * 2
        self.wait_until(lambda: len(printer.received) >= len(listing), "the whole listing")
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(printer.finish(), listing)

    def test_printer_reader_goes_away_in_the_middle_of_a_listing(self):
        session, printer, listing = self.held_in_a_long_listing()
        printer.hang_up()
        self.assertStopped(session, 160)
        printed = printer.finish()
        self.assertGreaterEqual(len(printed), 4096)
        self.assertEqual(listing[:len(printed)], printed)


class SharedPrinterTest(ProgramTestCase):
    def second_listing_waiting(self):
        """Two programs over the same files and printer: the first held in the middle of its listing, the
        second waiting to print the listing of a base word that spells fewer of the words. The sessions,
        the printer and the two listings."""
        first, printer, first_listing = self.held_in_a_long_listing()
        base = walk_model.big_dictionary()[0][1:]
        second_listing = Walk(self.directory, cp866(base)).printed
        second = self.start()
        second.follow(TO_BASE_WORD + [(BASE_WORD_PROMPT, base)])
        self.wait_until_asleep(second)
        return first, second, printer, first_listing, second_listing

    def test_listings_of_programs_that_share_the_printer_come_whole_one_after_the_other(self):
        first, second, printer, first_listing, second_listing = self.second_listing_waiting()
        printer.run_freely()
        both = first_listing + second_listing
        self.wait_until(lambda: len(printer.received) >= len(both), "both listings")
        for session in (first, second):
            session.send(b"\x04")
            self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(printer.finish(), both)

    def test_break_key_ends_the_wait_for_another_programs_printout(self):
        first, second, printer, first_listing, _ = self.second_listing_waiting()
        second.send(b"\x03")
        self.assertBroken(second)
        printer.run_freely()
        self.wait_until(lambda: len(printer.received) >= len(first_listing), "the first listing")
        first.send(b"\x04")
        self.assertEqual(first.wait_exit(), 0)
        self.assertEqual(printer.finish(), first_listing)


class ScreenFaultsTest(ProgramTestCase):
    def test_screen_that_takes_no_text(self):
        def unread_pipe():
            reader, writer = os.pipe()
            os.close(reader)
            return writer
        cases = [("/dev/full", lambda: os.open("/dev/full", os.O_WRONLY)), ("a pipe nobody reads", unread_pipe)]
        for name, open_screen in cases:
            with self.subTest(name), self.case():
                self.write()
                self.guard_data_files()
                screen = open_screen()
                self.add_case_cleanup(os.close, screen)
                # The message cannot be shown either: the status alone tells.
                finished = subprocess.run([harness.program()], input=b"1\n", stdout=screen, cwd=self.directory,
                                          timeout=harness.DEFAULT_TIMEOUT)
                self.assertEqual(finished.returncode, 160)
                self.assertEqual(harness.read_printer(self.directory), b"")


class MemoryLimitTest(ProgramTestCase):
    """A limit on the program's address space, from one too tight to load the program at all up to a run
    of limits under which it plays a whole game: under each, the program plays, or says it lacks memory,
    or never starts; it never dies of the limit, and the terminal is always as it was."""

    LOADER_FAILURE = re.compile(r"error while loading shared libraries|cannot allocate")
    STEP = 8 << 10
    # That many whole games in a row end the table.
    GAMES_IN_A_ROW = 64

    def setUp(self):
        super().setUp()
        # A sanitizer reserves terabytes of address space before the program begins.
        if harness.sanitized(harness.program()):
            self.skipTest("the binary is built with a sanitizer")

    def outcome(self, limit):
        """Plays a game under the limit: "game", "out of memory" or "not loaded"; fails on anything else."""
        self.write()
        session = self.start(limits={resource.RLIMIT_AS: limit})
        self.wait_until(lambda: MENU_PROMPT in session.text or session.ended(), "the menu or the end")
        if not session.ended():
            session.follow(game(BASE) + [(MENU_PROMPT, "0")])
            self.assertEqual(session.wait_exit(), 0, session.text[-300:])
            self.assertEqual(harness.read_printer(self.directory), Walk(self.directory, cp866(BASE)).printed)
            self.assertTerminalRestored(session)
            return "game"
        status = session.wait_exit()
        self.assertTerminalRestored(session)
        if status == 127 and self.LOADER_FAILURE.search(session.text):
            return "not loaded"
        self.assertEqual(status, 203, session.text[-300:])
        self.assertRegex(session.dialogue, stopped_after("", 203))
        self.assertIsNone(harness.read_printer(self.directory))
        return "out of memory"

    def loads(self, limit):
        with self.case():
            return self.outcome(limit) != "not loaded"

    def test_tight_memory_limits_end_cleanly(self):
        # The tightest limit under which the program is loaded, found by halving, then every limit from a
        # little below it on.
        low, high = 1 << 20, 1 << 30
        while high - low > self.STEP:
            middle = (low + high) // 2
            low, high = (low, middle) if self.loads(middle) else (middle, high)
        outcomes = {}
        limit = low - 8 * self.STEP
        games_in_a_row = 0
        while games_in_a_row < self.GAMES_IN_A_ROW:
            with self.subTest(limit="%d KiB" % (limit >> 10)), self.case():
                outcomes[limit] = self.outcome(limit)
            games_in_a_row = games_in_a_row + 1 if outcomes.get(limit) == "game" else 0
            limit += self.STEP
        self.assertIn("not loaded", outcomes.values())


class DivisionByZeroTest(ProgramTestCase):
    def report_screen(self, session):
        """The lines of the screen from the report's clear on, the message's line end taken off."""
        screen = session.dialogue
        return re.sub(r"\r\n\Z", "", screen[screen.rindex(CLEAR) + len(CLEAR):]).split("\r\n")

    def test_dictionary_of_no_letters(self):
        for name, words in [("no words", {}), ("words of no letters", {4: ["", ""], 9: [""]})]:
            with self.subTest(name), self.case():
                self.write(words)
                session = self.start()
                session.follow([(MENU_PROMPT, "2")])
                self.assertStopped(session, 200)
                # The screen was cleared, and the message is all that came after.
                self.assertRegex(self.report_screen(session)[0], r"^Runtime error 200 at ")
                self.assertEqual(len(self.report_screen(session)), 1)
                self.assertEqual(harness.read_printer(self.directory), b"")

    def test_word_counts_that_cancel_out(self):
        # Two words read from slovar.4, slovar.5 counted as -2: no words, but 8 letters.
        self.write({4: ["торт", "сорт"]}, counts={5: -2})
        session = self.start()
        session.follow([(MENU_PROMPT, "2")])
        self.assertStopped(session, 200)
        lines = self.report_screen(session)
        self.assertEqual(len(lines), 22, lines)
        self.assertEqual(lines[0], REPORT_HEADING)
        self.assertEqual(lines[2], "т  0.375000        м  0.000000")
        self.assertEqual(lines[19], "Число слов в словаре           0")
        self.assertEqual(lines[20], "Число букв                     8")
        self.assertRegex(lines[21], r"^Средняя длина слова  Runtime error 200 at [0-9A-F]{4}:[0-9A-F]{4}\.$")
        self.assertEqual(harness.read_printer(self.directory), b"")


class InvalidNumberTest(ProgramTestCase):
    def test_each_place_a_number_is_read_stops_at_a_location_of_its_own(self):
        cases = [
            ("the menu", {}, [(MENU_PROMPT, "x")]),
            ("the printer question", {}, [(MENU_PROMPT, "2"), (PRINT_QUESTION, "1x")]),
            ("slovar.nnn", {"slovar.nnn": b"0\r\n0\r\n0\r\n4\r\n+\r\n"}, [(MENU_PROMPT, "1")]),
        ]
        locations = set()
        for name, extra, steps in cases:
            with self.subTest(name), self.case():
                self.write(extra=extra)
                session = self.start()
                session.follow(steps)
                locations.add(self.assertStopped(session, 106))
                self.assertEqual(harness.read_printer(self.directory), b"")
        self.assertEqual(len(locations), len(cases), locations)


class BreakTest(ProgramTestCase):
    def test_break_key_at_every_prompt(self):
        cases = [
            # where the program waits, the lines before, what it shows there, whether a listing is out
            ("the empty screen", GAME[:2], CLEAR, False),
            ("the base word prompt", GAME[:3], BASE_WORD_PROMPT, False),
            ("after a listing", GAME, None, True),
            ("the printer question", REPORT[:1], PRINT_QUESTION, False),
            ("the report's printer prompt", REPORT[:2], PRINTER_PROMPT, False),
        ]
        for name, steps, shown, listed in cases:
            with self.subTest(name), self.case():
                self.write()
                printed = Walk(self.directory, cp866(BASE)).printed if listed else b""
                session = self.start()
                session.follow(steps + [(shown, None)])
                self.wait_for_printer(printed)
                session.send(b"\x03")
                self.assertBroken(session)
                self.assertEqual(harness.read_printer(self.directory), printed)

    def test_break_key_typed_right_after_a_line_ends_the_program(self):
        """The break key flushes what is typed: a line the program was told of may be gone when it reads,
        and a read that waited then would wait for the next line with the break key pressed. The moment
        is short, so it is tried many times, each with the line and the break key in one write."""
        for attempt in range(300):
            with self.case():
                self.write()
                session = self.at_menu()
                session.send("1\r\x03".encode())
                self.assertEqual(session.wait_exit(timeout=10), 255,
                                 "attempt %d: %s" % (attempt, session.text[-300:]))

    def test_break_key_during_a_listing_ends_it_in_the_write_the_printer_does_not_take(self):
        cases = [
            # what is typed while the listing goes on, before the break key
            ("nothing typed", ""),
            ("lines typed ahead, and one begun", "сорт\r0\r\r\rрост"),
        ]
        for name, typed in cases:
            with self.subTest(name), self.case():
                session, printer, listing = self.held_in_a_long_listing()
                session.send(typed.encode())
                # The terminal has taken all of it once it has echoed it.
                session.wait_for(typed.replace("\r", "\r\n"))
                session.send(b"\x03")
                # The program ends without the printer going on.
                self.assertBroken(session)
                printed = printer.finish()
                self.assertEqual(listing[:len(printed)], printed)
                self.assertLess(len(printed), len(listing))

    def test_break_key_ends_every_long_wait_and_work_at_once(self):
        cases = [
            # what the program waits for or works at, how it is brought there, whether it can write "^C"
            ("a screen that takes no more", self.writing_to_a_screen_nobody_reads, False),
            ("an index that never ends", self.reading_an_endless_index, True),
            ("a record file that never ends", self.walking_an_endless_record_file, True),
            ("a large regular record file", self.walking_a_large_regular_record_file, True),
        ]
        for name, bring, screen_shown in cases:
            with self.subTest(name), self.case():
                session = bring()
                session.send(b"\x03")
                if screen_shown:
                    self.assertBroken(session)
                else:
                    self.assertEqual(session.wait_exit(), 255)
                    self.assertTerminalRestored(session)
                    self.assertEqual(session.pending_input, b"")
                self.assertEqual(harness.read_printer(self.directory), b"")

    def writing_to_a_screen_nobody_reads(self):
        """A session whose screen is a pipe of one page that nobody reads, the keyboard its terminal, with far
        more reports typed ahead than the pipe holds: the program waits in a screen write."""
        self.write()
        reader, writer = os.pipe()
        self.add_case_cleanup(os.close, reader)
        fcntl.fcntl(writer, F_SETPIPE_SZ, PAGE)
        session = self.start(screen=writer)
        os.close(writer)
        session.send(b"2\r0\r" * 40)

        def held():
            return self.sleeps(session)[0] == "S" and harness.waiting_bytes(reader) > PAGE // 2
        self.wait_until(held, "the program to wait for the screen")
        return session

    def reading_an_endless_index(self):
        """The index is /dev/zero, a file of separators without end, read at the menu code."""
        self.write(missing=["slovar.nnn"])
        os.symlink("/dev/zero", self.path("slovar.nnn"))
        session = self.at_menu()
        session.type("1")
        self.wait_until(lambda: bytes_read(session) > LONG_READ, "the program to read the index")
        return session

    def walking_zeros_for_the_report(self, records):
        """slovar.4 is /dev/zero counted with `records` records, walked for the report."""
        self.write(counts={4: records}, missing=["slovar.4"])
        os.symlink("/dev/zero", self.path("slovar.4"))
        session = self.at_menu()
        session.type("2")
        self.wait_until(lambda: bytes_read(session) > LONG_READ, "the program to walk the record file")
        return session

    def walking_an_endless_record_file(self):
        """The most records there can be."""
        return self.walking_zeros_for_the_report(2 ** 31 - 1)

    def walking_a_large_regular_record_file(self):
        """slovar.4 a regular file of 100 million records (4 GB of a hole, their positions short of the 32-bit
        wrap), walked for the report."""
        records = 100_000_000
        self.write(counts={4: records}, missing=["slovar.4"])
        with open(self.path("slovar.4"), "wb") as f:
            f.truncate(records * harness.RECORD_SIZE)
        session = self.at_menu()
        session.type("2")
        self.wait_until(lambda: bytes_read(session) > LONG_READ, "the program to walk the record file")
        return session

    def test_end_signals_during_a_listing_restore_the_terminal(self):
        for number in harness.END_SIGNALS:
            with self.subTest(number.name), self.case():
                session, printer, listing = self.held_in_a_long_listing()
                session.signal(number)
                self.assertEqual(session.wait_exit(), -number)
                self.assertTerminalRestored(session)
                self.assertNotIn("Runtime error", session.text)
                printed = printer.finish()
                self.assertEqual(listing[:len(printed)], printed)
                self.assertLess(len(printed), len(listing))


if __name__ == "__main__":
    unittest.main()

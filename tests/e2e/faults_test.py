"""Failures made to happen for real: each stops the program with its number and message, leaves on the
printer what came before it, puts the terminal back and changes no data file.

The break key at the menu and at the game's printer prompt, and SIGTERM and SIGHUP at a prompt, are in
terminal_test.py; here are the break key at the other prompts and during a listing, the end signals
during a listing, and the faults of the data files, the printer, the screen and the limits of the
process.

This module also holds what the whole-program tests of faults and of bad input share (bad_input_test.py
imports it): the guard that every data file is as it was after each run, a session that starts the
program under a limit on open files or as another user, a printer FIFO whose paper the test pulls, and
what a walk over the dictionary on disk must print."""

import contextlib
import fcntl
import functools
import hashlib
import os
import pwd
import random
import re
import resource
import select
import shutil
import signal
import stat
import subprocess
import tempfile
import threading
import time
import unittest

import harness

PROMPT = "Выбран код................ "
PRINTER_PROMPT = "ВКЛЮЧИ ПРИНТЕР "
BASE_WORD_PROMPT = "БАЗОВОЕ слово "
PRINT_QUESTION = "На принтер - 1, нет - 0 "
CLEAR = "\x1b[H\x1b[2J"
CRLF = b"\r\n"
# Matched by BASE in files 4 to 7 (but for "сорта"), so a walk stopped at 8 or later has printed
# words of four files.
WORDS = {4: ["торт", "сорт", "трос", "рост"], 5: ["ротор", "сорта"], 6: ["тросов"], 7: ["отворот"],
         9: ["сторожевой"], 12: ["оборотоворот"]}
BASE = "сортоворот"
# The way to a listing of BASE and to the printed report: what the program shows, and the answer.
GAME = [(PROMPT, "1"), (PRINTER_PROMPT, ""), (CLEAR, ""), (BASE_WORD_PROMPT, BASE)]
REPORT = [(PROMPT, "2"), (PRINT_QUESTION, "1"), (PRINTER_PROMPT, "")]
STOP_MESSAGE = re.compile(r"Runtime error (\d{3}) at ([0-9A-F]{4}:[0-9A-F]{4})\.\r\n\Z")
BREAK_MESSAGE = re.compile(r"\^C\r\n\Z")
UNPRIVILEGED_USER = "nobody"
F_GETPIPE_SZ = 1032


def cp866(text):
    return text.encode("cp866")


# What the printer must hold, worked out from the files on disk by the program's rules.

def parse_number(token):
    """The value of a number token, or None when it is no whole number."""
    negative = token[:1] == b"-"
    if token[:1] in (b"+", b"-"):
        token = token[1:]
    if token[:1] == b"$":
        digits = token[1:]
        if not digits or any(chr(c) not in "0123456789abcdefABCDEF" for c in digits) or int(digits, 16) >> 32:
            return None
        bits = -int(digits, 16) & 0xFFFFFFFF if negative else int(digits, 16)
        return bits - (1 << 32) if bits >> 31 else bits
    if not token or not token.isdigit():
        return None
    value = -int(token) if negative else int(token)
    return value if -2 ** 31 <= value < 2 ** 31 else None


def parse_index(data):
    """The entries 1 to 22 of slovar.nnn (element 0 unused), or None when one is no whole number."""
    end_of_text = data.find(b"\x1a")
    if end_of_text >= 0:
        data = data[:end_of_text]
    entries, at = [0], 0
    for _ in range(harness.COUNT_ENTRIES):
        while at < len(data) and data[at] <= 0x20:
            at += 1
        start = at
        while at < len(data) and data[at] > 0x20 and at - start < 32:
            at += 1
        value = parse_number(data[start:at]) if at > start else 0
        if value is None:
            return None
        entries.append(value)
        line_end = data.find(b"\r", at)
        at = len(data) if line_end < 0 else line_end + 1
        if data[at:at + 1] == b"\n":
            at += 1
    return entries


def accepts(base, word):
    """The sub-word test: each character of the word uses up a position of the base word, marked "0"."""
    work = bytearray(base)
    for character in word:
        at = work.find(character)
        if at < 0:
            return False
        work[at] = ord("0")
    return True


def printed_words(words):
    """Accepted words as a listing prints them: each followed by a blank, 8 to a line."""
    out = bytearray()
    for number, word in enumerate(words, 1):
        out += word + b" "
        if number % 8 == 0:
            out += CRLF
    return bytes(out)


def heading(base):
    return CRLF * 2 + cp866(BASE_WORD_PROMPT) + base + CRLF * 2


class Walk:
    """What a walk over the dictionary of a directory gives: the listing for a base word (CP866), the
    number of characters read, the total of the word counts, and the error that stops the walk (None
    when it runs to the end). `refused` maps names to the error their opening fails with."""

    def __init__(self, directory, base=b"", refused=None):
        with open(os.path.join(directory, "slovar.nnn"), "rb") as f:
            self.counts = parse_index(f.read())
        self.printed = heading(base)
        self.letters = 0
        self.error = None
        for n in range(harness.FIRST_LENGTH, harness.LAST_LENGTH + 1):
            name = "slovar.%d" % n
            self.error = (refused or {}).get(name)
            if self.error is None and not os.path.exists(os.path.join(directory, name)):
                self.error = 2
            if self.error is not None:
                return
            # Read only when counted: whatever stands in a file's place is then never read.
            data = b""
            if self.counts[n] > 0:
                with open(os.path.join(directory, name), "rb") as f:
                    data = f.read()
            hits = []
            for k in range(self.counts[n]):
                record = data[k * harness.RECORD_SIZE:(k + 1) * harness.RECORD_SIZE]
                if len(record) < harness.RECORD_SIZE:
                    self.printed += printed_words(hits)
                    self.error = 100
                    return
                word = record[1:1 + min(record[0], 21)]
                self.letters += len(word)
                if accepts(base, word):
                    hits.append(word)
            if hits:
                self.printed += printed_words(hits) + CRLF * 2

    @property
    def words(self):
        total = sum(self.counts[harness.FIRST_LENGTH:harness.LAST_LENGTH + 1]) & 0xFFFFFFFF
        return total - (1 << 32) if total >> 31 else total


@functools.lru_cache(maxsize=None)
def big_dictionary():
    """200,000 words of six different letters of its base word, all in slovar.6, so that every one of
    them is listed: the base word, the words (CP866), the records and the listing."""
    letters = "абвгдежзийклмнопрсту"
    chooser = random.Random(6)
    words = [cp866("".join(chooser.sample(letters, 6))) for _ in range(200000)]
    records = b"".join(bytes([len(w)]) + w + bytes(harness.RECORD_SIZE - 1 - len(w)) for w in words)
    listing = heading(cp866(letters)) + printed_words(words) + CRLF * 2
    return letters, words, records, listing


# The guard over the data files.

def data_files(directory):
    """What each data file of the directory is: a file by its permissions, size, modification time and
    the hash of its bytes; a directory by its entries; a link by its target; anything else by its mode."""
    found = {}
    for name in sorted(os.listdir(directory)):
        if not name.startswith("slovar."):
            continue
        path = os.path.join(directory, name)
        status = os.lstat(path)
        if stat.S_ISREG(status.st_mode):
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            found[name] = ("file", status.st_mode, status.st_size, status.st_mtime_ns, digest)
        elif stat.S_ISDIR(status.st_mode):
            found[name] = ("directory", status.st_mode, tuple(sorted(os.listdir(path))))
        elif stat.S_ISLNK(status.st_mode):
            found[name] = ("link", os.readlink(path))
        else:
            found[name] = ("other", status.st_mode)
    return found


class Program(harness.Session):
    """The program at a terminal, started under a limit on open files or as another user, and from
    another copy of the binary (one that user may run)."""

    def __init__(self, directory, open_files=None, user=None, binary=None, **options):
        self._open_files = open_files
        self._user = user
        self._binary = binary
        super().__init__(directory, **options)

    @property
    def pid(self):
        return self._pid

    def _become_program(self, directory, binary, environment):
        try:
            if self._open_files is not None:
                resource.setrlimit(resource.RLIMIT_NOFILE, (self._open_files, self._open_files))
            if self._user is not None:
                os.setgroups([])
                os.setresgid(self._user.pw_gid, self._user.pw_gid, self._user.pw_gid)
                os.setresuid(self._user.pw_uid, self._user.pw_uid, self._user.pw_uid)
        except BaseException:
            os._exit(126)
        super()._become_program(directory, self._binary or binary, environment)


class PrinterFifo:
    """LPT1 as a FIFO that the test reads: a printer that takes paper only when the test lets it, so
    that a listing is held in its middle for as long as the test needs."""

    def __init__(self, directory):
        path = os.path.join(directory, "LPT1")
        os.mkfifo(path)
        # Read-write: the program finds a reader at start-up, and no read here ever sees an end.
        self._fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)
        self.received = bytearray()
        self._stop = threading.Event()
        self._pump = None

    def capacity(self):
        return fcntl.fcntl(self._fd, F_GETPIPE_SZ)

    def take(self, size):
        """Reads until at least `size` bytes have come; the program's writes then fill the pipe, and it
        waits in the next one."""
        while len(self.received) < size:
            if not select.select([self._fd], [], [], harness.DEFAULT_TIMEOUT)[0]:
                raise AssertionError("the printer got only %d bytes" % len(self.received))
            self._read()

    def hang_up(self):
        """The reader goes away: what is in the pipe is lost, and the program's next write fails."""
        os.close(self._fd)
        self._fd = -1

    def run_freely(self):
        """Reads, in the background, everything that comes from now on."""
        def pump():
            while not self._stop.is_set():
                if select.select([self._fd], [], [], 0.1)[0]:
                    self._read()
        self._pump = threading.Thread(target=pump, daemon=True)
        self._pump.start()

    def finish(self):
        """Everything the printer got; call it once the program has ended."""
        if self._pump is not None:
            self._stop.set()
            self._pump.join()
            self._pump = None
        if self._fd >= 0:
            while self._read():
                pass
            self.hang_up()
        return bytes(self.received)

    def _read(self):
        try:
            chunk = os.read(self._fd, 65536)
        except BlockingIOError:
            return False
        self.received += chunk
        return bool(chunk)


class ProgramTestCase(unittest.TestCase):
    """Runs the program in a directory of its own, and checks after every run that each data file there
    is as it was when the run began."""

    def setUp(self):
        self._case = contextlib.ExitStack()
        self.addCleanup(lambda: self._case.close())
        self._begin_case()

    def _begin_case(self):
        self.directory = self._case.enter_context(harness.scratch_directory())
        self._own_changes = {}

    @contextlib.contextmanager
    def case(self):
        """One case of a table: a directory of its own, whose runs are checked and ended with the case."""
        self._case.close()
        self._case = contextlib.ExitStack()
        with self._case:
            self._begin_case()
            yield

    def path(self, name):
        return os.path.join(self.directory, name)

    def write(self, words=WORDS, **options):
        harness.write_dictionary(self.directory, words, **options)

    def guard_data_files(self):
        before = data_files(self.directory)

        def check():
            self.assertEqual(data_files(self.directory), dict(before, **self._own_changes),
                             "a data file changed")
        self._case.callback(check)

    def note_own_change(self, name):
        """The test has changed a data file while the program runs: from now on it is to stay as it is."""
        self._own_changes[name] = data_files(self.directory)[name]

    def start(self, **options):
        self.guard_data_files()
        return self._case.enter_context(Program(self.directory, **options))

    def piped(self, data, **options):
        self.guard_data_files()
        return harness.run_piped(self.directory, data, **options)

    def printout_of(self, typed):
        """LPT1 after a run on a pipe that ends normally, over a copy of the data files, elsewhere."""
        with harness.scratch_directory() as other:
            for name in os.listdir(self.directory):
                if name.startswith("slovar."):
                    shutil.copy(self.path(name), other)
            status, output = harness.run_piped(other, typed)
            self.assertEqual(status, 0, output[-300:])
            return harness.read_printer(other)

    def printer_fifo(self):
        printer = PrinterFifo(self.directory)
        self._case.callback(printer.finish)
        return printer

    def steps(self, session, steps):
        """Waits for each text and answers it with its line (str as typed, bytes sent as they are)."""
        for shown, line in steps:
            session.wait_for(shown)
            if isinstance(line, bytes):
                session.send(line + b"\r")
            else:
                session.type(line)

    def wait_for_printer(self, expected):
        """Waits until LPT1 holds `expected`: the printer gets each word as it is found."""
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while harness.read_printer(self.directory) != expected:
            if time.monotonic() > deadline:
                self.fail("the printer never held %r" % expected[-80:])
            time.sleep(0.01)

    def assertStopped(self, session, number):
        """The program stopped with `number` as its status and its message as the last text on the
        screen, and put the terminal back; the message's location."""
        self.assertEqual(session.wait_exit(), number, session.text[-300:])
        screen = session.dialogue
        found = STOP_MESSAGE.search(screen)
        self.assertIsNotNone(found, screen[-300:])
        self.assertEqual(found.group(1), "%03d" % number)
        self.assertEqual(screen.count("Runtime error"), 1, screen[-300:])
        self.assertTerminalRestored(session)
        return found.group(2)

    def assertPipedStop(self, run, number):
        status, output = run
        self.assertEqual(status, number, output[-300:])
        text = output.decode("utf-8", errors="replace")
        found = STOP_MESSAGE.search(text)
        self.assertIsNotNone(found, text[-300:])
        self.assertEqual(found.group(1), "%03d" % number)
        self.assertEqual(text.count("Runtime error"), 1)

    def assertPipedEnd(self, run):
        status, output = run
        self.assertEqual(status, 0, output[-300:])
        self.assertNotIn(b"Runtime error", output)

    def assertBroken(self, session):
        """The break key: status 255, "^C" once as the last text, no run-time error, terminal restored."""
        self.assertEqual(session.wait_exit(), 255, session.text[-300:])
        screen = session.dialogue
        self.assertEqual(screen.count("^C"), 1, screen[-300:])
        self.assertRegex(screen, BREAK_MESSAGE)
        self.assertNotIn("Runtime error", screen)
        self.assertTerminalRestored(session)

    def assertTerminalRestored(self, session):
        self.assertEqual(session.settings(), session.settings_before)

    def held_in_a_long_listing(self):
        """A session in the middle of the listing of the big dictionary, held there by the printer: the
        test has taken a little of it, and the rest, far more than a pipe holds, is still to come."""
        letters, _, records, listing = big_dictionary()
        self.write({}, counts={6: len(records) // harness.RECORD_SIZE}, extra={"slovar.6": records})
        printer = self.printer_fifo()
        self.assertGreater(len(listing), 4 * (printer.capacity() + 4096))
        session = self.start()
        self.steps(session, GAME[:3] + [(BASE_WORD_PROMPT, letters)])
        printer.take(4096)
        self.wait_until_asleep(session)
        return session, printer, listing

    @staticmethod
    def sleeps(session):
        """The program's state ("S" while it sleeps, "Z" once it has ended) and how often it has slept."""
        with open("/proc/%d/status" % session.pid) as f:
            fields = dict(line.split(":", 1) for line in f)
        return fields["State"].split()[0], int(fields["voluntary_ctxt_switches"])

    def wait_until_asleep(self, session, woken_after=None):
        """Waits until the program sleeps (after it has been woken from its `woken_after`th sleep), or has
        ended. In a listing it sleeps only in a write the printer does not take: what comes next comes in
        the middle of that write."""
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while True:
            state, slept = self.sleeps(session)
            if state == "Z" or state == "S" and (woken_after is None or slept > woken_after):
                return
            if time.monotonic() > deadline:
                self.fail("the program never came to wait for the printer")
            time.sleep(0.01)


class DataFileFaultsTest(ProgramTestCase):
    def test_missing_file(self):
        cases = [
            # the name missing, the lines typed, what is printed by the stop
            ("slovar.nnn", [(PROMPT, "0")], b""),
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
                self.steps(session, steps)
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
                self.steps(session, GAME)
                self.assertStopped(session, 100)
                self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def test_read_only_record_file_is_access_denied(self):
        # A read-only index loads; a read-only record file does not, although it is only ever read.
        self.write()
        os.chmod(self.path("slovar.nnn"), 0o444)
        options = {}
        if os.geteuid() == 0:
            # Root opens any file to write: the program runs as a user who cannot, in a directory,
            # over record files and from a binary that user may use.
            os.chmod(self.directory, 0o777)
            for n in range(harness.FIRST_LENGTH, harness.LAST_LENGTH + 1):
                os.chmod(self.path("slovar.%d" % n), 0o666)
            binaries = self._case.enter_context(tempfile.TemporaryDirectory(prefix="slovar-e2e-bin-"))
            os.chmod(binaries, 0o755)
            options = {"user": pwd.getpwnam(UNPRIVILEGED_USER), "binary": shutil.copy(harness.program(), binaries)}
        os.chmod(self.path("slovar.7"), 0o444)
        walk = Walk(self.directory, cp866(BASE), refused={"slovar.7": 5})
        self.assertIn(cp866("тросов"), walk.printed)
        session = self.start(**options)
        self.steps(session, GAME)
        self.assertStopped(session, 5)
        self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def test_open_files_limit(self):
        # The descriptors the program holds at the menu: the next open gets the lowest free one, and the
        # printer's is the last one opened at start-up.
        self.write()
        probe = self.start()
        probe.wait_for(PROMPT)
        descriptors = "/proc/%d/fd" % probe.pid
        held = {int(fd): os.readlink(os.path.join(descriptors, fd)) for fd in os.listdir(descriptors)}
        probe.type("0")
        self.assertEqual(probe.wait_exit(), 0)
        lowest_free = min(set(range(len(held) + 1)) - set(held))
        printer_fd = next(fd for fd, target in held.items() if target == os.path.realpath(self.path("LPT1")))
        cases = [
            # the limit, the lines typed, what the printer holds by the stop (None: there is no LPT1)
            ("opening slovar.nnn at the menu choice", lowest_free, [(PROMPT, "1")], b""),
            ("opening the printer at start-up", printer_fd, [], None),
        ]
        for name, limit, steps, printed in cases:
            with self.subTest(name), self.case():
                self.write()
                session = self.start(open_files=limit)
                self.steps(session, steps)
                self.assertStopped(session, 4)
                self.assertEqual(harness.read_printer(self.directory), printed)
                if not steps:
                    self.assertNotIn(PROMPT, session.text)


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
                self.steps(session, steps)
                self.assertStopped(session, number)
                if not steps:
                    self.assertNotIn(PROMPT, session.text)
                # The printer is still what it was: nothing was made in its place.
                after = os.lstat(self.path("LPT1"))
                self.assertEqual((after.st_mode, after.st_ino), (before.st_mode, before.st_ino))

    def test_printer_reader_goes_away_in_the_middle_of_a_listing(self):
        session, printer, listing = self.held_in_a_long_listing()
        printer.hang_up()
        self.assertStopped(session, 160)
        printed = printer.finish()
        self.assertGreaterEqual(len(printed), 4096)
        self.assertEqual(listing[:len(printed)], printed)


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
                self._case.callback(os.close, screen)
                # The message cannot be shown either: the status alone tells.
                finished = subprocess.run([harness.program()], input=b"1\n", stdout=screen, cwd=self.directory,
                                          timeout=harness.DEFAULT_TIMEOUT)
                self.assertEqual(finished.returncode, 160)
                self.assertEqual(harness.read_printer(self.directory), b"")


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
                self.steps(session, [(PROMPT, "2")])
                self.assertStopped(session, 200)
                # The screen was cleared, and the message is all that came after.
                self.assertRegex(self.report_screen(session)[0], r"^Runtime error 200 at ")
                self.assertEqual(len(self.report_screen(session)), 1)
                self.assertEqual(harness.read_printer(self.directory), b"")

    def test_word_counts_that_cancel_out(self):
        # Two words read from slovar.4, slovar.5 counted as -2: no words, but 8 letters.
        self.write({4: ["торт", "сорт"]}, counts={5: -2})
        session = self.start()
        self.steps(session, [(PROMPT, "2")])
        self.assertStopped(session, 200)
        lines = self.report_screen(session)
        self.assertEqual(len(lines), 22, lines)
        self.assertEqual(lines[0], "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА")
        self.assertEqual(lines[2], "т  0.375000        м  0.000000")
        self.assertEqual(lines[19], "Число слов в словаре           0")
        self.assertEqual(lines[20], "Число букв                     8")
        self.assertRegex(lines[21], r"^Средняя длина слова  Runtime error 200 at [0-9A-F]{4}:[0-9A-F]{4}\.$")
        self.assertEqual(harness.read_printer(self.directory), b"")


class InvalidNumberTest(ProgramTestCase):
    def test_each_place_a_number_is_read_stops_at_a_location_of_its_own(self):
        cases = [
            ("the menu", {}, [(PROMPT, "x")]),
            ("the printer question", {}, [(PROMPT, "2"), (PRINT_QUESTION, "1x")]),
            ("slovar.nnn", {"slovar.nnn": b"0\r\n0\r\n0\r\n4\r\n+\r\n"}, [(PROMPT, "1")]),
        ]
        locations = set()
        for name, extra, steps in cases:
            with self.subTest(name), self.case():
                self.write(extra=extra)
                session = self.start()
                self.steps(session, steps)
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
                self.steps(session, steps)
                if shown is not None:
                    session.wait_for(shown)
                self.wait_for_printer(printed)
                session.send(b"\x03")
                self.assertBroken(session)
                self.assertEqual(harness.read_printer(self.directory), printed)

    def test_break_key_during_a_listing_is_acted_on_at_the_next_key_read(self):
        session, printer, listing = self.held_in_a_long_listing()
        _, slept = self.sleeps(session)
        session.send(b"\x03")
        # The write under way is interrupted, and the program is back in it before the printer goes on.
        self.wait_until_asleep(session, woken_after=slept)
        printer.run_freely()
        self.assertBroken(session)
        self.assertEqual(printer.finish(), listing)

    def test_end_signals_during_a_listing_restore_the_terminal(self):
        for number in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name), self.case():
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

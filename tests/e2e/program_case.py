"""ProgramTestCase: the base of the tests that play the program. Each test, and each case of a table
(`with self.case():`), runs in a directory of its own; every run is guarded, so that the case fails when
a data file there is not as it was when the run began.

Setting up
    .directory, .path(name)       the case's directory and a name in it.
    .write(words=WORDS, ...)      the dictionary there (harness.write_dictionary).
    .printer_fifo()               LPT1 there as a PrinterFifo, finished with the case.
    .note_own_change(name)        the test changed a data file while the program runs: it is to stay so.
    .enter_case_context(context)  enters a context manager until the case ends.
    .add_case_cleanup(function, *arguments)
                                  calls function when the case ends, before what was set up earlier goes.

Running
    .start(**options)             a Session there (harness.Session's options), ended with the case.
    .at_menu(**options)           the same, once the whole menu is shown.
    .piped(data, **options)       a run on pipes there (harness.run_piped).
    .printout_of(typed)           LPT1 after a normal run on pipes over a copy of the data files.
    .held_in_a_long_listing()     a session in the middle of the listing of walk_model.big_dictionary,
                                  held there by the printer; (session, printer, listing).
    .wait_until(condition, what)  waits until condition() is true; fails naming what did not come.
    .wait_for_printer(expected)   waits until LPT1 holds expected.
    .sleeps(session)              the program's state and how often it has slept.
    .wait_until_asleep(session, woken_after=None)
                                  waits until the program waits (again), or has ended.

How a run ends
    .assertStopped(session, number)   the run-time error number, its message last, the terminal put
                                      back; returns the message's location.
    .assertPipedStop(run, number)     the same for a run on pipes.
    .assertPipedEnd(run)              a run on pipes that ended normally.
    .assertBroken(session)            the break key: 255, "^C" last, nothing typed left for the shell.
    .assertTerminalRestored(session)  the terminal's settings as they were before the program.
"""

import contextlib
import os
import shutil
import time
import unittest

import harness
from printer_fifo import PrinterFifo
from screens import BASE_WORD_PROMPT, BREAK_MESSAGE, MENU_PROMPT, MENU_ROWS, STOP_MESSAGE
from scripts import TO_BASE_WORD, WORDS
import walk_model


class ProgramTestCase(unittest.TestCase):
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

    def enter_case_context(self, context):
        return self._case.enter_context(context)

    def add_case_cleanup(self, function, *arguments):
        self._case.callback(function, *arguments)

    def path(self, name):
        return os.path.join(self.directory, name)

    def write(self, words=WORDS, **options):
        harness.write_dictionary(self.directory, words, **options)

    def guard_data_files(self):
        before = harness.data_file_states(self.directory)

        def check():
            self.assertEqual(harness.data_file_states(self.directory), dict(before, **self._own_changes),
                             "a data file changed")
        self._case.callback(check)

    def note_own_change(self, name):
        """The test has changed a data file while the program runs: from now on it is to stay as it is."""
        self._own_changes[name] = harness.data_file_states(self.directory)[name]

    def start(self, **options):
        self.guard_data_files()
        return self._case.enter_context(harness.Session(self.directory, **options))

    def at_menu(self, **options):
        session = self.start(**options)
        for text in MENU_ROWS + (MENU_PROMPT,):
            session.wait_for(text)
        return session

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

    def wait_until(self, condition, what):
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while not condition():
            if time.monotonic() > deadline:
                self.fail("waited in vain for " + what)
            time.sleep(0.01)

    def wait_for_printer(self, expected):
        """Waits until LPT1 holds `expected`: the printer gets each word as it is found."""
        self.wait_until(lambda: harness.read_printer(self.directory) == expected,
                        "the printer to hold %r" % expected[-80:])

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
        """The break key: status 255, "^C" once as the last text, no run-time error, terminal restored,
        and nothing typed left over for whatever reads the terminal next."""
        self.assertEqual(session.wait_exit(), 255, session.text[-300:])
        screen = session.dialogue
        self.assertEqual(screen.count("^C"), 1, screen[-300:])
        self.assertRegex(screen, BREAK_MESSAGE)
        self.assertNotIn("Runtime error", screen)
        self.assertTerminalRestored(session)
        self.assertEqual(session.pending_input, b"")

    def assertTerminalRestored(self, session):
        self.assertEqual(session.settings(), session.settings_before)

    def held_in_a_long_listing(self):
        """A session in the middle of the listing of the big dictionary, held there by the printer: the
        test has taken a little of it, and the rest, far more than a pipe holds, is still to come."""
        letters, _, records, listing = walk_model.big_dictionary()
        self.write({}, counts={6: len(records) // harness.RECORD_SIZE}, extra={"slovar.6": records})
        printer = self.printer_fifo()
        self.assertGreater(len(listing), 4 * (printer.capacity() + 4096))
        session = self.start()
        session.follow(TO_BASE_WORD + [(BASE_WORD_PROMPT, letters)])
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
        def asleep():
            state, slept = self.sleeps(session)
            return state == "Z" or state == "S" and (woken_after is None or slept > woken_after)
        self.wait_until(asleep, "the program to wait")

"""The program's command line: help, the version and refusals answered before anything is opened or
created, the printer named on it: a file, or the terminal itself, where the listing is shown in the
terminal's charset under the base word, and a launcher's notice, shown again below the first screen."""

import os
import re
import subprocess
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT, MENU_PROMPT, PRINTER_PROMPT, PRINTER_PROMPT_LINE
from scripts import BASE, REPORT
from terminal_screen import TerminalScreen

WORDS = {4: ["сорт", "трос", "торт", "стол"], 5: ["сорта"], 7: ["отворот"]}


def run(directory, *args):
    finished = subprocess.run([harness.program(), *args], cwd=directory, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=harness.DEFAULT_TIMEOUT)
    return finished.returncode, finished.stdout, finished.stderr


class AnswersTest(unittest.TestCase):
    def setUp(self):
        # No dictionary at all: an option that reached the game would stop with error 2.
        self.directory = self.enterContext(harness.scratch_directory())

    def test_help_and_version_go_to_standard_output(self):
        for args, first_line in ((["--help"], "Usage: slovar [--printer PATH] [--notice TEXT]"), (["-h"], "Usage: slovar"),
                                 (["--version"], "slovar ")):
            with self.subTest(args=args):
                status, out, err = run(self.directory, *args)
                self.assertEqual(status, 0)
                self.assertTrue(out.startswith(first_line), out)
                self.assertEqual(err, "")
        self.assertRegex(run(self.directory, "--version")[1], r"\Aslovar \d+\.\d+\.\d+\n\Z")
        self.assertIn("--printer PATH", run(self.directory, "--help")[1])
        self.assertEqual(os.listdir(self.directory), [])

    def test_a_wrong_command_line_exits_2_and_creates_nothing(self):
        cases = (
            (["--bogus"], "unknown option '--bogus'"),
            (["LPT2"], "unexpected argument 'LPT2'"),
            (["--printer"], "option '--printer' needs a path"),
            (["--printer="], "the printer's path is empty"),
        )
        for args, reason in cases:
            with self.subTest(args=args):
                status, out, err = run(self.directory, *args)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.splitlines(), ["slovar: " + reason,
                                                    "Usage: slovar [--printer PATH] [--notice TEXT]",
                                                    "Try 'slovar --help' for more information."])
                self.assertEqual(os.listdir(self.directory), [])


class NamedPrinterTest(ProgramTestCase):
    def listing(self, session, shown_last=None):
        """Plays BASE, waiting for the screen to show shown_last before Enter, and ends the program."""
        session.wait_for(MENU_PROMPT)
        session.type("1")
        session.wait_for(PRINTER_PROMPT)
        session.type("")
        session.type("")
        session.wait_for(BASE_WORD_PROMPT)
        session.type(BASE)
        if shown_last:
            session.wait_for(shown_last)
        session.type("")
        session.type("")
        session.wait_for(BASE_WORD_PROMPT)
        session.type("")
        session.wait_for(MENU_PROMPT)
        session.type("0")
        self.assertEqual(session.wait_exit(), 0)

    def test_a_file_named_takes_the_listing_and_lpt1_is_not_made(self):
        self.write(WORDS)
        os.mkdir(self.path("spool"))
        self.listing(self.start(args=["--printer", "spool/paper"]))
        self.assertIsNone(harness.read_printer(self.directory))
        with open(self.path("spool/paper"), "rb") as paper:
            printed = paper.read()
        self.assertEqual(printed, ("\r\n\r\nБАЗОВОЕ слово %s\r\n\r\nсорт трос торт \r\n\r\nотворот \r\n\r\n"
                                   % BASE).encode("cp866"))

    def test_the_terminal_as_printer_shows_the_words_of_the_printer_file_under_the_base_word(self):
        self.write(WORDS)
        self.listing(self.start())
        printed = harness.read_printer(self.directory).decode("cp866")
        os.remove(self.path("LPT1"))

        session = self.start(args=["--printer", "/dev/tty"])
        self.listing(session, shown_last="отворот ")
        self.assertIsNone(harness.read_printer(self.directory))
        # The base word's echo, then the listing as the printer file holds it, then the wait for Enter.
        shown = session.dialogue
        after_base = shown.index(BASE_WORD_PROMPT + BASE + "\r\n") + len(BASE_WORD_PROMPT + BASE + "\r\n")
        self.assertEqual(shown[after_base:after_base + len(printed)], printed)

    def test_a_notice_stands_below_the_first_screen_and_the_game_is_as_it_always_is(self):
        self.write(WORDS)
        notice = "play: building the dictionary\nplay: the printout goes to LPT1"
        shown = {}
        for args in ((), ("--notice", notice)):
            session = self.start(args=list(args), rows=24)
            session.wait_for(MENU_PROMPT)
            if args:
                session.wait_for("LPT1")
                self.assertEqual(TerminalScreen(24, 80).feed(session.text).lines()[5:7], notice.split("\n"))
            session.type(REPORT[0][1])
            # The Enter for the printer waits for the bold to end after the prompt: typed sooner, its echo
            # could come before that and the two screens would differ by where the echo stands.
            session.follow([REPORT[1], (PRINTER_PROMPT_LINE + "\x1b[22;39m", ""), (MENU_PROMPT, "0")])
            self.assertEqual(session.wait_exit(), 0)
            shown[args] = session.output
        # What the notice adds stands between a save and a restore of the cursor, and nothing else is new.
        added = re.compile(rb"\x1b7.*?\x1b8", re.DOTALL)
        self.assertEqual(len(added.findall(shown[("--notice", notice)])), 1)
        self.assertEqual(added.sub(b"", shown[("--notice", notice)]), shown[()])


if __name__ == "__main__":
    unittest.main()

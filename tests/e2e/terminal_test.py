"""The program at a terminal and on pipes: what the screen gets, what typing gives, and that every way
out leaves the terminal as it was found."""

import os
import resource
import select
import signal
import subprocess
import unittest

import harness
from program_case import ProgramTestCase
import screens
from screens import BASE_WORD_PROMPT, MENU_PROMPT, MENU_ROWS, PRINTER_PROMPT

CLEAR = screens.CLEAR.encode()
BOLD, NORMAL, RESET = b"\x1b[1;39m", b"\x1b[22;39m", b"\x1b[0m"
WORDS = {4: ["торт", "сорт", "трос"], 5: ["ротор"]}


class TerminalTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.write(WORDS)

    def at_printer_prompt(self, **options):
        session = self.at_menu(**options)
        session.type("1")
        session.wait_for(PRINTER_PROMPT)
        return session

    # What the screen shows.

    def test_menu_is_readable_utf8_on_a_cleared_screen(self):
        session = self.at_menu()
        session.type("0")
        self.assertEqual(session.wait_exit(), 0)
        self.assertTrue(session.output.startswith(CLEAR + MENU_ROWS[0].encode()), session.output[:80])

    def test_plain_ascii_locale_shows_utf8(self):
        session = self.at_menu(locale="C")
        session.type("0")
        self.assertEqual(session.wait_exit(), 0)
        self.assertIn(MENU_ROWS[1].encode("utf-8"), session.output)

    def test_the_locale_of_characters_names_the_screens_charset(self):
        koi8r = "ru_RU.KOI8-R"
        cases = [
            # the variables over those of the KOI8-R locale (LC_ALL and LANG, and where it is installed), the charset
            ({}, "koi8-r"),
            ({"LC_ALL": ""}, "koi8-r"),  # an empty one counts as not set
            ({"LC_ALL": None, "LC_CTYPE": koi8r, "LANG": "C.UTF-8"}, "koi8-r"),
            ({"LC_ALL": "C.UTF-8"}, "utf-8"),
            ({"LC_ALL": None, "LC_CTYPE": "C.utf8"}, "utf-8"),
            ({"LC_ALL": None, "LANG": "C"}, "utf-8"),
        ]
        for env, charset in cases:
            with self.subTest(env=env):
                session = self.start(locale=koi8r, env=env)
                session.codec = charset
                session.wait_for(MENU_PROMPT)
                session.type("0")
                self.assertEqual(session.wait_exit(), 0)
                other = "utf-8" if charset == "koi8-r" else "koi8-r"
                self.assertIn(MENU_ROWS[0].encode(charset), session.output)
                self.assertNotIn(MENU_ROWS[0].encode(other), session.output)

    def test_pipe_gets_the_text_alone(self):
        status, output = self.piped(b"1\n\n\n\n0\n")
        self.assertEqual(status, 0)
        self.assertIn(("\r\n".join(MENU_ROWS) + "\r\n\r\n" + MENU_PROMPT).encode(), output)
        self.assertIn(PRINTER_PROMPT.encode(), output)
        self.assertNotIn(b"\x1b", output)

    def test_dumb_terminal_gets_the_text_alone(self):
        session = self.at_printer_prompt(term="dumb")
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertNotIn(b"\x1b", session.output)

    def test_printer_prompt_is_bold_and_the_rest_normal(self):
        session = self.at_printer_prompt()
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertIn(BOLD + (PRINTER_PROMPT + "\r\n").encode() + NORMAL, session.output.replace(b"\r\r\n", b"\r\n"))
        self.assertTrue(session.output.endswith(RESET), session.output[-40:])

    def test_no_color_keeps_the_screen_plain_but_cleared(self):
        session = self.at_printer_prompt(env={"NO_COLOR": "1"})
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertTrue(session.output.startswith(CLEAR))
        # Every escape there is belongs to a clear.
        self.assertEqual(session.output.count(b"\x1b"), 2 * session.output.count(CLEAR))

    # What typing gives the program.

    def play(self, session, base_word):
        session.type("")
        session.type("")
        session.wait_for(BASE_WORD_PROMPT)
        session.type(base_word)
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        return harness.read_printer(self.directory)

    def test_typed_cyrillic_reaches_the_program_as_cp866(self):
        printed = self.play(self.at_printer_prompt(), "сторт")
        self.assertIn("БАЗОВОЕ слово сторт\r\n".encode("cp866"), printed)
        for word in ("торт ", "сорт ", "трос "):
            self.assertIn(word.encode("cp866"), printed)
        self.assertNotIn("ротор".encode("cp866"), printed)

    def test_typed_koi8r_reaches_the_program_as_cp866(self):
        printed = self.play(self.at_printer_prompt(locale="ru_RU.KOI8-R"), "сорт")
        self.assertIn("БАЗОВОЕ слово сорт\r\n".encode("cp866"), printed)
        self.assertIn("сорт трос ".encode("cp866"), printed)

    def test_typed_character_cp866_lacks_becomes_a_question_mark(self):
        printed = self.play(self.at_printer_prompt(), "сорт€é")
        self.assertIn("БАЗОВОЕ слово сорт??\r\n".encode("cp866"), printed)

    def test_ten_thousand_character_line_at_the_terminal(self):
        session = self.at_menu()
        # Blanks up to the longest line, then letters that would stop the program if they were read.
        session.type(" " * 126 + "x" * 9874)
        session.type("0")
        self.assertEqual(session.wait_exit(), 0)

    def test_ten_thousand_character_line_on_a_pipe(self):
        status, output = self.piped(b" " * 126 + b"x" * 9874 + b"\n0\n")
        self.assertEqual(status, 0)
        self.assertNotIn(b"Runtime error", output)

    # Every way out.

    def test_break_key_ends_with_255_and_one_caret_c(self):
        session = self.at_menu()
        self.assertNotEqual(session.settings(), session.settings_before)
        session.send(b"\x03")
        self.assertEqual(session.wait_exit(), 255)
        self.assertEqual(session.text.count("^C"), 1)
        self.assertTrue(session.text.rstrip("\r\n").endswith("^C"), session.text[-40:])
        self.assertNotIn("Runtime error", session.text)
        self.assertTerminalRestored(session)

    def test_break_key_during_the_game_resets_the_highlight(self):
        session = self.at_printer_prompt()
        session.send(b"\x03")
        self.assertEqual(session.wait_exit(), 255)
        self.assertTrue(session.output.endswith(RESET), session.output[-40:])
        self.assertTerminalRestored(session)

    def at_printer_prompt_with_output_stopped(self, **options):
        session = self.at_printer_prompt(**options)
        # Ctrl-S: the terminal takes no more output until Ctrl-Q, which never comes.
        session.send(b"\x13")
        return session

    def test_fatal_signals_restore_the_terminal(self):
        # At the printer prompt the highlight has been set, and is reset on the way out too; when the
        # terminal takes no output, the reset is left out rather than waited for.
        places = [("the menu", self.at_menu, False), ("the printer prompt", self.at_printer_prompt, True),
                  ("the printer prompt, output stopped", self.at_printer_prompt_with_output_stopped, False)]
        # A sanitizer takes these for a crash of the program's own, and reports it.
        sanitizers_own = (signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE) if harness.sanitized(harness.program()) else ()
        for number in (n for n in harness.FATAL_SIGNALS if n not in sanitizers_own):
            for place, start, highlighted in places:
                with self.subTest(signal.strsignal(number), at=place), self.case():
                    self.write(WORDS)
                    session = start(limits={resource.RLIMIT_CORE: 0})
                    session.signal(number)
                    self.assertEqual(session.wait_exit(), -number)
                    if highlighted:
                        self.assertTrue(session.output.endswith(RESET), session.output[-40:])
                    self.assertNotIn("Runtime error", session.text)
                    self.assertTerminalRestored(session)

    def test_stop_leaves_the_terminal_as_found_until_the_program_goes_on(self):
        places = [("the menu", self.at_menu, False), ("the printer prompt", self.at_printer_prompt, True)]
        for place, start, highlighted in places:
            with self.subTest(place), self.case():
                self.write(WORDS)
                session = start(job=True)
                running = session.settings()
                self.assertNotEqual(running, session.settings_before)
                session.send(b"\x1a")
                self.wait_until(lambda: session.state() == "T", "the program to stop")
                self.assertEqual(session.settings(), session.settings_before)
                if highlighted:
                    session.wait_for(RESET.decode())
                os.kill(session.pid, signal.SIGCONT)
                self.wait_until(lambda: session.settings() == running, "the terminal to be changed again")
                # The terminal leaves the echo of Ctrl-C to the program again, which writes "^C" once.
                session.send(b"\x03")
                self.assertEqual(session.wait_exit(), 255)
                self.assertEqual(session.text.count("^C"), 1, session.text[-80:])
                self.assertTerminalRestored(session)

    def test_closed_standard_descriptors_stay_closed_for_the_program(self):
        cases = [
            # what is closed, the lines typed, the status, whether the menu is shown
            ("the input: it has ended", (0,), [], 0, True),
            ("the output: a screen that cannot be written", (1,), [], 160, False),
            ("the error output", (2,), [(MENU_PROMPT, "0")], 0, True),
            ("the input and the output", (0, 1), [], 160, False),
        ]
        for name, closed, steps, status, shown in cases:
            with self.subTest(name), self.case():
                self.write(WORDS)
                session = self.start(closed=closed)
                session.follow(steps)
                self.assertEqual(session.wait_exit(), status, session.text[-300:])
                self.assertEqual(MENU_PROMPT in session.text, shown, session.text[-300:])
                self.assertNotIn("Runtime error", session.text)
                self.assertTerminalRestored(session)
                # Nothing meant for the screen went anywhere else.
                self.assertEqual(harness.read_printer(self.directory), b"")

    def test_end_of_input_at_the_terminal_is_the_normal_end(self):
        session = self.at_menu()
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertNotIn("Runtime error", session.text)
        self.assertTerminalRestored(session)

    def test_closed_pipe_is_the_normal_end(self):
        for typed in (b"", b"   \n", b"\n\n"):
            with self.subTest(typed=typed):
                status, output = self.piped(typed)
                self.assertEqual(status, 0)
                self.assertIn(MENU_PROMPT.encode(), output)
                self.assertNotIn(b"Runtime error", output)

    # The printer.

    def assertPrinterFails(self, number):
        session = self.start()
        self.assertEqual(session.wait_exit(), number)
        self.assertTrue(session.output.startswith(CLEAR + b"Runtime error %03d at " % number), session.output)
        self.assertNotIn(MENU_ROWS[0], session.text)

    def test_printer_fifo_without_reader_is_not_ready(self):
        os.mkfifo(os.path.join(self.directory, "LPT1"))
        self.assertPrinterFails(152)

    def test_printer_directory_is_access_denied(self):
        os.mkdir(os.path.join(self.directory, "LPT1"))
        self.assertPrinterFails(5)

    def test_printer_terminal_is_shown_in_its_charset_and_left_as_found(self):
        controller, printer = os.openpty()
        self.addCleanup(os.close, controller)
        self.addCleanup(os.close, printer)
        os.symlink(os.ttyname(printer), os.path.join(self.directory, "LPT1"))

        def printer_settings():
            return subprocess.run(["stty", "-g"], stdin=printer, capture_output=True, text=True,
                                  check=True).stdout

        found = printer_settings()
        session = self.at_printer_prompt()
        session.type("")
        session.type("")
        session.wait_for(BASE_WORD_PROMPT)
        session.type("сорт")
        session.send(b"\x04")
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(printer_settings(), found)
        # UTF-8, as the locale says; the terminal's own output handling makes each CR LF CR CR LF.
        listing = "\r\n\r\nБАЗОВОЕ слово сорт\r\n\r\nсорт трос \r\n\r\n".replace("\r\n", "\r\r\n").encode()
        printed = b""
        while len(printed) < len(listing) and select.select([controller], [], [], harness.DEFAULT_TIMEOUT)[0]:
            printed += os.read(controller, 65536)
        self.assertEqual(printed, listing)

if __name__ == "__main__":
    unittest.main()

"""The printer of the two launchers, ./play and the installed slovar-play, which share its code and must
behave alike: the game prints on the terminal it runs on, a listing under its base word and the printed
report under the printer prompt, as the printer file would hold them; --printer-file, or no terminal,
keeps the file instead, named before the game and after it; the file is shown in the terminal's charset
and emptied on request; a wrong option is refused before anything is made."""

import itertools
import os
import re
import shutil
import subprocess
import time
import unittest

import harness
import launchers
import screens
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, MENU_ROWS, PRINTER_PROMPT, REPORT_HEADING
from terminal_screen import TerminalScreen
from scripts import REPORT, TO_BASE_WORD, game
from screens import PRINT_QUESTION
from printer_fifo import PrinterFifo
from walk_model import cp866, heading

BASE_WORD = "переворот"
# Each printout: the steps from the menu to it, those after it back to the menu, what the screen shows
# right before it (the echo of the last Enter included) and how it begins.
PRINTOUTS = (
    ("the listing of a base word", TO_BASE_WORD + [(BASE_WORD_PROMPT, BASE_WORD)],
     [(None, ""), (CLEAR, ""), (BASE_WORD_PROMPT, "")], BASE_WORD_PROMPT + BASE_WORD + "\r\n",
     heading(cp866(BASE_WORD)).decode("cp866")),
    ("the printed report", REPORT, [], PRINTER_PROMPT + "\r\n\r\n", "\r\n\r\n" + REPORT_HEADING + "\r\n"),
)
# A printer file as the game writes it, with letters that every Cyrillic charset has.
PRINTOUT = heading(cp866("сорт")) + cp866("рост сорт трос \r\n\r\n")
# The end of the remedies of a stop at the printer file.
INSTEAD = "or play on a terminal without --printer-file, which prints on the screen"
# A pager that says how it was started, then shows what it is given.
PAGER = """#!/bin/sh
printf 'less %s\\n' "$*"
exec cat
"""


def last_line(text):
    return text.rstrip("\r\n").rsplit("\r\n", 1)[-1]


def typed(*lines):
    return "".join(line + "\n" for line in lines).encode()


class LauncherPrinterChecks:
    """The checks of either launcher; new_launcher() makes one over a fresh scratch folder."""

    def session(self, launcher, *args):
        return self.enterContext(launcher.session(args=args))

    def session_with(self, launcher, *args, **options):
        return self.enterContext(launcher.session(args=args, **options))

    def assertEnded(self, session):
        self.assertEqual(session.wait_exit(), 0, session.text[-500:])

    def printout_in_the_file(self, launcher, before, after):
        session = self.session(launcher, "--printer-file")
        session.follow(before + after + [(MENU_PROMPT, "0")])
        self.assertEnded(session)
        with open(launcher.printer, "rb") as f:
            return f.read()

    def write_printer_file(self, launcher, contents):
        os.makedirs(launcher.folder, exist_ok=True)
        with open(launcher.printer, "wb") as f:
            f.write(contents)

    def test_a_printout_is_shown_on_the_terminal_as_the_printer_file_holds_it(self):
        for name, before, after, shown_before, beginning in PRINTOUTS:
            with self.subTest(name):
                launcher = self.new_launcher()
                printed = self.printout_in_the_file(launcher, before, after).decode("cp866")
                self.assertTrue(printed.startswith(beginning), printed[:200])
                os.remove(launcher.printer)

                session = self.session(launcher)
                session.follow(before)
                session.wait_for(last_line(printed))
                session.follow(after + [(MENU_PROMPT, "0")])
                self.assertEnded(session)
                self.assertFalse(os.path.lexists(launcher.printer), "the screen is the printer, not the file")
                shown = session.dialogue
                start = shown.index(shown_before) + len(shown_before)
                self.assertEqual(shown[start:start + len(printed)], printed)
                self.assertNotIn("LPT1", shown, "no printer file to tell about")

    def test_with_the_printer_file_the_launcher_names_it_before_the_game_and_after_it(self):
        launcher = self.new_launcher()
        session = self.session(launcher, "--printer-file")
        session.wait_for("%s: the printout goes to %s\r\n" % (launcher.name, launcher.printer))
        session.follow(game(BASE_WORD) + [(MENU_PROMPT, "0")])
        self.assertEnded(session)
        with open(launcher.printer, "rb") as f:
            printed = f.read()
        self.assertTrue(printed.startswith(heading(cp866(BASE_WORD))), printed[:80])
        session.wait_for("The printer output is in %s; read it with:" % launcher.printer)

        # Each command it shows reads the file, blanks and quote in its path and all.
        after = session.text[session.text.rindex(MENU_PROMPT):]
        iconv = re.search(r"^  (iconv -f cp866 .*) \| less\r?$", after, re.MULTILINE)
        hint = re.search(r"^or with (.+) --show-printout, and empty it with \1 --clear-printout\.\r?$", after,
                         re.MULTILINE)
        self.assertIsNotNone(iconv, after)
        self.assertIsNotNone(hint, after)
        # The launcher's own folder on the PATH, as for a player who installed it.
        environment = launcher.environment(env={"PAGER": "cat"})
        environment["PATH"] = os.path.dirname(launcher.command) + os.pathsep + environment["PATH"]
        for command in (iconv.group(1), hint.group(1) + " --show-printout"):
            with self.subTest(command):
                shown = subprocess.run(["sh", "-c", command], capture_output=True, timeout=harness.DEFAULT_TIMEOUT,
                                       env=environment)
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertEqual(shown.stdout, printed.decode("cp866").encode("utf-8"))

    def test_a_printed_report_stays_on_the_screen_below_the_menu_that_comes_back(self):
        # On a terminal of 80 by 24, where the menu and the report do not fit together: the report's last lines.
        launcher = self.new_launcher()
        session = self.session_with(launcher, rows=24)
        session.follow(REPORT)
        session.wait_for(MENU_PROMPT)
        session.wait_for("Средняя длина слова")
        screen = TerminalScreen(24, 80).feed(session.text).lines()
        report = session.dialogue[session.dialogue.index(REPORT_HEADING):].split("\r\n")[:22]
        self.assertEqual(screen[:5], [*MENU_ROWS, "", MENU_PROMPT.rstrip(), ""])
        self.assertEqual(screen[5:], report[-19:])
        self.assertIn("Число слов в словаре", screen[-3])

        # It goes when the game writes on, and the game's own screen is as it always is.
        session.follow([(None, "1")])
        session.wait_for(PRINTER_PROMPT)
        screen = TerminalScreen(24, 80).feed(session.text).lines()
        self.assertEqual(screen, [*MENU_ROWS, "", MENU_PROMPT + "1", PRINTER_PROMPT.rstrip()] + [""] * 19)
        session.follow([(None, ""), (CLEAR, ""), (BASE_WORD_PROMPT, "")])
        session.follow([(MENU_PROMPT, "2"), (PRINT_QUESTION, "1"), (PRINTER_PROMPT, ""), (MENU_PROMPT, None),
                        ("Средняя длина слова", "0")])
        self.assertEnded(session)
        # At the end the report stays, and the launcher's words come below it.
        screen = TerminalScreen(24, 80).feed(session.text).lines()
        said = [row for row, line in enumerate(screen) if line.startswith("The dictionary was the one in")]
        self.assertEqual(len(said), 1, screen)
        self.assertEqual(screen[said[0] - 4:said[0] - 1], report[19:22], screen)

    def test_what_the_launcher_said_before_the_game_shows_below_the_first_menu(self):
        # Built for the first time, with the printer file: what was said stands below the game's first screen.
        launcher = self.new_launcher()
        session = self.session_with(launcher, "--printer-file", rows=24)
        session.wait_for(MENU_PROMPT)
        said = session.dialogue[:session.dialogue.index(CLEAR)].split("\r\n")[:-1]
        self.assertEqual([line.split(": ", 1)[0] for line in said], [launcher.name] * 3, said)
        self.assertIn("building the dictionary in %s from " % launcher.folder, said[0])
        self.assertEqual(said[1:], ["%s: press Enter at %s and once more on the empty screen after it"
                                    % (launcher.name, PRINTER_PROMPT.rstrip()),
                                    "%s: the printout goes to %s" % (launcher.name, launcher.printer)])
        session.wait_for(said[-1])
        screen = TerminalScreen(24, 80).feed(session.text)
        rows = [line[at:at + 80] for line in said for at in range(0, len(line), 80)]
        self.assertEqual(screen.text(), "\n".join([*MENU_ROWS, "", MENU_PROMPT.rstrip(), ""] + rows))
        session.follow([(None, "0")])
        self.assertEnded(session)

    def test_what_the_launcher_said_before_the_game_is_on_the_screen_after_it(self):
        # The game's first screen clears what was said before it: the printer file and the dictionary.
        for args, printer in (((), False), (("--printer-file",), True)):
            with self.subTest(args=args):
                launcher = self.new_launcher()
                session = self.session(launcher, *args)
                session.follow(game(BASE_WORD) + [(MENU_PROMPT, "0")])
                self.assertEnded(session)
                screen = session.dialogue[session.dialogue.rindex(CLEAR):]
                self.assertIn("\r\nThe dictionary was the one in %s.\r\n" % launcher.folder, screen)
                self.assertEqual("\r\nThe printer output is in %s; read it with:\r\n" % launcher.printer in screen,
                                 printer, screen)

    def test_without_a_terminal_the_printout_goes_to_the_file_and_the_launcher_says_so(self):
        launcher = self.new_launcher()
        played = launcher.run(data=typed("1", "", "", BASE_WORD, "", "", "", "0"))
        self.assertEqual(played.returncode, 0, played.stderr)
        out = played.stdout.decode()
        said = "%s: there is no terminal to print on, so the printout goes to %s\n" % (launcher.name, launcher.printer)
        self.assertIn(said, out)
        self.assertLess(out.index(said), out.index(MENU_PROMPT), "said before the game")
        self.assertIn("The printer output is in %s;" % launcher.printer, out[out.rindex(MENU_PROMPT):])
        with open(launcher.printer, "rb") as f:
            self.assertTrue(f.read().startswith(heading(cp866(BASE_WORD))))

    def test_output_sent_elsewhere_from_a_terminal_prints_to_the_file_and_says_so(self):
        launcher = self.new_launcher()
        out = os.path.join(self.enterContext(harness.scratch_directory()), "out")
        with open(out, "wb") as screen:
            session = self.session_with(launcher, screen=screen.fileno())
            # Typed ahead: the terminal shows nothing to wait for.
            session.follow([(None, line) for line in ("1", "", "", BASE_WORD, "", "", "", "0")])
            self.assertEnded(session)
        with open(out, encoding="utf-8", errors="replace") as f:
            said = f.read()
        self.assertIn("%s: there is no terminal to print on, so the printout goes to %s\n"
                      % (launcher.name, launcher.printer), said)
        with open(launcher.printer, "rb") as f:
            self.assertTrue(f.read().startswith(heading(cp866(BASE_WORD))))

    def test_after_a_game_on_the_screen_an_old_printer_file_is_not_named(self):
        launcher = self.new_launcher()
        self.write_printer_file(launcher, PRINTOUT)
        session = self.session(launcher)
        session.follow(game(BASE_WORD) + [(MENU_PROMPT, "0")])
        self.assertEnded(session)
        self.assertNotIn("LPT1", session.dialogue)
        with open(launcher.printer, "rb") as f:
            self.assertEqual(f.read(), PRINTOUT)

    def test_a_stop_is_explained_and_the_printer_file_named_only_when_there_is_one(self):
        for args, printer in (((), False), (("--printer-file",), True)):
            with self.subTest(args=args, stop="a code that is no number"):
                launcher = self.new_launcher()
                screens.check_explained_typed_stop(self, self.session(launcher, *args),
                                                   launcher.printer if printer else None)
            with self.subTest(args=args, stop="Ctrl-C"):
                launcher = self.new_launcher()
                session = self.session(launcher, *args)
                session.wait_for(MENU_PROMPT)
                session.send(b"\x03")
                self.assertEqual(session.wait_exit(), 255, session.text)
                after = session.dialogue[session.dialogue.rindex("^C"):]
                self.assertNotRegex(after, r"\berror \d", "Ctrl-C is no runtime error")
                self.assertEqual("The printer output is in %s;" % launcher.printer in after, printer, after)

    def test_the_explanation_of_a_stop_is_in_the_users_language_and_as_wide_as_the_terminal(self):
        # The locale, its language and the columns of the terminal.
        terminals = (("C.UTF-8", "en", 80), ("ru_RU.UTF-8", "ru", 80), ("C.UTF-8", "en", 44), ("ru_RU.UTF-8", "ru", 44))
        # How each explanation begins, whatever the terminal.
        beginnings = {("en", 106): "error 106: not a whole number: ", ("ru", 106): "ошибка 106: не целое число: ",
                      ("en", 5): "error 005: the printer ", ("ru", 5): "ошибка 005: принтер "}
        for (locale, language, columns), status in itertools.product(terminals, (106, 5)):
            with self.subTest(locale=locale, columns=columns, status=status):
                launcher = self.new_launcher()
                if status == 106:
                    session = self.session_with(launcher, locale=locale, columns=columns)
                    session.wait_for(MENU_PROMPT)
                    session.type("abc")
                    expected = screens.runtime_error_explanation(106, language, columns)
                else:
                    # A folder where the printer file goes stops the game as it starts.
                    os.makedirs(launcher.printer)
                    session = self.session_with(launcher, "--printer-file", locale=locale, columns=columns)
                    expected = screens.explanation(5, "the printer $printer cannot be opened: it is a folder",
                                                   "remove the folder to print to a file there, $instead", language,
                                                   columns, printer=launcher.printer,
                                                   instead=screens.launcher_text(INSTEAD, language))
                self.assertEqual(session.wait_exit(), status, session.text)
                after = screens.after_runtime_error(session.dialogue, status)
                self.assertIsNotNone(after, session.dialogue)
                # The explanation, then, after an empty line, the one that names the dictionary played with.
                explanation, _, rest = after.partition("\r\n\r\n")
                self.assertEqual(explanation + "\r\n", expected.replace("\n", "\r\n") + "\r\n")
                self.assertTrue(rest.startswith("The dictionary was " if language == "en" else "Словарь был "), rest)
                lines = explanation.split("\r\n")
                self.assertTrue(" ".join(lines).startswith(beginnings[language, status]), lines)
                self.assertGreater(len(lines), 1)
                # Only a word longer than the terminal, a path say, may stand out on a line of its own.
                self.assertEqual([line for line in lines if len(line) > columns and " " in line], [], lines)

    def test_the_launchers_own_words_are_russian_under_a_russian_locale(self):
        launcher = self.new_launcher()
        # The arguments, the status, and how the lines begin that it writes on standard output and on
        # standard error.
        cases = ((["--show"], 2, [], ["{name}: неизвестный аргумент '--show'", "Запуск: {name} "]),
                 (["--clear-printout"], 0, ["{name}: в {printer} пока ничего не напечатано"], []),
                 (["--help"], 0, ["Запуск: {name} "], []))
        for args, status, out, err in cases:
            with self.subTest(args=args):
                ran = launcher.run(args, locale="ru_RU.UTF-8")
                self.assertEqual(ran.returncode, status, ran.stderr)
                for shown, beginnings in ((ran.stdout, out), (ran.stderr, err)):
                    lines = shown.decode().splitlines()
                    expected = [text.format(name=launcher.name, printer=launcher.printer) for text in beginnings]
                    self.assertEqual([line[:len(text)] for line, text in zip(lines, expected)], expected)
                    self.assertGreaterEqual(len(lines), len(expected), shown)
        helped = launcher.run(["--help"], locale="ru_RU.UTF-8").stdout.decode()
        for line in ("Параметры:", "  -h, --help        показать эту справку и выйти",
                     "  --printer-file    печатать в файл принтера LPT1 в CP866, а не на экран"):
            self.assertIn(line + "\n", helped)

    def test_a_stop_at_the_printer_names_the_printer_and_what_to_do(self):
        """Without a terminal the game prints to LPT1: each printer that cannot take the printout stops
        it, and the line below the message names that printer, not the dictionary."""
        instead = INSTEAD
        playing = typed("1", "", "", BASE_WORD, "", "", "", "0")

        def link_to_nothing(launcher):
            os.symlink(os.path.join(os.path.dirname(launcher.folder), "usb", "lp0"), launcher.printer)

        def stopped_by(launcher):
            return launcher.run(data=playing)

        def stopped_by_a_reader_that_goes(launcher):
            # The reader is there when the game opens LPT1, and goes before the listing.
            fifo = PrinterFifo(launcher.folder)
            self.addCleanup(fifo.finish)
            game = subprocess.Popen([launcher.command], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, cwd=launcher.folder, env=launcher.environment())
            shown = b""
            while MENU_PROMPT.encode("utf-8") not in shown:
                shown += game.stdout.read1(4096)
            fifo.hang_up()
            out, err = game.communicate(playing, timeout=harness.DEFAULT_TIMEOUT)
            return subprocess.CompletedProcess(game.args, game.returncode, shown + out, err)

        # What LPT1 is, the status, and the line below the message (%s: the path of LPT1).
        cases = (
            ("a link to a printer that is unplugged", link_to_nothing, stopped_by, 2,
             "error 002: the printer {printer} cannot be found: it is a link to {lp0}, which is not there; plug "
             "the printer in and switch it on, " + instead),
            ("a folder", lambda launcher: os.mkdir(launcher.printer), stopped_by, 5,
             "error 005: the printer {printer} cannot be opened: it is a folder; remove the folder to print to a "
             "file there, " + instead),
            ("a FIFO that nobody reads", lambda launcher: os.mkfifo(launcher.printer), stopped_by, 152,
             "error 152: the printer {printer} is not ready: it is a FIFO that no program reads; start the "
             "program that reads it, " + instead),
            ("a device that takes nothing", lambda launcher: os.symlink("/dev/full", launcher.printer), stopped_by,
             159, "error 159: the printer {printer} is out of paper; load paper, " + instead),
            ("a FIFO whose reader went away", lambda launcher: None, stopped_by_a_reader_that_goes, 160,
             "error 160: the printer {printer} took no more: the program that read it went away; start that "
             "program again, " + instead),
        )
        for what, make, stop, status, explanation in cases:
            with self.subTest(what):
                launcher = self.new_launcher()
                self.assertEqual(launcher.run(data=typed("0")).returncode, 0, "the dictionary is built")
                os.remove(launcher.printer)
                make(launcher)
                stopped = stop(launcher)
                self.assertEqual(stopped.returncode, status, stopped.stderr)
                lp0 = os.path.join(os.path.dirname(launcher.folder), "usb", "lp0")
                self.assertEqual(stopped.stderr.decode(),
                                 screens.wrapped(explanation.format(printer=launcher.printer, lp0=lp0)) + "\n")
                if what == "a folder":
                    self.assertNotIn("The printer output", stopped.stdout.decode().rsplit("Runtime error", 1)[1],
                                     "nothing went to a folder")
        # A stop that the printer does not explain, whatever it is, gets the table's line.
        def link_to_a_file(launcher):
            os.remove(launcher.printer)
            open(launcher.printer + ".file", "w").close()
            os.symlink(launcher.printer + ".file", launcher.printer)

        for printer, make in (("a printer that works", lambda launcher: None),
                              ("the printer a link to a file", link_to_a_file)):
            with self.subTest("a dictionary file missing, with " + printer):
                launcher = self.new_launcher()
                self.assertEqual(launcher.run(data=typed("0")).returncode, 0)
                make(launcher)
                os.remove(os.path.join(launcher.folder, "slovar.9"))
                stopped = launcher.run(data=playing)
                self.assertEqual((stopped.returncode, stopped.stderr.decode()),
                                 (2, screens.runtime_error_explanation(2) + "\n"))

    @unittest.skipUnless(os.geteuid() == 0 and shutil.which("unshare"), "needs root and unshare, to mount the "
                         "folder read-only")
    def test_a_stop_in_a_folder_where_no_printer_can_be_made_is_not_blamed_on_the_printer(self):
        """Even root cannot make LPT1 on a folder mounted read-only: the stop (005) is explained by the
        table, not as a printer file that may not be written, since there is none."""
        launcher = self.new_launcher()
        self.assertEqual(launcher.run(data=typed("0")).returncode, 0, "the dictionary is built")
        os.remove(launcher.printer)
        stopped = subprocess.run(
            ["unshare", "--mount", "--propagation", "private", "sh", "-c",
             'mount --bind -o ro "$0" "$0" && exec "$@"', launcher.folder, launcher.command],
            input=typed("1", "", "", BASE_WORD, "", "", "", "0"), capture_output=True, cwd=launcher.folder,
            env=launcher.environment(), timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(stopped.returncode, 5, stopped.stderr)
        self.assertFalse(os.path.exists(launcher.printer))
        self.assertEqual(stopped.stderr.decode(), screens.runtime_error_explanation(5) + "\n")

    def test_show_printout_pages_the_file_in_the_charset_of_the_locale(self):
        pagers = self.enterContext(harness.scratch_directory())
        with open(os.path.join(pagers, "less"), "w") as f:
            f.write(PAGER)
        os.chmod(os.path.join(pagers, "less"), 0o755)
        # The locale, PAGER, and what the pager writes before the text.
        cases = (("C.UTF-8", "cat", ""), ("ru_RU.KOI8-R", "cat", ""), ("C", "cat", ""),
                 ("C.UTF-8", None, "less \n"), ("C.UTF-8", "less -R", "less -R\n"))
        for locale, pager, said in cases:
            with self.subTest(locale=locale, pager=pager):
                launcher = self.new_launcher()
                self.write_printer_file(launcher, PRINTOUT)
                made = launcher.made()
                shown = launcher.run(["--show-printout"], locale=locale,
                                     env={"PAGER": pager, "PATH": pagers + os.pathsep + os.environ["PATH"]})
                self.assertEqual((shown.returncode, shown.stderr), (0, b""))
                codec = harness.screen_codec(locale)
                self.assertEqual(shown.stdout, said.encode() + PRINTOUT.decode("cp866").encode(codec))
                self.assertEqual(launcher.made(), made, "showing changes nothing")

    def test_follow_printout_shows_what_is_printed_after_it_started_until_ctrl_c(self):
        # With a printout there already, and with none yet: the file is made, as the game makes it.
        for before in (PRINTOUT, None):
            with self.subTest(printout_before=before is not None):
                launcher = self.new_launcher()
                if before is not None:
                    self.write_printer_file(launcher, before)
                session = self.session(launcher, "--follow-printout")
                session.wait_for("%s: following %s: what the game prints to it comes here line by line; Ctrl-C ends"
                                 % (launcher.name, launcher.printer))
                shown = (before or b"").decode("cp866").replace("\r\n", "\n").replace("\n", "\r\n")
                if shown:
                    session.wait_for(shown.rstrip("\r\n").rsplit("\r\n", 1)[-1])
                else:
                    self.wait_for_file(launcher.printer)
                # A line the game prints after the follow began, then one it has not ended yet.
                with open(launcher.printer, "ab") as f:
                    f.write(cp866("кот слон \r\n") + cp866("ещё"))
                session.wait_for("кот слон \r\n")
                session.send(b"\x03")
                self.assertEqual(session.wait_exit(), 0, session.text[-300:])
                self.assertNotIn("ещё", session.text)

    def wait_for_file(self, path):
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while not os.path.exists(path):
            self.assertLess(time.monotonic(), deadline, "waited in vain for " + path)
            time.sleep(0.01)

    def test_show_printout_ends_with_the_launchers_own_statuses_and_says_why_the_pager_failed(self):
        large = PRINTOUT * 20000
        # PAGER, whether the caller ignores SIGPIPE, the status, and what is said on standard error.
        cases = (("head -n1", False, 0, ""), ("head -n1", True, 0, ""),
                 # Its own output closed: SIGPIPE ends it.
                 ("cat", False, 0, "closed"),
                 ("no-such-pager", False, 1, "{name}: cannot show {printer}: there is no pager no-such-pager; "
                                             "name one in PAGER\n"),
                 ("exit 3", False, 1, "{name}: the pager exit 3 failed with status 3 while showing {printer}\n"),
                 (os.devnull, False, 1, "{name}: cannot show {printer}: the pager %s cannot be run; name another "
                                        "in PAGER\n" % os.devnull))
        for pager, ignored, status, said in cases:
            with self.subTest(pager=pager, sigpipe_ignored=ignored, output=said == "closed" and "closed"):
                launcher = self.new_launcher()
                self.write_printer_file(launcher, large)
                if said == "closed":
                    reading, writing = os.pipe()
                    os.close(reading)
                    said = ""
                else:
                    writing = os.open(os.devnull, os.O_WRONLY)
                shown = subprocess.run(["bash", "-c", ("trap '' PIPE; " if ignored else "") + '"$@"',
                                        "bash", launcher.command, "--show-printout"], stdout=writing,
                                       stderr=subprocess.PIPE, env=launcher.environment(env={"PAGER": pager}),
                                       timeout=harness.DEFAULT_TIMEOUT)
                os.close(writing)
                # The shell that starts the pager says first what it could not run.
                err = shown.stderr.decode()
                said = said.format(name=launcher.name, printer=launcher.printer)
                self.assertEqual((shown.returncode, err[len(err) - len(said):]), (status, said))
                self.assertEqual(err.count("\n"), 2 if status and "cannot show" in said else said.count("\n"), err)

    def test_a_closed_output_ends_the_launcher_quietly(self):
        # The arguments, and what the printer file holds first (None: there is none).
        cases = ((["--help"], None), (["--clear-printout"], PRINTOUT), (["--show-printout"], b""),
                 (["--show-printout"], PRINTOUT * 20000))
        for (args, printout), sigpipe in itertools.product(cases, ("default", "ignored")):
            with self.subTest(args=args, printout=printout and len(printout), sigpipe=sigpipe):
                launcher = self.new_launcher()
                if printout is not None:
                    self.write_printer_file(launcher, printout)
                reading, writing = os.pipe()
                os.close(reading)
                ended = subprocess.run(["bash", "-c", ("trap '' PIPE; " if sigpipe == "ignored" else "") + '"$@"',
                                        "bash", launcher.command, *args], stdout=writing, stderr=subprocess.PIPE,
                                       env=launcher.environment(env={"PAGER": "cat"}), timeout=harness.DEFAULT_TIMEOUT)
                os.close(writing)
                self.assertEqual((ended.returncode, ended.stderr), (0, b""))

    def test_clear_printout_empties_the_file_and_leaves_the_dictionary_alone(self):
        launcher = self.new_launcher()
        os.makedirs(launcher.folder)
        harness.write_dictionary(launcher.folder, {4: ["сорт", "рост"], 5: ["ротор"]})
        self.write_printer_file(launcher, PRINTOUT)
        dictionary = harness.data_file_states(launcher.folder)
        cleared = launcher.run(["--clear-printout"])
        self.assertEqual((cleared.returncode, cleared.stdout.decode(), cleared.stderr),
                         (0, "%s: emptied %s\n" % (launcher.name, launcher.printer), b""))
        self.assertEqual(os.path.getsize(launcher.printer), 0)
        self.assertEqual(harness.data_file_states(launcher.folder), dictionary)
        shown = launcher.run(["--show-printout"], env={"PAGER": "cat"})
        self.assertEqual((shown.returncode, shown.stdout.decode()),
                         (0, "%s: %s is empty\n" % (launcher.name, launcher.printer)))

    def test_a_printer_file_that_is_missing_or_no_file_is_neither_shown_nor_emptied(self):
        # What LPT1 is, the action, its status and what it writes on standard output and error.
        missing = "%s: nothing has been printed to %s yet\n"
        no_file = "%s: %s is not a file but a device or a FIFO\n"
        cases = ((None, "--show-printout", 0, missing, ""), (None, "--clear-printout", 0, missing, ""),
                 ("fifo", "--show-printout", 1, "", no_file), ("fifo", "--clear-printout", 1, "", no_file))
        for kind, action, status, out, err in cases:
            with self.subTest(printer=kind, action=action):
                launcher = self.new_launcher()
                if kind == "fifo":
                    os.makedirs(launcher.folder)
                    os.mkfifo(launcher.printer)
                made = launcher.made()
                answered = launcher.run([action], env={"PAGER": "cat"})
                fill = (launcher.name, launcher.printer)
                self.assertEqual((answered.returncode, answered.stdout.decode(), answered.stderr.decode()),
                                 (status, out and out % fill, err and err % fill))
                self.assertEqual(launcher.made(), made, "nothing is made, built or changed")

    def test_the_short_usage_names_every_option_of_the_help(self):
        launcher = self.new_launcher()
        helped, refused = launcher.run(["--help"]), launcher.run(["--wrong"])
        self.assertEqual((helped.returncode, refused.returncode), (0, 2), helped.stderr)
        options = set(re.findall(r"^  (?:-h, )?(--[a-z-]+)", helped.stdout.decode(), re.MULTILINE))
        self.assertIn("--challenge", options)
        self.assertEqual(options - set(re.findall(r"--[a-z-]+", refused.stderr.decode())), set())

    def test_a_wrong_command_line_exits_2_before_anything_is_made(self):
        cases = ((["--printer-file=yes"], "unknown argument '--printer-file=yes'"),
                 (["--show"], "unknown argument '--show'"),
                 (["--printer", "/dev/tty"], "unknown argument '--printer'"),
                 (["--show-printout", "--clear-printout"], "--show-printout takes no other argument"),
                 (["--printer-file", "--clear-printout"], "--clear-printout takes no other argument"))
        for args, reason in cases:
            with self.subTest(args=args):
                launcher = self.new_launcher()
                made = launcher.made()
                refused = launcher.run(args)
                self.assertEqual((refused.returncode, refused.stdout), (2, b""))
                self.assertEqual(refused.stderr.decode().splitlines(),
                                 [launcher.name + ": " + reason] + launcher.short_usage)
                self.assertEqual(launcher.made(), made)


class InstalledLauncherPrinterTest(LauncherPrinterChecks, launchers.OnTheInstalledLauncher, unittest.TestCase):
    pass


class CheckoutLauncherPrinterTest(LauncherPrinterChecks, launchers.OnTheCheckoutLauncher, unittest.TestCase):
    pass


if __name__ == "__main__":
    unittest.main()

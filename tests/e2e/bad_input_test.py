"""Input the program was never meant to get, typed or on disk: none of it makes it crash, hang or
misbehave. Each gives a defined result or stops the program with a defined error, and no data file
changes.

A line of 10,000 characters at the menu, on a terminal and on a pipe, a typed character CP866 lacks in
a base word (€, é), and the end of input at the menu are in terminal_test.py; here are the other
prompts, the other kinds of text, and the data files."""

import os
import random
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, PRINT_QUESTION, PRINTER_PROMPT, REPORT_HEADING
from scripts import BASE, GAME, REPORT, WORDS, game
import walk_model
from walk_model import Walk, cp866

LONG = "ы" * 10000
BASE_21 = (BASE + LONG)[:21]


def lines(*typed):
    """What is typed on a pipe: str as UTF-8, bytes as they are, each line ended by LF."""
    return b"".join((line if isinstance(line, bytes) else line.encode()) + b"\n" for line in typed)


def index(tokens):
    """slovar.nnn with the text of some entries given by `tokens` ({entry: bytes}), the rest counting
    the words of WORDS."""
    return harness.index_bytes({**{n: len(words) for n, words in WORDS.items()}, **tokens})


class TypedInputTest(ProgramTestCase):
    def test_ten_thousand_character_lines_at_every_prompt(self):
        # Each line, cut to the 126 characters kept of it, gives what the short line beside it gives.
        game_lines = [(MENU_PROMPT, "1", "1"), (PRINTER_PROMPT, LONG, ""), (CLEAR, LONG, ""),
                      (BASE_WORD_PROMPT, BASE + LONG, BASE_21), (None, LONG, ""), (CLEAR, "", ""),
                      (BASE_WORD_PROMPT, "", "")]
        report_lines = [(MENU_PROMPT, "2", "2"), (PRINT_QUESTION, " " * 126 + "x" * 9874, None), (None, "1", "1"),
                        (PRINTER_PROMPT, LONG, ""), (MENU_PROMPT, "0", "0")]
        script = game_lines + report_lines
        self.write()
        expected = self.printout_of(lines(*(short for _, _, short in script if short is not None)))
        self.assertTrue(expected.startswith(Walk(self.directory, cp866(BASE_21)).printed))
        self.assertIn(cp866(REPORT_HEADING), expected)
        for how in ("terminal", "pipe"):
            with self.subTest(how), self.case():
                self.write()
                if how == "pipe":
                    self.assertPipedEnd(self.piped(lines(*(long for _, long, _ in script))))
                else:
                    session = self.start()
                    for shown, long, _ in script:
                        if shown is not None:
                            session.wait_for(shown)
                        session.type(long)
                    self.assertEqual(session.wait_exit(), 0, session.text[-300:])
                    self.assertNotIn("Runtime error", session.text)
                    self.assertTerminalRestored(session)
                self.assertEqual(harness.read_printer(self.directory), expected)

    def test_control_bytes_on_a_pipe(self):
        controls = b"\x01\x00\x1b[2J\x7f", b"\x03\x04\x1b"
        cases = [
            # what is typed, the base words listed
            ("blanks and control bytes around a menu code",
             b"\x00\x01\t\x0b\x0c\x1f 1\x00\x07\n" + lines("", "", "сорт"), [cp866("сорт")]),
            ("control bytes in a base word, the break and end keys among them",
             lines("1", "", "", controls[0] + "сорт".encode() + controls[1]),
             [controls[0] + cp866("сорт") + controls[1]]),
            ("a CR in the middle of a base word's line ends it there", lines("1", "", "", "сорт\rрост", "", ""),
             [cp866("сорт")]),
            # The end-of-text byte: no read moves past it, so what follows is never read.
            ("the end-of-text byte at the menu", lines("\x1a1", "", "", "сорт"), []),
            ("the end-of-text byte in a base word", lines("1", "", "", "со\x1aрт", "", "", "", "сорт"), [cp866("со")]),
        ]
        for name, typed, bases in cases:
            with self.subTest(name), self.case():
                self.write()
                self.assertPipedEnd(self.piped(typed))
                self.assertEqual(harness.read_printer(self.directory),
                                 b"".join(Walk(self.directory, b).printed for b in bases))

    def test_typed_base_words_that_are_no_plain_text(self):
        # Control bytes the terminal passes on reach the printer as they are; each character CP866 lacks,
        # and each piece of a byte sequence that is no character, is "?". All in one session.
        cases = [
            (b"\x00\x01\x02\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x1b\x1e\x1f" + "сорт".encode(),
             b"\x00\x01\x02\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x1b\x1e\x1f" + cp866("сорт")),
            ("сорт中文".encode(), cp866("сорт??")),
            ("😀рост".encode(), b"?" + cp866("рост")),
            (b"\x80" + "сорт".encode(), b"?" + cp866("сорт")),
            (b"\xff\xfe", b"??"),
            (b"\xc3" + "торт".encode(), b"?" + cp866("торт")),
            ("трос".encode() + "€".encode()[:2], cp866("трос") + b"?"),
            (b"\xc0\xaf", b"??"),
            (b"\xed\xa0\x80", b"???"),
            (b"\xf4\x90\x80\x80", b"????"),
        ]
        self.write()
        session = self.start()
        session.follow(GAME[:3])
        for typed, _ in cases:
            session.follow([(BASE_WORD_PROMPT, typed)])
            session.type("")
            session.follow([(CLEAR, "")])
        session.follow([(BASE_WORD_PROMPT, ""), (MENU_PROMPT, "0")])
        self.assertEqual(session.wait_exit(), 0)
        self.assertTerminalRestored(session)
        printed = harness.read_printer(self.directory)
        for typed, base in cases:
            listing = Walk(self.directory, base).printed
            with self.subTest(typed=typed):
                self.assertTrue(printed.startswith(listing), printed[:200])
            printed = printed[len(listing):]
        self.assertEqual(printed, b"")

    def test_text_that_is_no_number_at_the_menu(self):
        for typed in ("€".encode(), "中".encode(), b"\xff", b"\x7f1", "１".encode()):
            with self.subTest(typed=typed), self.case():
                self.write()
                self.assertPipedStop(self.piped(typed + b"\n"), 106)
                self.assertEqual(harness.read_printer(self.directory), b"")

    def test_end_of_input_at_every_prompt(self):
        self.write()
        listing = Walk(self.directory, cp866(BASE)).printed
        report = self.printout_of(lines("2", "1", "", "0"))
        cases = [
            # where the input ends, the lines before, what is shown there, the last line if it has no
            # line end, the printer at the end
            ("the game's printer prompt", GAME[:1], PRINTER_PROMPT, "", b""),
            ("the empty screen", GAME[:2], CLEAR, "", b""),
            ("the base word prompt", GAME[:3], BASE_WORD_PROMPT, "", b""),
            ("a base word without its line end", GAME[:3], BASE_WORD_PROMPT, BASE, listing),
            ("after a listing", GAME, None, "", listing),
            ("the printer question", REPORT[:1], PRINT_QUESTION, "", b""),
            ("the report's printer prompt", REPORT[:2], PRINTER_PROMPT, "", report),
        ]
        for name, steps, shown, unended, printed in cases:
            with self.subTest(name, at="terminal"), self.case():
                self.write()
                session = self.start()
                session.follow(steps + [(shown, None)])
                # Ctrl-D sends a line without its line end; on an empty line it ends the input.
                session.send(unended.encode() + b"\x04" * (2 if unended else 1))
                self.assertEqual(session.wait_exit(), 0, session.text[-300:])
                self.assertNotIn("Runtime error", session.text)
                self.assertTerminalRestored(session)
                self.assertEqual(harness.read_printer(self.directory), printed)
            with self.subTest(name, at="pipe"), self.case():
                self.write()
                self.assertPipedEnd(self.piped(lines(*(line for _, line in steps)) + unended.encode()))
                self.assertEqual(harness.read_printer(self.directory), printed)


class DiskInputTest(ProgramTestCase):
    def play(self, base=BASE):
        """A base word, then the letter distribution; the run and the walk the base word should give."""
        run = self.piped(lines("1", "", "", base, "", "", "", "2", "0", "0"))
        return run, Walk(self.directory, cp866(base)[:21])

    def assertPlayed(self, run, walk):
        """The listing is printed, as far as the walk goes; the report counts what the walk read."""
        # A report of no letters, or of letters but no words, divides by zero.
        error = walk.error or (200 if walk.letters == 0 or walk.words == 0 else None)
        if error is not None:
            self.assertPipedStop(run, error)
        else:
            self.assertPipedEnd(run)
            text = run[1].decode("utf-8")
            self.assertIn("Число слов в словаре %11d\r\n" % walk.words, text)
            self.assertIn("Число букв           %11d\r\n" % walk.letters, text)
        self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def test_index_of_random_bytes(self):
        sources = [
            lambda chooser: chooser.randbytes(chooser.randrange(400)),
            lambda chooser: bytes(chooser.choice(b"0123456789 \t\r\n") for _ in range(chooser.randrange(200))),
            lambda chooser: b"\r\n".join(
                chooser.choice([b"", b" ", b"+", b"-", b"$"]) + chooser.choice([b"", b"0" * 30]) + str(
                    chooser.choice([0, 1, 3, 2 ** 31 - 1, 2 ** 31, 2 ** 32 - 1, 10 ** 11])).encode()
                + chooser.choice([b"", b" x", b"\x1a", b"q", b"\n9"]) for _ in range(chooser.randrange(30))),
        ]
        outcomes = set()
        for seed in range(36):
            with self.subTest(seed=seed), self.case():
                chooser = random.Random(seed)
                self.write(extra={"slovar.nnn": sources[seed % len(sources)](chooser)})
                with open(self.path("slovar.nnn"), "rb") as f:
                    counts = walk_model.parse_index(f.read())
                if counts is None:
                    self.assertPipedStop(self.piped(lines("1")), 106)
                    self.assertEqual(harness.read_printer(self.directory), b"")
                    outcomes.add(106)
                else:
                    run, walk = self.play()
                    self.assertPlayed(run, walk)
                    outcomes.add(run[0])
        # The seeds reach both ends: a table loaded, and one refused.
        self.assertIn(106, outcomes)
        self.assertGreater(len(outcomes), 1, outcomes)

    def test_record_files_of_random_bytes(self):
        for seed in range(12):
            with self.subTest(seed=seed), self.case():
                chooser = random.Random(seed)
                base = "".join(chooser.choice("сортоворот0ёЁа") for _ in range(chooser.randrange(1, 30)))
                letters = list(cp866(base)) + [ord("0")]
                files, counts = {}, {}
                for n in range(harness.FIRST_LENGTH, harness.LAST_LENGTH + 1):
                    records = []
                    for _ in range(chooser.randrange(60)):
                        if chooser.random() < 0.5:
                            records.append(chooser.randbytes(harness.RECORD_SIZE))
                        else:
                            # Words made of the base word's bytes, so that some of them are listed.
                            word = bytes(chooser.choice(letters) for _ in range(chooser.randrange(25)))
                            records.append(bytes([chooser.choice([len(word), chooser.randrange(256)])])
                                           + (word + chooser.randbytes(39))[:39])
                    files["slovar.%d" % n] = b"".join(records) + chooser.randbytes(chooser.choice([0, 0, 0, 17, 39]))
                    counts[n] = len(records) + (1 if chooser.random() < 0.03 else 0)
                self.write({}, counts=counts, extra=files)
                run, walk = self.play(base)
                self.assertPlayed(run, walk)

    def test_huge_and_negative_counts(self):
        cases = [
            # the counts changed, the report's last lines (None: the game stops before the report)
            ("the largest count", {4: b"2147483647"}, None),
            ("the largest count in hex", {5: b"$7FFFFFFF"}, None),
            ("the smallest count", {4: b"-2147483648"}, "Число слов в словаре -2147483642"),
            ("-1 in hex", {5: b"$FFFFFFFF"}, "Число слов в словаре           7"),
            ("counts adding up below 0", {5: b"-10"},
             "Число слов в словаре          -2\r\nЧисло букв                    51\r\nСредняя длина слова  -25.50"),
            ("counts whose sum wraps", {5: b"-2147483648", 6: b"-2147483648"},
             "Число слов в словаре           7\r\nЧисло букв                    45\r\nСредняя длина слова  6.43"),
        ]
        for name, tokens, report in cases:
            with self.subTest(name), self.case():
                self.write(extra={"slovar.nnn": index(tokens)})
                run, walk = self.play()
                self.assertPlayed(run, walk)
                if report is None:
                    self.assertEqual(walk.error, 100)
                else:
                    self.assertIn(report + "\r\n", run[1].decode())

    def test_text_after_the_last_count_is_never_read(self):
        # Each menu choice loads the counts afresh: no load goes on where the one before it stopped.
        cases = [("more counts", b"0\r\n0\r\n7\r\n"), ("a note", "written by hand, 2 copies\r\n".encode())]
        for name, after in cases:
            with self.subTest(name), self.case():
                self.write(extra={"slovar.nnn": index({}) + after})
                walk = Walk(self.directory, cp866(BASE))
                session = self.start()
                # Two games and a report: three loads of the same file.
                session.follow(game(BASE) + game(BASE) + [(MENU_PROMPT, "2"), (PRINT_QUESTION, "0"),
                                                          (MENU_PROMPT, "0")])
                self.assertEqual(session.wait_exit(), 0, session.text[-300:])
                self.assertEqual(harness.read_printer(self.directory), walk.printed * 2)
                self.assertIn("Число слов в словаре %11d\r\n" % walk.words, session.dialogue)
                self.assertIn("Число букв           %11d\r\n" % walk.letters, session.dialogue)

    def test_odd_things_in_a_data_files_place(self):
        def loop(path):
            os.symlink(os.path.basename(path), path)
        cases = [
            # what stands in a file's place, its count, the number the run stops with (None: it ends)
            ("a directory named slovar.4", "slovar.4", os.mkdir, None, 5),
            ("a directory named slovar.nnn", "slovar.nnn", os.mkdir, None, 5),
            ("a FIFO named slovar.4, counted", "slovar.4", os.mkfifo, 1, 156),
            ("a FIFO named slovar.4, not counted", "slovar.4", os.mkfifo, 0, None),
            ("a FIFO named slovar.nnn", "slovar.nnn", os.mkfifo, None, 156),
            ("a link to itself named slovar.5", "slovar.5", loop, None, 2),
            ("a link to /dev/null named slovar.5, counted", "slovar.5", lambda p: os.symlink("/dev/null", p), 1, 100),
        ]
        for name, file, make, count, number in cases:
            with self.subTest(name), self.case():
                counts = {int(file.split(".")[1]): count} if count is not None else {}
                self.write(missing=[file], counts=counts)
                make(self.path(file))
                if file == "slovar.nnn":
                    self.assertPipedStop(self.piped(lines("1")), number)
                    self.assertEqual(harness.read_printer(self.directory), b"")
                    continue
                run = self.piped(lines("1", "", "", BASE, "", "", "", "0"))
                walk = Walk(self.directory, cp866(BASE), refused={file: number} if number in (5, 156) else None)
                self.assertEqual(walk.error, number)
                if number is None:
                    self.assertPipedEnd(run)
                else:
                    self.assertPipedStop(run, number)
                self.assertEqual(harness.read_printer(self.directory), walk.printed)

    def test_record_file_that_shrinks_during_the_walk(self):
        _, words, records, _ = walk_model.big_dictionary()
        for size in (0, 100000 * harness.RECORD_SIZE, 100000 * harness.RECORD_SIZE + 17):
            with self.subTest(size=size), self.case():
                session, printer, _ = self.held_in_a_long_listing()
                os.truncate(self.path("slovar.6"), size)
                self.note_own_change("slovar.6")
                printer.run_freely()
                self.assertStopped(session, 100)
                printed = printer.finish()
                # A listing of the records up to one past the end of what is left, or further: those
                # read before the file shrank.
                head = walk_model.heading(cp866(walk_model.big_dictionary()[0]))
                self.assertTrue(printed.startswith(head))
                listed = printed[len(head):].count(b" ")
                self.assertEqual(printed, head + walk_model.printed_words(words[:listed]))
                self.assertGreaterEqual(listed, size // harness.RECORD_SIZE)
                self.assertLess(listed, len(words))


if __name__ == "__main__":
    unittest.main()

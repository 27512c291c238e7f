"""The dictionary tool's queries: `slovar-dict words` gives exactly the words of the game's listing for the same
base words, in the same order, and `slovar-dict letters` the figures of the game's report; both from the
command line, on pipes and at a terminal, over a dictionary that may not be written."""

import os
import re
import stat
import subprocess
import unittest

import harness
from program_case import ProgramTestCase
from screens import BASE_WORD_PROMPT

TOOL = harness.dictionary_tool()
SAMPLE = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "words.txt")
BASE_WORDS = ["переворот", "мама", "электростанция", "достопримечательность", "абвгдежзийклмнопрстуфхцч"]
# Records the tool cannot make: capitals, ё, non-letters, a word of no letters, lengths past 21 and past
# the file's own, bytes after the words.
ODD_RECORDS = {
    4: [b"\x04\x92\xae\xe0\xe2", b"\x04\xe2\xe0\xae\xe1", b"\x00", b"\x04\xe1\xae\xe0\xe2xyz",
        b"\x05\xe1\xae\xe0\xe2\xf1", b"\x03\xe0\xae\xe2"],
    5: [b"\x05\xae\xe1\xf1\xe2\xe0", b"\x05\xae\xe1\xa5\xe2\xe0", b"\x0512345", b"\x05ab-cd"],
    9: [b"\x19" + "абвгдежзийклмнопрстуфхцчш".encode("cp866")],
}
ODD_BASE_WORDS = ["сорт", "осётр", "осетр", "Трос", "12345", "ab-cd", "абвгдежзийклмнопрстуфхцчшщ"]


def odd_record(data):
    return data + bytes(harness.RECORD_SIZE - len(data))


def run(*args, cwd=None, env=None, stdout=subprocess.PIPE):
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    environment.update(env or {})
    return subprocess.run([TOOL, *args], stdout=stdout, stderr=subprocess.PIPE, cwd=cwd, env=environment,
                          timeout=harness.DEFAULT_TIMEOUT)


def game_typing(base_words):
    """What a player types for a listing of each base word, then back to the menu and the end."""
    lines = ["1", "", ""]
    for word in base_words:
        lines += [word, "", ""]
    return ("\n".join(lines + ["", "0"]) + "\n").encode()


def listed_words(printout, base_word):
    """The words of the listing of base_word in a printout, in order: each is followed by one blank, and
    line ends stand only between them."""
    heading = "\r\n\r\n" + BASE_WORD_PROMPT + base_word[:21] + "\r\n\r\n"
    body = printout.split(heading, 1)[1].split("\r\n\r\n" + BASE_WORD_PROMPT, 1)[0]
    return body.replace("\r\n", "").split(" ")[:-1]


class QueriesTest(ProgramTestCase):
    def sample(self):
        built = run("build", "-o", self.directory, SAMPLE)
        self.assertEqual(built.returncode, 0, built.stderr)

    def odd(self):
        harness.write_dictionary(self.directory, counts={n: len(records) for n, records in ODD_RECORDS.items()},
                                 extra={"slovar.%d" % n: b"".join(map(odd_record, records))
                                        for n, records in ODD_RECORDS.items()})

    def game_listings(self, base_words, locale="C.UTF-8"):
        status, _ = self.piped(game_typing(base_words), locale=locale)
        self.assertEqual(status, 0)
        printout = harness.read_printer(self.directory).decode("cp866")
        os.remove(self.path("LPT1"))
        return printout

    def test_words_are_the_words_of_the_game_listing(self):
        for name, make, base_words in (("the sample", self.sample, BASE_WORDS), ("odd records", self.odd, ODD_BASE_WORDS)):
            with self.subTest(name), self.case():
                make()
                printout = self.game_listings(base_words)
                for base_word in base_words:
                    queried = run("words", "-d", self.directory, base_word)
                    self.assertEqual(queried.returncode, 0, queried.stderr)
                    self.assertEqual(queried.stdout.decode().split("\n")[:-1], listed_words(printout, base_word),
                                     base_word)

    def test_several_base_words_lengths_and_counts(self):
        self.sample()
        words = {base: run("words", "-d", self.directory, base).stdout.decode().split("\n")[:-1]
                 for base in BASE_WORDS[:3]}
        grouped = run("words", "-d", self.directory, *BASE_WORDS[:3]).stdout.decode()
        self.assertEqual(grouped, "".join(base + ":\n" + "".join(w + "\n" for w in words[base])
                                          for base in BASE_WORDS[:3]))
        longer = run("words", "--min-length", "6", "-d", self.directory, BASE_WORDS[0]).stdout.decode()
        self.assertEqual(longer.split("\n")[:-1], [w for w in words[BASE_WORDS[0]] if len(w) >= 6])
        counted = run("words", "--count", "-d", self.directory, BASE_WORDS[2]).stdout.decode()
        lengths = sorted({len(w) for w in words[BASE_WORDS[2]]})
        self.assertEqual(counted, "".join("%d\t%d\n" % (n, sum(len(w) == n for w in words[BASE_WORDS[2]]))
                                          for n in lengths) + "total\t%d\n" % len(words[BASE_WORDS[2]]))

    def test_a_base_word_in_the_locale_charset(self):
        self.sample()
        koi8 = harness.locale_environment("ru_RU.KOI8-R")
        in_koi8 = run("words", "-d", self.directory, os.fsdecode(BASE_WORDS[0].encode("koi8-r")), env=koi8)
        self.assertEqual(in_koi8.returncode, 0, in_koi8.stderr)
        in_utf8 = run("words", "-d", self.directory, BASE_WORDS[0])
        self.assertEqual(in_koi8.stdout.decode("koi8-r"), in_utf8.stdout.decode())

    def report(self):
        """The figures of the printed copy of the game's report: the letters in order with their shares,
        the number of words, of letters and the average."""
        status, _ = self.piped(b"2\n1\n\n0\n")
        self.assertEqual(status, 0)
        lines = harness.read_printer(self.directory).decode("cp866").split("\r\n")[2:]
        places = [None] * 32
        for row, line in enumerate(lines[2:18]):
            left, right = re.fullmatch(r"(\w  [\d.]{8})        (\w  [\d.]{8})", line).groups()
            places[row], places[row + 16] = left.split("  "), right.split("  ")
        figures = [line[21:].strip() for line in lines[19:22]]
        return places, figures

    def test_letters_are_the_figures_of_the_game_report(self):
        for name, make in (("the sample", self.sample), ("odd records", self.odd)):
            with self.subTest(name), self.case():
                make()
                places, (words, letters, average) = self.report()
                queried = run("letters", "-d", self.directory)
                self.assertEqual(queried.returncode, 0, queried.stderr)
                lines = queried.stdout.decode().split("\n")[:-1]
                self.assertEqual([line.split()[0::2] for line in lines[:32]], places)
                self.assertEqual([line.split()[1] for line in lines[32:]], [words, letters, average])
                self.assertNotIn("█", queried.stdout.decode(), "no bars but on a terminal")
                # The counts are those the shares are made of; the separated lines give more of their digits.
                tsv = [line.split("\t") for line in run("letters", "--tsv", "-d", self.directory)
                       .stdout.decode().split("\n")[:-1]]
                self.assertEqual([row[0] for row in tsv[:32]], [place[0] for place in places])
                for (letter, count, share), place in zip(tsv[:32], places):
                    self.assertAlmostEqual(float(share), int(count) / int(letters), places=10)
                    self.assertAlmostEqual(float(share), float(place[1]), delta=5e-7)
                self.assertEqual([row[:2] for row in tsv[32:34]], [["words", words], ["letters", letters]])
                self.assertAlmostEqual(float(tsv[34][1]), float(average), delta=0.005)

    def test_letters_at_a_terminal_have_bars_within_its_width(self):
        self.sample()
        session = self.enter_case_context(harness.Session(self.directory, binary=TOOL, args=["letters"]))
        self.assertEqual(session.wait_exit(), 0)
        rows = session.text.replace("\r\r\n", "\r\n").split("\r\n")[:32]
        bars = [row.count("█") + row.count("▌") / 2 for row in rows]
        self.assertEqual(bars, sorted(bars, reverse=True))
        self.assertGreater(bars[0], 30)
        self.assertLessEqual(max(len(row) for row in rows), harness.COLUMNS)

    def test_a_dictionary_that_may_not_be_written_answers(self):
        self.sample()
        for name in os.listdir(self.directory):
            os.chmod(self.path(name), stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.assertEqual(run("words", "-d", self.directory, BASE_WORDS[0]).returncode, 0)
        self.assertEqual(run("letters", "-d", self.directory).returncode, 0)
        self.assertIsNone(harness.read_printer(self.directory))

    def test_a_dictionary_that_cannot_be_read_names_its_file(self):
        # The words of the files before the one that fails are out, as the game prints them before it stops;
        # the letter table comes only at the end.
        both = "сорт\nтросов\n".encode()
        cases = (
            ("no dictionary", {"missing": ["slovar.nnn"]}, "slovar.nnn: no such file", b""),
            ("a record file missing", {"missing": ["slovar.13"]}, "slovar.13: no such file", both),
            ("a file shorter than its count", {"counts": {6: 3}}, "slovar.6: shorter than its count in slovar.nnn",
             both),
            ("an index that is not a number", {"extra": {"slovar.nnn": b"4\r\nfour\r\n"}},
             "slovar.nnn: a count that is not a whole number", b""),
        )
        for name, options, reason, words_out in cases:
            with self.subTest(name), self.case():
                harness.write_dictionary(self.directory, {4: ["сорт"], 6: ["тросов"]}, **options)
                for args, out in ((["words", "сортовор"], words_out), (["letters"], b"")):
                    failed = run(*args, "-d", self.directory)
                    self.assertEqual(failed.returncode, 1, args)
                    self.assertEqual(failed.stdout, out, args)
                    self.assertEqual(failed.stderr.decode(), "slovar-dict: %s\n" % self.path(reason), args)

    def test_a_wrong_command_line_is_refused(self):
        for args in (["words"], ["words", "--min-length", "x", "а"], ["words", "--bogus", "а"],
                     ["letters", "extra"], ["letters", "--count"]):
            with self.subTest(args=args):
                refused = run(*args, cwd=self.directory)
                self.assertEqual(refused.returncode, 2)
                self.assertEqual(refused.stdout, b"")
                self.assertIn(b"Try 'slovar-dict --help'", refused.stderr)


if __name__ == "__main__":
    unittest.main()

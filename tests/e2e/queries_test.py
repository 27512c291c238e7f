"""The dictionary tool's queries: `slovar-dict words` gives exactly the words of the game's listing for the same
base words, in the same order, and `slovar-dict letters` the figures of the game's report; both from the
command line, on pipes and at a terminal, over a dictionary that may not be written. The puzzler's queries
(blanks, exact anagrams, е and ё folded, crossword patterns, anagrams of a phrase) agree with references
written here, over a folder, a word list and the default folder."""

import collections
import itertools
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
        # Capitals are taken as lower case, as the dictionary is: the listing is the game's for that word.
        for name, make, base_words in (("the sample", self.sample, BASE_WORDS), ("odd records", self.odd, ODD_BASE_WORDS)):
            with self.subTest(name), self.case():
                make()
                printout = self.game_listings([word.lower() for word in base_words])
                for base_word in base_words:
                    queried = run("words", "-d", self.directory, base_word)
                    listed = listed_words(printout, base_word.lower())
                    self.assertEqual(queried.returncode, 0 if listed else 1, queried.stderr)
                    self.assertEqual(queried.stdout.decode().split("\n")[:-1], listed, base_word)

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
        # the letter table comes only at the end. The reason is in the user's language.
        both = "сорт\nтросов\n".encode()
        cases = (
            ("no dictionary", {"missing": ["slovar.nnn"]}, "slovar.nnn", "no such file", "нет такого файла", b""),
            ("a record file missing", {"missing": ["slovar.13"]}, "slovar.13", "no such file", "нет такого файла",
             both),
            ("a file shorter than its count", {"counts": {6: 3}}, "slovar.6", "shorter than its count in slovar.nnn",
             "короче, чем указано для него в slovar.nnn", both),
            ("an index that is not a number", {"extra": {"slovar.nnn": b"4\r\nfour\r\n"}}, "slovar.nnn",
             "a count that is not a whole number", "число записей не является целым числом", b""),
        )
        russian = harness.locale_environment("ru_RU.UTF-8")
        for name, options, file, english_reason, russian_reason, words_out in cases:
            with self.subTest(name), self.case():
                harness.write_dictionary(self.directory, {4: ["сорт"], 6: ["тросов"]}, **options)
                for args, out in ((["words", "сортовор"], words_out), (["letters"], b"")):
                    for env, reason in ((None, english_reason), (russian, russian_reason)):
                        failed = run(*args, "-d", self.directory, env=env)
                        self.assertEqual(failed.returncode, 1, args)
                        self.assertEqual(failed.stdout, out, args)
                        self.assertEqual(failed.stderr.decode(), "slovar-dict: %s: %s\n" % (self.path(file), reason),
                                         args)

    def test_an_empty_word_list_says_so_in_the_users_language(self):
        # No letters to divide by: the list is named, in the user's language too.
        empty = self.path("empty.txt")
        with open(empty, "wb"):
            pass
        for env, said in ((None, "the word list: the dictionary holds no letters, or its counts add up to 0"),
                          (harness.locale_environment("ru_RU.UTF-8"),
                           "список слов: в словаре нет ни одной буквы или сумма его чисел записей равна 0")):
            with self.subTest(said):
                failed = run("letters", "-f", empty, env=env)
                self.assertEqual(failed.returncode, 1)
                self.assertEqual(failed.stdout, b"")
                self.assertEqual(failed.stderr.decode(), "slovar-dict: %s\n" % said)

    def test_a_wrong_command_line_is_refused(self):
        for args in (["words"], ["words", "--min-length", "x", "а"], ["words", "--bogus", "а"],
                     ["letters", "extra"], ["letters", "--count"]):
            with self.subTest(args=args):
                refused = run(*args, cwd=self.directory)
                self.assertEqual(refused.returncode, 2)
                self.assertEqual(refused.stdout, b"")
                self.assertIn(b"Try 'slovar-dict --help'", refused.stderr)



LETTERS = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"


def folded(text):
    return text.replace("ё", "е")


def spells(base_word, word, fold=False):
    """The definition: each letter of the word takes one of the base word's, else one of its blanks."""
    same = folded if fold else (lambda text: text)
    left = collections.Counter(same(base_word.replace("?", "")))
    wanted = collections.Counter(same(word)) - left
    return sum(wanted.values()) <= base_word.count("?")


def pattern_regex(pattern, fold=False):
    letter = "[%s]" % LETTERS
    same = (lambda text: re.sub("[её]", "её", text)) if fold else (lambda text: text)
    parts = re.findall(r"\[[^]]*\]|.", pattern)
    return re.compile("".join(letter if part == "?" else letter + "*" if part == "*" else
                              "(?![%s])%s" % (same(part[2:-1]), letter) if part[:2] in ("[!", "[^") else
                              "[%s]" % same(part[1:-1]) if part.startswith("[") else "[%s]" % same(part)
                              for part in parts))


def reference_anagrams(phrase, words, most=3, shortest=4):
    """Every multiset of at most `most` of the words, tried one by one, that uses the phrase's letters."""
    letters = sorted(phrase.replace(" ", "").replace("-", ""))
    candidates = sorted({w for w in words if len(w) >= shortest and not collections.Counter(w) - collections.Counter(letters)})
    found = set()
    for n in range(1, most + 1):
        for chosen in itertools.combinations_with_replacement(candidates, n):
            if sorted("".join(chosen)) == letters:
                found.add(" ".join(sorted(chosen, key=russian_key)))
    return sorted(found, key=russian_key)


def russian_key(text):
    return [LETTERS.index(c) if c in LETTERS else -1 for c in text]


class PuzzleQueriesTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        built = run("build", "-o", self.directory, SAMPLE)
        self.assertEqual(built.returncode, 0, built.stderr)
        self.words = run("dump", self.directory).stdout.decode().split("\n")[:-1]

    def lines(self, *args, status=0, **kwargs):
        result = run(*args, **kwargs)
        self.assertEqual(result.returncode, status, (args, result.stderr))
        return result.stdout.decode().split("\n")[:-1]

    def test_words_with_blanks_exact_and_folded_agree_with_the_definition(self):
        cases = (
            ([], "перев??от", False, False),
            ([], "ПЕРЕВОРОТ", False, False),
            ([], "м?м?", False, False),       # a blank stands in once: мама needs both
            ([], "????", False, False),
            (["--exact"], "переворот", False, True),   # repeated letters, every one used
            (["--exact"], "ро?от", False, True),
            (["--fold"], "береза", True, False),
            (["--fold"], "берёза", True, False),
            (["--fold", "--exact"], "елка", True, True),
            (["--min-length", "5", "--max-length", "6"], "электростанция", False, False),
        )
        for options, base_word, fold, exact in cases:
            with self.subTest(options=options, base_word=base_word):
                lowered = base_word.lower()
                expected = [w for w in self.words if spells(lowered, w, fold) and (not exact or len(w) == len(lowered))]
                if "--min-length" in options:
                    expected = [w for w in expected if 5 <= len(w) <= 6]
                self.assertTrue(expected)
                self.assertEqual(self.lines("words", "-d", self.directory, *options, base_word), expected)
        # е and ё apart without --fold, together with it, either way round.
        plain = set(self.lines("words", "-d", self.directory, "полет"))
        with_yo = set(self.lines("words", "-d", self.directory, "полёт"))
        self.assertNotEqual(plain, with_yo)
        for base_word in ("полет", "полёт"):
            self.assertEqual(set(self.lines("words", "--fold", "-d", self.directory, base_word)), plain | with_yo)

    def test_match_agrees_with_a_regular_expression(self):
        for options, pattern in (([], "к?т*"), ([], "*ость"), ([], "п*т"), ([], "*ре*"), ([], "[кмт]о??"),
                                 ([], "??[ая]?а"), (["--fold"], "*ёт"), (["--fold"], "[её]ж*"),
                                 ([], "[!кмт]о??"), ([], "?о[^ст]*"), (["--fold"], "??[!е]т"),
                                 (["--max-length", "5"], "*а*")):
            with self.subTest(pattern=pattern, options=options):
                regex = pattern_regex(pattern, "--fold" in options)
                expected = [w for w in self.words if regex.fullmatch(w) and ("--max-length" not in options or len(w) <= 5)]
                self.assertTrue(expected)
                self.assertEqual(self.lines("match", "-d", self.directory, *options, pattern), expected)
        counted = self.lines("match", "--count", "-d", self.directory, "*ость")
        self.assertEqual(counted[-1], "total\t%d" % sum(1 for w in self.words if w.endswith("ость")))

    def test_anagrams_agree_with_trying_every_set(self):
        for phrase, options, most, shortest in (("картина маслом", [], 3, 4), ("старое корыто", [], 3, 4),
                                                ("электростанция", ["--words", "2"], 2, 4),
                                                ("ко-рыто-старое", ["--min-length", "5"], 3, 5)):
            with self.subTest(phrase=phrase):
                expected = reference_anagrams(phrase, self.words, most, shortest)
                self.assertTrue(expected)
                self.assertEqual(self.lines("anagrams", "-d", self.directory, *options, phrase), expected)
                self.assertEqual(self.lines("anagrams", "--count", "-d", self.directory, *options, phrase),
                                 [str(len(expected))])
        every = reference_anagrams("картина маслом", self.words)
        self.assertEqual(self.lines("anagrams", "--limit", "4", "-d", self.directory, "картина", "маслом"), every[:4])
        self.assertEqual(self.lines("anagrams", "--contains", "СТОЛ", "-d", self.directory, "картина маслом"),
                         [line for line in every if "стол" in line.split()])
        # A word the phrase cannot give finds nothing.
        self.assertEqual(self.lines("anagrams", "--contains", "слон", "-d", self.directory, "картина маслом",
                                    status=1), [])

    def test_an_anagram_may_use_a_word_twice(self):
        harness.write_dictionary(self.directory, {4: ["мама", "мост", "сорт"]})
        self.assertEqual(self.lines("anagrams", "-d", self.directory, "мамамама"), ["мама мама"])
        self.assertEqual(self.lines("anagrams", "-d", self.directory, "сортмост"), ["мост сорт"])

    def test_a_word_list_on_standard_input_or_in_another_charset_needs_no_folder(self):
        listing = self.lines("words", "-d", self.directory, "переворот")
        with open(SAMPLE, "rb") as sample:
            words = sample.read()
        empty = self.path("nowhere")
        os.makedirs(empty)
        result = subprocess.run([TOOL, "words", "-f", "-", "переворот"], input=words, capture_output=True, cwd=empty,
                                env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode().split("\n")[:-1], listing)
        self.assertEqual(os.listdir(empty), [])
        koi8 = self.path("list.koi8")
        with open(koi8, "wb") as f:
            f.write(words.decode().encode("koi8-r"))
        self.assertEqual(self.lines("match", "-f", koi8, "--from-charset", "KOI8-R", "к?т*", cwd=empty),
                         self.lines("match", "-d", self.directory, "к?т*"))

    def test_the_default_folder_is_the_current_one_else_that_of_slovar_play(self):
        home = self.path("home")
        play_folder = os.path.join(home, "data", "slovar")
        os.makedirs(play_folder)
        elsewhere = self.path("elsewhere")
        os.makedirs(elsewhere)
        environment = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data")}
        missing = run("words", "переворот", cwd=elsewhere, env=environment)
        self.assertEqual(missing.returncode, 1)
        self.assertIn(b"no dictionary", missing.stderr)
        self.assertIn(play_folder.encode(), missing.stderr)
        self.assertIn(b"slovar-dict build -o DIR", missing.stderr)

        harness.write_dictionary(play_folder, {9: ["переворот"]})
        self.assertEqual(self.lines("words", "переворот", cwd=elsewhere, env=environment), ["переворот"])
        # The current folder comes first.
        self.assertEqual(self.lines("words", "переворот", cwd=self.directory, env=environment),
                         self.lines("words", "-d", self.directory, "переворот"))
        # Without XDG_DATA_HOME, the folder under HOME.
        os.makedirs(os.path.join(home, ".local", "share"))
        os.rename(play_folder, os.path.join(home, ".local", "share", "slovar"))
        self.assertEqual(self.lines("words", "переворот", cwd=elsewhere, env={"HOME": home, "XDG_DATA_HOME": ""}),
                         ["переворот"])

    def test_the_longest_pattern_and_phrase_are_taken_whole_and_any_limit_as_given(self):
        self.assertEqual(self.lines("match", "-d", self.directory, "*" * 122 + "[ст]", "--count")[-1],
                         self.lines("match", "-d", self.directory, "*[ст]", "--count")[-1])
        phrase = "переворот" + " " * 118
        everything = self.lines("anagrams", "-d", self.directory, phrase)
        self.assertTrue(everything)
        for limit in ("1", str(len(everything)), str(2 ** 63), str(2 ** 64 - 1)):
            with self.subTest(limit=limit):
                self.assertEqual(self.lines("anagrams", "-d", self.directory, "--limit", limit, phrase),
                                 everything[:int(limit)])

    def test_nothing_found_exits_1_and_a_wrong_pattern_or_phrase_2(self):
        for args in (["words", "ъъъъ"], ["match", "ъ*ъ"], ["anagrams", "ъъъъ"]):
            with self.subTest(args=args):
                result = run(*args, "-d", self.directory)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", b""))
        for args, message in ((["match", "к[от"], "pattern 'к[от': a '[' without its ']'"),
                              (["match", "к[]т"], "pattern 'к[]т': '[]' lists no letter"),
                              (["anagrams", "кот1"], "the phrase 'кот1' holds a character that is no Russian letter"),
                              (["anagrams", " - "], "the phrase holds no letter"),
                              # Too long for the limits, which the command line states, rather than cut.
                              (["match", "*" * 122 + "[ст]*"], "pattern '" + "*" * 122 + "[ст]*': more than 126"),
                              (["anagrams", "кот" * 43], "the phrase holds more than 127 letters"),
                              (["anagrams", "кот" * 21, "кот" * 22], "the phrase holds more than 127 letters"),
                              (["anagrams", "--limit", "0", "кот"], "option '--limit' takes 1 or more, not '0'")):
            with self.subTest(args=args):
                result = run(*args, "-d", self.directory)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertTrue(result.stderr.decode().startswith("slovar-dict: " + message), result.stderr.decode())


if __name__ == "__main__":
    unittest.main()

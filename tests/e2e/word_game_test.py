"""The word game played at a terminal: the dialogue on the screen and the listing in LPT1, byte for byte."""

import collections
import os
import re
import subprocess
import unittest

import harness

CLEAR = harness.CLEAR
MENU_PROMPT = harness.MENU_PROMPT
MENU = CLEAR + ("Игра в слова ...................1\r\n"
                "Распределение по буквам ........2\r\n"
                "\r\n") + MENU_PROMPT
PRINTER_PROMPT = harness.PRINTER_PROMPT
PRINTER_PROMPT_LINE = harness.PRINTER_PROMPT_LINE
BASE_WORD_PROMPT = harness.BASE_WORD_PROMPT

# Several files; words that can and cannot be spelled; 8 hits in slovar.4 and 10 in slovar.5 for
# "перестройка"; ё against е (осётр, осетр); a capital (Трос); a file whose words all fail (slovar.7).
WORDS = {
    4: ["сорт", "торт", "трос", "рост", "Трос", "крот", "кора", "лиса", "пора", "репа", "трек"],
    5: ["осётр", "осетр", "отсек", "пресс", "песок", "перст", "спорт", "порка", "слово", "сорта",
        "треск", "карст", "репка"],
    6: ["ракета", "корсет", "стопка"],
    7: ["пескарь"],
    11: ["перестройка", "перестрелка"],
}
FIRST_BASE_WORD = "перестройка"
# 23 characters: the 22nd and 23rd (т, ё) are cut off, so сорт, осётр and the like do not fit.
SECOND_BASE_WORD = "Троскапелиюжзывбфшщхцтё"
SECOND_BASE_WORD_CUT = "Троскапелиюжзывбфшщхц"

LISTINGS = (
    # перестройка: 8 words fill a line (then two empty lines), 10 words take a line and a half.
    "\r\n\r\nБАЗОВОЕ слово перестройка\r\n\r\n"
    "сорт трос рост крот кора пора репа трек \r\n"
    "\r\n"
    "\r\n"
    "осетр отсек песок перст спорт порка сорта треск \r\n"
    "карст репка \r\n"
    "\r\n"
    "корсет стопка \r\n"
    "\r\n"
    "перестройка \r\n"
    "\r\n"
    # Троскапелиюжзывбфшщхц: the capital Т takes Трос but none of the words with a small т.
    "\r\n\r\nБАЗОВОЕ слово Троскапелиюжзывбфшщхц\r\n\r\n"
    "Трос кора лиса пора репа \r\n"
    "\r\n"
    "песок порка репка \r\n"
    "\r\n"
).encode("cp866")

# The Russian alphabet in the order of the dictionary tool's sort.
ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"


class WordGameTest(harness.DictionaryCase):
    def enter_game(self, session):
        """Menu code 1, Enter at the printer prompt, Enter on the empty screen: the base-word prompt."""
        session.type("1")
        session.wait_for(PRINTER_PROMPT_LINE)
        session.type("")
        session.wait_for(CLEAR)
        session.type("")
        session.wait_for(BASE_WORD_PROMPT)

    def play(self, *base_words):
        """A listing for each base word in turn, then the empty base word and code 0; the printer's
        bytes."""
        session = self.start()
        self.enter_game(session)
        for base_word in base_words:
            session.type(base_word)
            session.type("")
            session.wait_for(CLEAR)
            session.type("")
            session.wait_for(BASE_WORD_PROMPT)
        session.type("")
        session.wait_for(MENU_PROMPT)
        session.type("0")
        self.assertEqual(session.wait_exit(), 0, session.dialogue)
        return harness.read_printer(self.directory)

    def assertStoppedWith(self, session, number, shown_before):
        """The program ended with status number, its run-time error message last on the screen, right
        after shown_before."""
        self.assertEqual(session.wait_exit(), number, session.dialogue)
        self.assertRegex(session.dialogue, re.escape(shown_before)
                         + r"Runtime error %03d at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n\Z" % number)

    # Two base words in a row, as a player goes.

    def test_two_base_words_print_their_listings_and_typed_extras_are_discarded(self):
        cases = {
            "Enter alone": ("1", "", "", "", "", "", ""),
            # Each of these would make a listing of its own if it were taken for a base word.
            "text before each Enter": ("1 трос", "кора", "сорт", "репа", "пора", "спорт 2", "трек"),
        }
        for name, (code, *typed) in cases.items():
            with self.subTest(name):
                self.fixture(WORDS)
                with harness.Session(self.directory) as session:
                    session.wait_for(MENU_PROMPT)
                    session.type(code)
                    session.wait_for(PRINTER_PROMPT_LINE)
                    session.type(typed[0])                 # the printer is on
                    session.wait_for(CLEAR)
                    session.type(typed[1])                 # on the empty screen
                    session.wait_for(BASE_WORD_PROMPT)
                    session.type(FIRST_BASE_WORD)
                    session.type(typed[2])                 # on the old screen, after the listing
                    session.wait_for(CLEAR)
                    session.type(typed[3])                 # on the empty screen
                    session.wait_for(BASE_WORD_PROMPT)
                    session.type(SECOND_BASE_WORD)
                    session.type(typed[4])
                    session.wait_for(CLEAR)
                    session.type(typed[5])
                    session.wait_for(BASE_WORD_PROMPT)
                    session.type("")                       # back to the menu
                    session.wait_for(MENU_PROMPT)
                    session.type("0")
                    self.assertEqual(session.wait_exit(), 0, session.dialogue)
                    dialogue = session.dialogue

                self.assertEqual(harness.read_printer(self.directory), LISTINGS)
                game = dialogue[dialogue.index(PRINTER_PROMPT):]
                self.assertEqual(game,
                                 PRINTER_PROMPT + "\r\n" + typed[0] + "\r\n"
                                 # The prompt comes only after the Enter on the empty screen.
                                 + CLEAR + typed[1] + "\r\n"
                                 + BASE_WORD_PROMPT + FIRST_BASE_WORD + "\r\n"
                                 + typed[2] + "\r\n"
                                 + CLEAR + typed[3] + "\r\n"
                                 + BASE_WORD_PROMPT + SECOND_BASE_WORD + "\r\n"
                                 + typed[4] + "\r\n"
                                 + CLEAR + typed[5] + "\r\n"
                                 + BASE_WORD_PROMPT + "\r\n"
                                 + MENU + "0\r\n")

    def test_listings_of_single_base_words(self):
        cases = [
            # (what the dictionary holds, base word, the listing)
            ("shorter than any word: the heading alone", WORDS, "кот",
             "\r\n\r\nБАЗОВОЕ слово кот\r\n\r\n"),
            ("blanks alone are a base word, not the way back", WORDS, "   ",
             "\r\n\r\nБАЗОВОЕ слово    \r\n\r\n"),
            ("a 0 in a word matches a position already used; an empty word prints as a blank",
             {4: ["с0лн", "0слн", "", "нолс", "слоН"], 5: ["слоны", "колос"]}, "слон",
             "\r\n\r\nБАЗОВОЕ слово слон\r\n\r\nс0лн  нолс \r\n\r\n"),
            ("a record's word counts with its first 21 characters",
             {21: ["абвгдежзийклмнопрстуфя", "яабвгдежзийклмнопрсту"]}, "абвгдежзийклмнопрстуф",
             "\r\n\r\nБАЗОВОЕ слово абвгдежзийклмнопрстуф\r\n\r\nабвгдежзийклмнопрстуф \r\n\r\n"),
            ("a letter twice needs it twice in the base word",
             {4: ["мама", "амам", "мааа", "ммма"]}, "ммаа",
             "\r\n\r\nБАЗОВОЕ слово ммаа\r\n\r\nмама амам \r\n\r\n"),
        ]
        for name, words, base_word, listing in cases:
            with self.subTest(name):
                self.fixture(words)
                self.assertEqual(self.play(base_word), listing.encode("cp866"))

    # The bundled dictionary.

    def test_bundled_dictionary_lists_every_word_the_base_word_spells(self):
        self.directory = self.enterContext(harness.scratch_directory())
        source = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "words.txt")
        built = subprocess.run([os.environ["SLOVAR_DICT_BIN"], "build", "-o", self.directory, source],
                               capture_output=True, timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(built.returncode, 0, built.stderr.decode(errors="replace"))
        with open(source, encoding="utf-8") as f:
            listed = {line.strip().lower() for line in f}
        kept = [w for w in listed if 4 <= len(w) <= 21 and all(c in ALPHABET for c in w)]

        def spells(base_word, word):
            letters = collections.Counter(base_word)
            return all(letters[letter] >= times for letter, times in collections.Counter(word).items())

        def in_file_order(words):
            return sorted(words, key=lambda w: (len(w), [ALPHABET.index(c) for c in w]))

        # Without ё, with ё: the list holds words that fit the first only if ё were е, and words
        # that fit the second whose order puts ё after е, not after я as the code page does.
        base_words = ["электростанция", "четырёхугольник"]
        expected = {b: in_file_order(w for w in kept if spells(b, w)) for b in base_words}
        self.assertTrue([w for w in kept if "ё" in w and spells(base_words[0], w.replace("ё", "е"))])
        self.assertNotEqual(expected[base_words[1]],
                            sorted(expected[base_words[1]], key=lambda w: (len(w), w.encode("cp866"))))

        printed = self.play(*base_words)

        headings = printed.decode("cp866").split("\r\n\r\nБАЗОВОЕ слово ")
        self.assertEqual(headings[0], "")
        listings = [heading.split("\r\n\r\n", 1) for heading in headings[1:]]
        self.assertEqual([base_word for base_word, _ in listings], base_words)
        layout = ""
        for base_word, listing in listings:
            with self.subTest(base_word):
                words = listing.split()
                self.assertEqual([w for w in words if not spells(base_word, w)], [])
                self.assertEqual(sorted(set(expected[base_word]) - set(words)), [])
                self.assertEqual(words, expected[base_word])
            # 8 words a line, each followed by a blank; an empty line after each file's words, two
            # when their last line is full.
            layout += "\r\n\r\nБАЗОВОЕ слово " + base_word + "\r\n\r\n"
            for length in range(4, 22):
                group = [w for w in expected[base_word] if len(w) == length]
                for place, word in enumerate(group, 1):
                    layout += word + " " + ("\r\n" if place % 8 == 0 else "")
                layout += "\r\n\r\n" if group else ""
        self.assertEqual(printed, layout.encode("cp866"))

    # A stop in the middle of a listing.

    def test_missing_file_mid_listing_stops_with_002_after_the_files_before_it(self):
        base_word = "абвгдежзийклмнопрстуф"
        words = {n: [base_word[:n], "я" + base_word[1:n]] for n in range(4, 22)}
        self.fixture(words, missing=("slovar.13",))
        session = self.start()
        self.enter_game(session)
        session.type(base_word)
        self.assertStoppedWith(session, 2, BASE_WORD_PROMPT + base_word + "\r\n")
        self.assertEqual(harness.read_printer(self.directory), (
            "\r\n\r\nБАЗОВОЕ слово абвгдежзийклмнопрстуф\r\n\r\n"
            "абвг \r\n\r\n"
            "абвгд \r\n\r\n"
            "абвгде \r\n\r\n"
            "абвгдеж \r\n\r\n"
            "абвгдежз \r\n\r\n"
            "абвгдежзи \r\n\r\n"
            "абвгдежзий \r\n\r\n"
            "абвгдежзийк \r\n\r\n"
            "абвгдежзийкл \r\n\r\n").encode("cp866"))


if __name__ == "__main__":
    unittest.main()

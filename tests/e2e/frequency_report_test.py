"""The letter distribution (menu code 2) at a terminal: the report on the screen, the printer question and
the printed copy in LPT1, byte for byte."""

import unittest

import harness
from program_case import ProgramTestCase
from screens import CLEAR, MENU, MENU_PROMPT, PRINT_QUESTION, PRINTER_PROMPT, PRINTER_PROMPT_LINE, stopped_after

# 7 words, 40 characters: а 12, к 5, о 5, м 3, б п р с 2 each, в д и л т ш 1 each, and one ё, which
# counts as a character but is none of the 32 letters.
WORDS = {4: ["папа", "мама", "каша", "ёлка"], 6: ["работа", "собака"], 12: ["сковородками"]}
REPORT = [
    "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
    "",
    "а  0.300000        ж  0.000000",
    "к  0.125000        з  0.000000",
    "о  0.125000        й  0.000000",
    "м  0.075000        н  0.000000",
    "б  0.050000        у  0.000000",
    "п  0.050000        ф  0.000000",
    "р  0.050000        х  0.000000",
    "с  0.050000        ц  0.000000",
    "в  0.025000        ч  0.000000",
    "д  0.025000        щ  0.000000",
    "и  0.025000        ъ  0.000000",
    "л  0.025000        ы  0.000000",
    "т  0.025000        ь  0.000000",
    "ш  0.025000        э  0.000000",
    "г  0.000000        ю  0.000000",
    "е  0.000000        я  0.000000",
    "",
    "Число слов в словаре           7",
    "Число букв                    40",
    "Средняя длина слова  5.71",
    "",
]

# Every letter once in 3 long words: all equally frequent, so alphabetical; 32 / 3 letters a word.
EVERY_LETTER_ONCE = {10: ["абвгдежзий", "клмнопрсту"], 12: ["фхцчшщъыьэюя"]}
EVERY_LETTER_ONCE_REPORT = [
    "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
    "",
    "а  0.031250        р  0.031250",
    "б  0.031250        с  0.031250",
    "в  0.031250        т  0.031250",
    "г  0.031250        у  0.031250",
    "д  0.031250        ф  0.031250",
    "е  0.031250        х  0.031250",
    "ж  0.031250        ц  0.031250",
    "з  0.031250        ч  0.031250",
    "и  0.031250        ш  0.031250",
    "й  0.031250        щ  0.031250",
    "к  0.031250        ъ  0.031250",
    "л  0.031250        ы  0.031250",
    "м  0.031250        ь  0.031250",
    "н  0.031250        э  0.031250",
    "о  0.031250        ю  0.031250",
    "п  0.031250        я  0.031250",
    "",
    "Число слов в словаре           3",
    "Число букв                    32",
    "Средняя длина слова  10.67",
    "",
]

# slovar.7 is counted -1: its word is not read, and the -1 is added to the number of words, which
# leaves 1 word of 10 letters (а 4, б 5, о 1).
NEGATIVE_COUNT = {4: ["абба"], 6: ["баобаб"], 7: ["ааааааа"]}
NEGATIVE_COUNT_REPORT = [
    "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
    "",
    "б  0.500000        р  0.000000",
    "а  0.400000        с  0.000000",
    "о  0.100000        т  0.000000",
    "в  0.000000        у  0.000000",
    "г  0.000000        ф  0.000000",
    "д  0.000000        х  0.000000",
    "е  0.000000        ц  0.000000",
    "ж  0.000000        ч  0.000000",
    "з  0.000000        ш  0.000000",
    "и  0.000000        щ  0.000000",
    "й  0.000000        ъ  0.000000",
    "к  0.000000        ы  0.000000",
    "л  0.000000        ь  0.000000",
    "м  0.000000        э  0.000000",
    "н  0.000000        ю  0.000000",
    "п  0.000000        я  0.000000",
    "",
    "Число слов в словаре           1",
    "Число букв                    10",
    "Средняя длина слова  10.00",
    "",
]


def screen_lines(lines):
    return "".join(line + "\r\n" for line in lines)


def printed_copy(lines):
    return ("\r\n\r\n" + screen_lines(lines)).encode("cp866")


class FrequencyReportTest(ProgramTestCase):
    def menu_onwards(self, session):
        """What the screen showed from the first menu prompt on."""
        dialogue = session.dialogue
        return dialogue[dialogue.index(MENU_PROMPT):]

    def report(self, answer, printed):
        """Menu code 2, answer to the printer question, Enter at the printer prompt when the answer
        prints, then code 0: what the screen showed from the first menu prompt on."""
        session = self.start()
        steps = [(MENU_PROMPT, "2"), (PRINT_QUESTION, answer)]
        if printed:
            steps.append((PRINTER_PROMPT_LINE, ""))
        session.follow(steps + [(MENU_PROMPT, "0")])
        self.assertEqual(session.wait_exit(), 0, session.dialogue)
        return self.menu_onwards(session)

    @staticmethod
    def dialogue_of(report, answer, printed):
        """The screen of a report, the answer to its question, and the printer prompt when it prints."""
        prompt = PRINTER_PROMPT + "\r\n" + "\r\n" if printed else ""
        return (MENU_PROMPT + "2\r\n"
                + CLEAR + screen_lines(report) + PRINT_QUESTION + answer + "\r\n"
                + prompt
                + MENU + "0\r\n")

    def test_report_on_the_screen_and_on_the_printer(self):
        cases = {
            "letters of different frequencies, a ё among them": (WORDS, {}, REPORT),
            "every letter equally frequent, 10 or more letters a word": (EVERY_LETTER_ONCE, {},
                                                                        EVERY_LETTER_ONCE_REPORT),
            "a negative word count": (NEGATIVE_COUNT, {7: -1}, NEGATIVE_COUNT_REPORT),
        }
        for name, (words, counts, report) in cases.items():
            with self.subTest(name), self.case():
                self.write(words, counts=counts)
                self.assertEqual(self.report("1", True), self.dialogue_of(report, "1", True))
                self.assertEqual(harness.read_printer(self.directory), printed_copy(report))

    def test_answers_to_the_printer_question(self):
        cases = [
            # (the answer line, whether the copy is printed)
            ("0", False),
            ("255", False),
            ("257", True),        # its low 8 bits are 1
            ("1 2", True),        # the printer prompt takes the rest of the line: no second report
        ]
        for answer, printed in cases:
            with self.subTest(answer=answer), self.case():
                self.write(WORDS)
                self.assertEqual(self.report(answer, printed), self.dialogue_of(REPORT, answer, printed))
                self.assertEqual(harness.read_printer(self.directory), printed_copy(REPORT) if printed else b"")

    def test_code_after_the_answer_runs_the_analysis_again_at_once(self):
        self.write(WORDS)
        session = self.start()
        session.follow([(MENU_PROMPT, "2"), (PRINT_QUESTION, "0 2"), (PRINT_QUESTION, "0"), (MENU_PROMPT, "0")])
        self.assertEqual(session.wait_exit(), 0, session.dialogue)
        self.assertEqual(self.menu_onwards(session),
                         MENU_PROMPT + "2\r\n"
                         + CLEAR + screen_lines(REPORT) + PRINT_QUESTION + "0 2\r\n"
                         # The menu takes the 2 left on the line: no line is typed before the report.
                         + MENU
                         + CLEAR + screen_lines(REPORT) + PRINT_QUESTION + "0\r\n"
                         + MENU + "0\r\n")
        self.assertEqual(harness.read_printer(self.directory), b"")

    def test_no_character_to_count_stops_with_200_before_the_report(self):
        cases = {
            # (words, counts): no character is read
            "an empty dictionary": ({}, {}),
            "every count below 1": ({4: ["абба"], 5: ["абвгд"]}, {4: 0, 5: -3}),
        }
        for name, (words, counts) in cases.items():
            with self.subTest(name), self.case():
                self.write(words, counts=counts)
                session = self.start()
                session.follow([(MENU_PROMPT, "2")])
                self.assertEqual(session.wait_exit(), 200, session.dialogue)
                self.assertRegex(self.menu_onwards(session), stopped_after(MENU_PROMPT + "2\r\n" + CLEAR, 200))
                self.assertEqual(harness.read_printer(self.directory), b"")


if __name__ == "__main__":
    unittest.main()

"""The texts the program shows, as the tests wait for them and compare them.

    MENU_ROWS             the two rows of the menu.
    MENU_PROMPT           the prompt for the menu code, which ends in a blank.
    MENU                  the whole menu as the dialogue shows it: the clear, the rows, the prompt.
    PRINTER_PROMPT        the prompt to switch the printer on.
    PRINTER_PROMPT_LINE   that prompt with its line end as the terminal passes it on (CR CR LF), so that
                          typing waits for all of it.
    BASE_WORD_PROMPT      the prompt for a base word.
    PRINT_QUESTION        the report's question whether to print it.
    REPORT_HEADING        the first line of the letter distribution.
    CLEAR                 the clear of the screen on a terminal.
    STOP_MESSAGE          the run-time error message at the end of the screen: groups the number and
                          the location.
    BREAK_MESSAGE         the "^C" line the break key leaves at the end of the screen.
    stopped_after(shown, number)
                          a pattern of a screen that ends in shown and then the message of a stop with
                          number.

What the launchers add to a stop
    launcher_text(message, language)    a message of the launchers in language ("en": as it is; else
                                        from the catalogue that the build compiled for language).
    explanation(number, meaning, remedy, language="en", columns=80, **values)
                                        the line that ./play and slovar-play write after the message of
                                        a run-time error, the messages meaning and remedy in language
                                        with values for their variables, wrapped to columns: its lines
                                        joined by "\n".
    runtime_error_explanation(number, language="en", columns=80)
                                        that line for the meaning and remedy of data/runtime-errors.tsv.
    wrapped(text, columns=80)           text in lines of at most columns characters, broken between
                                        words as the launchers break it, joined by "\n".
    after_runtime_error(text, number)   what text holds after that message, or None without it.
    check_explained_typed_stop(test, session, printer)
                                        types a code that is no number at the menu and checks the stop
                                        106, its explanation below the message, and that the printer
                                        file is named after it, or no file when printer is None.
"""

import gettext
import os
import re
import string
import textwrap

MENU_ROWS = ("Игра в слова ...................1", "Распределение по буквам ........2")
MENU_PROMPT = "Выбран код................ "
CLEAR = "\x1b[H\x1b[2J"
MENU = CLEAR + MENU_ROWS[0] + "\r\n" + MENU_ROWS[1] + "\r\n\r\n" + MENU_PROMPT
PRINTER_PROMPT = "ВКЛЮЧИ ПРИНТЕР "
PRINTER_PROMPT_LINE = PRINTER_PROMPT + "\r\r\n"
BASE_WORD_PROMPT = "БАЗОВОЕ слово "
PRINT_QUESTION = "На принтер - 1, нет - 0 "
REPORT_HEADING = "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА"

_LOCATION = r"[0-9A-F]{4}:[0-9A-F]{4}"
STOP_MESSAGE = re.compile(r"Runtime error (\d{3}) at (%s)\.\r\n\Z" % _LOCATION)
BREAK_MESSAGE = re.compile(r"\^C\r\n\Z")


def stopped_after(shown, number):
    return re.escape(shown) + r"Runtime error %03d at %s\.\r\n\Z" % (number, _LOCATION)


def launcher_text(message, language):
    if language == "en":
        return message
    catalogues = os.path.join(os.environ["SLOVAR_BUILD_DIR"], "locale")
    translated = gettext.translation("slovar", catalogues, [language]).gettext(message)
    if translated == message:
        raise AssertionError("the %s catalogue in %s has no translation of %r" % (language, catalogues, message))
    return translated


def explanation(number, meaning, remedy, language="en", columns=80, **values):
    def text(message):
        return string.Template(launcher_text(message, language)).substitute(values).replace("`", "")

    return wrapped(string.Template(launcher_text("error $code: $meaning; $remedy", language)).substitute(
        code="%03d" % number, meaning=text(meaning), remedy=text(remedy)), columns)


def wrapped(text, columns=80):
    return "\n".join(textwrap.wrap(text, columns, break_long_words=False, break_on_hyphens=False))


def runtime_error_explanation(number, language="en", columns=80):
    table = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "runtime-errors.tsv")
    with open(table, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == str(number):
                return explanation(number, *fields[1:], language=language, columns=columns)
    raise KeyError("no runtime error %d in %s" % (number, table))


def after_runtime_error(text, number):
    message = re.search(r"Runtime error %03d at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n" % number, text)
    return text[message.end():] if message else None


def check_explained_typed_stop(test, session, printer):
    session.wait_for(MENU_PROMPT)
    session.type("abc")
    test.assertEqual(session.wait_exit(), 106, session.text)
    after = after_runtime_error(session.dialogue, 106)
    test.assertIsNotNone(after, session.dialogue)
    test.assertTrue(after.startswith(runtime_error_explanation(106).replace("\n", "\r\n") + "\r\n"), after)
    if printer is None:
        test.assertNotIn("printer output", after)
    else:
        test.assertIn("The printer output is in %s;" % printer, after)

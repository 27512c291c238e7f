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
    runtime_error_explanation(number)   the line that ./play and slovar-play write after the message of
                                        a run-time error, from data/runtime-errors.tsv.
    after_runtime_error(text, number)   what text holds after that message, or None without it.
    check_explained_typed_stop(test, session)
                                        types a code that is no number at the menu and checks the stop
                                        106, its explanation below the message and where the printout is.
"""

import os
import re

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


def runtime_error_explanation(number):
    table = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "runtime-errors.tsv")
    with open(table, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == str(number):
                meaning, remedy = (field.replace("`", "") for field in fields[1:])
                return "error %03d: %s; %s" % (number, meaning, remedy)
    raise KeyError("no runtime error %d in %s" % (number, table))


def after_runtime_error(text, number):
    message = re.search(r"Runtime error %03d at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n" % number, text)
    return text[message.end():] if message else None


def check_explained_typed_stop(test, session):
    session.wait_for(MENU_PROMPT)
    session.type("abc")
    test.assertEqual(session.wait_exit(), 106, session.text)
    after = after_runtime_error(session.dialogue, 106)
    test.assertIsNotNone(after, session.dialogue)
    test.assertTrue(after.startswith(runtime_error_explanation(106) + "\r\n"), after)
    test.assertIn("The printer output is in ", after)

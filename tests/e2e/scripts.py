"""The small dictionary that most fault and bad-input tests share, and the scripted ways through the
program: lists of steps for Session.follow, each (what the screen shows, the line typed then).

    WORDS             the shared dictionary ({length: [word, ...]}).
    BASE              its base word, which spells words of slovar.4 to slovar.7.
    TO_BASE_WORD      from the menu to the base-word prompt: code 1, Enter at the printer prompt, Enter
                      on the empty screen.
    GAME              on to the listing of BASE.
    REPORT            from the menu to the printed report: code 2, 1 to print it, Enter at the printer
                      prompt.
    game(*base_words) a whole word game from the menu on: a listing of each base word, two Enters after
                      it, then the empty base word; the menu prompt is left to answer.
"""

from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, PRINT_QUESTION, PRINTER_PROMPT, PRINTER_PROMPT_LINE

# Matched by BASE in files 4 to 7 (but for "сорта"), so a walk stopped at 8 or later has printed
# words of four files.
WORDS = {4: ["торт", "сорт", "трос", "рост"], 5: ["ротор", "сорта"], 6: ["тросов"], 7: ["отворот"],
         9: ["сторожевой"], 12: ["оборотоворот"]}
BASE = "сортоворот"
# The whole prompt line before typing, so that the echo of Enter comes after it on the screen.
TO_BASE_WORD = [(MENU_PROMPT, "1"), (PRINTER_PROMPT_LINE, ""), (CLEAR, "")]
GAME = TO_BASE_WORD + [(BASE_WORD_PROMPT, BASE)]
REPORT = [(MENU_PROMPT, "2"), (PRINT_QUESTION, "1"), (PRINTER_PROMPT, "")]


def game(*base_words):
    steps = list(TO_BASE_WORD)
    for base_word in base_words:
        # The line after the listing is typed at once; the next one waits for the screen to clear.
        steps += [(BASE_WORD_PROMPT, base_word), (None, ""), (CLEAR, "")]
    return steps + [(BASE_WORD_PROMPT, "")]

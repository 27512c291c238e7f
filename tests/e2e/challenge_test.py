"""slovar-challenge, "words from a word": the player types the words of a base word and is answered,
scored and ranked, on a terminal and through a pipe; the word of the day; the progress kept, resumed,
set aside when damaged, and not lost when the program is killed between two words."""

import datetime
import glob
import os
import shutil
import signal
import subprocess
import tempfile

import harness
from program_case import ProgramTestCase

CHALLENGE = harness.challenge_program()
SAMPLE = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "words.txt")
RUSSIAN = "ru_RU.UTF-8"
BASE_WORD = "переворот"
# The ten words to find of переворот (45 points), and words that are not: a 3-letter word (the files may
# hold shorter words than their number), one with a letter the base word lacks, one with т twice.
WORDS = {
    3: ["рот"],
    4: ["вепр", "вето", "втор", "мама", "перо", "порт", "торт"],
    5: ["ворот", "отпер", "репер"],
    6: ["портер"],
    9: ["переворот"],
}
BOARD = ("П Е Р Е В О Р О Т\n"
         "найдено 0 из 10   очки 0 из 45   Новичок\n"
         "\n"
         "? подсказка   ! сдаться и увидеть все слова   пустая строка: сохранить и выйти\n"
         "\n")
PROMPT = "слово> "
CLEAR = "\x1b[H\x1b[2J"


class ChallengeTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.write(WORDS)
        # The player's, the same for every case of a test.
        self._data_home = tempfile.mkdtemp(prefix="slovar-e2e-home ")
        self.addCleanup(shutil.rmtree, self._data_home)

    def data_home(self):
        return self._data_home

    def environment(self, env=None):
        return dict({"XDG_DATA_HOME": self.data_home()}, **(env or {}))

    def piped(self, typed, args=(BASE_WORD,), locale=RUSSIAN, env=None):
        self.guard_data_files()
        codec = harness.screen_codec(locale)
        # The command line in the locale's charset too, as a shell there passes it.
        finished = subprocess.run([CHALLENGE, *(arg.encode(codec) for arg in args)], input=typed.encode(codec),
                                  capture_output=True,
                                  cwd=self.directory, env=harness.run_environment(locale, self.environment(env)),
                                  timeout=harness.DEFAULT_TIMEOUT)
        return finished.returncode, finished.stdout.decode(codec), finished.stderr.decode(codec)

    def session(self, args=(BASE_WORD,), locale=RUSSIAN):
        return self.start(binary=CHALLENGE, args=args, locale=locale, env=self.environment())

    def progress_files(self):
        return glob.glob(os.path.join(self.data_home(), "slovar", "challenge", "*"))

    def test_each_answer_the_points_and_the_rank_through_a_pipe(self):
        status, output, errors = self.piped("рот\nмама\nторт\nревот\nворот\nВОРОТ\nпёро\nпереворот\n\n")
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(output, BOARD +
                         PROMPT + "короче четырёх букв\n" +
                         PROMPT + "не из этих букв\n" +
                         PROMPT + "не из этих букв\n" +
                         PROMPT + "нет в словаре\n" +
                         PROMPT + "+5\nНовое звание: Ученик\n" +
                         PROMPT + "уже найдено\n" +
                         PROMPT + "+1\n" +
                         PROMPT + "+19\nНовое звание: Знаток\n" +
                         PROMPT + "\nСохранено: найдено 3 из 10   очки 25 из 45   Знаток\n")

    def test_the_terminals_charset(self):
        status, output, _ = self.piped("ВОРОТ\nпёро\n", locale="ru_RU.KOI8-R")
        self.assertEqual(status, 0)
        self.assertTrue(output.startswith(BOARD), output)
        self.assertIn(PROMPT + "+5\nНовое звание: Ученик\n" + PROMPT + "+1\n", output)

    def test_english_outside_a_russian_locale(self):
        status, output, _ = self.piped("рот\nмама\nревот\nворот\nворот\n", locale="C.UTF-8")
        self.assertEqual(status, 0)
        self.assertIn("found 0 of 10   points 0 of 45   Novice\n", output)
        self.assertTrue(output.endswith("word> shorter than four letters\nword> not from these letters\n"
                                        "word> not in the dictionary\nword> +5\nNew rank: Apprentice\n"
                                        "word> already found\nword> \nSaved: found 1 of 10   points 5 of 45   "
                                        "Apprentice\n"), output)

    def test_the_language_is_the_one_the_dictionary_tool_speaks(self):
        """One rule for both, gettext's: LANG names a Russian locale, which gives Russian where the locale
        is installed and English where it is not (LOCPATH an empty folder)."""
        not_installed = self.enterContext(harness.scratch_directory())
        installed = harness.locale_environment(RUSSIAN).get("LOCPATH")
        for name, locpath, challenge_usage, tool_usage in (
                ("installed", installed, "Запуск: slovar-challenge", "Запуск: slovar-dict"),
                ("not installed", not_installed, "Usage: slovar-challenge", "Usage: slovar-dict")):
            with self.subTest(name):
                environment = harness.run_environment("C.UTF-8", self.environment(
                    {"LC_ALL": None, "LANG": RUSSIAN, "LOCPATH": locpath}))
                for program, usage in ((CHALLENGE, challenge_usage), (harness.dictionary_tool(), tool_usage)):
                    helped = subprocess.run([program, "--help"], capture_output=True, env=environment,
                                            timeout=harness.DEFAULT_TIMEOUT)
                    self.assertEqual(helped.returncode, 0, helped.stderr)
                    self.assertTrue(helped.stdout.decode().startswith(usage), helped.stdout.decode()[:200])

    def test_the_hint_and_giving_up(self):
        status, output, _ = self.piped("ворот\n?\n!\n")
        self.assertEqual(status, 0)
        self.assertIn(PROMPT + "Осталось найти:\n4 буквы: 5, первые буквы: в в в п п\n5 букв: 2, первые буквы: о р\n"
                      "6 букв: 1, первые буквы: п\n9 букв: 1, первые буквы: п\n" + PROMPT, output)
        self.assertTrue(output.endswith(
            PROMPT + "\nВсе слова (+ найденные):\n4 буквы\n вепр   вето   втор   перо   порт\n5 букв\n"
            "+ворот   отпер   репер\n6 букв\n портер\n9 букв\n переворот\n"
            "Сохранено: найдено 1 из 10   очки 5 из 45   Ученик\n"), output)

    def test_a_game_goes_on_where_it_was_left(self):
        self.piped("ворот\nпорт\n")
        status, output, _ = self.piped("порт\nвепр\n")
        self.assertEqual(status, 0)
        self.assertIn("найдено 2 из 10   очки 6 из 45   Ученик\n\n4 буквы\nпорт\n5 букв\nворот\n", output)
        self.assertIn(PROMPT + "уже найдено\n" + PROMPT + "+1\n", output)
        # Another dictionary is another game, even of the same base word.
        with self.case():
            self.write({**WORDS, 7: ["вертопр"]})
            _, output, _ = self.piped("ворот\n")
            self.assertIn("найдено 0 из 11", output)
            self.assertEqual(len(self.progress_files()), 2)

    def test_a_damaged_progress_file_is_set_aside_and_the_game_starts_afresh(self):
        self.piped("ворот\n")
        [progress] = self.progress_files()
        with open(progress, "wb") as f:
            f.write(b"slovar-challenge progress 1\n\xff\xfe\x00garbage\n")
        status, output, _ = self.piped("перо\n")
        self.assertEqual(status, 0)
        [aside] = [name for name in self.progress_files() if name != progress]
        self.assertRegex(aside, r"\.progress\.damaged-\d+$")
        with open(aside, "rb") as f:
            self.assertEqual(f.read(), b"slovar-challenge progress 1\n\xff\xfe\x00garbage\n")
        self.assertIn("найдено 0 из 10", output)
        self.assertIn("файл игры %s не читается (another base word); он отложен как %s, игра начата заново\n"
                      % (progress, aside), output)
        # The fresh game is the one kept now.
        _, output, _ = self.piped("")
        self.assertIn("найдено 1 из 10   очки 1 из 45", output)

    def test_no_escape_sequences_through_a_pipe(self):
        _, output, _ = self.piped("ворот\n?\n!\n", env={"TERM": "xterm"})
        self.assertNotIn("\x1b", output)

    def test_a_word_with_fewer_than_ten_words_is_refused(self):
        status, output, errors = self.piped("", args=("порт",))
        self.assertEqual((status, output), (1, ""))
        self.assertEqual(errors, "slovar-challenge: в слове порт слов для поиска 1, а нужно не меньше 10; "
                                 "возьмите другое\n")
        self.assertEqual(self.progress_files(), [])

    def test_a_wrong_command_line(self):
        for args, message in ((["--date", "2026-02-30"], "the date 2026-02-30 is not YYYY-MM-DD"),
                              (["--frobnicate"], "unknown option --frobnicate")):
            with self.subTest(args):
                status, _, errors = self.piped("", args=args, locale="C.UTF-8")
                self.assertEqual(status, 2)
                self.assertTrue(errors.startswith("slovar-challenge: %s\nUsage: slovar-challenge" % message), errors)

    def test_the_help_names_the_thresholds_of_the_ranks(self):
        for locale, thresholds in ((RUSSIAN, "Новичок 0%, Ученик 10%, Любитель 25%, Знаток 40%, Мастер 60%, Гений 80%"),
                                   ("C.UTF-8", "Novice 0%, Apprentice 10%, Amateur 25%, Expert 40%, Master 60%, "
                                               "Genius 80%")):
            with self.subTest(locale):
                status, output, _ = self.piped("", args=("--help",), locale=locale)
                self.assertEqual(status, 0)
                self.assertIn(thresholds, output)

    def test_a_game_on_the_screen(self):
        session = self.session()
        session.wait_for(PROMPT)
        session.type("Ворот")
        # The board drawn anew: the word found under its length, the word typed and its answer.
        for shown in (CLEAR, "найдено 1 из 10   очки 5 из 45   Ученик", "5 букв\r\nворот\r\n",
                      PROMPT + "Ворот\r\n+5\r\nНовое звание: Ученик\r\n", PROMPT):
            session.wait_for(shown)
        session.type("мама")
        session.wait_for("не из этих букв\r\n" + PROMPT)
        session.type("?")
        session.wait_for("Осталось найти:\r\n4 буквы: 5")
        session.wait_for(PROMPT)
        session.type("!")
        session.wait_for("Все слова (+ найденные):\r\n4 буквы\r\n вепр   вето   втор   перо   порт\r\n5 букв\r\n+ворот")
        session.wait_for("Сохранено: найдено 1 из 10")
        self.assertEqual(session.wait_exit(), 0)
        self.assertTerminalRestored(session)

    def test_ctrl_d_and_ctrl_c_save_and_end(self):
        for key, found in ((b"\x04", "найдено 1 из 10"), (b"\x03", "найдено 2 из 10")):
            with self.subTest(key), self.case():
                self.write(WORDS)
                session = self.session()
                session.wait_for(PROMPT)
                session.type("перо" if key == b"\x04" else "вето")
                session.wait_for("+1")
                session.wait_for(PROMPT)
                session.send(key)
                session.wait_for("Сохранено: " + found)
                self.assertEqual(session.wait_exit(), 0)
                self.assertTerminalRestored(session)

    def test_nothing_typed_is_lost_when_killed_between_two_words(self):
        session = self.session()
        session.wait_for(PROMPT)
        for word, answer in (("перо", "+1"), ("ворот", "+5"), ("отпер", "+5")):
            session.type(word)
            # The answer at once; the board drawn anew, under it the word and its answer, then the prompt.
            for shown in (answer, CLEAR, PROMPT + word + "\r\n" + answer, PROMPT):
                session.wait_for(shown)
        session.signal(signal.SIGKILL)
        self.assertEqual(session.wait_exit(), -signal.SIGKILL)
        _, output, _ = self.piped("")
        self.assertIn("найдено 3 из 10   очки 11 из 45", output)
        self.assertEqual(len(self.progress_files()), 1, "no temporary file is left")


class WordOfTheDayTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        built = subprocess.run([harness.dictionary_tool(), "build", "-o", self.directory, SAMPLE],
                               capture_output=True)
        self.assertEqual(built.returncode, 0, built.stderr)

    def board(self, *args, env=None):
        self.guard_data_files()
        finished = subprocess.run([CHALLENGE, *args], input=b"", capture_output=True, cwd=self.directory,
                                  env=harness.run_environment("C.UTF-8", dict({"XDG_DATA_HOME": self.path("home")},
                                                                               **(env or {}))),
                                  timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        letters, status = finished.stdout.decode().splitlines()[:2]
        return letters, status

    def test_the_word_of_the_day_is_the_same_for_a_date_and_another_on_the_next(self):
        first = self.board("--date", "2026-12-21")
        self.assertEqual(self.board("--date", "2026-12-21"), first)
        self.assertNotEqual(self.board("--date", "2026-12-22"), first)
        letters, status = first
        self.assertTrue(8 <= len(letters.split()) <= 14, letters)
        found, total = (int(n) for n in status.split()[1:4:2])
        self.assertEqual(found, 0)
        self.assertTrue(30 <= total <= 400, status)

    def test_giving_up_on_a_list_longer_than_the_screen_goes_through_the_pager(self):
        with harness.scratch_directory() as scratch:
            paged, pager = os.path.join(scratch, "paged"), os.path.join(scratch, "pager")
            with open(pager, "w") as f:
                f.write("#!/bin/sh\ncat > '%s'\n" % paged)
            os.chmod(pager, 0o755)
            session = self.start(binary=CHALLENGE, args=["электростанция"], locale="C.UTF-8",
                                 env={"XDG_DATA_HOME": self.path("home"), "PAGER": pager})
            session.wait_for("word> ")
            session.type("!")
            session.wait_for("Saved: found 0 of 181")
            self.assertEqual(session.wait_exit(), 0)
            with open(paged, encoding="utf-8") as f:
                listed = f.read()
        self.assertTrue(listed.startswith("Every word (+ found):\n4 letters\n аист   ария   арки"), listed[:200])
        self.assertGreater(listed.count("\n"), harness.ROWS)
        self.assertNotIn(" аист   ария", session.text, "not on the screen but through the pager")

    def test_a_long_game_keeps_its_heading_on_the_screen(self):
        listed = subprocess.run([harness.dictionary_tool(), "words", "-d", self.directory, "--min-length", "4",
                                 "электростанция"], capture_output=True, check=True, env=harness.run_environment(
                                     "C.UTF-8")).stdout.decode().split()
        # Every word but one, the longest, in more lines than the screen has.
        typed = listed[:-1]
        session = self.start(binary=CHALLENGE, args=["электростанция"], locale="C.UTF-8",
                             env={"XDG_DATA_HOME": self.path("home")})
        for word in typed:
            session.wait_for("word> ")
            session.type(word)
        # The board drawn after the last word: the heading on top, the words that do not fit counted.
        session.wait_for("word> " + typed[-1] + "\r\n+")
        session.wait_for("word> ")
        board = session.text[session.text.rindex(CLEAR) + len(CLEAR):]
        self.assertTrue(board.startswith("Э Л Е К Т Р О С Т А Н Ц И Я\r\nfound %d of 181" % len(typed)), board)
        self.assertRegex(board, r"\r\n\.\.\. and \d+ more found\r\n")
        self.assertLess(board.count("\r\n"), harness.ROWS, board)
        session.type("")
        self.assertEqual(session.wait_exit(), 0)

    def test_without_a_date_the_word_of_the_local_day(self):
        # Fourteen hours east of UTC: a local day that is not the UTC one for ten hours of the day.
        today = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=14)).date().isoformat()
        self.assertEqual(self.board(env={"TZ": "XXX-14"}), self.board("--date", today))

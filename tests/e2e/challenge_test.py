"""slovar-challenge, "words from a word": the player types the words of a base word and is answered,
scored and ranked, on a terminal and through a pipe; hints, the shuffle, giving up and the end of a game;
the word of the day; the progress kept, resumed, merged between two games, set aside when damaged, and
not lost when the program is killed between two words; the board at the terminal's size."""

import datetime
import glob
import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
import unittest

import harness
from program_case import ProgramTestCase

CHALLENGE = harness.challenge_program()
NOUNS = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "nouns.txt")
SAMPLE = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "data", "words.txt")
RUSSIAN = "ru_RU.UTF-8"
BASE_WORD = "переворот"
# The ten words to find of переворот (31 points), the base word itself, and words that are not: a 3-letter
# word in slovar.4 (the files may hold shorter words than their number), one with a letter the base word
# lacks, one with т twice.
WORDS = {
    4: ["рот", "вепр", "вето", "втор", "мама", "перо", "порт", "торт"],
    5: ["ворот", "отпер", "репер", "ропот"],
    6: ["портер"],
    9: ["переворот"],
}
BOARD = ("П Е Р Е В О Р О Т\n"
         "найдено 0 из 10   очки 0 из 31   Новичок\n"
         "\n"
         "Словарь: текущая папка, 14 слов\n"
         "\n"
         "4 буквы: 0 из 5\n"
         "5 букв: 0 из 4\n"
         "6 букв: 0 из 1\n"
         "\n"
         "? подсказка (буква за 1 очко)   * перемешать   ! сдаться   пустая строка: выйти\n")
PROMPT = "слово> "
CLEAR = "\x1b[H\x1b[2J"
EVERY_WORD = ("Все слова (+ найденные):\n"
              "4 буквы: 0 из 5\n"
              " вепр   вето   втор   перо   порт\n"
              "5 букв: 1 из 4\n"
              "+ворот   отпер   репер   ропот\n"
              "6 букв: 0 из 1\n"
              " портер\n")


def sample_dictionary(folder):
    built = subprocess.run([harness.dictionary_tool(), "build", "--quiet", "-o", folder, SAMPLE], capture_output=True)
    if built.returncode != 0:
        raise AssertionError(built.stderr.decode())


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

    def command(self, args, locale, codec):
        # The command line in the locale's charset too, as a shell there passes it.
        return [CHALLENGE, *(arg.encode(codec) for arg in args)]

    def piped(self, typed, args=(BASE_WORD,), locale=RUSSIAN, env=None):
        self.guard_data_files()
        codec = harness.screen_codec(locale)
        finished = subprocess.run(self.command(args, locale, codec), input=typed.encode(codec), capture_output=True,
                                  cwd=self.directory, env=harness.run_environment(locale, self.environment(env)),
                                  timeout=harness.DEFAULT_TIMEOUT)
        return finished.returncode, finished.stdout.decode(codec), finished.stderr.decode(codec)

    def session(self, args=(BASE_WORD,), locale=RUSSIAN, **options):
        return self.start(binary=CHALLENGE, args=args, locale=locale, env=self.environment(), **options)

    def challenge_folder(self):
        return os.path.join(self.data_home(), "slovar", "challenge")

    def progress_files(self):
        return glob.glob(os.path.join(self.challenge_folder(), "*.progress*"))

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
                         PROMPT + "само базовое слово не в счёт\n" +
                         PROMPT + "\nСохранено: найдено 2 из 10   очки 6 из 31   Ученик\n")

    def test_the_terminals_charset(self):
        status, output, _ = self.piped("ВОРОТ\nпёро\n", locale="ru_RU.KOI8-R")
        self.assertEqual(status, 0)
        self.assertTrue(output.startswith(BOARD), output)
        self.assertIn(PROMPT + "+5\nНовое звание: Ученик\n" + PROMPT + "+1\n", output)

    def test_english_outside_a_russian_locale(self):
        status, output, _ = self.piped("рот\nмама\nревот\nворот\nворот\nпереворот\n", locale="C.UTF-8")
        self.assertEqual(status, 0)
        self.assertTrue(output.startswith("П Е Р Е В О Р О Т\nfound 0 of 10   points 0 of 31   Novice\n\n"
                                          "Dictionary: the current folder, 14 words\n\n4 letters: 0 of 5\n"), output)
        self.assertTrue(output.endswith("word> shorter than four letters\nword> not from these letters\n"
                                        "word> not in the dictionary\nword> +5\nNew rank: Apprentice\n"
                                        "word> already found\nword> the base word itself is no word to find\n"
                                        "word> \nSaved: found 1 of 10   points 5 of 31   Apprentice\n"), output)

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

    def test_a_hint_opens_one_letter_for_a_point_and_the_shuffle_keeps_the_letters(self):
        status, output, _ = self.piped("ворот\nперо\n?\n?\n*\n")
        self.assertEqual(status, 0)
        # The shortest word still to find, letter by letter; the letters in another order, the same ones.
        self.assertIn(PROMPT + "Подсказка: в···\n" + PROMPT + "Подсказка: ве··\n" + PROMPT, output)
        shuffled = output.split(PROMPT)[5].splitlines()[0]
        self.assertNotEqual(shuffled, "П Е Р Е В О Р О Т")
        self.assertEqual(sorted(shuffled.split()), sorted("ПЕРЕВОРОТ"))
        self.assertIn("Сохранено: найдено 2 из 10   очки 4 из 31   Ученик\n", output)
        # The word begun is shown so on the next board.
        _, output, _ = self.piped("")
        self.assertIn("4 буквы: 1 из 5\nперо  ве··\n5 букв: 1 из 4\nворот\n", output)

    def test_giving_up_shows_every_word_and_is_final(self):
        status, output, _ = self.piped("ворот\n!\n")
        self.assertEqual(status, 0)
        self.assertTrue(output.endswith(PROMPT + "\n" + EVERY_WORD + "найдено 1 из 10   очки 5 из 31   Ученик\n"
                                        "Слова из слова: Ученик, 1 из 10\n"), output)
        # A later start shows the end again and takes no word.
        status, output, _ = self.piped("перо\nвето\n")
        self.assertEqual(status, 0)
        self.assertEqual(output, EVERY_WORD + "Эта игра окончена, слова больше не принимаются.\n"
                                              "найдено 1 из 10   очки 5 из 31   Ученик\nСлова из слова: Ученик, 1 из 10\n")

    def test_finding_every_word_ends_the_game(self):
        status, output, _ = self.piped("вепр\nвето\nвтор\nперо\nпорт\nворот\nотпер\nрепер\nропот\nпортер\nперо\n")
        self.assertEqual(status, 0)
        self.assertTrue(output.endswith(
            PROMPT + "+6\nВсе слова (+ найденные):\n4 буквы: 5 из 5\n+вепр  +вето  +втор  +перо  +порт\n"
            "5 букв: 4 из 4\n+ворот  +отпер  +репер  +ропот\n6 букв: 1 из 1\n+портер\nВсе слова найдены!\n"
            "найдено 10 из 10   очки 31 из 31   Гений\nСлова из слова: Гений, 10 из 10\n"), output)
        self.assertNotIn(PROMPT + "уже найдено", output, "no word is read after the last one")
        _, output, _ = self.piped("")
        self.assertIn("Эта игра окончена", output)

    def test_a_game_goes_on_where_it_was_left(self):
        self.piped("ворот\nпорт\n")
        status, output, _ = self.piped("порт\nвепр\n")
        self.assertEqual(status, 0)
        self.assertIn("найдено 2 из 10   очки 6 из 31   Ученик\n", output)
        self.assertIn("4 буквы: 1 из 5\nпорт\n5 букв: 1 из 4\nворот\n", output)
        self.assertIn(PROMPT + "уже найдено\n" + PROMPT + "+1\n", output)
        # Another dictionary is another game, even of the same base word.
        with self.case():
            self.write({**WORDS, 7: ["вертопр"]})
            _, output, _ = self.piped("ворот\n")
            self.assertIn("найдено 0 из 11", output)
            self.assertEqual(len(self.progress_files()), 2)

    def test_a_dictionary_built_anew_keeps_the_words_found_that_are_still_words(self):
        self.piped("ворот\nперо\n")
        # перо gone, вертоп come: the same folder, another list.
        self.write({**WORDS, 4: [word for word in WORDS[4] if word != "перо"], 6: ["портер", "вертоп"]})
        for name in os.listdir(self.directory):
            self.note_own_change(name)
        status, output, _ = self.piped("")
        self.assertEqual(status, 0)
        self.assertIn("найдено 1 из 10   очки 5 из 36   Ученик\n", output)
        self.assertNotIn("не читается", output)
        self.assertEqual(len(self.progress_files()), 1, "nothing set aside")

    def test_two_games_of_one_word_at_once_keep_the_words_of_both(self):
        """Two players of one folder, or one in two windows: each step of either is kept, neither writes
        the other's words away."""
        environment = harness.run_environment("C.UTF-8", self.environment())
        games = [subprocess.Popen([CHALLENGE, BASE_WORD], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  cwd=self.directory, env=environment) for _ in range(2)]
        for game in games:
            self.addCleanup(game.kill)
            self.read_until(game, b"word> ")
        for game, word in ((games[0], "перо"), (games[1], "вето"), (games[0], "ворот"), (games[1], "отпер")):
            game.stdin.write(word.encode() + b"\n")
            game.stdin.flush()
            self.read_until(game, b"word> ")
        for game in games:
            game.stdin.close()
            self.assertEqual(game.wait(timeout=harness.DEFAULT_TIMEOUT), 0)
        _, output, _ = self.piped("", locale="C.UTF-8")
        self.assertIn("found 4 of 10   points 12 of 31", output)
        self.assertEqual(len(self.progress_files()), 1)
        self.assertEqual(os.listdir(self.challenge_folder()), [os.path.basename(self.progress_files()[0])],
                         "no temporary file or lock is left")

    def read_until(self, game, end):
        """What the game writes until it shows end."""
        read = b""
        while not read.endswith(end):
            chunk = game.stdout.read1(4096)
            if not chunk:
                self.fail("the game ended before %r: %r" % (end, read))
            read += chunk
        return read

    def test_a_damaged_progress_file_is_set_aside_and_the_game_starts_afresh(self):
        self.piped("ворот\n")
        [progress] = self.progress_files()
        with open(progress, "wb") as f:
            f.write(b"slovar-challenge progress 2\n\xff\xfe\x00garbage\n")
        status, output, _ = self.piped("перо\n")
        self.assertEqual(status, 0)
        [aside] = [name for name in self.progress_files() if name != progress]
        self.assertRegex(aside, r"\.progress\.damaged-\d+$")
        with open(aside, "rb") as f:
            self.assertEqual(f.read(), b"slovar-challenge progress 2\n\xff\xfe\x00garbage\n")
        self.assertIn("найдено 0 из 10", output)
        self.assertRegex(output, r"файл игры %s не читается \([^)]+\); он отложен как %s, игра начата заново\n"
                         % (re.escape(progress), re.escape(aside)))
        # The fresh game is the one kept now.
        _, output, _ = self.piped("")
        self.assertIn("найдено 1 из 10   очки 1 из 31", output)

    def test_a_progress_file_that_is_no_file_is_set_aside_without_reading_it(self):
        """A FIFO would hold the game for ever, /dev/zero would fill the memory."""
        self.piped("ворот\n")
        [progress] = self.progress_files()
        for name, make in (("a FIFO", os.mkfifo), ("a link to /dev/zero", lambda path: os.symlink("/dev/zero", path))):
            with self.subTest(name):
                for path in self.progress_files():
                    os.remove(path)
                make(progress)
                status, output, _ = self.piped("перо\n", locale="C.UTF-8")
                self.assertEqual(status, 0)
                self.assertIn("the game file %s cannot be read" % progress, output)
                self.assertIn("found 1 of 10", output)
                self.assertTrue(stat.S_ISREG(os.lstat(progress).st_mode), "the game is kept in a file again")

    def test_a_folder_that_takes_no_progress_is_said_before_the_first_word(self):
        folder = self.challenge_folder()
        os.makedirs(folder)
        command = [CHALLENGE, BASE_WORD]
        if os.geteuid() == 0:
            if not shutil.which("unshare"):
                self.skipTest("needs unshare, to mount the folder read-only for root")
            command = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                       'mount --bind -o ro "$0" "$0" && exec "$@"', folder] + command
        else:
            os.chmod(folder, stat.S_IRUSR | stat.S_IXUSR)
            self.addCleanup(os.chmod, folder, stat.S_IRWXU)
        finished = subprocess.run(command, input="перо\n".encode(), capture_output=True, cwd=self.directory,
                                  env=harness.run_environment("C.UTF-8", self.environment()),
                                  timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(finished.returncode, 1)
        self.assertEqual(finished.stdout, b"", "no word is asked for")
        self.assertRegex(finished.stderr.decode(), r"\Aslovar-challenge: the game cannot be kept: .*\n\Z")
        self.assertEqual(os.listdir(folder), [])

    def test_no_escape_sequences_through_a_pipe(self):
        _, output, _ = self.piped("ворот\n?\n*\n!\n", env={"TERM": "xterm"})
        self.assertNotIn("\x1b", output)

    def test_a_base_word_that_cannot_be_played_is_refused(self):
        for word, message in (
                ("порт", "в слове порт 0 слов для поиска, а нужно не меньше 10; возьмите другое"),
                ("пере-ворот", "пере-ворот - не одно слово из русских букв"),
                ("пере ворот", "пере ворот - не одно слово из русских букв"),
                ("а" * 22, "слово %s длиннее 21 буквы" % ("а" * 22))):
            with self.subTest(word):
                status, output, errors = self.piped("", args=(word,))
                self.assertEqual((status, output), (1, ""))
                self.assertEqual(errors, "slovar-challenge: %s\n" % message)
                self.assertEqual(self.progress_files(), [])

    def test_without_a_dictionary_it_says_how_to_make_one(self):
        with harness.scratch_directory() as empty:
            finished = subprocess.run([CHALLENGE], input=b"", capture_output=True, cwd=empty,
                                      env=harness.run_environment("C.UTF-8", self.environment()),
                                      timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(finished.returncode, 1)
        self.assertEqual(finished.stderr.decode(),
                         "slovar-challenge: no dictionary here nor in %s/slovar/nouns; slovar-play --challenge builds "
                         "the challenge's one there, or name one with -d DIR\n" % self.data_home())

    def test_a_wrong_command_line(self):
        for args, message in ((["--date", "2026-02-30"], "the date 2026-02-30 is no day of the calendar"),
                              (["--date", "2026-2-3"], "the date 2026-2-3 is not YYYY-MM-DD"),
                              (["--date"], "option '--date' needs a value"),
                              (["-d"], "option '-d' needs a value"),
                              (["--frobnicate"], "unknown option --frobnicate")):
            with self.subTest(args):
                status, _, errors = self.piped("", args=args, locale="C.UTF-8")
                self.assertEqual(status, 2)
                self.assertTrue(errors.startswith("slovar-challenge: %s\nUsage: slovar-challenge" % message), errors)

    def test_the_help_names_the_thresholds_of_the_ranks_and_the_price_of_a_hint(self):
        for locale, thresholds, price in (
                (RUSSIAN, "Новичок 0%, Ученик 10%, Любитель 25%, Знаток 40%, Мастер 60%, Гений 80%", "стоит 1 очко"),
                ("C.UTF-8", "Novice 0%, Apprentice 10%, Amateur 25%, Expert 40%, Master 60%, Genius 80%",
                 "for 1 point")):
            with self.subTest(locale):
                status, output, _ = self.piped("", args=("--help",), locale=locale)
                self.assertEqual(status, 0)
                self.assertIn(thresholds, output)
                self.assertIn(price, output)

    def test_a_game_on_the_screen(self):
        session = self.session()
        session.wait_for(PROMPT)
        session.type("Ворот")
        # The board drawn anew: the word found under its length, the word typed and its answer.
        for shown in (CLEAR, "найдено 1 из 10   очки 5 из 31   Ученик", "5 букв: 1 из 4\r\nворот\r\n",
                      PROMPT + "Ворот\r\n+5\r\nНовое звание: Ученик\r\n", PROMPT):
            session.wait_for(shown)
        session.type("мама")
        session.wait_for("не из этих букв\r\n" + PROMPT)
        session.type("?")
        session.wait_for("4 буквы: 0 из 5\r\nв···\r\n")
        session.wait_for("Подсказка: в···\r\n" + PROMPT)
        session.type("!")
        session.wait_for("Все слова (+ найденные):\r\n4 буквы: 0 из 5\r\n вепр   вето   втор   перо   порт\r\n"
                         "5 букв: 1 из 4\r\n+ворот")
        session.wait_for("Слова из слова: Ученик, 1 из 10")
        self.assertEqual(session.wait_exit(), 0)
        self.assertTerminalRestored(session)

    def test_ctrl_d_and_ctrl_c_save_and_end(self):
        for key in (b"\x04", b"\x03"):
            with self.subTest(key), self.case():
                self.write(WORDS)
                session = self.session()
                session.wait_for(PROMPT)
                session.type("перо" if key == b"\x04" else "вето")
                session.wait_for("+1")
                session.wait_for(PROMPT)
                session.send(key)
                session.wait_for("Сохранено: найдено 1 из 10")
                self.assertEqual(session.wait_exit(), 0)
                self.assertTerminalRestored(session)

    def test_nothing_typed_is_lost_when_killed_between_two_words(self):
        session = self.session()
        session.wait_for(PROMPT)
        for word, answer in (("перо", "+1"), ("ворот", "+5"), ("отпер", "+5"), ("?", "Подсказка: в···")):
            session.type(word)
            # The answer at once; the board drawn anew, under it the word and its answer, then the prompt.
            for shown in (answer, CLEAR, PROMPT + word + "\r\n" + answer, PROMPT):
                session.wait_for(shown)
        session.signal(signal.SIGKILL)
        self.assertEqual(session.wait_exit(), -signal.SIGKILL)
        _, output, _ = self.piped("")
        self.assertIn("найдено 3 из 10   очки 10 из 31", output)
        self.assertIn("в···", output)
        self.assertEqual(len(self.progress_files()), 1, "no temporary file is left")


class BoardSizeTest(ProgramTestCase):
    """The board over the sample dictionary, whose электростанция has 181 words to find: the letters, the
    score and the rank stay on the screen at any size, the help is broken between its commands, and a
    resize draws the board again at once."""

    BASE = "электростанция"
    LETTERS = "Э Л Е К Т Р О С Т А Н Ц И Я"

    def setUp(self):
        super().setUp()
        sample_dictionary(self.directory)
        self.home = self.enterContext(harness.scratch_directory())
        listed = subprocess.run([harness.dictionary_tool(), "words", "-d", self.directory, "--min-length", "4",
                                 self.BASE], capture_output=True, check=True,
                                env=harness.run_environment("C.UTF-8"))
        self.words = listed.stdout.decode().split()

    def session(self, rows, columns):
        return self.start(binary=CHALLENGE, args=[self.BASE], locale="C.UTF-8", env={"XDG_DATA_HOME": self.home},
                          rows=rows, columns=columns)

    def last_board(self, session):
        return session.text[session.text.rindex(CLEAR) + len(CLEAR):]

    def assertFits(self, board, rows, columns):
        """The board up to the prompt in the rows and columns of the screen, the letters and the status on it."""
        lines = board.split("\r\n")
        self.assertLessEqual(len(lines), rows, board)
        for line in lines:
            self.assertLessEqual(len(line), columns, board)
        self.assertEqual(lines[0].replace(" ", ""), self.LETTERS.replace(" ", ""), board)
        self.assertRegex(lines[1], r"\d+.*\d+.*(Novice|Apprentice|Amateur|Expert|Master|Genius)", board)

    def test_the_board_fits_the_screen_after_eighty_words_and_a_hint(self):
        for rows, columns in ((24, 80), (20, 60), (12, 40)):
            with self.subTest(size="%dx%d" % (columns, rows)), self.case():
                sample_dictionary(self.directory)
                self.home = self.enterContext(harness.scratch_directory())
                session = self.session(rows, columns)
                session.wait_for("word> ")
                self.assertFits(self.last_board(session), rows, columns)
                for word in self.words[:80]:
                    session.type(word)
                    session.wait_for("word> " + word + "\r\n+")
                    session.wait_for("word> ")
                self.assertFits(self.last_board(session), rows, columns)
                session.type("?")
                session.wait_for("Hint: ")
                session.wait_for("word> ")
                board = self.last_board(session)
                self.assertFits(board, rows, columns)
                self.assertRegex(board, r"found 80 of \d+   points \d+ of \d+   \w+\r\n|80/\d+ words")
                session.type("")
                self.assertEqual(session.wait_exit(), 0)

    def test_the_help_line_is_broken_between_its_commands(self):
        session = self.session(20, 60)
        session.wait_for("word> ")
        board = self.last_board(session)
        self.assertIn("\r\n? a hint (a letter for 1 point)   * shuffle   ! give up\r\nempty line: leave\r\n", board)
        session.type("")
        self.assertEqual(session.wait_exit(), 0)

    def test_a_resize_draws_the_board_again_at_once(self):
        session = self.session(24, 80)
        session.wait_for("word> ")
        drawn = session.text.count(CLEAR)
        session.resize(12, 40)
        session.wait_for(CLEAR)
        session.wait_for("word> ")
        self.assertEqual(session.text.count(CLEAR), drawn + 1)
        self.assertFits(self.last_board(session), 12, 40)
        session.type("кино")
        session.wait_for("+1")
        session.type("")
        self.assertEqual(session.wait_exit(), 0)


class WordOfTheDayTest(ProgramTestCase):
    """Over the dictionary of the bundled nouns, built as the launchers build it without the analysers."""

    def setUp(self):
        super().setUp()
        built = subprocess.run([harness.dictionary_tool(), "build", "--quiet", "--days", NOUNS, "-o", self.directory,
                                NOUNS], capture_output=True)
        self.assertEqual(built.returncode, 0, built.stderr)
        self.home = self.path("home")

    def played(self, *args, typed=b"", env=None):
        self.guard_data_files()
        finished = subprocess.run([CHALLENGE, *args], input=typed, capture_output=True, cwd=self.directory,
                                  env=harness.run_environment("C.UTF-8", dict({"XDG_DATA_HOME": self.home},
                                                                               **(env or {}))),
                                  timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        return finished.stdout.decode()

    def board(self, *args, env=None):
        letters, status = self.played(*args, env=env).splitlines()[:2]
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

    def first_word_of_the_day(self, date):
        """A word to find of the word of the day of date."""
        letters, _ = self.board("--date", date)
        base = "".join(letters.split()).lower()
        listed = subprocess.run([harness.dictionary_tool(), "words", "-d", self.directory, "--min-length", "4", base],
                                capture_output=True, check=True, env=harness.run_environment("C.UTF-8"))
        return listed.stdout.decode().split()[0]

    def test_a_day_played_counts_in_the_statistics_and_the_result_line_names_the_date(self):
        output = self.played("--date", "2027-01-02", typed=self.first_word_of_the_day("2027-01-02").encode() + b"\n")
        self.assertIn("Days played 1   streak 1 (best 1)   best rank Novice\n", output)
        found = self.first_word_of_the_day("2027-01-03")
        output = self.played("--date", "2027-01-03", typed=found.encode() + b"\n!\n")
        self.assertRegex(output, r"\nWords from a word, 3 January 2027: Novice, 1 of \d+\n")
        self.assertNotIn(found, output.rpartition("Words from a word")[2], "the result gives away no word")
        self.assertIn("Days played 2   streak 2 (best 2)   best rank Novice\n", output)

    def test_giving_up_on_a_list_longer_than_the_screen_goes_through_the_pager(self):
        sample_dictionary(self.directory)
        with harness.scratch_directory() as scratch:
            paged, pager = os.path.join(scratch, "paged"), os.path.join(scratch, "pager")
            with open(pager, "w") as f:
                f.write("#!/bin/sh\ncat > '%s'\n" % paged)
            os.chmod(pager, 0o755)
            session = self.start(binary=CHALLENGE, args=["электростанция"], locale="C.UTF-8",
                                 env={"XDG_DATA_HOME": self.home, "PAGER": pager})
            session.wait_for("word> ")
            session.type("!")
            self.assertEqual(session.wait_exit(), 0)
            with open(paged, encoding="utf-8") as f:
                listed = f.read()
        self.assertTrue(listed.startswith("Every word (+ found):\n4 letters: 0 of "), listed[:200])
        self.assertRegex(listed, r"\nfound 0 of \d+   points 0 of \d+   Novice\n")
        self.assertGreater(listed.count("\n"), harness.ROWS)
        self.assertNotIn("Every word", session.text, "not on the screen but through the pager")

    def test_without_a_date_the_word_of_the_local_day(self):
        # Fourteen hours east of UTC: a local day that is not the UTC one for ten hours of the day.
        today = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=14)).date().isoformat()
        self.assertEqual(self.board(env={"TZ": "XXX-14"}), self.board("--date", today))

    def test_a_dictionary_without_words_of_the_day_asks_for_a_word(self):
        with self.case():
            sample_dictionary(self.directory)
            finished = subprocess.run([CHALLENGE, "--date", "2027-01-03"], input=b"", capture_output=True,
                                      cwd=self.directory, env=harness.run_environment("C.UTF-8", {
                                          "XDG_DATA_HOME": self.path("home")}), timeout=harness.DEFAULT_TIMEOUT)
            self.assertEqual(finished.returncode, 1)
            self.assertEqual(finished.stderr, b"slovar-challenge: this dictionary has no words of the day for "
                                              b"2027-01-03; name a word yourself\n")


if __name__ == "__main__":
    unittest.main()

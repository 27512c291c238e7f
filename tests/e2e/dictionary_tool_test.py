"""Whole-program tests of slovar-dict, the dictionary tool: the real binary (SLOVAR_DICT_BIN), run with
subprocess in temporary folders."""

import fcntl
import itertools
import os
import re
import resource
import select
import shutil
import signal
import stat
import subprocess
import tempfile
import time
import unittest

import harness
import walk_model
from harness import dictionary_tool, index_bytes, record

TOOL = dictionary_tool()
RECORD_FILES = [f"slovar.{n}" for n in range(4, 22)]
DICTIONARY_FILES = set(RECORD_FILES) | {"slovar.nnn"}
HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_AFF = "/usr/share/hunspell/ru_RU.aff"
SHORT_USAGE = (b"Usage: slovar-dict words [SOURCE] [OPTION...] WORD...\n"
               b"       slovar-dict match [SOURCE] [OPTION...] PATTERN...\n"
               b"       slovar-dict anagrams [SOURCE] [OPTION...] PHRASE...\n"
               b"       slovar-dict letters [SOURCE] [--tsv]\n"
               b"       slovar-dict build [-o DIR] [--from-charset CHARSET] [--skip-capitalised]\n"
               b"                         [--days LIST] [--quiet] [FILE...]\n"
               b"       slovar-dict check [DIR]\n"
               b"       slovar-dict dump [DIR]\n"
               b"       slovar-dict nouns [FILE...]\n"
               b"       slovar-dict printout [--follow] FILE\n")


def run(*args, input=b"", cwd=None, limits=None):
    """The tool's result; limits ({resource: bytes}) bind it alone, with the signal of a file too large
    ignored, so that a write beyond the size limit fails instead of killing it."""

    def bind():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        for limit, size in (limits or {}).items():
            resource.setrlimit(limit, (size, size))

    return subprocess.run([TOOL, *args], input=input, capture_output=True, cwd=cwd, timeout=120, preexec_fn=bind)


def run_measured(*args):
    """The tool's result, without input, and its peak resident memory in bytes."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen([TOOL, *args], stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        _, wait_status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(wait_status)
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(args, process.returncode, out.read(), err.read()), usage.ru_maxrss * 1024


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def contents(folder):
    return {name: read_bytes(os.path.join(folder, name)) for name in os.listdir(folder)}


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="slovar-dict-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def write(self, name, data):
        with open(self.path(name), "wb") as file:
            file.write(data)
        return self.path(name)

    def build(self, *args, input=b""):
        return run("build", *args, input=input)

    def assertExit(self, result, status):
        self.assertEqual(result.returncode, status, result.stderr.decode(errors="replace"))


class CommandLineTest(ToolTest):
    def test_version(self):
        result = run("--version")
        self.assertExit(result, 0)
        self.assertEqual(result.stdout, b"slovar-dict 1.0.0\n")

    def test_help_names_every_command_and_option(self):
        for args in (["--help"], ["-h"], ["build", "--help"]):
            result = run(*args)
            self.assertExit(result, 0)
            text = result.stdout.decode()
            self.assertTrue(text.startswith("Usage: slovar-dict COMMAND"), text)
            for word in ("build", "check", "dump", "--output", "--from-charset", "--version", "unmunch"):
                self.assertIn(word, text)

    def test_wrong_usage_exits_2_and_says_why(self):
        for args, message in (
            ([], b"slovar-dict: no command given\n"),
            (["compile"], b"slovar-dict: unknown command 'compile'\n"),
            (["build", "--colour"], b"slovar-dict: unknown option '--colour'\n"),
            (["build", "-o"], b"slovar-dict: option '-o' needs a value\n"),
            (["check", "a", "b"], b"slovar-dict: one folder only, not also 'b'\n"),
        ):
            result = run(*args)
            self.assertExit(result, 2)
            self.assertEqual(result.stdout, b"")
            self.assertEqual(result.stderr, message + SHORT_USAGE + b"Try 'slovar-dict --help' for more information.\n")

    def test_help_and_a_wrong_command_line_speak_the_users_language(self):
        english = ("Usage: slovar-dict COMMAND [ARGUMENT...]\n", "  -h, --help              show this help and stop\n",
                   "slovar-dict: unknown command 'compile'\n" + SHORT_USAGE.decode()
                   + "Try 'slovar-dict --help' for more information.\n",
                   "slovar-dict: pattern '[ab': a '[' without its ']'\n")
        russian = ("Запуск: slovar-dict КОМАНДА [АРГУМЕНТ...]\n",
                   "  -h, --help              показать эту справку и выйти\n",
                   "slovar-dict: неизвестная команда 'compile'\n"
                   "Запуск: slovar-dict words [ИСТОЧНИК] [ПАРАМЕТР...] СЛОВО...\n",
                   "slovar-dict: шаблон '[ab': '[' без своей ']'\n")
        word_list = self.write("words.txt", "кошка\n".encode())
        for locale, (beginning, help_line, complaint, wrong_pattern) in (
                ("C.UTF-8", english), ("ru_RU.UTF-8", russian), ("ru_RU.KOI8-R", russian)):
            with self.subTest(locale=locale):
                environment = harness.run_environment(locale)
                codec = harness.screen_codec(locale)
                helped = subprocess.run([TOOL, "--help"], capture_output=True, env=environment, timeout=60)
                self.assertExit(helped, 0)
                text = helped.stdout.decode(codec)
                self.assertTrue(text.startswith(beginning), text)
                self.assertIn(help_line, text)
                # What a person types stays as it is in every language.
                for word in ("--skip-capitalised", "--from-charset", "--days", "--dictionary", "slovar.nnn", "unmunch",
                             "lt-proc", "${XDG_DATA_HOME:-~/.local/share}/slovar"):
                    self.assertIn(word, text)
                wrong = subprocess.run([TOOL, "compile"], capture_output=True, env=environment, timeout=60)
                self.assertExit(wrong, 2)
                self.assertEqual(wrong.stdout, b"")
                self.assertTrue(wrong.stderr.decode(codec).startswith(complaint), wrong.stderr.decode(codec))
                matched = subprocess.run([TOOL, "match", "-f", word_list, "[ab"], capture_output=True, env=environment,
                                         timeout=60)
                self.assertExit(matched, 2)
                self.assertTrue(matched.stderr.decode(codec).startswith(wrong_pattern), matched.stderr.decode(codec))

    def test_what_scripts_read_stays_english_under_a_russian_locale(self):
        list_file = self.write("words.txt", "Петр\nпереворот\nкто-то\nкот\n".encode())
        said = {}
        for locale in ("C.UTF-8", "ru_RU.UTF-8"):
            shutil.rmtree(self.path("dict"), ignore_errors=True)
            built = subprocess.run([TOOL, "build", "--skip-capitalised", "-o", self.path("dict"), list_file],
                                   capture_output=True, env=harness.run_environment(locale), timeout=60)
            self.assertExit(built, 0)
            said[locale] = built.stdout
        self.assertIn(b"left out 1 capitalised words (--skip-capitalised)\n", said["C.UTF-8"])
        self.assertEqual(said["ru_RU.UTF-8"], said["C.UTF-8"])

    def test_what_the_tool_says_to_a_person_speaks_the_users_language(self):
        """A table of representative messages: build's warnings with a count in each of the three Russian
        plural forms (1, 3 and 5 lines), an error of a folder, check's report and the letter table."""
        not_a_folder = self.write("file", b"")
        clean_list = self.write("words.txt", "кошка\n".encode())
        dictionary = self.path("dict")
        self.assertExit(self.build("-o", dictionary, input="кошка\nжаба\n".encode()), 0)

        def short_lines(count):
            lines = self.write("short%d.txt" % count, "кот\n".encode() * count + "кошка\n".encode())
            return (["build", "-o", self.path("built%d" % count), lines],
                    ", ".join("%s:%d" % (lines, n) for n in range(1, min(count, 3) + 1)))

        one, one_shown = short_lines(1)
        three, three_shown = short_lines(3)
        five, five_shown = short_lines(5)
        cases = (
            (one, "stderr", "slovar-dict: warning: skipped 1 line, too short: %s\n" % one_shown,
             "slovar-dict: предупреждение: пропущена 1 строка, меньше 4 букв: %s\n" % one_shown),
            (three, "stderr", "slovar-dict: warning: skipped 3 lines, too short: %s\n" % three_shown,
             "slovar-dict: предупреждение: пропущены 3 строки, меньше 4 букв: %s\n" % three_shown),
            (five, "stderr", "slovar-dict: warning: skipped 5 lines, too short: %s and 2 more\n" % five_shown,
             "slovar-dict: предупреждение: пропущено 5 строк, меньше 4 букв: %s и ещё 2\n" % five_shown),
            (["build", "-o", os.path.join(not_a_folder, "dict"), clean_list], "stderr",
             "slovar-dict: cannot create the folder %s/dict: %s is not a folder\n" % (not_a_folder, not_a_folder),
             "slovar-dict: не удаётся создать папку %s/dict: %s — не папка\n" % (not_a_folder, not_a_folder)),
            (["check", dictionary], "stdout", "%s: the dictionary is fine, 2 words\n" % dictionary,
             "%s: словарь в порядке, 2 слова\n" % dictionary),
            (["check", self.folder], "stdout",
             "%s: no dictionary here (none of slovar.4 to slovar.21 and slovar.nnn)\n" % self.folder,
             "%s: здесь нет словаря (ни одного из файлов slovar.4 … slovar.21 и slovar.nnn)\n" % self.folder),
            (["letters", "-d", dictionary], "stdout", "words    2\nletters  9\naverage  4.50\n",
             "слов       2\nбукв       9\nв среднем  4.50\n"),
        )
        for args, channel, english, russian in cases:
            for locale, message in (("C.UTF-8", english), ("ru_RU.UTF-8", russian)):
                with self.subTest(args=args[:1], expected=message, locale=locale):
                    done = subprocess.run([TOOL, *args], capture_output=True, env=harness.run_environment(locale),
                                          timeout=60)
                    said = getattr(done, channel).decode()
                    if args[0] == "letters":
                        said = "".join(said.splitlines(keepends=True)[32:])
                    self.assertEqual(said, message)

    def test_unknown_option_exits_2_and_creates_nothing(self):
        for args in (["build", "--colour"], ["build", "-o", "new", "--colour", "words.txt"], ["check", "-x"]):
            with self.subTest(args=args):
                result = run(*args, input="кошка\n".encode(), cwd=self.folder)
                self.assertExit(result, 2)
                self.assertEqual(result.stdout, b"")
                self.assertTrue(result.stderr.startswith(b"slovar-dict: unknown option '-"), result.stderr)
                self.assertIn(SHORT_USAGE, result.stderr)
                self.assertEqual(os.listdir(self.folder), [])


class BuildTest(ToolTest):
    def test_writes_exact_records_and_index(self):
        words = "Ёлка\nкошка\n  ежик \nЖаба\r\nёжик\nКошка\nбелка\nелка\n".encode()
        result = self.build("-o", self.path("dict"), input=words)
        self.assertExit(result, 0)
        dictionary = contents(self.path("dict"))
        self.assertEqual(set(dictionary), DICTIONARY_FILES)
        # ё right after е: ежик елка ёжик ёлка жаба.
        self.assertEqual(dictionary["slovar.4"], b"".join(map(record, ["ежик", "елка", "ёжик", "ёлка", "жаба"])))
        self.assertEqual(dictionary["slovar.5"], record("белка") + record("кошка"))
        for name in RECORD_FILES[2:]:
            self.assertEqual(dictionary[name], b"", name)
        self.assertEqual(dictionary["slovar.nnn"], b"0\r\n0\r\n0\r\n5\r\n2\r\n" + b"0\r\n" * 17)

    def test_reports_kept_and_skipped_lines(self):
        list_file = self.write("words.txt", "кот\nкошка\ncat\n\nкошка\n".encode() + "привет".encode("cp1251") +
                               "\nкто-то\nад\nох\nум\n".encode())
        result = self.build("-o", self.path("dict"), list_file, "-", input="абвгдеёжзийклмнопрстуф\n".encode())
        self.assertExit(result, 0)
        stderr = result.stderr.decode()
        self.assertEqual(
            stderr.splitlines(),
            [
                f"slovar-dict: warning: skipped 1 line, not Cyrillic: {list_file}:3",
                f"slovar-dict: warning: skipped 1 line, hyphenated: {list_file}:7",
                f"slovar-dict: warning: skipped 1 line, not valid UTF-8: {list_file}:6",
                f"slovar-dict: warning: skipped 4 lines, too short: {list_file}:1, {list_file}:8, {list_file}:9 "
                "and 1 more",
                "slovar-dict: warning: skipped 1 line, too long: (standard input):1",
            ],
        )
        summary = result.stdout.decode()
        self.assertIn(f"kept 1 words in {self.path('dict')}:\n", summary)
        self.assertIn("   5 letters: 1\n", summary)
        self.assertIn("skipped 8 lines: 1 not Cyrillic, 1 hyphenated, 1 not valid UTF-8, 4 too short, 1 too long\n",
                      summary)
        self.assertNotIn("capitalised", summary, "said only when asked")
        self.assertIn("dropped 1 repeated words\n", summary)

    def test_skip_capitalised_leaves_out_names_and_abbreviations(self):
        list_file = self.write("words.txt", "Петр\nЕвропа\nСССР\nпереворот\nперт\nРоза\nроза\n".encode())
        for options, kept in (([], ["перт", "петр", "роза", "ссср", "европа", "переворот"]),
                              (["--skip-capitalised"], ["перт", "роза", "переворот"])):
            with self.subTest(options=options):
                shutil.rmtree(self.path("dict"), ignore_errors=True)
                result = self.build(*options, "-o", self.path("dict"), list_file)
                self.assertExit(result, 0)
                self.assertEqual(result.stderr, b"", "leaving out what was asked is no warning")
                self.assertEqual(run("dump", self.path("dict")).stdout.decode().split(), kept)
                said = re.search(r"^left out (\d+) capitalised words \(--skip-capitalised\)$", result.stdout.decode(),
                                 re.MULTILINE)
                self.assertEqual(said and int(said.group(1)), 4 if options else None, result.stdout)

    def test_reads_another_charset_when_told(self):
        words = "Кошка\nёжик\n".encode("koi8-r")
        result = self.build("--from-charset", "KOI8-R", "-o", self.path("dict"), input=words)
        self.assertExit(result, 0)
        self.assertEqual(contents(self.path("dict"))["slovar.4"], record("ёжик"))
        self.assertEqual(contents(self.path("dict"))["slovar.5"], record("кошка"))

    def test_unknown_charset_fails_and_writes_nothing(self):
        result = self.build("--from-charset", "NO-SUCH-CHARSET", "-o", self.path("dict"), input="кошка\n".encode())
        self.assertExit(result, 1)
        self.assertIn(b"NO-SUCH-CHARSET", result.stderr)
        self.assertFalse(os.path.exists(self.path("dict")))

    def test_no_usable_word_fails_and_writes_nothing(self):
        for words in (b"", b"\n\n", "кот\ncat\n12345\n".encode()):
            result = self.build("-o", self.path("dict"), input=words)
            self.assertExit(result, 1)
            message = b"slovar-dict: no word of 4 to 21 Russian letters in the input; nothing written\n"
            self.assertTrue(result.stderr.endswith(message), result.stderr)
            self.assertFalse(os.path.exists(self.path("dict")))

    def test_missing_input_fails_and_keeps_the_old_dictionary(self):
        self.assertExit(self.build("-o", self.folder, input="кошка\n".encode()), 0)
        old = contents(self.folder)
        missing = self.path("missing.txt")
        result = self.build("-o", self.folder, "-", missing, input="жаба\n".encode())
        self.assertExit(result, 1)
        self.assertEqual(result.stderr, f"slovar-dict: {missing}: No such file or directory\n".encode())
        self.assertEqual(contents(self.folder), old)

    def test_output_that_is_no_folder_fails_with_a_message(self):
        plain = self.write("plain", b"data")
        for output in (plain, os.path.join(plain, "below")):
            result = self.build("-o", output, input="кошка\n".encode())
            self.assertExit(result, 1)
            self.assertIn(f"slovar-dict: cannot create the folder {output}: ".encode(), result.stderr)
        self.assertEqual(contents(self.folder), {"plain": b"data"})

    def test_output_through_a_link_to_nothing_names_the_link(self):
        os.symlink("nowhere", self.path("dangl"))
        for output in (self.path("dangl"), os.path.join(self.path("dangl"), "below")):
            result = self.build("-o", output, input="кошка\n".encode())
            self.assertExit(result, 1)
            self.assertEqual(result.stderr.decode(), f"slovar-dict: cannot create the folder {output}: "
                                                     f"{self.path('dangl')} is a symbolic link to 'nowhere', "
                                                     "which does not exist\n")
        self.assertEqual(os.listdir(self.folder), ["dangl"])

    def test_memory_stays_flat_for_a_line_of_any_length(self):
        words = self.write("words.txt", "кошка\nжаба\n".encode())
        # A quarter of a gigabyte of zero bytes without a line feed, as /dev/zero gives, in a sparse file.
        zeros = self.path("zeros")
        with open(zeros, "wb") as file:
            file.truncate(256 << 20)
        small, small_peak = run_measured("build", "-o", self.path("small"), words)
        large, large_peak = run_measured("build", "-o", self.path("large"), words, zeros, words)
        self.assertExit(small, 0)
        self.assertExit(large, 0)
        self.assertEqual(large.stderr.decode(), f"slovar-dict: warning: skipped 1 line, too long: {zeros}:1\n")
        self.assertIn(b"skipped 1 lines: 0 not Cyrillic, 0 hyphenated, 0 not valid UTF-8, 0 too short, 1 too long\n",
                      large.stdout)
        self.assertEqual(contents(self.path("large")), contents(self.path("small")))
        self.assertLess(large_peak - small_peak, 16 << 20, "peak memory grew with the line's length")

    def test_memory_follows_the_different_words_not_their_repeats(self):
        once = self.write("once.txt", "переворот\nкошка\n".encode())
        # Three million lines of two words, 57 MB.
        repeated = self.write("repeated.txt", "переворот\nкошка\n".encode() * 1500000)
        for source in (["build", "-o", self.path("dict")], ["words", "-f"]):
            with self.subTest(source=source[0]):
                operands = [] if source[0] == "build" else ["переворот"]
                small, small_peak = run_measured(*source, once, *operands)
                large, large_peak = run_measured(*source, repeated, *operands)
                self.assertExit(small, 0)
                self.assertExit(large, 0)
                self.assertEqual(large.stdout.replace(b"dropped 2999998", b"dropped 0"), small.stdout)
                self.assertLess(large_peak - small_peak, 16 << 20, "peak memory grew with the repeats")

    @unittest.skipIf(harness.sanitized(TOOL), "a sanitizer reserves more address space than any limit leaves")
    def test_running_out_of_memory_names_the_line_and_writes_nothing(self):
        # A million different words of 17 letters; they take more memory than the limit leaves.
        alphabet = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        words = ("".join(letters) + "ааааааааааааа" for letters in itertools.product(alphabet, repeat=4))
        word_list = "".join(word + "\n" for word in itertools.islice(words, 1_000_000)).encode()
        result = self.build("-o", self.path("dict"), input=word_list)
        self.assertExit(result, 0)
        result = run("build", "-o", self.path("limited"), input=word_list, limits={resource.RLIMIT_AS: 64 << 20})
        self.assertExit(result, 1)
        failure = re.fullmatch(rb"slovar-dict: \(standard input\):(\d+): out of memory with (\d+) words kept\n",
                               result.stderr)
        self.assertIsNotNone(failure, result.stderr)
        line, kept = map(int, failure.groups())
        self.assertEqual(kept, line - 1)
        self.assertLess(line, 1_000_000)
        self.assertFalse(os.path.exists(self.path("limited")))

    def test_a_file_that_cannot_be_written_whole_fails_and_keeps_the_old_dictionary(self):
        self.assertExit(self.build("-o", self.folder, input="кошка\nёжик\n".encode()), 0)
        old = contents(self.folder)
        # 200 words of 4 letters are 8000 bytes of slovar.4, more than the file-size limit allows.
        letters = itertools.product("абвгдежзий", repeat=4)
        words = "".join("".join(word) + "\n" for word in itertools.islice(letters, 200))
        result = run("build", "-o", self.folder, input=words.encode(), limits={resource.RLIMIT_FSIZE: 4096})
        self.assertExit(result, 1)
        self.assertRegex(result.stderr.decode(),
                         r"\Aslovar-dict: %s/\.slovar-build-\w{6}/slovar\.4: File too large\n\Z" % re.escape(self.folder))
        # Nothing of the build stays: no staging folder, no lock file.
        self.assertEqual(contents(self.folder), old)

    def test_most_lines_in_another_charset_bring_a_hint(self):
        hint = ("slovar-dict: warning: most lines (%d of %d) are not valid UTF-8; name the charset of the word "
                "lists with --from-charset, such as KOI8-R or CP1251\n")
        koi8_words = "кошка\nжаба\nёжик\n".encode("koi8-r")
        result = self.build("-o", self.path("dict"), input=koi8_words + "белка\n".encode())
        self.assertExit(result, 0)
        self.assertTrue(result.stderr.endswith((hint % (3, 4)).encode()), result.stderr)
        result = self.build("-o", self.path("dict"), input="кошка\nжаба\n".encode("cp1251"))
        self.assertExit(result, 1)
        self.assertTrue(result.stderr.endswith((hint % (2, 2)).encode() + b"slovar-dict: no word of 4 to 21 Russian "
                                               b"letters in the input; nothing written\n"), result.stderr)
        result = self.build("-o", self.path("dict"), input=koi8_words + "белка\nелка\nутка\n".encode())
        self.assertExit(result, 0)
        self.assertNotIn(b"most lines", result.stderr)

    def test_a_build_waits_for_the_one_that_holds_the_folder_and_says_so_in_the_users_language(self):
        os.mkdir(self.path("dict"))
        english = "slovar-dict: another build is writing the dictionary in {}; waiting for it to end (Ctrl-C stops waiting)\n"
        russian = "slovar-dict: словарь в {} сейчас пишет другая сборка; жду, пока она закончит (Ctrl-C прервёт ожидание)\n"
        # Where the Russian locale is, when it had to be built, for the cases that name it in another variable.
        russian_locales = {"LOCPATH": harness.locale_environment("ru_RU.UTF-8").get("LOCPATH")}
        cases = (("C.UTF-8", {}, english), ("ru_RU.UTF-8", {}, russian), ("ru_RU.KOI8-R", {}, russian),
                 ("C.UTF-8", {"LC_MESSAGES": "ru_RU.UTF-8", **russian_locales}, english),
                 ("C.UTF-8", {"LC_ALL": "", "LC_MESSAGES": "ru_RU.UTF-8", "LANG": "C.UTF-8", **russian_locales},
                  russian),
                 ("C.UTF-8", {"LC_ALL": "", "LC_MESSAGES": "", "LANG": "ru_RU.UTF-8", **russian_locales}, russian),
                 ("ru_RU.UTF-8", {"LC_ALL": "", "LC_MESSAGES": "C"}, english))
        for locale, env, message in cases:
            with self.subTest(locale=locale, env=env):
                environment = harness.run_environment(locale, env)
                with open(self.path("dict", ".slovar-build.lock"), "w") as lock:
                    fcntl.flock(lock, fcntl.LOCK_EX)
                    build = subprocess.Popen([TOOL, "build", "-o", self.path("dict")], stdin=subprocess.PIPE,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment)
                    build.stdin.write("кошка\n".encode())
                    build.stdin.close()
                    said = build.stderr.readline()
                    build.stderr.close()
                    self.assertIsNone(build.poll())
                # Given up with the lock file in place: the build takes it over and removes it.
                self.assertEqual(build.wait(timeout=120), 0)
                self.assertEqual(said.decode(harness.screen_codec(locale)), message.format(self.path("dict")))
                self.assertEqual(set(os.listdir(self.path("dict"))), DICTIONARY_FILES)

    def test_what_a_killed_build_left_goes_with_the_next_build(self):
        self.assertExit(self.build("-o", self.folder, input="кошка\nёжик\n".encode()), 0)
        self.write("LPT1", b"printout")
        # A killed build's lock file, free now, and its staging folder with the files it had written.
        self.write(".slovar-build.lock", b"")
        os.mkdir(self.path(".slovar-build-dead01"))
        for name in ("slovar.4", "slovar.5"):
            self.write(os.path.join(".slovar-build-dead01", name), b"x" * 40)
        self.assertExit(self.build("-o", self.folder, input="жаба\nбелка\n".encode()), 0)
        self.assertEqual(set(os.listdir(self.folder)), DICTIONARY_FILES | {"LPT1"})
        self.assertExit(run("check", self.folder), 0)

    @unittest.skipIf(os.geteuid() == 0, "permissions do not bind root")
    def test_read_only_folder_fails_and_keeps_the_old_dictionary(self):
        self.assertExit(self.build("-o", self.folder, input="кошка\n".encode()), 0)
        old = contents(self.folder)
        os.chmod(self.folder, stat.S_IRUSR | stat.S_IXUSR)
        self.addCleanup(os.chmod, self.folder, stat.S_IRWXU)
        result = self.build("-o", self.folder, input="жаба\n".encode())
        self.assertExit(result, 1)
        self.assertIn(b"Permission denied", result.stderr)
        os.chmod(self.folder, stat.S_IRWXU)
        self.assertEqual(contents(self.folder), old)


class CheckAndDumpTest(ToolTest):
    WORDS = "абвг\nЁЛКА\nелка\nкошка\nжаба\nпрестидижитаторство\nщи\nЯблоко\nёж\nабвгдеёжзийклмнопрсту\n"

    def setUp(self):
        super().setUp()
        self.assertExit(self.build("-o", self.path("dict"), input=self.WORDS.encode()), 0)

    def test_check_passes_a_built_dictionary(self):
        result = run("check", self.path("dict"))
        self.assertExit(result, 0)
        self.assertEqual(result.stdout, f"{self.path('dict')}: the dictionary is fine, 8 words\n".encode())
        self.assertEqual(result.stderr, b"")

    def test_check_runs_in_the_current_folder_by_default(self):
        result = run("check", cwd=self.path("dict"))
        self.assertExit(result, 0)
        self.assertEqual(result.stdout, b".: the dictionary is fine, 8 words\n")

    def test_check_names_the_file_and_place_of_each_problem(self):
        dict_path = self.path("dict")

        def spoil_byte(name, at, value):
            data = bytearray(contents(dict_path)[name])
            data[at] = value
            self.write(os.path.join("dict", name), bytes(data))

        cases = (
            (lambda: os.remove(os.path.join(dict_path, "slovar.13")), "slovar.13: No such file or directory"),
            (
                lambda: self.write("dict/slovar.nnn",
                                   index_bytes({4: 4, 5: 1, 6: 1, 19: 1, 21: 1}).replace(b"\r\n", b"\n")),
                "slovar.nnn:1: line ends in LF without CR",
            ),
            (lambda: self.write("dict/slovar.nnn", index_bytes({4: 5, 5: 1, 6: 1, 19: 1, 21: 1})),
             "slovar.4: 160 bytes, expected 200 for the count 5 in slovar.nnn"),
            (lambda: spoil_byte("slovar.4", 40, 5), "slovar.4: record 2: length byte 5, expected 4"),
            (lambda: spoil_byte("slovar.6", 1, ord("A")),
             "slovar.6: record 1: byte 1 is 0x41, not a lower-case Russian letter in CP866"),
            (lambda: spoil_byte("slovar.4", 80 + 1, 0x80),
             "slovar.4: record 3: byte 1 is 0x80, not a lower-case Russian letter in CP866"),
            (lambda: spoil_byte("slovar.19", 39, 7), "slovar.19: record 1: byte 39 after the word is 0x07, not 0"),
        )
        for spoil, problem in cases:
            with self.subTest(problem=problem):
                shutil.rmtree(dict_path)
                self.assertExit(self.build("-o", dict_path, input=self.WORDS.encode()), 0)
                spoil()
                result = run("check", dict_path)
                self.assertExit(result, 1)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.stdout.decode(),
                                 f"{dict_path}/{problem}\n{dict_path}: the dictionary has problems\n")

    def test_check_and_dump_refuse_at_once_what_is_no_file_and_say_what_it_is(self):
        dict_path = self.path("dict")
        words_before = {"slovar.8": "абвг\nелка\nёлка\nжаба\nкошка\nяблоко\n", "slovar.nnn": ""}

        def fifo(path):
            os.mkfifo(path)
            # A writer that never writes: a read of the FIFO would wait for ever.
            writer = os.open(path, os.O_RDWR)
            self.addCleanup(os.close, writer)

        for name in ("slovar.8", "slovar.nnn"):
            for make, what in ((fifo, "a FIFO"), (lambda path: os.symlink("/dev/zero", path), "a character device"),
                               (os.mkdir, "a folder")):
                with self.subTest(name=name, what=what):
                    shutil.rmtree(dict_path)
                    self.assertExit(self.build("-o", dict_path, input=self.WORDS.encode()), 0)
                    os.remove(os.path.join(dict_path, name))
                    make(os.path.join(dict_path, name))
                    problem = f"{dict_path}/{name}: {what}, not a file\n"
                    result = run("check", dict_path)
                    self.assertExit(result, 1)
                    self.assertEqual(result.stdout.decode(), problem + f"{dict_path}: the dictionary has problems\n")
                    result = run("dump", dict_path)
                    self.assertExit(result, 1)
                    self.assertEqual(result.stdout.decode(), words_before[name])
                    self.assertEqual(result.stderr.decode(), "slovar-dict: " + problem)

    def test_check_says_that_an_interrupted_build_left_an_incomplete_dictionary_that_building_again_repairs(self):
        dict_path = self.path("dict")
        os.remove(os.path.join(dict_path, "slovar.nnn"))
        os.mkdir(self.path("dict", ".slovar-build-dead01"))
        self.write("dict/.slovar-build-dead01/slovar.9", b"")
        self.write("dict/LPT1", b"printout")
        result = run("check", dict_path)
        self.assertExit(result, 1)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(
            result.stdout.decode(),
            f"{dict_path}/slovar.nnn: No such file or directory\n"
            f"{dict_path}: left by an interrupted build: .slovar-build-dead01; the next build removes them\n"
            f"{dict_path}: the dictionary is incomplete, as an interrupted build leaves it; running build again "
            "repairs it\n")
        self.assertExit(self.build("-o", dict_path, input=self.WORDS.encode()), 0)
        result = run("check", dict_path)
        self.assertExit(result, 0)
        self.assertEqual(result.stdout, f"{dict_path}: the dictionary is fine, 8 words\n".encode())
        self.assertEqual(set(contents(dict_path)), DICTIONARY_FILES | {"LPT1"})

    def test_check_of_a_folder_without_a_dictionary_says_so_in_one_line(self):
        self.write("LPT1", b"printout")
        for folder, line in (
            (self.folder, f"{self.folder}: no dictionary here (none of slovar.4 to slovar.21 and slovar.nnn)\n"),
            (self.path("missing"), f"{self.path('missing')}: No such file or directory\n"),
        ):
            result = run("check", folder)
            self.assertExit(result, 1)
            self.assertEqual(result.stdout.decode(), line)
            self.assertEqual(result.stderr, b"")

    def test_dump_into_a_full_disk_fails(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([TOOL, "dump", self.path("dict")], stdout=full, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, b"slovar-dict: standard output: No space left on device\n")

    def test_dump_lists_every_word_as_utf8_in_file_and_record_order(self):
        result = run("dump", self.path("dict"))
        self.assertExit(result, 0)
        self.assertEqual(
            result.stdout.decode("utf-8").splitlines(),
            ["абвг", "елка", "ёлка", "жаба", "кошка", "яблоко", "престидижитаторство", "абвгдеёжзийклмнопрсту"],
        )

    def test_dump_then_build_gives_the_same_files_byte_for_byte(self):
        dumped = run("dump", self.path("dict"))
        self.assertExit(dumped, 0)
        result = self.build("-o", self.path("again"), input=dumped.stdout)
        self.assertExit(result, 0)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(contents(self.path("again")), contents(self.path("dict")))

    def test_dump_of_a_broken_dictionary_fails_naming_the_record(self):
        data = bytearray(contents(self.path("dict"))["slovar.5"])
        data[0] = 9
        self.write("dict/slovar.5", bytes(data))
        result = run("dump", self.path("dict"))
        self.assertExit(result, 1)
        self.assertEqual(
            result.stderr.decode(), f"slovar-dict: {self.path('dict')}/slovar.5: record 1: length byte 9, expected 5\n"
        )

    def test_dump_of_a_missing_dictionary_fails(self):
        result = run("dump", self.path("nothing here"))
        self.assertExit(result, 1)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(
            result.stderr.decode(), f"slovar-dict: {self.path('nothing here')}/slovar.nnn: No such file or directory\n"
        )


class PrintoutTest(ToolTest):
    def read_until(self, stream, expected):
        """What `stream` gives until it ends in `expected`."""
        shown = b""
        while not shown.endswith(expected):
            ready, _, _ = select.select([stream], [], [], 30)
            self.assertTrue(ready, f"waited in vain for {expected!r} after {shown!r}")
            block = os.read(stream.fileno(), 4096)
            self.assertTrue(block, f"the output ended after {shown!r}")
            shown += block
        return shown

    def test_follow_shows_the_next_listing_from_its_top_once_the_file_is_emptied(self):
        printer = self.write("LPT1", "кот слон кошка\r\nёж\r\n".encode("cp866"))
        follow = subprocess.Popen([TOOL, "printout", "--follow", printer], stdout=subprocess.PIPE,
                                  env={**os.environ, "LC_ALL": "C.UTF-8"})
        self.addCleanup(follow.stdout.close)
        self.addCleanup(follow.wait)
        self.addCleanup(follow.kill)
        self.assertEqual(self.read_until(follow.stdout, "ёж\n".encode()), "кот слон кошка\nёж\n".encode())
        # As --clear-printout empties it, then the next listing, shorter than the last.
        with open(printer, "wb"):
            pass
        with open(printer, "ab") as file:
            file.write("жаба\r\n".encode("cp866"))
        self.assertEqual(self.read_until(follow.stdout, "жаба\n".encode()), "жаба\n".encode())
        follow.send_signal(signal.SIGINT)
        self.assertEqual(follow.wait(timeout=30), -signal.SIGINT)

    @unittest.skipIf(harness.sanitized(TOOL), "a sanitizer holds freed memory back for a while")
    def test_a_file_without_a_line_end_is_shown_in_memory_that_stays_small(self):
        small = self.write("small", b"\xAA" * 1000)
        # 128 MiB of zero bytes without a line feed, in a sparse file.
        zeros = self.path("zeros")
        with open(zeros, "wb") as file:
            file.truncate(128 << 20)
        small_result, small_peak = run_measured("printout", small)
        large_result, large_peak = run_measured("printout", zeros)
        self.assertExit(small_result, 0)
        self.assertExit(large_result, 0)
        self.assertEqual(small_result.stdout, "к".encode() * 1000)
        self.assertEqual(len(large_result.stdout), 128 << 20)
        self.assertLess(large_peak - small_peak, 16 << 20, "peak memory grew with the line's length")


class ClosedOutputTest(ToolTest):
    """A closed output ends every command at once and quietly, with status 0 (check: its verdict), whether
    the caller lets SIGPIPE end its children or ignores it."""

    def setUp(self):
        super().setUp()
        # Words enough for many writes: 200,000 of six letters, every one of them listed for the base word.
        letters, words, records, _ = walk_model.big_dictionary()
        self.letters = letters
        os.mkdir(self.path("dict"))
        os.mkdir(self.path("broken"))
        harness.write_dictionary(self.path("dict"), counts={6: len(words)}, extra={"slovar.6": records})
        harness.write_dictionary(self.path("broken"), counts={6: 2}, extra={"slovar.6": records[:40]})
        with open(self.path("list.txt"), "wb") as file:
            file.write("кошка\nмышка\n".encode())

    def commands(self):
        """(what, arguments, status)"""
        return (("words", ["words", "-d", self.path("dict"), self.letters], 0),
                ("words --count", ["words", "--count", "-d", self.path("dict"), self.letters], 0),
                ("dump", ["dump", self.path("dict")], 0),
                ("letters", ["letters", "-d", self.path("dict")], 0),
                ("check of a fine dictionary", ["check", self.path("dict")], 0),
                ("check of a broken one", ["check", self.path("broken")], 1),
                ("build", ["build", "-o", self.path("built"), self.path("list.txt")], 0),
                ("help", ["--help"], 0))

    def run_into_a_closed_pipe(self, args, sigpipe):
        reading, writing = os.pipe()
        os.close(reading)
        try:
            return subprocess.run([TOOL, *args], stdout=writing, stderr=subprocess.PIPE, timeout=120,
                                  preexec_fn=lambda: signal.signal(signal.SIGPIPE, sigpipe))
        finally:
            os.close(writing)

    def test_every_command_ends_quietly_on_a_closed_output(self):
        for (what, args, status), sigpipe in itertools.product(self.commands(), (signal.SIG_DFL, signal.SIG_IGN)):
            with self.subTest(what, sigpipe=sigpipe.name):
                result = self.run_into_a_closed_pipe(args, sigpipe)
                self.assertEqual((result.returncode, result.stderr), (status, b""))
        # The build was done whole before its summary found no reader.
        self.assertExit(run("check", self.path("built")), 0)

    def test_a_pipe_to_head_ends_quietly_in_a_shell_that_fails_on_any_status(self):
        for trap in ("", "trap '' PIPE; "):
            for what, args, status in self.commands()[:4]:
                with self.subTest(what, trap=trap):
                    shell = subprocess.run(["bash", "-c", trap + 'set -o pipefail; "$@" | head -n1 >/dev/null',
                                            "bash", TOOL, *args], capture_output=True, timeout=120)
                    self.assertEqual((shell.returncode, shell.stderr), (status, b""))


class SignalTest(ToolTest):
    def test_a_bus_signal_sent_in_the_middle_of_a_walk_ends_the_tool_as_it_would(self):
        if harness.sanitized(TOOL):
            self.skipTest("a sanitizer takes SIGBUS for a crash of the program's own")
        letters, words, records, _ = walk_model.big_dictionary()
        harness.write_dictionary(self.folder, counts={6: len(words)}, extra={"slovar.6": records})
        reading, writing = os.pipe()
        self.addCleanup(os.close, reading)
        tool = subprocess.Popen([TOOL, "words", "-d", self.folder, letters], stdout=writing, stderr=subprocess.PIPE)
        os.close(writing)
        # The pipe full, unread: the tool waits in a write, far from the end of its walk.
        capacity = fcntl.fcntl(reading, 1032)  # F_GETPIPE_SZ
        deadline = time.monotonic() + harness.DEFAULT_TIMEOUT
        while harness.waiting_bytes(reading) < capacity and time.monotonic() < deadline:
            time.sleep(0.01)
        tool.send_signal(signal.SIGBUS)
        self.assertEqual(tool.wait(timeout=harness.DEFAULT_TIMEOUT), -signal.SIGBUS)
        tool.stderr.close()


@unittest.skipUnless(
    shutil.which("unmunch") and os.path.exists(HUNSPELL_DIC), "needs Debian's hunspell-ru and hunspell-tools"
)
class RealDictionaryTest(ToolTest):
    def test_the_hunspell_word_forms_build_check_and_round_trip(self):
        unmunch = subprocess.run(["unmunch", HUNSPELL_DIC, HUNSPELL_AFF], capture_output=True, timeout=120)
        self.assertEqual(unmunch.returncode, 0)
        result = self.build("-o", self.path("dict"), input=unmunch.stdout)
        self.assertExit(result, 0)
        kept = int(result.stdout.split()[1])
        self.assertGreater(kept, 1_000_000)
        self.assertRegex(result.stdout, rb"\b0 not Cyrillic, \d+ hyphenated, 0 not valid UTF-8")
        check = run("check", self.path("dict"))
        self.assertExit(check, 0)
        self.assertIn(f"fine, {kept} words".encode(), check.stdout)
        dumped = run("dump", self.path("dict"))
        self.assertEqual(len(dumped.stdout.splitlines()), kept)
        self.assertExit(self.build("-o", self.path("again"), input=dumped.stdout), 0)
        self.assertEqual(contents(self.path("again")), contents(self.path("dict")))

    def test_the_hunspell_word_forms_without_names_list_no_name(self):
        unmunch = subprocess.run(["unmunch", HUNSPELL_DIC, HUNSPELL_AFF], capture_output=True, timeout=120)
        result = self.build("--skip-capitalised", "-o", self.path("dict"), input=unmunch.stdout)
        self.assertExit(result, 0)
        left_out = int(re.search(rb"^left out (\d+) capitalised words", result.stdout, re.MULTILINE).group(1))
        self.assertGreater(left_out, 10000)
        # One line for each reason, not one for each line skipped.
        self.assertLessEqual(len(result.stderr.splitlines()), 5, result.stderr)
        listed = run("words", "-d", self.path("dict"), "переворот").stdout.decode().split()
        self.assertIn("ворот", listed)
        for name in ("петр", "перт", "европе"):
            self.assertNotIn(name, listed)


if __name__ == "__main__":
    unittest.main()

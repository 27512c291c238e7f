"""The installed program: `cmake --install` into a temporary prefix, which is then moved, the tree it
holds, its man pages, and base words played through the installed launcher from fresh home folders."""

import gzip
import os
import re
import shutil
import subprocess
import unittest

import harness
import launchers
import screens
from screens import MENU_PROMPT
from scripts import game
from walk_model import cp866, heading, spells

BASE_WORD = "слон"
DICTIONARY_FILES = ["slovar.%d" % n for n in range(4, 22)] + ["slovar.nnn"]
PROGRAMS = ("slovar", "slovar-dict", "slovar-play", "slovar-challenge")
# The launcher's parts beside the word list.
DATA_FILES = ("words.txt", "nouns.txt", "runtime-errors.tsv", "explain-runtime-error.bash", "launcher-printer.bash",
              "launcher-challenge.bash", "launcher-dictionary.bash")
MAN_PAGES = ("man6/slovar.6", "man6/slovar-play.6", "man6/slovar-challenge.6", "man1/slovar-dict.1")
# The completion under each program's name, where bash-completion looks.
COMPLETIONS = tuple(os.path.join("share", "bash-completion", "completions", name) for name in PROGRAMS)
# The launchers' messages in Russian, where gettext looks for them.
CATALOGUES = (os.path.join("share", "locale", "ru", "LC_MESSAGES", "slovar.mo"),)


def source_path(*parts):
    return os.path.join(os.environ["SLOVAR_SOURCE_DIR"], *parts)


def dictionary_words(path):
    """The words of a word list that a dictionary built from it holds."""
    with open(path, encoding="utf-8") as f:
        return {word for word in (line.strip().lower() for line in f) if 4 <= len(word) <= 21}


def rendered_page(path):
    """The man page at path, gzipped or not, rendered by groff; (text without overstrikes, warnings)."""
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        source = f.read()
    rendered = subprocess.run(["groff", "-ww", "-man", "-Tutf8"], input=source, capture_output=True,
                              env=dict(os.environ, LC_ALL="C.UTF-8"))
    # Overstrikes go, and dashes read as typed wherever groff prints \- as a minus sign.
    text = re.sub(r".\x08", "", rendered.stdout.decode("utf-8")).replace("\u2212", "-").replace("\u2010", "-")
    return rendered.returncode, text, rendered.stderr.decode("utf-8", errors="replace")


def section(text, heading):
    """The lines of a rendered man page under one heading, up to the next."""
    match = re.search(r"^%s\n(.*?)(?=^\S)" % re.escape(heading), text, re.MULTILINE | re.DOTALL)
    return match.group(1) if match else ""


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = launchers.install_for(cls)
        cls.launcher = os.path.join(cls.prefix, "bin", "slovar-play")

    def setUp(self):
        self.home = os.path.join(self.enterContext(harness.scratch_directory()), launchers.HOME_NAME)
        os.mkdir(self.home)
        self.player = os.path.join(self.home, launchers.PLAYER_FOLDER)
        self.elsewhere = self.enterContext(harness.scratch_directory())

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def installed_man_page(self, page):
        """The path of an installed man page, gzipped as for Debian or plain; fails unless exactly one."""
        path = self.installed("share", "man", page)
        present = [p for p in (path + ".gz", path) if os.path.isfile(p)]
        self.assertEqual(len(present), 1, "the man page %s, gzipped or not: %s" % (page, present))
        return present[0]

    def session(self, *args):
        """The installed launcher with args in a pseudo-terminal, with the fresh home folder and no
        XDG_DATA_HOME."""
        return self.enterContext(harness.Session(self.elsewhere, env={"HOME": self.home, "XDG_DATA_HOME": None},
                                                 binary=self.launcher, args=args))

    def run_launcher(self, *arguments, data=b"", **variables):
        environment = dict(os.environ, HOME=self.home, LC_ALL="C.UTF-8")
        environment.pop("XDG_DATA_HOME", None)
        environment.update(variables)
        return subprocess.run([self.launcher, *arguments], input=data, capture_output=True, cwd=self.elsewhere,
                              env=environment, timeout=harness.DEFAULT_TIMEOUT)

    def printer_bytes(self):
        printed = harness.read_printer(self.player)
        self.assertIsNotNone(printed, "no LPT1 in " + self.player)
        return printed

    def assertDictionaryBuilt(self):
        for name in DICTIONARY_FILES:
            self.assertTrue(os.path.isfile(os.path.join(self.player, name)), name)
        checked = subprocess.run([self.installed("bin", "slovar-dict"), "check", self.player], capture_output=True,
                                 text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        return checked.stdout

    def assertListing(self, printed, base_word):
        listing_heading = heading(cp866(base_word))
        self.assertTrue(printed.startswith(listing_heading), printed[:80])
        self.assertNotRegex(printed, rb"[^\r]\n", "every line of the printer ends in CR LF")
        words = printed[len(listing_heading):].decode("cp866").split()
        expected = [w for w in dictionary_words(source_path("data", "words.txt")) if spells(base_word, w)]
        self.assertIn(base_word, expected)
        self.assertEqual(sorted(words), sorted(expected))

    # The tree.

    def test_install_tree_holds_the_programs_the_word_list_and_the_man_pages(self):
        # All of them on the PATH of a user who installed into ~/.local.
        for name in PROGRAMS:
            path = self.installed("bin", name)
            self.assertTrue(os.path.isfile(path) and os.access(path, os.X_OK), path + " is not an executable file")
        for name, source in (("words.txt", "data"), ("nouns.txt", "data"), ("runtime-errors.tsv", "data"),
                             ("explain-runtime-error.bash", "packaging"), ("launcher-printer.bash", "packaging"),
                             ("launcher-challenge.bash", "packaging"), ("launcher-dictionary.bash", "packaging")):
            with open(self.installed("share", "slovar", name), "rb") as installed, \
                    open(source_path(source, name), "rb") as original:
                self.assertEqual(installed.read(), original.read(), name)
        expected = {os.path.join("bin", name) for name in PROGRAMS}
        expected.update(os.path.join("share", "slovar", name) for name in DATA_FILES)
        expected.update(os.path.relpath(self.installed_man_page(page), self.prefix) for page in MAN_PAGES)
        expected.update(COMPLETIONS)
        expected.update(CATALOGUES)
        found = {os.path.relpath(os.path.join(folder, name), self.prefix)
                 for folder, _, names in os.walk(self.prefix) for name in names}
        self.assertEqual(found, expected)

    def test_installed_programs_run(self):
        version = subprocess.run([self.installed("bin", "slovar-dict"), "--version"], capture_output=True, text=True)
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout, r"^slovar-dict \d+\.\d+")
        # The game with no dictionary at hand stops with error 2.
        played = subprocess.run([self.installed("bin", "slovar")], input=b"0\n", capture_output=True,
                                cwd=self.elsewhere)
        self.assertEqual(played.returncode, 2)
        self.assertIn(b"Runtime error 002 at ", played.stdout)

    # The man pages.

    def require_groff(self):
        if shutil.which("groff") is None:
            self.skipTest("groff is not installed")

    def test_man_pages_render_without_warnings(self):
        self.require_groff()
        for page in MAN_PAGES:
            with self.subTest(page=page):
                status, text, warnings = rendered_page(self.installed_man_page(page))
                self.assertEqual(status, 0)
                self.assertEqual(warnings, "")
                self.assertIn("NAME", text)
                self.assertNotIn("@", text, "a placeholder left unfilled")

    def test_man_reads_the_pages_without_warnings(self):
        if shutil.which("man") is None:
            self.skipTest("man is not installed")
        self.require_groff()
        for page in MAN_PAGES:
            with self.subTest(page=page):
                shown = subprocess.run(["man", "--warnings=all", "-l", self.installed_man_page(page)],
                                       capture_output=True, env=dict(os.environ, MANPAGER="cat", MANWIDTH="80",
                                                                     LC_ALL="C.UTF-8"))
                self.assertEqual(shown.returncode, 0)
                self.assertEqual(shown.stderr.decode("utf-8", errors="replace"), "")
                self.assertIn(b"NAME", shown.stdout)

    def test_game_page_names_every_exit_status_of_the_readme(self):
        self.require_groff()
        with open(source_path("README.md"), encoding="utf-8") as readme:
            numbers = re.findall(r"^\| (\d+) \|", readme.read(), re.MULTILINE)
        self.assertIn("106", numbers)
        _, text, _ = rendered_page(self.installed_man_page("man6/slovar.6"))
        statuses = set(re.findall(r"^ {7}(\d+) ", section(text, "EXIT STATUS"), re.MULTILINE))
        self.assertEqual(statuses, set(numbers) | {"0", "255"})
        for heading in ("THE MENU", "THE WORD GAME", "THE LETTER DISTRIBUTION", "THE PRINTER", "FILES"):
            self.assertNotEqual(section(text, heading).strip(), "", heading)
        for name in ["LPT1", "iconv -f cp866"] + DICTIONARY_FILES[:1] + DICTIONARY_FILES[-2:]:
            self.assertIn(name, text)

    def test_tool_page_names_every_command_and_option_of_its_help(self):
        self.require_groff()
        shown = subprocess.run([self.installed("bin", "slovar-dict"), "--help"], capture_output=True, text=True)
        self.assertEqual(shown.returncode, 0)
        listed = shown.stdout.partition("Commands:")[2].partition("Exit status:")[0]
        options = set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", listed))
        self.assertTrue({"-o", "--output", "--from-charset", "--help", "--version"} <= options, options)
        commands = set(re.findall(r"^  (\w+) ", listed.partition("Options:")[0], re.MULTILINE))
        self.assertEqual(commands, {"words", "match", "anagrams", "letters", "build", "nouns", "check", "dump",
                                    "printout"})
        _, text, _ = rendered_page(self.installed_man_page("man1/slovar-dict.1"))
        described = section(text, "COMMANDS") + section(text, "OPTIONS")
        for word in sorted(options | commands):
            self.assertRegex(described, r"(?<![\w-])%s(?![\w-])" % re.escape(word))
        self.assertEqual(set(re.findall(r"^ {7}(\d) ", section(text, "EXIT STATUS"), re.MULTILINE)), {"0", "1", "2"})

    def test_game_and_launcher_pages_describe_every_option_of_their_help(self):
        self.require_groff()
        for program, page in (("slovar", "man6/slovar.6"), ("slovar-play", "man6/slovar-play.6"),
                              ("slovar-challenge", "man6/slovar-challenge.6")):
            with self.subTest(program):
                shown = subprocess.run([self.installed("bin", program), "--help"], capture_output=True, text=True)
                self.assertEqual(shown.returncode, 0)
                listed = shown.stdout.partition("\nOptions:\n")[2].partition("\n\n")[0]
                options = {option for column in re.findall(r"^  (-[\w-]+(?:, -[\w-]+)*)", listed, re.MULTILINE)
                           for option in column.split(", ")}
                self.assertTrue({"--help", "--version"} < options, options)
                _, text, _ = rendered_page(self.installed_man_page(page))
                described = section(text, "OPTIONS")
                for option in sorted(options):
                    self.assertRegex(described, r"(?m)^ {7}(\S+, )?%s(?![\w-])" % re.escape(option))

    # The launcher.

    def test_launcher_plays_a_base_word_from_a_fresh_home_into_the_printer_file(self):
        session = self.session("--printer-file")
        session.wait_for("slovar-play: building the dictionary in " + self.player)
        session.follow(game(BASE_WORD) + [(MENU_PROMPT, "0")])
        self.assertEqual(session.wait_exit(), 0, session.text)
        self.assertNotRegex(session.text, r"\berror \d", "the normal end is no error")

        self.assertDictionaryBuilt()
        printed = self.printer_bytes()
        self.assertListing(printed, BASE_WORD)
        printer = os.path.join(self.player, "LPT1")
        self.assertIn("The printer output is in %s;" % printer, session.text)
        self.assertEqual(os.listdir(self.elsewhere), [], "the launcher writes only to the player's folder")

        # The command it shows reads the printer file, blanks and quote in its path and all.
        command = re.search(r"^  (iconv -f cp866 .*) \| less\r?$", session.text, re.MULTILINE)
        self.assertIsNotNone(command, session.text)
        shown = subprocess.run(["sh", "-c", command.group(1)], capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
        self.assertEqual(shown.returncode, 0, shown.stderr)
        self.assertEqual(shown.stdout, printed.decode("cp866").encode("utf-8"))

    def test_launcher_keeps_the_dictionary_and_appends_to_the_printer(self):
        first = self.run_launcher(data=("1\n\n\n%s\n\n\n\n0\n" % BASE_WORD).encode())
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertIn(b"building the dictionary", first.stdout)
        self.assertDictionaryBuilt()
        index = os.path.join(self.player, "slovar.nnn")
        os.utime(index, (0, 0))
        printed_first = self.printer_bytes()

        second = self.run_launcher(data="1\n\n\nсорт\n\n\n\n0\n".encode())
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertNotIn(b"building", second.stdout)
        self.assertEqual(os.stat(index).st_mtime, 0, "the dictionary was built again")
        printed = self.printer_bytes()
        self.assertTrue(printed.startswith(printed_first), "the earlier printout is kept")
        self.assertListing(printed[len(printed_first):], "сорт")

    def test_launcher_follows_xdg_data_home(self):
        data_home = os.path.join(self.home, "data home")
        played = self.run_launcher(data=b"0\n", XDG_DATA_HOME=data_home)
        self.assertEqual(played.returncode, 0, played.stderr)
        self.player = os.path.join(data_home, "slovar")
        self.assertDictionaryBuilt()
        self.assertEqual(os.listdir(self.home), ["data home"])

    def test_launcher_ignores_a_relative_xdg_data_home(self):
        # As the XDG base directories have it: only an absolute path counts.
        played = self.run_launcher(data=b"0\n", XDG_DATA_HOME="data home")
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertDictionaryBuilt()
        self.assertEqual(os.listdir(self.elsewhere), [])

    def test_launcher_builds_again_a_dictionary_without_its_index(self):
        self.assertEqual(self.run_launcher(data=b"0\n").returncode, 0)
        os.remove(os.path.join(self.player, "slovar.nnn"))
        played = self.run_launcher(data=("1\n\n\n%s\n\n\n\n0\n" % BASE_WORD).encode())
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertIn(b"building the dictionary", played.stdout)
        self.assertDictionaryBuilt()
        self.assertListing(self.printer_bytes(), BASE_WORD)

    def test_launcher_exits_with_the_status_of_the_game_and_explains_it(self):
        # Each stop over a dictionary of its own: the files left out or given, what is typed, the status.
        cases = [
            ("a word count that is not a number", (), {"slovar.nnn": b"x\r\n"}, b"0\n", 106),
            ("a record file missing", ("slovar.12",), {}, b"2\n", 2),
            ("a record file shorter than its count", (), {"slovar.5": b""}, b"1\n\n\n%s\n" % BASE_WORD.encode(), 100),
            ("no word at all", (), {"slovar.4": b"", "slovar.nnn": b"0\r\n" * 22}, b"2\n", 200),
        ]
        for name, missing, extra, typed, status in cases:
            with self.subTest(name):
                shutil.rmtree(self.player, ignore_errors=True)
                os.makedirs(self.player)
                harness.write_dictionary(self.player, {4: [BASE_WORD], 5: ["салон"]}, missing=missing, extra=extra)
                played = self.run_launcher(data=typed)
                self.assertEqual(played.returncode, status, played.stdout)
                # The game's own message as it is, and the one line after it.
                self.assertIsNotNone(screens.after_runtime_error(played.stdout.decode(), status), played.stdout)
                self.assertEqual(played.stderr.decode(), screens.runtime_error_explanation(status) + "\n")
                self.assertIn(b"The printer output is in ", played.stdout)

    def test_launcher_explains_a_typed_error_below_the_message_at_the_terminal(self):
        screens.check_explained_typed_stop(self, self.session(), None)

    def test_launcher_stops_when_the_dictionary_cannot_be_built(self):
        os.makedirs(os.path.dirname(self.player))
        with open(self.player, "w"):
            pass
        played = self.run_launcher(data=b"0\n")
        self.assertEqual(played.returncode, 1, played.stdout)
        self.assertIn(b"slovar-play: could not build the dictionary in " + self.player.encode(), played.stderr)
        self.assertNotIn(MENU_PROMPT.encode(), played.stdout, "the game did not start")

    def test_launcher_tells_the_printer_file_after_ctrl_c(self):
        session = self.session("--printer-file")
        session.wait_for(MENU_PROMPT)
        session.send(b"\x03")
        self.assertEqual(session.wait_exit(), 255, session.text)
        self.assertIn("The printer output is in %s;" % os.path.join(self.player, "LPT1"), session.text)
        self.assertNotRegex(session.text, r"\berror \d", "Ctrl-C is no runtime error")

    def test_launcher_help_and_version(self):
        for option in ("--help", "-h"):
            with self.subTest(option):
                helped = self.run_launcher(option)
                self.assertEqual((helped.returncode, helped.stderr), (0, b""))
                self.assertTrue(helped.stdout.startswith(b"Usage: slovar-play [--full] [--printer-file]\n"),
                                helped.stdout)
                for name in (b"--full", b"--printer-file", b"--show-printout", b"--clear-printout", b"--help",
                             b"--version"):
                    self.assertIn(name, helped.stdout)
        # The project's version, as the dictionary tool has it too.
        tool = subprocess.run([self.installed("bin", "slovar-dict"), "--version"], capture_output=True, text=True)
        version = tool.stdout.split()[1]
        shown = self.run_launcher("--version")
        self.assertEqual((shown.returncode, shown.stdout.decode(), shown.stderr), (0, "slovar-play %s\n" % version, b""))
        self.assertEqual(os.listdir(self.home), [])

    def test_launcher_wrong_arguments_give_a_short_usage_and_touch_nothing(self):
        for arguments in (["--fast"], ["-x"], ["words"], ["--full", "--full=yes"], ["--version=2"], [""]):
            with self.subTest(arguments=arguments):
                wrong = self.run_launcher(*arguments)
                self.assertEqual((wrong.returncode, wrong.stdout), (2, b""))
                lines = wrong.stderr.decode().splitlines()
                self.assertEqual(lines[0], "slovar-play: unknown argument '%s'" % arguments[-1])
                self.assertEqual(lines[1:], launchers.InstalledLauncher.short_usage)
                self.assertEqual(os.listdir(self.home), [], "nothing is opened or built for a wrong command line")

    def test_launcher_names_the_packages_for_the_full_dictionary_when_unmunch_is_missing(self):
        # A PATH that holds only what the launcher needs before it looks for unmunch.
        tools = os.path.join(self.elsewhere, "bin")
        os.mkdir(tools)
        for tool in ("readlink", "dirname", "gettext.sh", "gettext", "envsubst"):
            os.symlink(shutil.which(tool), os.path.join(tools, tool))
        played = self.run_launcher("--full", data=b"0\n", PATH=tools)
        self.assertEqual(played.returncode, 1, played.stdout)
        self.assertIn(b"apt-get install hunspell-ru hunspell-tools", played.stderr)
        self.assertEqual(os.listdir(self.home), [])

    def test_launcher_builds_the_full_dictionary_from_hunspell(self):
        if shutil.which("unmunch") is None or not os.path.isfile("/usr/share/hunspell/ru_RU.dic"):
            self.skipTest("hunspell-ru and hunspell-tools are not installed")
        played = self.run_launcher("--full", data=b"0\n")
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertEqual(played.stderr, b"", "the lines the tool skips are no news to the player")
        words = int(re.search(r"fine, (\d+) words", self.assertDictionaryBuilt()).group(1))
        self.assertGreater(words, 1000000)
        # Beside it, the summary of its build, which says that it is the full one.
        self.assertEqual(sorted(os.listdir(self.player)), sorted(DICTIONARY_FILES + ["LPT1", ".full-dictionary"]))
        self.assertIn(b"The dictionary was the full one in " + self.player.encode(), played.stdout)


if __name__ == "__main__":
    unittest.main()

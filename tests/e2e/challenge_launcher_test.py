"""--challenge of the two launchers, ./play and the installed slovar-play: the challenge over a dictionary of
nouns in nouns/ of the launcher's folder, built from the hunspell stems through the analysers of apertium
once and again when they are newer, or from the bundled list without them; its arguments handed on, the
game kept under the player's data folder; their help names it in the user's language; and the word of
the day over that dictionary does not come again within a year."""

import datetime
import glob
import os
import subprocess
import unittest

import harness
import launchers
from terminal_screen import TerminalScreen

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
NOUN_ANALYSER = "/usr/share/apertium/apertium-bel-rus/rus-bel.automorf.bin"
COMMON_NOUN_ANALYSER = "/usr/share/apertium/apertium-rus-ukr/rus-ukr.automorf.bin"
NOUN_PACKAGES = "hunspell-ru lttoolbox apertium-bel-rus apertium-rus-ukr"
ANALYSERS_INSTALLED = all(os.path.isfile(path) for path in (HUNSPELL_DIC, NOUN_ANALYSER, COMMON_NOUN_ANALYSER))
needs_the_analysers = unittest.skipUnless(ANALYSERS_INSTALLED, "needs " + NOUN_PACKAGES)
BASE_WORD = "полупроводник"
# Common nouns of полупроводник that a dictionary of word forms, or one of names, would miss or take wrongly.
NOUNS_OF_THE_BASE_WORD = ["полк", "плов", "укол", "упор", "проводник"]
# What the stand-in analysers print, whatever they read: the larger one's nouns and more, the smaller one's.
ANALYSED = {
    "rus-bel": "^ворот/ворот<n><m><nn><sg><nom>/ворот<n><m><nn><sg><acc>$\n"
               "^ворота/ворота<n><nt><nn><pl><nom>$\n"
               "^Петр/Петр<np><ant><m><sg><nom>$\n"
               "^переворот/переворот<n><m><nn><sg><nom>$\n"
               "^печь/печь<vblex><impf><tv><inf>/печь<n><f><nn><sg><nom>$\n"
               "^бежать/бежать<vblex><impf><iv><inf>$\n"
               "^ёж/*ёж$\n",
    "rus-ukr": "^переворот/переворот<n><m><nn><sg><nom>$\n",
}
LT_PROC = """#!/bin/sh
printf '%%s\\n' "$1" >> '%s'
case "$1" in
  *rus-bel*) printf '%s' ;;
  *rus-ukr*) printf '%s' ;;
esac
"""


def typed(*lines):
    return "".join(line + "\n" for line in lines).encode()


class LauncherChallengeChecks:
    """The checks of either launcher; new_launcher() makes one over a fresh scratch folder, data_home() is
    where it keeps the player's files."""

    def nouns_folder(self, launcher):
        return os.path.join(launcher.folder, "nouns")

    def building_line(self, launcher, source):
        return "%s: building the dictionary of nouns in %s from %s" % (launcher.name, self.nouns_folder(launcher),
                                                                         source)

    def dumped(self, folder):
        return subprocess.run([harness.dictionary_tool(), "dump", folder], capture_output=True, text=True,
                              check=True).stdout.split()

    def path_without_lt_proc(self, launcher):
        """The launcher's PATH with every program of it but lt-proc, as on a machine without lttoolbox."""
        folder = self.enterContext(harness.scratch_directory())
        for directory in reversed(launcher.environment()["PATH"].split(os.pathsep)):
            if not os.path.isdir(directory):
                continue
            for name in os.listdir(directory):
                target, link = os.path.join(directory, name), os.path.join(folder, name)
                if name != "lt-proc" and os.access(target, os.X_OK):
                    if os.path.lexists(link):
                        os.remove(link)
                    os.symlink(target, link)
        return {"PATH": folder}

    def stand_in_analysers(self, launcher):
        """A PATH whose lt-proc prints ANALYSED and notes each call; the file of its calls."""
        folder = self.enterContext(harness.scratch_directory())
        calls = os.path.join(folder, "lt-proc calls")
        open(calls, "w").close()
        with open(os.path.join(folder, "lt-proc"), "w") as f:
            f.write(LT_PROC % (calls, ANALYSED["rus-bel"], ANALYSED["rus-ukr"]))
        os.chmod(os.path.join(folder, "lt-proc"), 0o755)
        return {"PATH": folder + os.pathsep + launcher.environment()["PATH"]}, calls

    @needs_the_analysers
    def test_the_challenge_plays_over_the_nouns_of_the_hunspell_dictionary(self):
        launcher = self.new_launcher()
        played = launcher.run(["--challenge", BASE_WORD], data=typed(*NOUNS_OF_THE_BASE_WORD), env=self.environment())
        self.assertEqual(played.returncode, 0, played.stderr)
        output = played.stdout.decode()
        self.assertIn(self.building_line(launcher, HUNSPELL_DIC + " and the analysers of apertium") + "\n", output)
        self.assertIn("П О Л У П Р О В О Д Н И К\nfound 0 of ", output)
        # The line is broken at the width of the board, blanks in the folder's path too.
        self.assertIn("Dictionary: %s, " % self.nouns_folder(launcher), output.replace("\n", " "))
        self.assertIn("word> +1\nword> +1\nword> +1\nword> +1\nword> +9\nword> \nSaved: found 5 of ", output)
        self.assertEqual(len(glob.glob(os.path.join(self.data_home(launcher), "slovar", "challenge", "*"))), 1)
        # Built once.
        played = launcher.run(["--challenge", BASE_WORD], data=typed("полк"), env=self.environment())
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertNotIn("building", played.stdout.decode())
        self.assertIn("word> already found\n", played.stdout.decode())

    @needs_the_analysers
    def test_the_nouns_are_the_words_the_analysers_name_and_are_built_again_when_they_are_newer(self):
        launcher = self.new_launcher()
        path, calls = self.stand_in_analysers(launcher)
        environment = dict(self.environment(), **path)
        played = launcher.run(["--challenge", "--date", "2027-01-03"], env=environment)
        # Too few nouns for a word of the day: the build is done, the game refused.
        self.assertEqual(played.returncode, 1, played.stderr)
        self.assertIn(b"has no words of the day", played.stderr)
        self.assertEqual(self.dumped(self.nouns_folder(launcher)), ["печь", "ворот", "переворот"])
        with open(calls) as f:
            self.assertEqual(f.read().split(), [NOUN_ANALYSER, COMMON_NOUN_ANALYSER])
        launcher.run(["--challenge", "ворот"], env=environment)
        with open(calls) as f:
            self.assertEqual(len(f.read().split()), 2, "not built again")
        # As if the packages were newer than the dictionary.
        os.utime(os.path.join(self.nouns_folder(launcher), ".analysed-nouns"), (0, 0))
        played = launcher.run(["--challenge", "ворот"], env=environment)
        self.assertIn(self.building_line(launcher, HUNSPELL_DIC).encode(), played.stdout)
        with open(calls) as f:
            self.assertEqual(len(f.read().split()), 4)

    def test_without_the_analysers_the_bundled_nouns(self):
        launcher = self.new_launcher()
        environment = dict(self.environment(), **self.path_without_lt_proc(launcher))
        played = launcher.run(["--challenge", BASE_WORD], data=typed(*NOUNS_OF_THE_BASE_WORD), env=environment)
        self.assertEqual(played.returncode, 0, played.stderr)
        output = played.stdout.decode()
        self.assertIn("; the packages %s give more\n" % NOUN_PACKAGES, output)
        self.assertTrue(output.startswith(self.building_line(launcher, "")), output[:300])
        self.assertIn("word> +1\nword> +1\nword> +1\nword> +1\nword> +9\n", output)
        # --full asks for the analysers instead.
        refused = launcher.run(["--challenge", "--full", BASE_WORD], env=dict(environment))
        self.assertEqual(refused.returncode, 1)
        self.assertIn(b"install them with\n  sudo apt-get install " + NOUN_PACKAGES.encode() + b"\n", refused.stderr)

    def test_the_word_of_the_day_at_a_terminal(self):
        launcher = self.new_launcher()
        session = self.enterContext(launcher.session(args=["--challenge", "--date", "2026-12-21"],
                                                     env=self.environment(), locale="ru_RU.UTF-8"))
        session.wait_for("слово> ")
        self.assertRegex(session.text, r"найдено 0 из \d+   очки 0 из \d+   Новичок")
        # The build said that it builds, and its steps as they came; what it said stands under the first board,
        # which cleared it.
        before = session.text[:session.text.index("\x1b[H")]
        for step in ("1/3 существительные среди основ", "3/3 запись словаря"):
            self.assertIn("%s: %s" % (launcher.name, step), before)
        said = [row for row in TerminalScreen(harness.ROWS, harness.COLUMNS).feed(before).lines() if row]
        self.assertTrue(said[0].startswith("%s: создаётся словарь существительных в " % launcher.name), said)
        rows = TerminalScreen(harness.ROWS, harness.COLUMNS).feed(session.text).lines()
        self.assertEqual([row for row in said if row not in rows], [])
        session.type("")
        session.wait_for("Сохранено: найдено 0 из")
        self.assertEqual(session.wait_exit(), 0)

    def test_a_refused_word_is_the_launchers_failure(self):
        played = self.new_launcher().run(["--challenge", "мама"], env=self.environment())
        self.assertEqual(played.returncode, 1)
        self.assertIn(b"slovar-challenge: the word \xd0\xbc", played.stderr)

    def test_the_help_names_the_challenge_in_the_users_language(self):
        launcher = self.new_launcher()
        for locale, text in (("C.UTF-8", "play \"words from a word\" (slovar-challenge) over a\n"
                                         "                    dictionary of nouns"),
                             ("ru_RU.UTF-8", "игра \"Слова из слова\" (slovar-challenge) над словарём\n"
                                             "                    существительных")):
            with self.subTest(locale):
                helped = launcher.run(["--help"], locale=locale, env=self.environment())
                self.assertEqual(helped.returncode, 0)
                self.assertIn("  --challenge [--full] [--date ", helped.stdout.decode())
                self.assertIn(text, helped.stdout.decode())


class InstalledLauncherChallengeTest(LauncherChallengeChecks, launchers.OnTheInstalledLauncher, unittest.TestCase):
    def environment(self):
        return {}

    def data_home(self, launcher):
        return os.path.join(launcher.home, ".local", "share")


class CheckoutLauncherChallengeTest(LauncherChallengeChecks, launchers.OnTheCheckoutLauncher, unittest.TestCase):
    def setUp(self):
        self._data_home = self.enterContext(harness.scratch_directory())

    def environment(self):
        return {"XDG_DATA_HOME": self._data_home}

    def data_home(self, launcher):
        return self._data_home


@needs_the_analysers
class WordOfTheDayTest(launchers.OnTheCheckoutLauncher, unittest.TestCase):
    """The words of the day of the dictionary of nouns that ./play builds from the packages."""

    DAYS = 400

    def test_no_word_of_the_day_comes_again_within_a_year(self):
        launcher = self.new_launcher()
        home = self.enterContext(harness.scratch_directory())
        built = launcher.run(["--challenge", "--date", "2027-01-03"], env={"XDG_DATA_HOME": home})
        self.assertEqual(built.returncode, 0, built.stderr)
        first = datetime.date(2027, 1, 3)
        words = []
        for day in range(self.DAYS):
            date = (first + datetime.timedelta(days=day)).isoformat()
            shown = subprocess.run([harness.challenge_program(), "-d", os.path.join(launcher.folder, "nouns"),
                                    "--date", date], input=b"", capture_output=True, check=True,
                                   env=harness.run_environment("C.UTF-8", {"XDG_DATA_HOME": home})).stdout.decode()
            letters, status = shown.splitlines()[:2]
            word = "".join(letters.split())
            to_find = int(status.split()[3])
            self.assertTrue(8 <= len(word) <= 14 and 30 <= to_find <= 400, (date, word, to_find))
            words.append(word)
        self.assertEqual(len(set(words)), self.DAYS, "a word of the day came again")


if __name__ == "__main__":
    unittest.main()

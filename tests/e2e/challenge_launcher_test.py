"""--challenge of the two launchers, ./play and the installed slovar-play: the challenge over the launcher's
dictionary, built the first time from the sample word list, its arguments handed on, the game kept under
the player's data folder; and their help names it in the user's language."""

import glob
import os
import unittest

import harness
import launchers

BASE_WORD = "электростанция"
LETTERS = "Э Л Е К Т Р О С Т А Н Ц И Я"


class LauncherChallengeChecks:
    """The checks of either launcher; new_launcher() makes one over a fresh scratch folder, data_home() is
    where it keeps the player's files."""

    def test_the_challenge_of_a_word_over_the_sample_dictionary(self):
        launcher = self.new_launcher()
        played = launcher.run(["--challenge", BASE_WORD], data="кино\nкино\n".encode(), env=self.environment())
        self.assertEqual(played.returncode, 0, played.stderr)
        output = played.stdout.decode()
        self.assertIn(LETTERS + "\nfound 0 of 181", output)
        self.assertIn("word> +1\nword> already found\nword> \nSaved: found 1 of 181", output)
        self.assertTrue(os.path.isfile(os.path.join(launcher.folder, "slovar.nnn")), "the dictionary is built")
        self.assertEqual(len(glob.glob(os.path.join(self.data_home(launcher), "slovar", "challenge", "*"))), 1)

    def test_the_word_of_the_day_at_a_terminal(self):
        launcher = self.new_launcher()
        session = self.enterContext(launcher.session(args=["--challenge", "--date", "2026-12-21"],
                                                     env=self.environment(), locale="ru_RU.UTF-8"))
        session.wait_for("слово> ")
        self.assertRegex(session.text, r"найдено 0 из \d+   очки 0 из \d+   Новичок")
        session.type("")
        session.wait_for("Сохранено: найдено 0 из")
        self.assertEqual(session.wait_exit(), 0)

    def test_a_refused_word_is_the_launchers_failure(self):
        played = self.new_launcher().run(["--challenge", "мама"], env=self.environment())
        self.assertEqual(played.returncode, 1)
        self.assertIn(b"slovar-challenge: the word \xd0\xbc", played.stderr)

    def test_the_help_names_the_challenge_in_the_users_language(self):
        launcher = self.new_launcher()
        for locale, text in (("C.UTF-8", "play \"words from a word\" (slovar-challenge)"),
                             ("ru_RU.UTF-8", "игра \"Слова из слова\" (slovar-challenge)")):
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


if __name__ == "__main__":
    unittest.main()

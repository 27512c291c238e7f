"""--full of the two launchers, ./play and the installed slovar-play, which share its code: the full
dictionary from the hunspell dictionary without its capitalised words, built only when the folder does
not hold it or the hunspell dictionary is newer, kept by later runs, and named after the game; a build
that waits for another says so on the screen. A stand-in unmunch on the PATH gives a small list and notes
each call."""

import fcntl
import os
import shutil
import subprocess
import unittest

import harness
import launchers
from screens import MENU_PROMPT

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
# What the tool says while another build holds the folder.
WAITING = "slovar-dict: another build is writing the dictionary in %s; waiting for it to end (Ctrl-C stops waiting)"
# Three capitalised entries, a hyphenated one and the words that stay.
WORD_FORMS = "переворот\nПетр\nЕвропе\nСССР\nворот\nкто-то\nротор\n"
KEPT = ["ворот", "ротор", "переворот"]
LEFT_OUT = 3
UNMUNCH = """#!/bin/sh
printf '%%s\\n' "$*" >> '%s'
printf '%s'
"""


def typed(*lines):
    return "".join(line + "\n" for line in lines).encode()


@unittest.skipUnless(os.path.isfile(HUNSPELL_DIC), "needs Debian's hunspell-ru, whose dictionary --full reads")
class LauncherFullDictionaryChecks:
    """The checks of either launcher; new_launcher() makes one over a fresh scratch folder."""

    def setUp(self):
        self.tools = self.enterContext(harness.scratch_directory())
        self.calls = os.path.join(self.tools, "unmunch calls")
        open(self.calls, "w").close()
        self.unmunch_gives(WORD_FORMS)

    def unmunch_gives(self, word_forms):
        with open(os.path.join(self.tools, "unmunch"), "w") as f:
            f.write(UNMUNCH % (self.calls, word_forms))
        os.chmod(os.path.join(self.tools, "unmunch"), 0o755)

    def with_unmunch(self, launcher):
        """The launcher's environment changes that put the stand-in unmunch first."""
        return {"PATH": self.tools + os.pathsep + launcher.environment()["PATH"]}

    def play(self, launcher, *args, locale="C.UTF-8"):
        """The launcher with the stand-in unmunch, ended at the menu; what it wrote on standard output."""
        played = launcher.run(args, data=typed("0"), locale=locale, env=self.with_unmunch(launcher))
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertEqual(played.stderr, b"", "the lines the tool skips are no news to the player")
        return played.stdout.decode()

    def unmunch_calls(self):
        with open(self.calls) as f:
            return len(f.read().splitlines())

    def dumped(self, launcher):
        return subprocess.run([harness.dictionary_tool(), "dump", launcher.folder], capture_output=True,
                              text=True, check=True).stdout.split()

    def assertNamedAfterTheGame(self, out, line):
        self.assertIn("\n" + line + "\n", out[out.rindex(MENU_PROMPT):])

    def assertPlayedWithTheFullDictionary(self, launcher, out):
        self.assertNamedAfterTheGame(out, "The dictionary was the full one in %s, from %s without its %d capitalised "
                                          "words." % (launcher.folder, HUNSPELL_DIC, LEFT_OUT))
        self.assertEqual(self.dumped(launcher), KEPT)

    def test_full_builds_once_without_the_capitalised_words_and_says_so(self):
        launcher = self.new_launcher()
        out = self.play(launcher, "--full")
        self.assertIn("%s: building the full dictionary in %s from %s\n" % (launcher.name, launcher.folder,
                                                                           HUNSPELL_DIC), out)
        self.assertIn("%s: left out %d capitalised words of the hunspell dictionary: names and abbreviations\n"
                      % (launcher.name, LEFT_OUT), out)
        self.assertPlayedWithTheFullDictionary(launcher, out)
        self.assertEqual(self.unmunch_calls(), 1)

        # Newer than the hunspell dictionary, it is kept: by --full and by a plain start.
        for args in (["--full"], []):
            with self.subTest(args=args):
                out = self.play(launcher, *args)
                self.assertNotIn("building", out)
                self.assertPlayedWithTheFullDictionary(launcher, out)
                self.assertEqual(self.unmunch_calls(), 1)

    def test_full_builds_again_when_the_hunspell_dictionary_is_newer(self):
        launcher = self.new_launcher()
        self.play(launcher, "--full")
        older = os.stat(HUNSPELL_DIC).st_mtime - 86400
        for name in os.listdir(launcher.folder):
            os.utime(os.path.join(launcher.folder, name), (older, older))
        # A plain start keeps it, though it is older than the sample word list too.
        self.assertPlayedWithTheFullDictionary(launcher, self.play(launcher))
        self.assertEqual(self.unmunch_calls(), 1)
        out = self.play(launcher, "--full")
        self.assertIn("building the full dictionary", out)
        self.assertEqual(self.unmunch_calls(), 2)
        self.assertPlayedWithTheFullDictionary(launcher, out)

    def play_over(self, hunspell, launcher, *args):
        """play(), with the folder `hunspell` seen in place of /usr/share/hunspell, in a mount namespace of
        the launcher's own."""
        played = subprocess.run(
            ["unshare", "--mount", "--propagation", "private", "sh", "-c",
             'mount --bind "$0" /usr/share/hunspell && exec "$@"', hunspell, launcher.command, *args],
            input=typed("0"), capture_output=True, cwd=self.tools, env=launcher.environment(env=self.with_unmunch(launcher)),
            timeout=harness.DEFAULT_TIMEOUT)
        self.assertEqual(played.returncode, 0, played.stderr)
        return played.stdout.decode()

    @unittest.skipUnless(os.geteuid() == 0 and shutil.which("unshare"), "needs root and unshare, to mount a "
                         "hunspell dictionary of the test's own")
    def test_full_builds_again_when_either_file_of_the_hunspell_dictionary_alone_is_newer(self):
        for newer in ("ru_RU.dic", "ru_RU.aff"):
            with self.subTest(newer=newer):
                hunspell = self.enterContext(harness.scratch_directory())
                for name in ("ru_RU.dic", "ru_RU.aff"):
                    open(os.path.join(hunspell, name), "w").close()
                launcher = self.new_launcher()
                calls = self.unmunch_calls()
                self.play_over(hunspell, launcher, "--full")
                self.assertEqual(self.unmunch_calls(), calls + 1)
                # The dictionary is newer than one of the two files and older than the other.
                built = os.stat(os.path.join(launcher.folder, "slovar.nnn")).st_mtime - 1000
                for name in os.listdir(launcher.folder):
                    os.utime(os.path.join(launcher.folder, name), (built, built))
                for name in ("ru_RU.dic", "ru_RU.aff"):
                    when = built + 100 if name == newer else built - 100
                    os.utime(os.path.join(hunspell, name), (when, when))
                out = self.play_over(hunspell, launcher, "--full")
                self.assertIn("building the full dictionary", out)
                self.assertEqual(self.unmunch_calls(), calls + 2)

    def test_the_count_left_out_is_read_whatever_its_digits(self):
        for left_out in (10, 1234):
            with self.subTest(left_out=left_out):
                capitalised = ["Ж" + a + b + c for a in "абвгдежзик" for b in "абвгдежзик" for c in "абвгдежзик"]
                capitalised += ["Щ" + a + b + c for a in "абвгдежзик" for b in "абвгдежзик" for c in "абвгдежзик"]
                self.unmunch_gives("".join(word + "\n" for word in capitalised[:left_out] + KEPT))
                launcher = self.new_launcher()
                out = self.play(launcher, "--full")
                self.assertIn("%s: left out %d capitalised words of the hunspell dictionary: names and abbreviations\n"
                              % (launcher.name, left_out), out)
                self.assertNamedAfterTheGame(out, "The dictionary was the full one in %s, from %s without its %d "
                                                  "capitalised words." % (launcher.folder, HUNSPELL_DIC, left_out))

    def test_full_replaces_the_sample_dictionary_however_new_it_is(self):
        launcher = self.new_launcher()
        out = self.play(launcher)
        self.assertNamedAfterTheGame(out, "The dictionary was the one in %s." % launcher.folder)
        self.assertGreater(len(self.dumped(launcher)), len(KEPT))
        out = self.play(launcher, "--full")
        self.assertEqual(self.unmunch_calls(), 1)
        self.assertPlayedWithTheFullDictionary(launcher, out)

    def test_the_count_left_out_takes_its_russian_plural_form(self):
        for capitalised, before, after in ((["Петр"], "не взято 1 слово", "без 1 слова"),
                                           (["Петр", "Европе", "СССР"], "не взято 3 слова", "без 3 слов"),
                                           (["Петр", "Европе", "СССР", "Ирак", "Каир"], "не взято 5 слов",
                                            "без 5 слов")):
            with self.subTest(left_out=len(capitalised)):
                self.unmunch_gives("".join(word + "\n" for word in capitalised + KEPT))
                launcher = self.new_launcher()
                out = self.play(launcher, "--full", locale="ru_RU.UTF-8")
                self.assertIn("%s: %s словаря hunspell с заглавной буквы: имена и сокращения\n"
                              % (launcher.name, before), out)
                self.assertNamedAfterTheGame(out, "Словарь был полный, в %s, из %s %s с заглавной буквы."
                                                  % (launcher.folder, HUNSPELL_DIC, after))

    def test_a_build_that_waits_for_another_says_so_on_the_screen(self):
        """The full dictionary and, on a plain first start, the sample one, while a build holds the folder."""
        for args in (["--full"], []):
            with self.subTest(args=args):
                launcher = self.new_launcher()
                os.makedirs(launcher.folder, exist_ok=True)
                with open(os.path.join(launcher.folder, ".slovar-build.lock"), "w") as lock:
                    fcntl.flock(lock, fcntl.LOCK_EX)
                    session = self.enterContext(launcher.session(args=args, env=self.with_unmunch(launcher)))
                    session.wait_for(WAITING % launcher.folder)
                    self.assertNotIn(MENU_PROMPT, session.text, "the game waits for the dictionary")
                session.follow([(MENU_PROMPT, "0")])
                self.assertEqual(session.wait_exit(), 0, session.text[-500:])
                # Built once the lock was free: the full list, or the sample one, which is longer.
                if args:
                    self.assertEqual(self.dumped(launcher), KEPT)
                else:
                    self.assertGreater(len(self.dumped(launcher)), len(KEPT))

    def test_a_dictionary_built_over_the_full_one_is_no_longer_called_full(self):
        launcher = self.new_launcher()
        self.play(launcher, "--full")
        subprocess.run([harness.dictionary_tool(), "build", "-o", launcher.folder], input="кошка\n".encode(),
                       capture_output=True, check=True)
        out = self.play(launcher)
        self.assertNamedAfterTheGame(out, "The dictionary was the one in %s." % launcher.folder)
        self.assertEqual(self.dumped(launcher), ["кошка"])


class InstalledLauncherFullDictionaryTest(LauncherFullDictionaryChecks, launchers.OnTheInstalledLauncher, unittest.TestCase):
    pass


class CheckoutLauncherFullDictionaryTest(LauncherFullDictionaryChecks, launchers.OnTheCheckoutLauncher, unittest.TestCase):
    pass


if __name__ == "__main__":
    unittest.main()

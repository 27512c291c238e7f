"""./play, the command of a checkout: it plays in build/play/ and explains a runtime error in one line."""

import os
import unittest
from unittest import mock

import harness
import launchers
import screens

PLAY = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "play")


class PlayTest(unittest.TestCase):
    def session(self):
        with mock.patch.dict(os.environ, {"SLOVAR_BIN": PLAY}):
            return self.enterContext(harness.Session(self.enterContext(harness.scratch_directory())))

    def test_a_runtime_error_is_explained_below_the_message(self):
        screens.check_explained_typed_stop(self, self.session(), None)

    def test_the_normal_end_is_not_explained(self):
        session = self.session()
        session.wait_for(screens.MENU_PROMPT)
        session.type("0")
        self.assertEqual(session.wait_exit(), 0, session.text)
        self.assertNotRegex(session.text, r"\berror \d")
        # The game printed on the screen: there is no printer file to tell about.
        self.assertNotIn("printer output", session.text)


def dictionary_of(folder):
    found = {}
    for name in os.listdir(folder):
        if name.startswith("slovar."):
            with open(os.path.join(folder, name), "rb") as file:
                found[name] = file.read()
    return found


class PlayDictionaryTest(unittest.TestCase):
    def test_a_dictionary_older_than_the_word_list_is_built_again(self):
        launcher = launchers.CheckoutLauncher(self.enterContext(harness.scratch_directory()))
        self.assertEqual(launcher.run(data=b"0\n").returncode, 0)
        fresh = dictionary_of(launcher.folder)
        # A dictionary of one word, from before the word list was last changed.
        harness.write_dictionary(launcher.folder, {4: ["сорт"]})
        os.utime(os.path.join(launcher.folder, "slovar.nnn"), (0, 0))
        played = launcher.run(data=b"0\n")
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertEqual(dictionary_of(launcher.folder), fresh)
        # Said in one line, as slovar-play says it; the tool's report would only flash by before the game.
        self.assertTrue(played.stdout.decode().startswith("play: building the dictionary in %s from %s\n" % (
            launcher.folder, os.path.normpath(os.path.join(launcher.folder, "..", "..", "data", "words.txt")))),
            played.stdout)
        self.assertNotIn(b"kept ", played.stdout)
        self.assertEqual(played.stderr, b"")


if __name__ == "__main__":
    unittest.main()

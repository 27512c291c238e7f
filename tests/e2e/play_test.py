"""./play, the command of a checkout: it plays in build/play/ and explains a runtime error in one line."""

import os
import unittest
from unittest import mock

import harness
import screens

PLAY = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "play")


class PlayTest(unittest.TestCase):
    def session(self):
        with mock.patch.dict(os.environ, {"SLOVAR_BIN": PLAY}):
            return self.enterContext(harness.Session(self.enterContext(harness.scratch_directory())))

    def test_a_runtime_error_is_explained_below_the_message(self):
        screens.check_explained_typed_stop(self, self.session())

    def test_the_normal_end_is_not_explained(self):
        session = self.session()
        session.wait_for(screens.MENU_PROMPT)
        session.type("0")
        self.assertEqual(session.wait_exit(), 0, session.text)
        self.assertNotRegex(session.text, r"\berror \d")
        self.assertIn("The printer output is in ", session.text)


if __name__ == "__main__":
    unittest.main()

"""scripts/update-translations and the catalogue po/ru.po: every message the launchers and slovar-dict use,
and every text of the table of runtime errors, is translated; a new message, or a translation that nothing
uses, fails the check until the catalogue is updated and translated; the translations keep what a user
types."""

import gettext
import os
import pathlib
import re
import subprocess
import unittest

from scratch_sources import SOURCE, ScratchSources

SCRIPT = pathlib.Path("scripts", "update-translations")
LAUNCHERS = [pathlib.Path(name) for name in ("play", "packaging/slovar-play", "packaging/explain-runtime-error.bash",
                                             "packaging/launcher-printer.bash", "packaging/launcher-challenge.bash",
                                             "packaging/launcher-dictionary.bash")]
# The tool's and the challenge's sources, whose Translated("...") are their messages.
TOOL_SOURCES = sorted(path.relative_to(SOURCE) for folder in ("tools", "challenge")
                      for path in (SOURCE / folder).glob("*.cpp"))
TABLE = pathlib.Path("data", "runtime-errors.tsv")
CATALOGUE = pathlib.Path("po", "ru.po")
COMPILED = pathlib.Path(os.environ["SLOVAR_BUILD_DIR"], "locale", "ru", "LC_MESSAGES", "slovar.mo")
# `Backquotes` mark a name to type in the table, which stays as it is in every language.
NAME = re.compile(r"`([^`]*)`")
HELP_COLUMNS = 80


def run(root, *arguments):
    return subprocess.run([str(root / SCRIPT), *arguments], capture_output=True, text=True, timeout=60)


class CommittedCatalogueTest(unittest.TestCase):
    def test_every_message_of_the_launchers_and_the_table_is_translated(self):
        checked = run(SOURCE, "--check")
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""),
                         "run scripts/update-translations and translate what it adds")

    def translations(self):
        with open(COMPILED, "rb") as f:
            return {message: text for message, text in gettext.GNUTranslations(f)._catalog.items() if message}

    def test_a_text_of_the_table_keeps_the_names_to_type(self):
        translations = self.translations()
        for line in (SOURCE / TABLE).read_text(encoding="utf-8").splitlines():
            if line.startswith("#"):
                continue
            for text in line.split("\t")[1:]:
                with self.subTest(text):
                    self.assertEqual(sorted(NAME.findall(translations[text])), sorted(NAME.findall(text)))

    def test_a_help_text_fits_the_columns_of_a_terminal(self):
        for message, text in self.translations().items():
            if "\n" in message:
                with self.subTest(message.splitlines()[0]):
                    self.assertEqual([line for line in text.splitlines() if len(line) > HELP_COLUMNS], [])


class ScratchCopyTest(ScratchSources, unittest.TestCase):
    """The script on a copy of the launchers, the table and the catalogue, so that each can be changed."""

    def setUp(self):
        self.copy_sources()

    @staticmethod
    def paths():
        return [SCRIPT, TABLE, CATALOGUE, *LAUNCHERS, *TOOL_SOURCES]

    def append(self, path, text):
        with open(self.root / path, "a", encoding="utf-8") as f:
            f.write(text)

    def assertCheckFails(self, naming):
        checked = run(self.root, "--check")
        self.assertEqual(checked.returncode, 1, checked.stdout + checked.stderr)
        self.assertIn("po/ru.po: ", checked.stdout)
        self.assertIn(naming, checked.stdout)

    def assertCheckPasses(self):
        checked = run(self.root, "--check")
        self.assertEqual((checked.returncode, checked.stdout), (0, ""), checked.stderr)

    def update(self):
        updated = run(self.root)
        self.assertEqual((updated.returncode, updated.stdout),
                         (0, "po/ru.po updated; translate its new messages (msgstr \"\")\n"), updated.stderr)

    def test_a_new_message_fails_until_it_is_translated(self):
        cases = ((LAUNCHERS[3], "\nsay '%s\\n' \"$(gettext 'the printer sings')\"\n", "the printer sings"),
                 (LAUNCHERS[1], "\nfail \"$(eval_gettext 'no song for $folder')\"\n", "no song for $folder"),
                 (TABLE, "42\tthe printer sings\tlet it sing\n", "let it sing"),
                 (pathlib.Path("tools", "slovar_dict_main.cpp"),
                  '\nconst char* Sung() { return slovar::tool::Translated("the printer sings"); }\n', "the printer sings"))
        for path, added, message in cases:
            with self.subTest(path=str(path)):
                self.copy_sources()
                self.append(path, added)
                self.assertCheckFails("this message is used but not defined in po/ru.po: \"%s\"" % message)
                self.update()
                self.assertIn('msgid "%s"\nmsgstr ""\n' % message,
                              (self.root / CATALOGUE).read_text(encoding="utf-8"))
                self.assertCheckFails("this message is untranslated: \"%s\"" % message)
                for untranslated in re.findall(r'^msgid "(.+)"\nmsgstr ""$',
                                               (self.root / CATALOGUE).read_text(encoding="utf-8"), re.MULTILINE):
                    self.edit(CATALOGUE, 'msgid "%s"\nmsgstr ""\n' % untranslated,
                              'msgid "%s"\nmsgstr "%s"\n' % (untranslated, untranslated.replace("the printer", "принтер")))
                self.assertCheckPasses()

    def test_a_translation_that_nothing_uses_fails_until_the_update_drops_it(self):
        self.edit(LAUNCHERS[3], "$(eval_gettext 'emptied $printer')", "$printer")
        self.assertCheckFails("this message is used but not defined in the launchers: \"emptied $printer\"")
        self.update()
        self.assertNotIn("emptied $printer", (self.root / CATALOGUE).read_text(encoding="utf-8"))
        self.assertCheckPasses()


if __name__ == "__main__":
    unittest.main()

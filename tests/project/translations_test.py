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
# The words that stand counted in the Russian messages, each by the forms that a number puts it in: after
# 1 (21, 31...), after 2 to 4 (22...), after 5 to 20 (25...); as a subject or an object ("21 слово") and
# after "longer than", "more than", "without" ("длиннее 21 буквы").
COUNTED_FORMS = [
    ("слово", "слова", "слов"), ("слова", "слов", "слов"),
    ("буква", "буквы", "букв"), ("буквы", "букв", "букв"),
    ("очко", "очка", "очков"),
    ("строка", "строки", "строк"), ("строки", "строк", "строк"),
    ("байт", "байта", "байт"), ("байта", "байт", "байт"),
    ("символа", "символов", "символов"),
    ("плохая", "плохие", "плохих"),
]
COUNTED_WORDS = {form for forms in COUNTED_FORMS for form in forms}
# A number put into a message: "%s" of the tool and the challenge, "$count" of the launchers.
PLACEHOLDER = re.compile(r"%s|\$[a-z_]+")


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


def russian_form(count):
    """Which of the three forms a Russian noun takes after the number: 0, 1 or 2."""
    if count % 10 == 1 and count % 100 != 11:
        return 0
    return 1 if 2 <= count % 10 <= 4 and not 12 <= count % 100 <= 14 else 2


def counted_words(text):
    """The words of `text` that stand right after a number put into it, when they are counted words."""
    return [match.group(1) for match in re.finditer("(?:%s) (\\w+)" % PLACEHOLDER.pattern, text)
            if match.group(1) in COUNTED_WORDS]


class PluralFormsTest(unittest.TestCase):
    """Every number that stands beside a noun gives it its form: 1 слово, 2 слова, 5 слов, 21 слово."""

    def catalogue(self):
        with open(COMPILED, "rb") as f:
            return gettext.GNUTranslations(f)

    def test_a_counted_message_puts_its_noun_in_the_form_of_1_2_5_and_21(self):
        catalogue = self.catalogue()
        singulars = sorted({message[0] for message in catalogue._catalog if isinstance(message, tuple)})
        self.assertGreater(len(singulars), 10)
        for singular in singulars:
            with self.subTest(singular):
                # The plural's English is not looked up: the catalogue holds the forms under the singular.
                shown = {count: counted_words(catalogue.ngettext(singular, "", count)) for count in (1, 2, 5, 21)}
                self.assertNotEqual(shown[1], [], "a counted noun that COUNTED_FORMS lacks: add its forms")
                for forms in zip(shown[1], shown[2], shown[5]):
                    self.assertIn(forms, COUNTED_FORMS)
                self.assertEqual(shown[21], shown[1])

    def test_no_number_stands_beside_a_noun_in_a_message_without_plural_forms(self):
        for message, text in self.catalogue()._catalog.items():
            if message and not isinstance(message, tuple):
                with self.subTest(message):
                    self.assertEqual(counted_words(text), [])

    def test_the_catalogue_chooses_the_russian_form_of_each_count(self):
        catalogue = self.catalogue()
        for count in (0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111):
            with self.subTest(count):
                self.assertEqual(catalogue.ngettext("%s word", "%s words", count),
                                 ("%s слово", "%s слова", "%s слов")[russian_form(count)])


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

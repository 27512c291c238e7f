"""scripts/update-error-tables: the README and the man page hold the table of runtime errors as the data
file has it, the check notices a change of the data file, and the table is rendered for each reader."""

import importlib.machinery
import importlib.util
import pathlib
import subprocess
import unittest

from scratch_sources import SOURCE, ScratchSources

SCRIPT = pathlib.Path("scripts", "update-error-tables")
TABLE = pathlib.Path("data", "runtime-errors.tsv")
DOCUMENTS = [pathlib.Path("README.md"), pathlib.Path("packaging", "slovar.6")]


def load_script():
    loader = importlib.machinery.SourceFileLoader("update_error_tables", str(SOURCE / SCRIPT))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


tables = load_script()


def run(root, *arguments):
    return subprocess.run([str(root / SCRIPT), *arguments], capture_output=True, text=True, timeout=60)


class CommittedDocumentsTest(unittest.TestCase):
    def test_readme_and_man_page_hold_the_table_of_the_data_file(self):
        checked = run(SOURCE, "--check")
        self.assertEqual(checked.returncode, 0, "run scripts/update-error-tables:\n" + checked.stdout + checked.stderr)

    def test_every_row_of_the_data_file_stands_in_both(self):
        rows = tables.read_rows(SOURCE / TABLE)
        self.assertGreater(len(rows), 0)
        readme = (SOURCE / "README.md").read_text(encoding="utf-8")
        page = (SOURCE / "packaging" / "slovar.6").read_text(encoding="utf-8")
        for number, meaning, remedy in rows:
            self.assertIn("| %s | %s | %s |" % (number, meaning, remedy), readme)
            self.assertIn(".B %s\n%s\n%s\n" % (number, tables.roff_sentence(meaning), tables.roff_sentence(remedy)),
                          page)


class ScratchCopyTest(ScratchSources, unittest.TestCase):
    """The script on a copy of the documents it writes, so that the data file can be changed."""

    def setUp(self):
        self.copy_sources()

    @staticmethod
    def paths():
        return [SCRIPT, TABLE, *DOCUMENTS]

    def edit_table(self, old, new):
        self.edit(TABLE, old, new)

    def test_a_changed_row_makes_both_documents_stale_until_updated(self):
        self.edit_table("\tread fault\t", "\tthe disk could not be read\t")
        checked = run(self.root, "--check")
        self.assertEqual(checked.returncode, 1)
        self.assertEqual(checked.stdout.splitlines(),
                         ["README.md differs from the table", "packaging/slovar.6 differs from the table"])
        self.assertIn("read fault", (self.root / "README.md").read_text(encoding="utf-8"), "--check writes nothing")

        updated = run(self.root)
        self.assertEqual(updated.returncode, 0, updated.stderr)
        self.assertEqual(updated.stdout, "README.md updated\npackaging/slovar.6 updated\n")
        self.assertEqual(run(self.root, "--check").returncode, 0)
        readme = (self.root / "README.md").read_text(encoding="utf-8")
        self.assertIn("| 161 | the disk could not be read |", readme)
        self.assertNotIn("| read fault |", readme)
        page = (self.root / "packaging" / "slovar.6").read_text(encoding="utf-8")
        self.assertIn(".B 161\nThe disk could not be read.\n", page)

    def test_a_new_status_is_added_and_the_text_around_the_table_kept(self):
        markers = {pathlib.Path(path).relative_to(tables.ROOT): (begin, end)
                   for path, _, begin, end in tables.DOCUMENTS}
        self.assertEqual(set(markers), set(DOCUMENTS))

        def around_table(path):
            begin, end = markers[path]
            text = (self.root / path).read_text(encoding="utf-8")
            return text.partition(begin)[0], text.partition(end)[2]

        before = {path: around_table(path) for path in DOCUMENTS}
        with open(self.root / TABLE, "a", encoding="utf-8") as table:
            table.write("77\tthe standard output is closed\tstart the game with its output open\n")
        self.assertEqual(run(self.root).returncode, 0)
        for path in DOCUMENTS:
            self.assertEqual(around_table(path), before[path], path)
        self.assertIn("| 77 | the standard output is closed | start the game with its output open |\n<!-- End",
                      (self.root / "README.md").read_text(encoding="utf-8"))
        self.assertIn(".B 77\nThe standard output is closed.\nStart the game with its output open.\n.\\\" End",
                      (self.root / "packaging" / "slovar.6").read_text(encoding="utf-8"))

    def test_a_malformed_table_is_refused_with_its_line(self):
        cases = [
            ("two tabs in a row", "\tread fault\t", "\tread fault\t\t"),
            ("a missing field", "\tread fault\tcheck", "\tread fault check"),
            ("a number out of range", "200\t", "300\t"),
            ("a number twice", "162\t", "161\t"),
            ("a blank at an end", "\tread fault\t", "\tread fault \t"),
        ]
        for name, old, new in cases:
            with self.subTest(name):
                self.copy_sources()
                self.edit_table(old, new)
                refused = run(self.root, "--check")
                self.assertEqual(refused.returncode, 1)
                self.assertRegex(refused.stderr, r"^update-error-tables: \S*runtime-errors\.tsv:\d+: ")

    def test_missing_markers_are_an_error(self):
        readme = self.root / "README.md"
        readme.write_text(readme.read_text(encoding="utf-8").replace("<!-- End of the table", "<!-- End"),
                          encoding="utf-8")
        refused = run(self.root)
        self.assertEqual(refused.returncode, 1)
        self.assertIn("the marker lines are missing", refused.stderr)


class RenderingTest(unittest.TestCase):
    def test_roff_sentences(self):
        cases = [
            ("read fault", "Read fault."),
            ("use `slovar-dict check`", "Use \\fBslovar\\-dict check\\fR."),
            ("`ulimit -n` helps", "\\fBulimit \\-n\\fR helps."),  # a name stays as it is typed
            (".nnn is bad", "\\&.nnn is bad."),
            ("a \\ b", "A \\e b."),
            ("x " * 50 + ". y", "X " + "x " * 48 + "x\n\\&. y."),  # a long one wrapped, no line a request
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(tables.roff_sentence(text), expected)

    def test_readme_rows_escape_the_bar(self):
        self.assertEqual(tables.readme_table([("9", "a | b", "c")]).splitlines()[-1], "| 9 | a \\| b | c |")


if __name__ == "__main__":
    unittest.main()

"""packaging/slovar-completion.bash, loaded in bash as bash-completion loads it, or sourced in a checkout as
the README says: each program's options, and for slovar-dict those of the command typed, exactly the ones
that the command takes; and for a value or an argument what the help calls it: a folder, a file, a charset,
today's date, or nothing to offer for a word."""

import datetime
import os
import re
import subprocess
import tempfile
import unittest

SOURCE = os.environ["SLOVAR_SOURCE_DIR"]
COMPLETION = os.path.join(SOURCE, "packaging", "slovar-completion.bash")
TOOL = os.environ["SLOVAR_DICT_BIN"]
PROGRAM_FOLDERS = {os.path.dirname(os.environ[name]) for name in ("SLOVAR_BIN", "SLOVAR_DICT_BIN",
                                                                    "SLOVAR_CHALLENGE_BIN")}
COMMANDS = ("words", "match", "anagrams", "letters", "build", "nouns", "check", "dump", "printout")


def completed(line, cwd=None):
    """What the completion offers for the last word of `line` (a trailing blank: an empty word), with the
    programs found on the PATH as a user has them."""
    script = ('source "$1"; read -ra COMP_WORDS <<< "$2"; [[ "$2" == *" " ]] && COMP_WORDS+=(""); '
              'COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _slovar_complete; printf "%s\\n" "${COMPREPLY[@]}"')
    path = os.pathsep.join(sorted(PROGRAM_FOLDERS) + [os.environ["PATH"]])
    finished = subprocess.run(["bash", "-c", script, "bash", COMPLETION, line], capture_output=True, text=True,
                              env=dict(os.environ, PATH=path), check=True, cwd=cwd or tempfile.gettempdir())
    return [word for word in finished.stdout.splitlines() if word]


def accepted_options(command, candidates):
    """The options among `candidates` that slovar-dict's COMMAND does not refuse as unknown."""
    accepted = set()
    with tempfile.TemporaryDirectory() as folder:
        for option in candidates:
            ran = subprocess.run([TOOL, command, option], capture_output=True, text=True, cwd=folder,
                                 stdin=subprocess.DEVNULL, timeout=60,
                                 env=dict(os.environ, LC_ALL="C", HOME=folder, XDG_DATA_HOME=folder))
            if "unknown option" not in ran.stderr:
                accepted.add(option)
    return accepted


class CompletionTest(unittest.TestCase):
    def test_each_command_of_the_tool_is_offered_the_options_it_takes_and_no_other(self):
        helped = subprocess.run([TOOL, "--help"], capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"),
                                check=True).stdout
        every_option = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", helped)) - {"-", "--"}
        self.assertGreater(len(every_option), 20)
        for command in COMMANDS:
            with self.subTest(command):
                offered = set(completed("slovar-dict %s -" % command))
                self.assertEqual(offered, accepted_options(command, every_option))

    def test_the_options_of_words_are_the_only_ones_offered_after_it(self):
        self.assertEqual(completed("slovar-dict words --"),
                         ["--count", "--dictionary", "--exact", "--fold", "--from-charset", "--help", "--max-length",
                          "--min-length", "--word-list"])

    def test_completes_the_commands_and_the_options_of_each_program(self):
        cases = [
            ("slovar-dict w", ["words"]),
            ("slovar-dict ch", ["check"]),
            ("slovar-dict --v", ["--version"]),
            ("slovar-dict build --from", ["--from-charset"]),
            ("slovar --", ["--help", "--notice", "--printer", "--version"]),
            ("slovar-challenge --", ["--date", "--dictionary", "--help", "--notice", "--version"]),
        ]
        for line, expected in cases:
            with self.subTest(line):
                self.assertEqual(completed(line), expected)
        for command in COMMANDS:
            self.assertIn(command, completed("slovar-dict "))

    def test_a_value_or_an_argument_is_completed_as_the_help_names_it(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "dictionary"))
            open(os.path.join(folder, "list.txt"), "w").close()
            folders, files = [folder + "/dictionary"], sorted([folder + "/dictionary", folder + "/list.txt"])
            cases = [
                ("slovar-dict words -d %s/" % folder, folders),
                ("slovar-dict build -o %s/" % folder, folders),
                ("slovar-dict check %s/" % folder, folders),
                ("slovar-dict words -f %s/" % folder, files),
                ("slovar-dict build %s/" % folder, files),
                ("slovar-dict printout %s/" % folder, files),
                ("slovar --printer %s/" % folder, files),
                # A base word, a pattern, a number, a date, a launcher's text: nothing but today to offer.
                ("slovar-dict words %s/" % folder, []),
                ("slovar-dict match %s/" % folder, []),
                ("slovar-dict words --min-length ", []),
                ("slovar-challenge %s/" % folder, []),
                ("slovar-challenge --notice ", []),
                ("slovar-challenge --date ", [datetime.date.today().isoformat()]),
            ]
            for line, expected in cases:
                with self.subTest(line):
                    self.assertEqual(sorted(completed(line)), expected)
        self.assertIn("KOI8-R", completed("slovar-dict words --from-charset KOI8"))

    def test_the_checkouts_launcher_is_completed_where_the_readme_says_to_source_the_file(self):
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
            self.assertTrue("source packaging/slovar-completion.bash" in f.read(), "the README names the line")
        offered = completed("./play --", cwd=SOURCE)
        self.assertIn("--printer-file", offered)
        self.assertIn("--challenge", offered)
        self.assertNotIn("--date", offered, "the challenge's own option, after --challenge")
        self.assertEqual(completed("./play --challenge --d", cwd=SOURCE), ["--date"])
        self.assertEqual(completed("./play --challenge --date ", cwd=SOURCE), [datetime.date.today().isoformat()])


if __name__ == "__main__":
    unittest.main()

"""packaging/slovar-completion.bash, loaded in bash as bash-completion loads it: each program's options
and slovar-dict's commands come from the program's own help, a folder after -d or -o."""

import os
import subprocess
import tempfile
import unittest

SOURCE = os.environ["SLOVAR_SOURCE_DIR"]
COMPLETION = os.path.join(SOURCE, "packaging", "slovar-completion.bash")
PROGRAMS = {"slovar": os.environ["SLOVAR_BIN"], "slovar-dict": os.environ["SLOVAR_DICT_BIN"]}


def completed(line):
    """What the completion offers for the last word of `line` (a trailing blank: an empty word), with the
    programs found on the PATH as a user has them."""
    folder = os.path.dirname(PROGRAMS["slovar-dict"])
    script = ('source "$1"; read -ra COMP_WORDS <<< "$2"; [[ "$2" == *" " ]] && COMP_WORDS+=(""); '
              'COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _slovar_complete; printf "%s\\n" "${COMPREPLY[@]}"')
    finished = subprocess.run(["bash", "-c", script, "bash", COMPLETION, line], capture_output=True, text=True,
                              env=dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"]), check=True,
                              cwd=tempfile.gettempdir())
    return [word for word in finished.stdout.splitlines() if word]


class CompletionTest(unittest.TestCase):
    def test_completes_the_commands_and_options_that_the_help_names(self):
        cases = [
            ("slovar-dict w", ["words"]),
            ("slovar-dict ch", ["check"]),
            ("slovar-dict words --min", ["--min-length"]),
            ("slovar-dict build --from", ["--from-charset"]),
            ("slovar --pr", ["--printer"]),
            ("slovar --v", ["--version"]),
        ]
        for line, expected in cases:
            with self.subTest(line):
                self.assertEqual(completed(line), expected)

    def test_every_command_of_the_help_is_offered(self):
        offered = completed("slovar-dict ")
        for command in ("words", "letters", "build", "check", "dump"):
            self.assertIn(command, offered)

    def test_a_folder_follows_the_options_that_name_one(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "dictionary"))
            open(os.path.join(folder, "list.txt"), "w").close()
            for option in ("-d", "-o"):
                with self.subTest(option):
                    self.assertEqual(completed("slovar-dict words %s %s/" % (option, folder)),
                                     [os.path.join(folder, "dictionary")])


if __name__ == "__main__":
    unittest.main()

"""Every example of the README and of the manual pages, run as printed: each command line of the README's
blocks of code and of the pages' EXAMPLES, as a player runs it after installing the game, in a folder of
the bundled dictionary with the bundled word list beside it as words.txt, list.txt and list-koi8r.txt (in
KOI8-R), and a build/ of the programs with build/play/nouns, the launchers' bundled dictionary of nouns.
Each must end with status 0 and write something, on its outputs or into the file it names. The few that build or install the project itself are
named below with where they are tried instead."""

import glob
import os
import re
import shlex
import subprocess
import unittest

import harness
import launchers

SOURCE = os.environ["SLOVAR_SOURCE_DIR"]
PAGES = os.path.join(os.environ["SLOVAR_BUILD_DIR"], "packaging", "man")
# The examples that are not run here, and why.
NOT_RUN = {
    "./play": "plays this checkout, built by the test run itself; the launcher tests play it",
    "./run-tests": "is the test run",
    'cmake -S . -B build && cmake --build build -j "$(nproc)"': "builds the project, as the test run did",
    "sudo cmake --install build": "installs the project; the install test installs it into a folder of its own",
    "packaging/build-deb": "the Debian package test runs this line of the README",
    "sudo apt-get install ./build/deb/slovar_*.deb": "the Debian package test checks this line of the README",
    "sudo apt-get install hunspell-ru hunspell-tools": "installs packages, which scripts/install-dependencies does",
    "sudo apt-get install hunspell-ru lttoolbox apertium-bel-rus apertium-rus-ukr":
        "installs packages, which scripts/install-dependencies does",
}
# A command line goes on in the next when it ends so.
CONTINUED = ("|", "\\", "&&")


def joined(lines):
    """The command lines of a block, a line that goes on joined with the next."""
    commands, pending = [], ""
    for line in lines:
        pending = (pending + "\n" + line) if pending else line
        if not line.rstrip().endswith(CONTINUED):
            commands.append(pending)
            pending = ""
    return commands


def readme_examples():
    """The command lines of the README's blocks, and those of its text that feed one of the programs."""
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    blocks = re.findall(r"^```\n(.*?)^```$", readme, re.MULTILINE | re.DOTALL)
    # The menu is shown, not typed.
    commands = [command for block in blocks if not block.startswith("Игра") for command in joined(block.splitlines())]
    return commands + re.findall(r"`([^`\n]+\| *slovar[^`]*)`", re.sub(r"^```\n.*?^```$", "", readme,
                                                                      flags=re.MULTILINE | re.DOTALL))


def page_examples(page):
    shown = subprocess.run(["man", "-l", page], capture_output=True, text=True, check=True,
                           env=dict(os.environ, MANWIDTH="1000", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")).stdout
    section = re.search(r"^EXAMPLES\n(.*?)^\S", shown, re.MULTILINE | re.DOTALL).group(1)
    # The examples stand indented below the text that tells them.
    lines = [line[14:] for line in section.splitlines() if line.startswith(" " * 14)]
    return joined(lines)


def without_comment(command):
    """The command without the comments after it, for the table of those not run."""
    return "\n".join(re.sub(r"\s+#\s.*$", "", line) for line in command.splitlines()).strip()


class DocumentedExamplesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = cls.enterClassContext(harness.scratch_directory())
        cls.prefix = launchers.install_tree(cls.scratch)
        cls.home = os.path.join(cls.scratch, "home")
        cls.folder = os.path.join(cls.scratch, "game")
        words = os.path.join(SOURCE, "data", "words.txt")
        build = os.path.join(cls.folder, "build")
        os.makedirs(os.path.join(build, "play"))
        os.makedirs(cls.home)
        for name, path in (("slovar", harness.program()), ("slovar-dict", harness.dictionary_tool()),
                           ("slovar-challenge", harness.challenge_program())):
            os.symlink(os.path.abspath(path), os.path.join(build, name))
        tool = harness.dictionary_tool()
        nouns = os.path.join(SOURCE, "data", "nouns.txt")
        for args in (["-o", cls.folder, words], ["-o", os.path.join(cls.home, "slovar-full"), words],
                     ["--days", nouns, "-o", os.path.join(build, "play", "nouns"), nouns]):
            subprocess.run([tool, "build", "--quiet", *args], check=True, capture_output=True)
        with open(words, encoding="utf-8") as f:
            listed = f.read()
        for name, charset in (("words.txt", "utf-8"), ("list.txt", "utf-8"), ("list-koi8r.txt", "koi8-r")):
            with open(os.path.join(cls.folder, name), "w", encoding=charset) as f:
                f.write(listed)

    def run_example(self, command):
        # A path that stands for the reader's own: the build, and the installed share of the game.
        built = os.path.dirname(os.path.abspath(harness.program()))
        command = command.replace("/path/to/build/", shlex.quote(built) + "/")
        command = command.replace("/usr/share/slovar/", shlex.quote(os.path.join(self.prefix, "share", "slovar")) + "/")
        environment = harness.run_environment("C.UTF-8", {
            "HOME": self.home, "XDG_DATA_HOME": None, "PAGER": "cat",
            "PATH": os.path.join(self.prefix, "bin") + os.pathsep + os.environ["PATH"]})
        return subprocess.run(["bash", "-c", "set -o pipefail\n" + command], cwd=self.folder, env=environment,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=harness.DEFAULT_TIMEOUT)

    def assertExamplesRun(self, examples):
        run = 0
        for command in examples:
            if without_comment(command) in NOT_RUN:
                continue
            with self.subTest(command):
                ran = self.run_example(command)
                self.assertEqual(ran.returncode, 0, ran.stderr.decode(errors="replace")[-2000:])
                # What it writes: on its outputs, or into the file that its output is sent to.
                sent_to = re.search(r"> *(\S+)$", command)
                if sent_to:
                    self.assertGreater(os.path.getsize(os.path.join(self.folder, sent_to.group(1))), 0)
                else:
                    self.assertNotEqual(ran.stdout + ran.stderr, b"", "the example writes nothing")
                run += 1
        self.assertGreater(run, 0)

    def test_every_example_of_the_readme_runs_as_printed(self):
        self.assertExamplesRun(readme_examples())

    def test_every_example_of_the_manual_pages_runs_as_printed(self):
        pages = sorted(glob.glob(os.path.join(PAGES, "*.[16]")))
        self.assertEqual([os.path.basename(page) for page in pages],
                         ["slovar-challenge.6", "slovar-dict.1", "slovar-play.6", "slovar.6"])
        for page in pages:
            with self.subTest(os.path.basename(page)):
                self.assertExamplesRun(page_examples(page))

    def test_the_examples_not_run_here_are_in_the_documents(self):
        everything = [without_comment(command) for command in readme_examples()]
        for page in glob.glob(os.path.join(PAGES, "*.[16]")):
            everything += [without_comment(command) for command in page_examples(page)]
        self.assertEqual(set(NOT_RUN) - set(everything), set())


if __name__ == "__main__":
    unittest.main()

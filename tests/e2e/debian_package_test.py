"""The Debian package: built by the README's lines, unpacked with dpkg-deb into a scratch root, where its
tree, control fields, copyright, changelog and binaries are checked, lintian --pedantic looks at it, and
the launcher plays from the unpacked tree."""

import glob
import gzip
import os
import re
import shlex
import shutil
import stat
import subprocess
import tempfile
import unittest

import harness
import screens

SOURCE = os.environ["SLOVAR_SOURCE_DIR"]
GAMES = ("usr/games/slovar", "usr/games/slovar-play", "usr/games/slovar-challenge")
TOOLS = ("usr/bin/slovar-dict",)
FILES = {
    "usr/share/slovar/words.txt",
    "usr/share/slovar/nouns.txt",
    "usr/share/slovar/runtime-errors.tsv",
    "usr/share/slovar/explain-runtime-error.bash",
    "usr/share/slovar/launcher-printer.bash",
    "usr/share/slovar/launcher-challenge.bash",
    "usr/share/slovar/launcher-dictionary.bash",
    "usr/share/locale/ru/LC_MESSAGES/slovar.mo",
    "usr/share/man/man6/slovar.6.gz",
    "usr/share/man/man6/slovar-play.6.gz",
    "usr/share/man/man6/slovar-challenge.6.gz",
    "usr/share/man/man1/slovar-dict.1.gz",
    "usr/share/doc/slovar/README.md",
    "usr/share/doc/slovar/copyright",
    "usr/share/doc/slovar/changelog.Debian.gz",
    "usr/share/lintian/overrides/slovar",
    "usr/share/bash-completion/completions/slovar",
    "usr/share/bash-completion/completions/slovar-play",
    "usr/share/bash-completion/completions/slovar-dict",
    "usr/share/bash-completion/completions/slovar-challenge",
}
COPYRIGHT_FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
BASE_WORD = "слон"


def text_of(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def source_text(*parts):
    return text_of(os.path.join(SOURCE, *parts))


def readme_debian_lines():
    """The lines of the README's block after "On Debian, make and install a package"."""
    match = re.search(r"^On Debian, make and install a package.*?\n```\n(.*?)```", source_text("README.md"),
                      re.MULTILINE | re.DOTALL)
    if match is None:
        raise AssertionError("the README has no Debian lines")
    return match.group(1).splitlines()


def paragraphs(text):
    """The paragraphs of a Debian control-style file, each a dict of field to value (lines joined)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        fields = {}
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        build, install = readme_debian_lines()
        built = subprocess.run(["sh", "-c", build], cwd=SOURCE, capture_output=True, text=True)
        if built.returncode != 0:
            raise AssertionError("%s failed:\n%s%s" % (build, built.stdout, built.stderr))
        cls.package = built.stdout.splitlines()[-1]
        cls.said = built.stderr
        cls.install_line = install
        cls.scratch = tempfile.TemporaryDirectory(prefix="slovar-deb-")
        cls.root = os.path.join(cls.scratch.name, "root")
        subprocess.run(["dpkg-deb", "-x", cls.package, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def unpacked(self, path):
        return os.path.join(self.root, path)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.package, name], capture_output=True, text=True,
                              check=True).stdout.strip()

    def changelog(self):
        with gzip.open(self.unpacked("usr/share/doc/slovar/changelog.Debian.gz"), "rt", encoding="utf-8") as f:
            return f.read()

    def test_readme_installs_the_package_it_builds(self):
        words = shlex.split(self.install_line)
        self.assertEqual(words[:3], ["sudo", "apt-get", "install"])
        self.assertEqual([os.path.normpath(path) for path in glob.glob(os.path.join(SOURCE, words[3]))], [self.package])

    def test_the_build_names_every_program_that_it_packs(self):
        building = [line for line in self.said.splitlines() if line.startswith("build-deb: building ")]
        self.assertEqual(len(building), 1, self.said)
        named = set(re.findall(r"slovar[a-z-]*", building[0].split(" in ")[0]))
        self.assertEqual(named, {os.path.basename(path) for path in GAMES + TOOLS})

    def test_tree_holds_the_games_in_usr_games_and_the_tool_in_usr_bin(self):
        found = {os.path.relpath(os.path.join(folder, name), self.root)
                 for folder, _, names in os.walk(self.root) for name in names}
        self.assertEqual(found, set(GAMES) | set(TOOLS) | FILES)
        for path in found:
            with self.subTest(path):
                mode = stat.S_IMODE(os.stat(self.unpacked(path)).st_mode)
                self.assertEqual(mode, 0o755 if path in GAMES + TOOLS else 0o644)
        for folder, _, _ in os.walk(self.root):
            self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o755, folder)
        listing = subprocess.run(["dpkg-deb", "-c", self.package], capture_output=True, text=True, check=True).stdout
        self.assertEqual({line.split()[1] for line in listing.splitlines()}, {"root/root"})

    def test_control_names_the_game_its_version_and_the_projects_maintainer(self):
        self.assertEqual(self.field("Package"), "slovar")
        self.assertEqual(self.field("Section"), "games")
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True, check=True)
        self.assertEqual(self.field("Architecture"), architecture.stdout.strip())
        self.assertRegex(self.field("Depends"), r"\blibc6\b")
        self.assertRegex(self.field("Depends"), r"\bgettext-base\b", "the launchers source gettext.sh")
        # What the challenge's dictionary of nouns is made from.
        self.assertEqual(self.field("Recommends"), "hunspell-ru, lttoolbox, apertium-bel-rus, apertium-rus-ukr")
        # The newest entry of the changelog gives the version and the maintainer.
        head = re.match(r"slovar \(([^)]+)\) ", self.changelog())
        self.assertIsNotNone(head)
        self.assertEqual(self.field("Version"), head.group(1))
        signer = re.search(r"^ -- (.+?)  ", self.changelog(), re.MULTILINE).group(1)
        maintainer = self.field("Maintainer")
        self.assertEqual(maintainer, signer)
        self.assertRegex(maintainer, r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        self.assertNotIn("example.org", maintainer)
        project = re.search(r"^project\(slovar VERSION (\S+) ", source_text("CMakeLists.txt"), re.MULTILINE)
        self.assertEqual(head.group(1).rpartition("-")[0], project.group(1))

    def test_copyright_is_machine_readable_and_gives_the_licence_of_license(self):
        header, files, licence = paragraphs(text_of(self.unpacked("usr/share/doc/slovar/copyright")))
        self.assertEqual(header["Format"], COPYRIGHT_FORMAT)
        self.assertEqual(header["Upstream-Name"], "slovar")
        self.assertEqual(header["Upstream-Contact"], self.field("Maintainer"))
        self.assertEqual(files["Files"], "*")
        self.assertEqual(files["License"], "Expat")  # Debian's name of the MIT licence
        self.assertIn("MIT", files["Comment"])
        holder, text = re.match(r"MIT License\n\nCopyright \(c\) ([^\n]+)\n\n(.+)", source_text("LICENSE"),
                                re.DOTALL).groups()
        self.assertEqual(files["Copyright"], holder)
        self.assertTrue(holder.startswith("2026 ") and holder[5:] in self.field("Maintainer"), holder)
        name, _, body = licence["License"].partition("\n")
        self.assertEqual(name, "Expat")
        self.assertEqual(body.replace("\n.\n", "\n\n"), text.rstrip("\n"))

    def test_changelog_is_the_sources_and_gzipped_without_name_or_time(self):
        self.assertEqual(self.changelog(), source_text("packaging", "changelog.Debian"))
        for path in FILES:
            if path.endswith(".gz"):
                with open(self.unpacked(path), "rb") as f:
                    header = f.read(10)
                with self.subTest(path):
                    self.assertEqual(header[3] & 0x08, 0, "no file name inside")
                    self.assertEqual(header[4:8], bytes(4), "no time inside")

    def test_readme_is_the_projects(self):
        self.assertEqual(text_of(self.unpacked("usr/share/doc/slovar/README.md")), source_text("README.md"))

    def test_binaries_carry_the_hardening_of_dpkg_buildflags(self):
        cache = text_of(os.path.join(os.path.dirname(self.package), "CMakeCache.txt"))
        configured = {name: re.search(r"^%s:\w+=(.*)$" % name, cache, re.MULTILINE).group(1).split()
                      for name in ("CMAKE_CXX_FLAGS", "CMAKE_EXE_LINKER_FLAGS")}

        def flags(name):
            return subprocess.run(["dpkg-buildflags", "--get", name], capture_output=True, text=True, cwd=SOURCE,
                                  check=True).stdout.split()

        for flag in flags("CPPFLAGS") + flags("CXXFLAGS"):
            self.assertIn(flag, configured["CMAKE_CXX_FLAGS"])
        for flag in flags("LDFLAGS"):
            self.assertIn(flag, configured["CMAKE_EXE_LINKER_FLAGS"])
        for path in GAMES[:1] + TOOLS:
            with self.subTest(path):
                headers = subprocess.run(["readelf", "-lW", self.unpacked(path)], capture_output=True, text=True,
                                         check=True).stdout
                self.assertIn("GNU_RELRO", headers)
                symbols = subprocess.run(["readelf", "-W", "--dyn-syms", self.unpacked(path)], capture_output=True,
                                         text=True, check=True).stdout
                self.assertIn("__stack_chk_fail", symbols)

    def test_lintian_pedantic_finds_no_error_and_no_warning(self):
        if shutil.which("lintian") is None:
            self.skipTest("lintian is not installed")
        checked = subprocess.run(["lintian", "--pedantic", "--display-info", "--fail-on", "error,warning",
                                  self.package], capture_output=True, text=True)
        tags = checked.stdout.splitlines()
        self.assertEqual([tag for tag in tags if tag.startswith(("E:", "W:"))], [], checked.stdout)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        # Every override comes with its reason.
        lines = text_of(self.unpacked("usr/share/lintian/overrides/slovar")).splitlines()
        for previous, line in zip([""] + lines, lines):
            if not line.startswith("#"):
                self.assertTrue(previous.startswith("#"), "an override without its reason: " + line)

    def run_launcher(self, home, data):
        environment = dict(os.environ, HOME=home, LC_ALL="C.UTF-8")
        environment.pop("XDG_DATA_HOME", None)
        return subprocess.run([self.unpacked("usr/games/slovar-play")], input=data, capture_output=True,
                              cwd=home, env=environment, timeout=harness.DEFAULT_TIMEOUT)

    def test_launcher_plays_from_the_unpacked_tree_and_explains_a_stop(self):
        home = self.enterContext(harness.scratch_directory())
        played = self.run_launcher(home, ("1\n\n\n%s\n\n\n\n0\n" % BASE_WORD).encode())
        self.assertEqual(played.returncode, 0, played.stderr)
        player = os.path.join(home, ".local", "share", "slovar")
        self.assertIn(("building the dictionary in %s from %s" % (
            player, self.unpacked("usr/share/slovar/words.txt"))).encode(), played.stdout)
        printed = harness.read_printer(player)
        self.assertIn(("БАЗОВОЕ слово " + BASE_WORD).encode("cp866"), printed)

        with open(os.path.join(player, "slovar.nnn"), "wb") as f:
            f.write(b"x\r\n")
        stopped = self.run_launcher(home, b"0\n")
        self.assertEqual(stopped.returncode, 106)
        self.assertIsNotNone(screens.after_runtime_error(stopped.stdout.decode(), 106), stopped.stdout)
        self.assertEqual(stopped.stderr.decode(), screens.runtime_error_explanation(106) + "\n")


if __name__ == "__main__":
    unittest.main()

"""The two launchers as the tests start them, each over a player folder of the test's own, with blanks
and a quote in every path it makes, which the launchers must quote.

    install_tree(scratch)     `cmake --install` of the build into a prefix under scratch that is then
                              moved, so that the tree must find its parts from where it is; its path.
    install_for(test_class)   from setUpClass: install_tree into a scratch folder removed after the
                              tests of the class.
    InstalledLauncher(prefix, scratch)
                              slovar-play of that tree, with a fresh home folder under scratch and no
                              XDG_DATA_HOME: the player folder is ~/.local/share/slovar.
    CheckoutLauncher(scratch) ./play of a checkout under scratch whose build is done: play, packaging/
                              and data/ are the sources', build/ holds the binaries and the message
                              catalogues under test, and the cmake on its PATH has nothing left to
                              build. The player folder is build/play.

Both have
    .name                     the name the launcher writes before its messages.
    .command                  the path it is started by.
    .short_usage              the lines of its short usage.
    .folder, .printer         the player folder and the printer file LPT1 in it.
    .session(args=(), **options)
                              the launcher in a pseudo-terminal (harness.Session's options).
    .run(args=(), data=b"", locale="C.UTF-8", env=None)
                              the launcher on pipes, data its input; the subprocess.CompletedProcess.
    .environment(locale="C.UTF-8", env=None)
                              the environment it runs in, for a command that starts it.
    .made()                   every file and folder the launcher may make, with its contents, to compare
                              before and after a run.
"""

import os
import stat
import subprocess
import tempfile

import harness

# Where slovar-play keeps the player's files, under the home folder.
PLAYER_FOLDER = os.path.join(".local", "share", "slovar")
PREFIX_NAME = "installed prefix"
HOME_NAME = "home of d'Artagnan"
CHECKOUT_NAME = "checkout of d'Artagnan"
# The build is done: bringing it up to date has nothing to do, and nothing else may be asked.
BUILT_CMAKE = """#!/bin/sh
[ "$1" = --build ] || { echo "cmake $*: this checkout is built already" >&2; exit 1; }
"""


def install_for(test_class):
    """From setUpClass: the tree installed for the tests of test_class, and removed after them."""
    scratch = tempfile.TemporaryDirectory(prefix="slovar-install-")
    test_class.addClassCleanup(scratch.cleanup)
    return install_tree(scratch.name)


def install_tree(scratch):
    staged = os.path.join(scratch, "staged")
    environment = dict(os.environ)
    environment.pop("DESTDIR", None)
    installed = subprocess.run([os.environ["SLOVAR_CMAKE"], "--install", os.environ["SLOVAR_BUILD_DIR"], "--prefix",
                                staged], capture_output=True, text=True, env=environment)
    if installed.returncode != 0:
        raise AssertionError("cmake --install failed:\n" + installed.stdout + installed.stderr)
    prefix = os.path.join(scratch, PREFIX_NAME)
    os.rename(staged, prefix)
    return prefix


def tree(folder):
    """Everything under folder: a file by its bytes, a link by its target, anything else by its mode."""
    found = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            mode = os.lstat(path).st_mode
            if stat.S_ISLNK(mode):
                found[path] = ("link", os.readlink(path))
            elif stat.S_ISREG(mode):
                with open(path, "rb") as f:
                    found[path] = ("file", mode, f.read())
            else:
                found[path] = ("other", mode)
    return found


class _Launcher:
    def __init__(self, command, folder, scratch, env):
        self.command = command
        self.folder = folder
        self.printer = os.path.join(folder, "LPT1")
        self._env = env
        # Started from a folder of no concern to it.
        self._elsewhere = os.path.join(scratch, "elsewhere")

    def session(self, args=(), env=None, **options):
        return harness.Session(self._start_folder(), env=dict(self._env, **(env or {})), binary=self.command,
                               args=args, **options)

    def run(self, args=(), data=b"", locale="C.UTF-8", env=None):
        return subprocess.run([self.command, *args], input=data, capture_output=True, cwd=self._start_folder(),
                              env=self.environment(locale, env), timeout=harness.DEFAULT_TIMEOUT)

    def environment(self, locale="C.UTF-8", env=None):
        return harness.run_environment(locale, dict(self._env, **(env or {})))

    def _start_folder(self):
        os.makedirs(self._elsewhere, exist_ok=True)
        return self._elsewhere


class InstalledLauncher(_Launcher):
    name = "slovar-play"
    short_usage = ["Usage: slovar-play [--full] [--printer-file]",
                   "       slovar-play --challenge [--full] [--date YYYY-MM-DD | WORD]",
                   "       slovar-play --show-printout | --follow-printout | --clear-printout",
                   "       slovar-play --help | --version"]

    def __init__(self, prefix, scratch):
        self.home = os.path.join(scratch, HOME_NAME)
        os.mkdir(self.home)
        super().__init__(os.path.join(prefix, "bin", "slovar-play"), os.path.join(self.home, PLAYER_FOLDER), scratch,
                         {"HOME": self.home, "XDG_DATA_HOME": None})

    def made(self):
        return tree(self.home)


class CheckoutLauncher(_Launcher):
    name = "play"
    short_usage = ["Usage: play [--full] [--printer-file]",
                   "       play --challenge [--full] [--date YYYY-MM-DD | WORD]",
                   "       play --show-printout | --follow-printout | --clear-printout",
                   "       play --help"]

    def __init__(self, scratch):
        self.root = os.path.join(scratch, CHECKOUT_NAME)
        build = os.path.join(self.root, "build")
        tools = os.path.join(scratch, "tools")
        for folder in (build, tools):
            os.makedirs(folder)
        for name in ("play", "packaging", "data"):
            os.symlink(os.path.join(os.environ["SLOVAR_SOURCE_DIR"], name), os.path.join(self.root, name))
        os.symlink(harness.program(), os.path.join(build, "slovar"))
        os.symlink(os.path.abspath(harness.dictionary_tool()), os.path.join(build, "slovar-dict"))
        os.symlink(os.path.abspath(harness.challenge_program()), os.path.join(build, "slovar-challenge"))
        os.symlink(os.path.join(os.environ["SLOVAR_BUILD_DIR"], "locale"), os.path.join(build, "locale"))
        open(os.path.join(build, "CMakeCache.txt"), "w").close()
        cmake = os.path.join(tools, "cmake")
        with open(cmake, "w") as f:
            f.write(BUILT_CMAKE)
        os.chmod(cmake, 0o755)
        super().__init__(os.path.join(self.root, "play"), os.path.join(build, "play"), scratch,
                         {"PATH": tools + os.pathsep + os.environ["PATH"]})

    def made(self):
        return tree(self.root)


class OnTheInstalledLauncher:
    """Mixed into a test case before unittest.TestCase: new_launcher() is the launcher of a tree installed
    once for the class, with a fresh home."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix = install_for(cls)

    def new_launcher(self):
        return InstalledLauncher(self.prefix, self.enterContext(harness.scratch_directory()))


class OnTheCheckoutLauncher:
    """Mixed into a test case before unittest.TestCase: new_launcher() is ./play of a checkout of its own."""

    def new_launcher(self):
        return CheckoutLauncher(self.enterContext(harness.scratch_directory()))

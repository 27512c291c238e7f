"""scripts/install-dependencies on a PATH of stand-ins: it asks apt-get for exactly the missing packages,
updates first, says so in one line, goes through sudo when not root, and stops when apt-get fails."""

import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.environ["SLOVAR_SOURCE_DIR"], "scripts", "install-dependencies")
# What the script and scripts/find-clang run besides the tools they look for.
SYSTEM_TOOLS = ("bash", "env", "dirname", "cut")
# Each command the script looks for, and the package it asks for when the command is missing.
PACKAGE_OF = {
    "valgrind": "valgrind",
    "groff": "groff-base",
    "man": "man-db",
    "strace": "strace",
    "dpkg-buildflags": "dpkg-dev",
    "file": "file",
    "lintian": "lintian",
    "msgfmt": "gettext",
    "gettext.sh": "gettext-base",
    "unmunch": "hunspell-tools",
    "lt-proc": "lttoolbox",
    "gnuplot": "gnuplot-nox",
}
# The folders of files the script looks for, and the packages that bring them: the source of the Russian
# locale, the Russian hunspell dictionary and the two Russian analysers of apertium.
PACKAGE_OF_FOLDER = {"/usr/share/i18n/locales": "locales", "/usr/share/hunspell": "hunspell-ru",
                     "/usr/share/apertium": "apertium-bel-rus apertium-rus-ukr"}
CLANG = ["clang-16", "libclang-rt-16-dev"]
# clang as find-clang asks it, which links the fuzzer or not.
CLANG_THAT_LINKS = '[ "$1" = -dumpversion ] && echo 16.0.6; exit 0\n'
CLANG_WITHOUT_RUNTIME = '[ "$1" = -dumpversion ] && { echo 16.0.6; exit 0; }; exit 1\n'
# apt-get writes each call to the log; STUB_APT_STATUS is its status.
APT_GET = 'printf "%s\\n" "$*" >> "$STUB_LOG"; echo "apt says no" >&2; exit "${STUB_APT_STATUS:-0}"\n'
SUDO = 'printf "sudo " >> "$STUB_LOG"; exec "$@"\n'


class InstallDependenciesTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="slovar-dependencies-")
        self.addCleanup(scratch.cleanup)
        self.folder = scratch.name
        os.chmod(self.folder, 0o755)  # also for the user without root
        self.bin = os.path.join(self.folder, "bin")
        os.mkdir(self.bin)
        self.log = os.path.join(self.folder, "apt.log")
        for tool in SYSTEM_TOOLS:
            os.symlink(shutil.which(tool), os.path.join(self.bin, tool))
        self.stub("apt-get", APT_GET)

    def stub(self, name, body="exit 0\n"):
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)

    def with_tools(self, missing=(), clang=CLANG_THAT_LINKS):
        for command in PACKAGE_OF:
            if command not in missing:
                self.stub(command)
        if clang is not None:
            self.stub("clang++-16", clang)

    def run_script(self, prefix=(), apt_status=0):
        with open(self.log, "w"):
            pass
        os.chmod(self.log, 0o666)
        environment = {"PATH": self.bin, "STUB_LOG": self.log, "STUB_APT_STATUS": str(apt_status)}
        finished = subprocess.run([*prefix, SCRIPT], capture_output=True, text=True, env=environment, timeout=60)
        with open(self.log) as f:
            return finished, f.read().splitlines()

    def as_nobody(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("needs root and setpriv to run as another user")
        nobody = pwd.getpwnam("nobody")
        return [shutil.which("setpriv"), "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid, "--clear-groups"]

    def require_root(self):
        if os.geteuid() != 0:
            self.skipTest("runs apt-get directly only as root")

    def test_asks_for_exactly_the_missing_packages_after_an_update(self):
        self.require_root()
        cases = [
            ("nothing missing", (), CLANG_THAT_LINKS, []),
            ("two tools", ("valgrind", "lintian"), CLANG_THAT_LINKS, ["valgrind", "lintian"]),
            ("no clang", (), None, CLANG),
            ("clang without its fuzzer runtime", ("strace",), CLANG_WITHOUT_RUNTIME, CLANG + ["strace"]),
            ("everything", tuple(PACKAGE_OF), None, CLANG + list(PACKAGE_OF.values())),
        ]
        for name, missing, clang, packages in cases:
            with self.subTest(name):
                for entry in os.listdir(self.bin):
                    if entry not in SYSTEM_TOOLS and entry != "apt-get":
                        os.remove(os.path.join(self.bin, entry))
                self.with_tools(missing, clang)
                finished, calls = self.run_script()
                self.assertEqual(finished.returncode, 0, finished.stderr)
                self.assertEqual(finished.stderr, "")
                if not packages:
                    self.assertEqual((finished.stdout, calls), ("", []))
                    continue
                self.assertEqual(finished.stdout, "install-dependencies: installing %s\n" % " ".join(packages))
                self.assertEqual(calls, ["update -qq", "install -y -qq --no-install-recommends " + " ".join(packages)])

    def test_asks_for_the_package_of_a_missing_file(self):
        """In a mount namespace of its own, where the file's folder is an empty one."""
        self.require_root()
        unshare, mount = shutil.which("unshare"), shutil.which("mount")
        if unshare is None or mount is None or not all(os.path.isdir(folder) for folder in PACKAGE_OF_FOLDER):
            self.skipTest("needs unshare, mount and %s" % ", ".join(PACKAGE_OF_FOLDER))
        if subprocess.run([unshare, "--mount", "true"], capture_output=True).returncode != 0:
            self.skipTest("unshare --mount is not allowed here")
        empty = os.path.join(self.folder, "empty")
        os.mkdir(empty)
        self.with_tools()
        for folder, package in PACKAGE_OF_FOLDER.items():
            with self.subTest(package):
                hidden = [unshare, "--mount", "--", "/bin/sh", "-c", '"$0" --bind "$1" "$2" && shift 2 && exec "$@"',
                          mount, empty, folder]
                finished, calls = self.run_script(hidden)
                self.assertEqual(finished.returncode, 0, finished.stderr)
                self.assertEqual(finished.stdout, "install-dependencies: installing %s\n" % package)
                self.assertEqual(calls, ["update -qq", "install -y -qq --no-install-recommends " + package])

    def test_stops_with_what_apt_get_said_when_it_fails(self):
        self.require_root()
        self.with_tools(missing=("man",))
        finished, calls = self.run_script(apt_status=100)
        self.assertEqual(finished.returncode, 1)
        self.assertEqual(calls, ["update -qq"], "nothing is installed after a failed update")
        self.assertIn("apt says no", finished.stderr)
        self.assertIn("install-dependencies: apt-get could not install man-db", finished.stderr)

    def test_goes_through_sudo_when_not_root(self):
        prefix = self.as_nobody()
        self.with_tools(missing=("groff",))
        self.stub("sudo", SUDO)
        finished, calls = self.run_script(prefix)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        self.assertEqual(calls, ["sudo update -qq", "sudo install -y -qq --no-install-recommends groff-base"])

    def test_names_the_packages_when_neither_root_nor_sudo(self):
        prefix = self.as_nobody()
        self.with_tools(missing=("groff",))
        finished, calls = self.run_script(prefix)
        self.assertEqual(finished.returncode, 1)
        self.assertEqual(calls, [])
        self.assertEqual(finished.stderr, "install-dependencies: needs root or sudo to install: groff-base\n")


if __name__ == "__main__":
    unittest.main()

"""A build into a shared folder (sticky and writable by everyone, as /tmp) while another user plays with
the names there: the real slovar-dict (SLOVAR_DICT_BIN) run as root, the other user a process of uid
nobody's. Whatever that user swaps under the build, nothing outside the folder is touched."""

import ctypes
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import dictionary_tool

TOOL = dictionary_tool()
NOBODY = 65534
# The other user's Python: one that every user may run, not one under root's home.
PYTHON = "/usr/bin/python3"
DICTIONARY_FILES = [f"slovar.{n}" for n in range(4, 22)] + ["slovar.nnn"]
BUILDS = 200

# The other user's loop: swaps its folder named as a build's staging with its link to the folder outside
# (renameat2's RENAME_EXCHANGE, both names at once), until killed.
SWAPPER = r"""
import ctypes, sys
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
staging, link = (name.encode() for name in sys.argv[1:3])
while True:
    libc.renameat2(AT_FDCWD, staging, AT_FDCWD, link, RENAME_EXCHANGE)
"""


def renameat2_available():
    return hasattr(ctypes.CDLL(None), "renameat2")


def contents(folder):
    found = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as file:
            found[name] = file.read()
    return found


@unittest.skipUnless(os.geteuid() == 0, "needs root, to be another user beside the build")
@unittest.skipUnless(renameat2_available(), "the C library has no renameat2")
@unittest.skipUnless(os.access(PYTHON, os.X_OK), f"no {PYTHON} for the other user")
class SharedFolderTest(unittest.TestCase):
    def setUp(self):
        base = tempfile.mkdtemp(prefix="slovar-shared-e2e-")
        self.addCleanup(shutil.rmtree, base, ignore_errors=True)
        os.chmod(base, 0o755)
        self.shared = os.path.join(base, "shared")
        os.mkdir(self.shared)
        os.chmod(self.shared, 0o1777)
        # Another dictionary, root's, which the other user's link leads to.
        self.outside = os.path.join(base, "outside")
        self.build(self.outside, "кошка\nсобака\n")
        self.outside_before = contents(self.outside)
        self.assertEqual(sorted(self.outside_before), sorted(DICTIONARY_FILES))

    def build(self, folder, words, status=0):
        result = subprocess.run([TOOL, "build", "--quiet", "-o", folder], input=words.encode(), capture_output=True,
                                timeout=60)
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def as_nobody(self, *argv, **kwargs):
        return subprocess.Popen(argv, user=NOBODY, group=NOBODY, extra_groups=[], **kwargs)

    def test_a_staging_swapped_with_a_link_to_another_folder_leads_no_build_there(self):
        staging = os.path.join(self.shared, ".slovar-build-AAAAAA")
        link = os.path.join(self.shared, ".slovar-build-BBBBBB")
        # The other user's staging holds the files a build removes from a dead one.
        setup = self.as_nobody(PYTHON, "-c", (
            "import os, sys\n"
            "os.mkdir(sys.argv[1])\n"
            "for name in sys.argv[3:]: open(os.path.join(sys.argv[1], name), 'w').write('theirs')\n"
            "os.symlink(sys.argv[2], sys.argv[1][:-6] + 'BBBBBB')\n"), staging, self.outside, *DICTIONARY_FILES)
        self.assertEqual(setup.wait(timeout=30), 0)
        swapper = self.as_nobody(PYTHON, "-c", SWAPPER, staging, link)
        try:
            for build in range(BUILDS):
                self.build(self.shared, "ёжик\n" if build % 2 else "котёнок\n")
                self.assertIsNone(swapper.poll(), "the other user's loop ended")
        finally:
            swapper.kill()
            swapper.wait()

        self.assertEqual(contents(self.outside), self.outside_before)
        # The other user's folder, under whichever of its two names it stands now, is as they left it.
        theirs = staging if os.path.isdir(staging) and not os.path.islink(staging) else link
        self.assertEqual(contents(theirs), {name: b"theirs" for name in DICTIONARY_FILES})
        self.assertEqual(sorted(os.listdir(self.shared)), sorted(DICTIONARY_FILES + [os.path.basename(staging),
                                                                                    os.path.basename(link)]))

    def test_another_users_link_where_the_dictionary_is_to_be_leads_no_build_there(self):
        planted = os.path.join(self.shared, "dict")
        setup = self.as_nobody(PYTHON, "-c", "import os, sys; os.symlink(sys.argv[2], sys.argv[1])", planted,
                               self.outside)
        self.assertEqual(setup.wait(timeout=30), 0)
        refused = self.build(planted, "ёжик\n", status=1)
        self.assertEqual(refused.stderr.decode(), f"slovar-dict: {planted}: a link of another user in a folder that "
                                                  "everyone may write, which is not followed: Permission denied\n")
        self.assertEqual(contents(self.outside), self.outside_before)
        self.assertEqual(os.listdir(self.shared), ["dict"])
        # Root's own link is root's choice, and followed.
        os.remove(planted)
        os.symlink(self.outside, planted)
        self.build(planted, "ёжик\n")
        self.assertEqual(subprocess.run([TOOL, "dump", self.outside], capture_output=True).stdout, "ёжик\n".encode())


if __name__ == "__main__":
    unittest.main()

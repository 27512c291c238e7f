"""What the tests of a script that writes the project's own files share: a copy of the files it reads and
writes in a scratch folder, where a test may change them."""

import os
import pathlib
import shutil
import tempfile

SOURCE = pathlib.Path(os.environ["SLOVAR_SOURCE_DIR"])


class ScratchSources:
    """A mixin for a TestCase: copy_sources() makes self.root, a fresh copy of the files that paths()
    names (relative to the source root), removed when the test ends."""

    def copy_sources(self):
        scratch = tempfile.TemporaryDirectory(prefix="slovar-%s-" % type(self).__module__)
        self.addCleanup(scratch.cleanup)
        self.root = pathlib.Path(scratch.name)
        for path in self.paths():
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(SOURCE / path, self.root / path)

    def edit(self, path, old, new):
        """Replaces the first `old` of the copy of `path`, which must hold it, with `new`."""
        text = (self.root / path).read_text(encoding="utf-8")
        self.assertIn(old, text)
        (self.root / path).write_text(text.replace(old, new, 1), encoding="utf-8")

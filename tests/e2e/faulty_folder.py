"""A folder on a faulty disk: the files of BACKING seen under MOUNT, where every read of FILE that reaches
its bytes FIRST to LAST fails with EIO, a bad sector, whether it comes from read(2) or from a page of a
mapping; or, with --ends-at, where FILE's reads end at byte END although its size stays as it is, a
network file cut on its server. Run by /usr/bin/python3 (Debian's fusepy); stays in the foreground until
unmounted.

    faulty_folder.py BACKING MOUNT FILE FIRST LAST
    faulty_folder.py BACKING MOUNT FILE --ends-at END
"""

import errno
import os
import sys

import fusepy


class FaultyFolder(fusepy.Operations):
    def __init__(self, backing, name, first, last, end=None):
        self.backing = backing
        self.bad = ("/" + name, first, last)
        self.end = end

    def _path(self, path):
        return os.path.join(self.backing, path.lstrip("/"))

    def getattr(self, path, fh=None):
        status = os.lstat(self._path(path))
        return {key: getattr(status, key) for key in
                ("st_mode", "st_size", "st_nlink", "st_uid", "st_gid", "st_atime", "st_mtime", "st_ctime")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def open(self, path, flags):
        return os.open(self._path(path), flags & ~(os.O_CREAT | os.O_TRUNC | os.O_APPEND))

    def read(self, path, size, offset, fh):
        name, first, last = self.bad
        if path == name and self.end is not None:
            return os.pread(fh, max(0, min(size, self.end - offset)), offset)
        if path == name and offset <= last and offset + size > first:
            raise fusepy.FuseOSError(errno.EIO)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


if __name__ == "__main__":
    backing, mount, name, first, last = sys.argv[1:]
    if first == "--ends-at":
        folder = FaultyFolder(backing, name, 0, -1, end=int(last))
    else:
        folder = FaultyFolder(backing, name, int(first), int(last))
    fusepy.FUSE(folder, mount, foreground=True, nothreads=True)

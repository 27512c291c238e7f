"""A folder on a disk with a bad sector: the files of BACKING seen under MOUNT, where every read of FILE
that reaches its bytes FIRST to LAST fails with EIO, whether it comes from read(2) or from a page of a
mapping. Run by /usr/bin/python3 (Debian's fusepy); stays in the foreground until unmounted.

    faulty_folder.py BACKING MOUNT FILE FIRST LAST
"""

import errno
import os
import sys

import fusepy


class FaultyFolder(fusepy.Operations):
    def __init__(self, backing, name, first, last):
        self.backing = backing
        self.bad = ("/" + name, first, last)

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
        if path == name and offset <= last and offset + size > first:
            raise fusepy.FuseOSError(errno.EIO)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


if __name__ == "__main__":
    backing, mount, name, first, last = sys.argv[1:]
    fusepy.FUSE(FaultyFolder(backing, name, int(first), int(last)), mount, foreground=True, nothreads=True)

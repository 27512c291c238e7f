"""LPT1 as a FIFO that the test reads: a printer that takes paper only when the test lets it, so that a
listing is held in its middle for as long as the test needs.

    PrinterFifo(directory)   makes LPT1 there a FIFO with a reader, before the program starts.
    .capacity()              how many bytes the pipe holds.
    .hold_little()           makes the pipe hold as little as it can, one page.
    .take(size)              reads until at least size bytes have come; the program then waits in a write.
    .hang_up()               the reader goes away: the program's next write fails.
    .run_freely()            reads everything from now on, in the background.
    .finish()                everything the printer got; once the program has ended.
"""

import fcntl
import os
import select
import threading

import harness

F_SETPIPE_SZ = 1031
F_GETPIPE_SZ = 1032


class PrinterFifo:
    def __init__(self, directory):
        path = os.path.join(directory, "LPT1")
        os.mkfifo(path)
        # Read-write: the program finds a reader at start-up, and no read here ever sees an end.
        self._fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)
        self.received = bytearray()
        self._stop = threading.Event()
        self._pump = None

    def capacity(self):
        return fcntl.fcntl(self._fd, F_GETPIPE_SZ)

    def hold_little(self):
        fcntl.fcntl(self._fd, F_SETPIPE_SZ, 4096)

    def take(self, size):
        """Reads until at least `size` bytes have come; the program's writes then fill the pipe, and it
        waits in the next one."""
        while len(self.received) < size:
            if not select.select([self._fd], [], [], harness.DEFAULT_TIMEOUT)[0]:
                raise AssertionError("the printer got only %d bytes" % len(self.received))
            self._read()

    def hang_up(self):
        """The reader goes away: what is in the pipe is lost, and the program's next write fails."""
        os.close(self._fd)
        self._fd = -1

    def run_freely(self):
        """Reads, in the background, everything that comes from now on."""
        def pump():
            while not self._stop.is_set():
                if select.select([self._fd], [], [], 0.1)[0]:
                    self._read()
        self._pump = threading.Thread(target=pump, daemon=True)
        self._pump.start()

    def finish(self):
        """Everything the printer got; call it once the program has ended."""
        if self._pump is not None:
            self._stop.set()
            self._pump.join()
            self._pump = None
        if self._fd >= 0:
            while self._read():
                pass
            self.hang_up()
        return bytes(self.received)

    def _read(self):
        chunk = harness.read_some(self._fd)
        self.received += chunk
        return bool(chunk)

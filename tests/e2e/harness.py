"""Drives the real program as a person would: in a pseudo-terminal, in a directory of its own.

The binary is the one named by the environment variable SLOVAR_BIN (ctest sets it).

Directories and data
    scratch_directory()                  context manager: a fresh temporary directory (its path, a str),
                                         removed afterwards.
    record(word)                         one 40-byte dictionary record: length byte, CP866 bytes, zeros.
    write_dictionary(directory, words=None, counts=None, missing=(), extra=None)
                                         writes "slovar.4".."slovar.21" and "slovar.nnn". words maps a
                                         word length to a list of str (file "slovar.<length>" holds their
                                         records, in order). "slovar.nnn" has 22 lines ending in CR LF:
                                         entry n is the number of words of file n (0 for 1-3 and 22),
                                         unless counts ({entry: int}) says otherwise. missing: names
                                         not to write; extra ({name: bytes}) written as given, last.
    read_printer(directory)              the bytes of "LPT1" there, or None when there is none.
    locale_environment(name)             LANG/LC_ALL (and LOCPATH when the locale had to be built with
                                         localedef) for a locale name such as "C.UTF-8", "C" or
                                         "ru_RU.KOI8-R"; raises unittest.SkipTest when it cannot be had.
    screen_codec(name)                   the Python codec of what the program shows in that locale
                                         (plain ASCII is shown as UTF-8).
    sanitized(binary)                    whether a binary is built with a sanitizer, which brings its
                                         own memory checker and reserves terabytes of address space.

A session at a terminal
    Session(directory, locale="C.UTF-8", env=None, term="xterm")
        starts the program in directory, in a new 80x25 pseudo-terminal that is its controlling
        terminal, with LANG and LC_ALL set to locale, TERM to term, and env added (a value of None
        removes a variable). Use it as a context manager: leaving it kills a program still running.
    .type(text)           types text (encoded for the locale) and presses Enter.
    .send(data)           sends raw bytes, e.g. b"\\x03" for Ctrl-C, b"\\x04" for Ctrl-D.
    .wait_for(text, timeout=DEFAULT_TIMEOUT)
                          waits until the screen shows text after the end of the last text waited
                          for; fails the test with the screen so far when it does not come.
    .wait_exit(timeout=DEFAULT_TIMEOUT)
                          waits for the program to end and returns its status: the exit code, or
                          minus the signal that killed it; fails the test when it does not end.
    .signal(number)       sends the program a signal.
    .output / .text       everything the screen got so far, as bytes and decoded for the locale.
    .dialogue             .text without colour changes, every line end as CR LF (the terminal turns
                          the program's CR LF into CR CR LF, the echo of Enter is CR LF): the
                          prompts, the echo of what was typed and the program's text, in order.
    .settings()           the terminal's `stty -g` now (after the end: as the program left it).
    .settings_before      the terminal's `stty -g` before the program started.

A session on pipes
    run_piped(directory, data, locale="C.UTF-8", env=None, timeout=DEFAULT_TIMEOUT)
        runs the program with data as its standard input, standard output a pipe; returns
        (status, output bytes).

Timeouts only guard against a program that hangs; they are generous, since the tests run in
parallel on busy machines, and no test measures time.
"""

import codecs
import contextlib
import errno
import fcntl
import functools
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest

DEFAULT_TIMEOUT = 120.0
# How often a wait looks whether the program has ended, which the terminal does not tell.
_EXIT_POLL = 0.05
RECORD_SIZE = 40
FIRST_LENGTH, LAST_LENGTH = 4, 21
COUNT_ENTRIES = 22
ROWS, COLUMNS = 25, 80
_COLOUR_CHANGE = re.compile("\x1b\\[[0-9;]*m")


def program():
    path = os.environ.get("SLOVAR_BIN")
    if not path:
        raise RuntimeError("SLOVAR_BIN must name the slovar binary (ctest sets it)")
    return path


@contextlib.contextmanager
def scratch_directory():
    with tempfile.TemporaryDirectory(prefix="slovar-e2e-") as directory:
        yield directory


def record(word):
    encoded = word.encode("cp866")
    if len(encoded) >= RECORD_SIZE:
        raise ValueError("a record holds at most 39 characters: %r" % word)
    return bytes([len(encoded)]) + encoded + bytes(RECORD_SIZE - 1 - len(encoded))


def write_dictionary(directory, words=None, counts=None, missing=(), extra=None):
    words = words or {}
    table = {entry: len(words.get(entry, ())) for entry in range(1, COUNT_ENTRIES + 1)}
    table.update(counts or {})
    files = {"slovar.%d" % length: b"".join(record(w) for w in words.get(length, ()))
             for length in range(FIRST_LENGTH, LAST_LENGTH + 1)}
    files["slovar.nnn"] = b"".join(b"%d\r\n" % table[entry] for entry in range(1, COUNT_ENTRIES + 1))
    for name in missing:
        files.pop(name)
    files.update(extra or {})
    for name, contents in files.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(contents)


def read_printer(directory):
    try:
        with open(os.path.join(directory, "LPT1"), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


@functools.lru_cache(maxsize=None)
def _installed_locales():
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return {_normalized(name) for name in listed}


def _normalized(name):
    return name.lower().replace("-", "").replace("_", "")


_built_locales = os.path.join(tempfile.gettempdir(), "slovar-e2e-locales")


def _build_locale(name):
    """Builds a locale such as ru_RU.KOI8-R with localedef, once for all tests; its LOCPATH."""
    target = os.path.join(_built_locales, name)
    if os.path.isdir(target):
        return _built_locales
    language, _, charmap = name.partition(".")
    if not charmap or shutil.which("localedef") is None:
        raise unittest.SkipTest("locale %s is not installed and cannot be built" % name)
    os.makedirs(_built_locales, exist_ok=True)
    building = tempfile.mkdtemp(dir=_built_locales, prefix=".building-")
    built = subprocess.run(["localedef", "-f", charmap, "-i", language, os.path.join(building, name)],
                           capture_output=True)
    if not os.path.isdir(os.path.join(building, name)):
        shutil.rmtree(building, ignore_errors=True)
        raise unittest.SkipTest("localedef cannot build %s: %s" % (name, built.stderr.decode(errors="replace")))
    try:
        # Tests run in parallel: whoever renames first has built it for everyone.
        os.rename(os.path.join(building, name), target)
    except OSError:
        pass
    shutil.rmtree(building, ignore_errors=True)
    return _built_locales


def locale_environment(name):
    environment = {"LANG": name, "LC_ALL": name}
    if name not in ("C", "POSIX") and _normalized(name) not in _installed_locales():
        environment["LOCPATH"] = _build_locale(name)
    return environment


def sanitized(binary):
    with open(binary, "rb") as file:
        contents = file.read()
    return b"__asan_init" in contents or b"__ubsan_handle" in contents


def screen_codec(name):
    _, _, charset = name.partition(".")
    return codecs.lookup(charset or "utf-8").name


def _environment(locale, env, term=None):
    environment = dict(os.environ)
    for variable in ("LANG", "LANGUAGE", "LOCPATH", "NO_COLOR", "TERM") + tuple(
            v for v in environment if v.startswith("LC_")):
        environment.pop(variable, None)
    environment.update(locale_environment(locale))
    if term is not None:
        environment["TERM"] = term
    for variable, value in (env or {}).items():
        if value is None:
            environment.pop(variable, None)
        else:
            environment[variable] = value
    return environment


def _status(wait_status):
    if os.WIFSIGNALED(wait_status):
        return -os.WTERMSIG(wait_status)
    return os.WEXITSTATUS(wait_status)


def run_piped(directory, data, locale="C.UTF-8", env=None, timeout=DEFAULT_TIMEOUT):
    finished = subprocess.run([program()], input=data, stdout=subprocess.PIPE, cwd=directory,
                              env=_environment(locale, env), timeout=timeout)
    return finished.returncode, finished.stdout


class Session:
    def __init__(self, directory, locale="C.UTF-8", env=None, term="xterm"):
        self.codec = screen_codec(locale)
        self.output = b""
        self._seen = 0
        self._status = None
        self._settings_after = None
        environment = _environment(locale, env, term)
        self._controller, self._terminal = os.openpty()
        fcntl.ioctl(self._terminal, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.settings_before = self.settings()
        binary = program()
        self._pid = os.fork()
        if self._pid == 0:
            self._become_program(directory, binary, environment)
        os.set_blocking(self._controller, False)

    def _become_program(self, directory, binary, environment):
        try:
            os.setsid()
            fcntl.ioctl(self._terminal, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(self._terminal, fd)
            os.close(self._terminal)
            os.close(self._controller)
            os.chdir(directory)
            os.execve(binary, [binary], environment)
        finally:
            os._exit(127)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self._status is None:
            os.kill(self._pid, signal.SIGKILL)
            os.waitpid(self._pid, 0)
            self._status = -signal.SIGKILL
        if self._terminal >= 0:
            os.close(self._terminal)
        os.close(self._controller)
        return False

    @property
    def text(self):
        return self.output.decode(self.codec, errors="replace")

    @property
    def dialogue(self):
        return _COLOUR_CHANGE.sub("", self.text).replace("\r\r\n", "\r\n")

    def settings(self):
        if self._settings_after is not None:
            return self._settings_after
        return subprocess.run(["stty", "-g"], stdin=self._terminal, capture_output=True, text=True,
                              check=True).stdout.strip()

    def type(self, text):
        self.send(text.encode(self.codec) + b"\r")

    def send(self, data):
        while data:
            readable, writable, _ = select.select([self._controller], [self._controller], [], DEFAULT_TIMEOUT)
            if readable:
                self._read()
            if writable:
                try:
                    data = data[os.write(self._controller, data):]
                except BlockingIOError:
                    pass
            if not readable and not writable:
                raise AssertionError("the terminal takes no input; screen so far:\n" + self.text)

    def signal(self, number):
        os.kill(self._pid, number)

    def wait_for(self, text, timeout=DEFAULT_TIMEOUT):
        wanted = text.encode(self.codec)
        deadline = _Deadline(timeout)
        while True:
            found = self.output.find(wanted, self._seen)
            if found >= 0:
                self._seen = found + len(wanted)
                return
            if self._status is not None or not deadline.remaining():
                raise AssertionError("the screen never showed %r; it shows:\n%s" % (text, self.text))
            if select.select([self._controller], [], [], min(deadline.remaining(), _EXIT_POLL))[0]:
                self._read()
            self._reap()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        deadline = _Deadline(timeout)
        while self._status is None:
            if not deadline.remaining():
                raise AssertionError("the program did not end; screen so far:\n" + self.text)
            if select.select([self._controller], [], [], min(deadline.remaining(), _EXIT_POLL))[0]:
                self._read()
            self._reap()
        return self._status

    def _reap(self):
        if self._status is not None:
            return
        pid, wait_status = os.waitpid(self._pid, os.WNOHANG)
        if pid == 0:
            return
        self._status = _status(wait_status)
        self._settings_after = self.settings()
        # With the last descriptor of the terminal closed, the screen reads to its very end, then EIO.
        os.close(self._terminal)
        self._terminal = -1
        while select.select([self._controller], [], [], DEFAULT_TIMEOUT)[0] and self._read():
            pass

    def _read(self):
        try:
            chunk = os.read(self._controller, 65536)
        except BlockingIOError:
            return False
        except OSError as error:
            if error.errno == errno.EIO:
                return False
            raise
        self.output += chunk
        return bool(chunk)


MENU_PROMPT = "Выбран код................ "
CLEAR = "\x1b[H\x1b[2J"
PRINTER_PROMPT = "ВКЛЮЧИ ПРИНТЕР "
# The printer prompt with its line end as the terminal passes it on: typing waits for all of it.
PRINTER_PROMPT_LINE = PRINTER_PROMPT + "\r\r\n"
BASE_WORD_PROMPT = "БАЗОВОЕ слово "


class DictionaryCase(unittest.TestCase):
    """A test over a dictionary fixture of its own, played in a fresh directory."""

    def fixture(self, words, **options):
        """A fresh directory holding the dictionary of words; the program runs there."""
        self.directory = self.enterContext(scratch_directory())
        write_dictionary(self.directory, words, **options)

    def start(self):
        session = self.enterContext(Session(self.directory))
        session.wait_for(MENU_PROMPT)
        return session


class _Deadline:
    def __init__(self, seconds):
        self._end = time.monotonic() + seconds

    def remaining(self):
        return max(0.0, self._end - time.monotonic())

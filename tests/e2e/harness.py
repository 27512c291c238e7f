"""Drives the real program as a person would: in a pseudo-terminal, in a directory of its own.

The binaries are those named by the environment variables SLOVAR_BIN and SLOVAR_DICT_BIN (ctest sets
them). Beside this module, for the tests that play the program:
    screens.py        the texts the program shows: the menu, the prompts, the clear, the colours, the
                      stop and break messages.
    scripts.py        the small dictionary most fault tests share, its base word, and the scripted ways
                      to a listing and to a printed report over it.
    walk_model.py     what a walk over the dictionary on disk must print and count, worked out from the
                      files by the program's rules.
    printer_fifo.py   LPT1 as a FIFO whose paper the test pulls.
    program_case.py   ProgramTestCase: a directory per case, the data-file guard over every run, and the
                      assertions on how a run ends.
    terminal_screen.py
                      what a terminal of a size shows after the bytes a program sent it.

The programs
    program()                            the path of the game (SLOVAR_BIN).
    dictionary_tool()                    the path of the dictionary tool (SLOVAR_DICT_BIN).
    challenge_program()                  the path of the challenge, slovar-challenge (SLOVAR_CHALLENGE_BIN).

The format
    RECORD_SIZE, FIRST_LENGTH, LAST_LENGTH, COUNT_ENTRIES
                                         40-byte records, files of words of 4 to 21 letters, 22 entries
                                         in "slovar.nnn".

Directories and data
    scratch_directory()                  context manager: a fresh temporary directory (its path, a str),
                                         removed afterwards.
    record(word)                         one 40-byte dictionary record: length byte, CP866 bytes, zeros.
    index_bytes(entries)                 the bytes of "slovar.nnn": 22 lines ending in CR LF, line n
                                         holding entries[n] (an int, or bytes as they stand), 0 where
                                         entries ({entry: value}) has none.
    write_dictionary(directory, words=None, counts=None, missing=(), extra=None)
                                         writes "slovar.4".."slovar.21" and "slovar.nnn". words maps a
                                         word length to a list of str (file "slovar.<length>" holds their
                                         records, in order). Entry n of "slovar.nnn" is the number of
                                         words of file n (0 for 1-3 and 22), unless counts ({entry: int})
                                         says otherwise. missing: names not to write; extra ({name:
                                         bytes}) written as given, last.
    data_file_states(directory)          what each "slovar.*" there is, to compare before and after a
                                         run: a file by its permissions, size, modification time and
                                         bytes, a directory by its entries, a link by its target.
    read_printer(directory)              the bytes of "LPT1" there, or None when there is none.
    waiting_bytes(fd)                    how many bytes a pipe holds unread.
    locale_environment(name)             LANG/LC_ALL (and LOCPATH when the locale had to be built with
                                         localedef) for a locale name such as "C.UTF-8", "C" or
                                         "ru_RU.KOI8-R"; raises unittest.SkipTest when it cannot be had.
    screen_codec(name)                   the Python codec of what the program shows in that locale
                                         (plain ASCII is shown as UTF-8).
    sanitized(binary)                    whether a binary is built with a sanitizer, which brings its
                                         own memory checker and reserves terabytes of address space.
    run_environment(locale, env=None, term=None)
                                         the environment of a run: this one without its locale and
                                         display variables, with locale's (see locale_environment), TERM
                                         set to term unless it is None, and env added (None removes).

A session at a terminal
    Session(directory, locale="C.UTF-8", env=None, term="xterm", binary=None, limits=None, user=None,
            screen=None, closed=(), job=False, args=(), columns=COLUMNS, rows=ROWS, ignored=())
        starts the program (or binary) with args in directory, in a new pseudo-terminal of rows rows (25)
        and columns columns (80) that is its controlling terminal, with LANG and LC_ALL set to locale, TERM
        to term, and env added (a value
        of None removes a variable), every signal as a shell leaves it (SIGPIPE and SIGXFSZ at their
        default too). limits ({resource.RLIMIT_...: value}) are its resource limits, user (a pwd entry)
        is who runs it; screen, a descriptor, is its standard output instead of the terminal, and the
        standard descriptors in closed are closed when it starts, as the shell's "<&-" does, and the
        signals in ignored are ignored when it starts, as nohup and "trap ''" leave them. With job,
        it runs as the foreground job of a shell with job control, which waits through its stops (Ctrl-Z)
        and ends as it ends. Use it as a context manager: leaving it kills a program still running.
    .type(text)           types text (encoded for the locale) and presses Enter.
    .send(data)           sends raw bytes, e.g. b"\\x03" for Ctrl-C, b"\\x04" for Ctrl-D.
    .follow(steps)        for each (shown, line): waits for shown (unless None), then types line (a str),
                          sends it with Enter (bytes, as they are), or nothing (None).
    .wait_for(text, timeout=DEFAULT_TIMEOUT)
                          waits until the screen shows text after the end of the last text waited
                          for; fails the test with the screen so far when it does not come.
    .ended()              whether the program has ended, the screen read so far; waits for nothing.
    .wait_exit(timeout=DEFAULT_TIMEOUT)
                          waits for the program to end and returns its status: the exit code, or
                          minus the signal that killed it; fails the test when it does not end.
    .signal(number)       sends the program a signal.
    .resize(rows, columns)
                          gives the terminal a new size, which the kernel tells the program.
    .pid                  the program's process id.
    .state()              the program's state: "S" while it sleeps, "T" while it is stopped, "Z" once it
                          has ended (as /proc shows it).
    .output / .text       everything the screen got so far, as bytes and decoded for the locale.
    .dialogue             .text without colour changes, every line end as CR LF (the terminal turns
                          the program's CR LF into CR CR LF, the echo of Enter is CR LF): the
                          prompts, the echo of what was typed and the program's text, in order.
    .settings()           the terminal's `stty -g` now (after the end: as the program left it).
    .settings_before      the terminal's `stty -g` before the program started.
    .pending_input        after the end: what was typed and is still in the terminal's input queue,
                          whole lines and a line begun alike; a shell started next would read it.
    END_SIGNALS           the signals that end the program at once, the terminal put back first.
    FATAL_SIGNALS         every signal whose default action ends a process and which a program can catch,
                          but Ctrl-C's SIGINT and the two the program turns into failed writes, SIGPIPE
                          and SIGXFSZ: the program puts the terminal back and ends by each.

A session on pipes
    run_piped(directory, data, locale="C.UTF-8", env=None, timeout=DEFAULT_TIMEOUT, args=())
        runs the program with args and data as its standard input, standard output a pipe; returns
        (status, output bytes).

Reading a descriptor
    read_some(fd)         what a non-blocking descriptor holds now: b"" when nothing is there or it has
                          ended.

Timeouts only guard against a program that hangs; they are generous, since the tests run in
parallel on busy machines, and no test measures time.
"""

import codecs
import contextlib
import errno
import fcntl
import functools
import hashlib
import os
import re
import resource
import select
import shutil
import signal
import stat
import struct
import subprocess
import tempfile
import termios
import time
import unittest

DEFAULT_TIMEOUT = 120.0
RECORD_SIZE = 40
FIRST_LENGTH, LAST_LENGTH = 4, 21
COUNT_ENTRIES = 22
ROWS, COLUMNS = 25, 80
END_SIGNALS = (signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)
FATAL_SIGNALS = END_SIGNALS + tuple(
    getattr(signal, name) for name in ("SIGILL", "SIGTRAP", "SIGABRT", "SIGBUS", "SIGFPE", "SIGUSR1", "SIGSEGV",
                                       "SIGUSR2", "SIGALRM", "SIGSTKFLT", "SIGXCPU", "SIGVTALRM", "SIGPROF",
                                       "SIGIO", "SIGPWR", "SIGSYS") if hasattr(signal, name)) + tuple(
    range(signal.SIGRTMIN, signal.SIGRTMAX + 1))
# What a shell leaves at their defaults, and Python does not.
_SHELL_DEFAULTS = (signal.SIGPIPE, signal.SIGXFSZ)
_COLOUR_CHANGE = re.compile("\x1b\\[[0-9;]*m")


def program():
    path = os.environ.get("SLOVAR_BIN")
    if not path:
        raise RuntimeError("SLOVAR_BIN must name the slovar binary (ctest sets it)")
    return path


def dictionary_tool():
    return os.environ.get("SLOVAR_DICT_BIN", "slovar-dict")


def challenge_program():
    return os.environ.get("SLOVAR_CHALLENGE_BIN", "slovar-challenge")


@contextlib.contextmanager
def scratch_directory():
    with tempfile.TemporaryDirectory(prefix="slovar-e2e-") as directory:
        yield directory


def record(word):
    encoded = word.encode("cp866")
    if len(encoded) >= RECORD_SIZE:
        raise ValueError("a record holds at most 39 characters: %r" % word)
    return bytes([len(encoded)]) + encoded + bytes(RECORD_SIZE - 1 - len(encoded))


def index_bytes(entries):
    def line(value):
        return value if isinstance(value, bytes) else b"%d" % value
    return b"".join(line(entries.get(entry, 0)) + b"\r\n" for entry in range(1, COUNT_ENTRIES + 1))


def write_dictionary(directory, words=None, counts=None, missing=(), extra=None):
    words = words or {}
    table = {entry: len(words.get(entry, ())) for entry in range(1, COUNT_ENTRIES + 1)}
    table.update(counts or {})
    files = {"slovar.%d" % length: b"".join(record(w) for w in words.get(length, ()))
             for length in range(FIRST_LENGTH, LAST_LENGTH + 1)}
    files["slovar.nnn"] = index_bytes(table)
    for name in missing:
        files.pop(name)
    files.update(extra or {})
    for name, contents in files.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(contents)


def waiting_bytes(fd):
    return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]


def data_file_states(directory):
    """What each data file of the directory is: a file by its permissions, size, modification time and
    the hash of its bytes; a directory by its entries; a link by its target; anything else by its mode."""
    found = {}
    for name in sorted(os.listdir(directory)):
        if not name.startswith("slovar."):
            continue
        path = os.path.join(directory, name)
        status = os.lstat(path)
        if stat.S_ISREG(status.st_mode):
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            found[name] = ("file", status.st_mode, status.st_size, status.st_mtime_ns, digest)
        elif stat.S_ISDIR(status.st_mode):
            found[name] = ("directory", status.st_mode, tuple(sorted(os.listdir(path))))
        elif stat.S_ISLNK(status.st_mode):
            found[name] = ("link", os.readlink(path))
        else:
            found[name] = ("other", status.st_mode)
    return found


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


def run_environment(locale, env=None, term=None):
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


def read_some(fd):
    try:
        return os.read(fd, 65536)
    except BlockingIOError:
        return b""
    except OSError as error:
        # A pseudo-terminal whose other side is closed has ended.
        if error.errno == errno.EIO:
            return b""
        raise


def run_piped(directory, data, locale="C.UTF-8", env=None, timeout=DEFAULT_TIMEOUT, args=()):
    finished = subprocess.run([program(), *args], input=data, stdout=subprocess.PIPE, cwd=directory,
                              env=run_environment(locale, env), timeout=timeout)
    return finished.returncode, finished.stdout


class Session:
    def __init__(self, directory, locale="C.UTF-8", env=None, term="xterm", binary=None, limits=None, user=None,
                 screen=None, closed=(), job=False, args=(), columns=COLUMNS, rows=ROWS,
                 ignored=()):
        self.codec = screen_codec(locale)
        self.output = b""
        self._seen = 0
        self._status = None
        self._settings_after = None
        self._pending_input = None
        environment = run_environment(locale, env, term)
        self._controller, self._terminal = os.openpty()
        self.resize(rows, columns)
        self.settings_before = self.settings()
        argv = [binary or program(), *args]
        self._job = job
        self._job_pid = None
        self._pid = os.fork()
        if self._pid == 0:
            self._become_program(directory, argv, environment, limits or {}, user, screen, closed, job, ignored)
        os.set_blocking(self._controller, False)
        # Readable once the program has ended, so that a wait for the screen wakes for that too.
        self._ended = os.pidfd_open(self._pid)

    def _become_program(self, directory, argv, environment, limits, user, screen, closed, job, ignored):
        try:
            for limit, value in limits.items():
                resource.setrlimit(limit, (value, value))
            if user is not None:
                os.setgroups([])
                os.setresgid(user.pw_gid, user.pw_gid, user.pw_gid)
                os.setresuid(user.pw_uid, user.pw_uid, user.pw_uid)
        except BaseException:
            os._exit(126)
        try:
            os.setsid()
            fcntl.ioctl(self._terminal, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(self._terminal, fd)
            if screen is not None:
                os.dup2(screen, 1)
            for fd in closed:
                os.close(fd)
            os.close(self._terminal)
            os.close(self._controller)
            os.chdir(directory)
            for number in _SHELL_DEFAULTS:
                signal.signal(number, signal.SIG_DFL)
            for number in ignored:
                signal.signal(number, signal.SIG_IGN)
            if job:
                _run_as_foreground_job(argv, environment)
            os.execve(argv[0], argv, environment)
        finally:
            os._exit(127)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self._status is None:
            if self._job:
                os.kill(self.pid, signal.SIGKILL)
            os.kill(self._pid, signal.SIGKILL)
            os.waitpid(self._pid, 0)
            self._status = -signal.SIGKILL
        if self._terminal >= 0:
            os.close(self._terminal)
        os.close(self._controller)
        os.close(self._ended)
        return False

    @property
    def pid(self):
        if self._job and self._job_pid is None:
            self._job_pid = _job_of(self._pid)
        return self._job_pid or self._pid

    def state(self):
        with open("/proc/%d/stat" % self.pid) as f:
            return f.read().rpartition(")")[2].split()[0]

    @property
    def text(self):
        return self.output.decode(self.codec, errors="replace")

    @property
    def dialogue(self):
        return _COLOUR_CHANGE.sub("", self.text).replace("\r\r\n", "\r\n")

    @property
    def pending_input(self):
        if self._pending_input is None:
            raise AssertionError("the program has not ended yet")
        return self._pending_input

    def resize(self, rows, columns):
        """The terminal's new size; the kernel tells the program's foreground group with SIGWINCH."""
        fcntl.ioctl(self._terminal, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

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

    def follow(self, steps):
        """Waits for each text and answers it with its line (str as typed, bytes sent as they are, None
        not at all)."""
        for shown, line in steps:
            if shown is not None:
                self.wait_for(shown)
            if isinstance(line, bytes):
                self.send(line + b"\r")
            elif line is not None:
                self.type(line)

    def signal(self, number):
        os.kill(self.pid, number)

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
            if self._controller in select.select([self._controller, self._ended], [], [], deadline.remaining())[0]:
                self._read()
            self._reap()

    def ended(self):
        while self._read():
            pass
        self._reap()
        return self._status is not None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        deadline = _Deadline(timeout)
        while self._status is None:
            if not deadline.remaining():
                raise AssertionError("the program did not end; screen so far:\n" + self.text)
            if self._controller in select.select([self._controller, self._ended], [], [], deadline.remaining())[0]:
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
        self._pending_input = self._take_pending_input()
        # With the last descriptor of the terminal closed, the screen reads to its very end, then EIO.
        os.close(self._terminal)
        self._terminal = -1
        while select.select([self._controller], [], [], DEFAULT_TIMEOUT)[0] and self._read():
            pass

    def _take_pending_input(self):
        # Out of canonical mode a line not yet ended can be read too; nothing waits for more.
        attributes = termios.tcgetattr(self._terminal)
        attributes[3] &= ~termios.ICANON
        attributes[6][termios.VMIN] = 0
        attributes[6][termios.VTIME] = 0
        termios.tcsetattr(self._terminal, termios.TCSANOW, attributes)
        os.set_blocking(self._terminal, False)
        pending = b""
        while chunk := read_some(self._terminal):
            pending += chunk
        return pending

    def _read(self):
        chunk = read_some(self._controller)
        self.output += chunk
        return bool(chunk)


def _run_as_foreground_job(argv, environment):
    """In the session leader: starts argv as a job in a process group of its own, makes it the terminal's
    foreground, waits for it through its stops and ends as it ended."""
    job = os.fork()
    if job == 0:
        os.setpgid(0, 0)
        # Taken from the background: the terminal would stop the job for it.
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        os.execve(argv[0], argv, environment)
    while True:
        _, wait_status = os.waitpid(job, os.WUNTRACED)
        if not os.WIFSTOPPED(wait_status):
            break
    if os.WIFSIGNALED(wait_status):
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        signal.signal(os.WTERMSIG(wait_status), signal.SIG_DFL)
        os.kill(os.getpid(), os.WTERMSIG(wait_status))
    os._exit(os.WEXITSTATUS(wait_status))


def _job_of(shell):
    """The process a job shell started."""
    deadline = _Deadline(DEFAULT_TIMEOUT)
    while deadline.remaining():
        with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
            children = f.read().split()
        if children:
            return int(children[0])
        time.sleep(0.01)
    raise AssertionError("the job shell started no program")


class _Deadline:
    def __init__(self, seconds):
        self._end = time.monotonic() + seconds

    def remaining(self):
        return max(0.0, self._end - time.monotonic())

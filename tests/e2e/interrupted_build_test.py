"""Builds of slovar-dict that fail or are killed at each step of replacing an old dictionary, by fault
injection from outside with strace. After each, the game itself, in a pseudo-terminal, shows what the
folder holds: the old dictionary, the new one, or none at all (it stops with error 2), never a mix; check
says the same, the printer file is untouched, and a build run again gives the new dictionary."""

import os
import re
import shutil
import subprocess
import signal
import tempfile
import time
import unittest

import harness
from screens import BASE_WORD_PROMPT, CLEAR, MENU_PROMPT, PRINTER_PROMPT_LINE, STOP_MESSAGE

TOOL = harness.dictionary_tool()
DICTIONARY_FILES = [f"slovar.{n}" for n in range(4, 22)] + ["slovar.nnn"]
# What a build keeps beside the dictionary while it runs: the lock file, which one that was killed
# leaves behind, and its staging folder, where it writes the new files.
LOCK_FILE = ".slovar-build.lock"
STAGING = re.compile(r"\.slovar-build-\w{6}\Z")
BASE_WORD = "абвгдежзийклмнопрстуф"
# The base word spells every word of both, and each record file differs between them, in its words and
# in their number: new records with the old index give a listing of neither, old ones with the new index
# stop the game with error 100.
OLD_WORDS = [BASE_WORD[:n] for n in range(4, 22)]
NEW_WORDS = [BASE_WORD[:n][::-1] for n in range(4, 22)] + [BASE_WORD[1:n + 1] for n in range(4, 21)]
# A third word list, of a build that overlaps another.
OTHER_WORDS = [BASE_WORD[2:n + 2] for n in range(4, 20)]
PRINTOUT = "earlier printout\r\n".encode("cp866")
WAITING = "slovar-dict: another build is writing the dictionary in %s; waiting for it to end (Ctrl-C stops waiting)\n"
# The system calls that replacing a dictionary makes, each with the failure it is made to report; "?"
# lets strace pass over a call that the machine does not have.
FAULTS = {
    "openat": "EACCES", "open": "EACCES", "write": "ENOSPC", "fsync": "EIO", "fdatasync": "EIO", "close": "EIO",
    "unlink": "EPERM", "unlinkat": "EPERM", "rename": "EPERM", "renameat": "EPERM", "renameat2": "EPERM",
    "mkdir": "EACCES", "mkdirat": "EACCES", "rmdir": "EPERM", "flock": "ENOLCK",
}
TRACED = ",".join("?" + call for call in FAULTS)
REASONS = {"EACCES": "Permission denied", "ENOSPC": "No space left on device", "EIO": "Input/output error",
           "EPERM": "Operation not permitted", "ENOLCK": "No locks available"}
# The word game for the base word, as a player goes: what is typed, and what the screen then shows.
# Menu code 1; Enter at the printer prompt and on the empty screen; the base word; Enter twice after
# the listing; an empty base word back to the menu; code 0 ends the program.
GAME = (("1", PRINTER_PROMPT_LINE), ("", CLEAR), ("", BASE_WORD_PROMPT), (BASE_WORD, None),
        ("", CLEAR), ("", BASE_WORD_PROMPT), ("", MENU_PROMPT), ("0", None))
INCOMPLETE = "the dictionary is incomplete, as an interrupted build leaves it; running build again repairs it"


def word_list(words):
    return "".join(word + "\n" for word in words).encode()


def build(folder, words, strace=()):
    return subprocess.run([*strace, TOOL, "build", "-o", folder], input=word_list(words), capture_output=True,
                          timeout=harness.DEFAULT_TIMEOUT)


def stopped_child(strace, log):
    """The process that strace runs, once its log says that it is stopped; None when it ended first."""
    while strace.poll() is None:
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as file:
                stop = re.search(r"^(\d+) +--- stopped by SIGSTOP ---$", file.read(), re.MULTILINE)
            if stop:
                return int(stop.group(1))
        time.sleep(0.001)
    return None


def said_before_it_waits_or_ends(process, messages):
    """What the build wrote in the file messages, once it has written a line there or has ended."""
    while True:
        ended = process.poll() is not None
        with open(messages, encoding="utf-8", errors="replace") as file:
            said = file.read()
        if ended or said.endswith("\n"):
            return said
        time.sleep(0.001)


def staging_folders(folder):
    return sorted(name for name in os.listdir(folder) if STAGING.match(name))


def staged(name):
    """The path of a file that a build stages: in a staging folder of the build's own."""
    return r'/\.slovar-build-\w{6}/%s\Z' % re.escape(name)


def named(arguments):
    """The paths that the arguments of a call name, as strace -y shows them: a path in quotes, taken
    relative to the folder of the descriptor before it when there is one."""
    return [os.path.join(folder, name) for folder, name in re.findall(r'(?:\d+<([^>]*)>, )?"([^"]*)"', arguments)]


def check(folder):
    return subprocess.run([TOOL, "check", folder], capture_output=True, timeout=harness.DEFAULT_TIMEOUT)


def dictionary_of(folder):
    """The files of the folder that the game reads, by name, with their bytes."""
    found = {}
    for name in DICTIONARY_FILES:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as file:
                found[name] = file.read()
    return found


def strace_missing():
    """Why strace cannot inject faults here, or None when it can."""
    if shutil.which("strace") is None:
        return "strace is not installed"
    tried = subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=none", "true"],
                           capture_output=True)
    if tried.returncode != 0:
        return "strace cannot trace here: " + tried.stderr.decode(errors="replace")
    return None


STRACE_MISSING = strace_missing()


@unittest.skipIf(STRACE_MISSING, STRACE_MISSING)
class InterruptedBuildTest(unittest.TestCase):
    def setUp(self):
        # In memory where the machine has it: the hundreds of builds here each sync every file to the disk.
        memory = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None
        self.scratch = self.enterContext(tempfile.TemporaryDirectory(prefix="slovar-e2e-", dir=memory))
        self.old = self.folder("old")
        self.new = self.folder("new", words=NEW_WORDS)
        self.answers = {}
        # Played in copies, which the printout goes to.
        self.old_answer = self.ask_the_game(self.copy(self.old, "old-played"))
        self.new_answer = self.ask_the_game(self.copy(self.new, "new-played"))
        # The listings show the words that each dictionary holds, so they tell the two apart.
        for answer, words in ((self.old_answer, OLD_WORDS), (self.new_answer, NEW_WORDS)):
            self.assertEqual(answer[0], "listing")
            self.assertEqual(sorted(answer[1].decode("cp866").split()[3:]), sorted(words))

    def folder(self, name, words=OLD_WORDS):
        """A new folder holding the printer file and a dictionary of words built by the tool."""
        path = os.path.join(self.scratch, name)
        os.mkdir(path)
        with open(os.path.join(path, "LPT1"), "wb") as file:
            file.write(PRINTOUT)
        built = build(path, words)
        self.assertEqual(built.returncode, 0, built.stderr)
        return path

    def copy(self, folder, name):
        path = os.path.join(self.scratch, name)
        shutil.copytree(folder, path)
        return path

    def ask_the_game(self, folder):
        """What the game makes of the dictionary in folder: ("listing", what it prints for the base word)
        or ("stop", its exit status). The game reads nothing else there, so a dictionary it has been asked
        about already is not played again."""
        key = tuple(sorted(dictionary_of(folder).items()))
        if key not in self.answers:
            self.answers[key] = self.play(folder)
        return self.answers[key]

    def play(self, folder):
        printed_before = harness.read_printer(folder) or b""
        with harness.Session(folder) as session:
            session.wait_for(MENU_PROMPT)
            try:
                for typed, shown in GAME:
                    session.type(typed)
                    if shown:
                        session.wait_for(shown)
            except AssertionError:
                # The program stopped on its way; a program that hangs fails here.
                status = session.wait_exit()
                stop = STOP_MESSAGE.search(session.dialogue)
                self.assertIsNotNone(stop, session.dialogue[-300:])
                self.assertEqual(stop.group(1), "%03d" % status)
                self.assertEqual(harness.read_printer(folder), printed_before)
                return "stop", status
            self.assertEqual(session.wait_exit(), 0, session.dialogue)
        printed = harness.read_printer(folder)
        self.assertTrue(printed.startswith(printed_before))
        return "listing", printed[len(printed_before):]

    def replacement_steps(self):
        """(system call, N, what the folder must hold when that call fails or is killed) for the N-th call
        of each kind that a build makes from its first touch of the output folder on, in a folder that
        holds the old dictionary: "old" up to the removal of the old index, "none" up to the renaming of
        the new one (a call failed or killed is not made), "new" after it."""
        folder = self.copy(self.old, "traced")
        log = os.path.join(self.scratch, "trace.log")
        # -y names the file or folder of each descriptor: the build names its files relative to its folder.
        traced = build(folder, NEW_WORDS, ["strace", "-f", "-qq", "-y", "-o", log, "-e", "trace=" + TRACED])
        self.assertEqual(traced.returncode, 0, traced.stderr)
        self.assertEqual(dictionary_of(folder), dictionary_of(self.new))
        index = os.path.join(folder, "slovar.nnn")
        self.unlinked = {}
        steps = []
        counts = {}
        holds = None
        with open(log, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                call = re.match(r"(?:\d+ +)?(\w+)\((.*)", line)
                if call is None:
                    continue
                name, arguments = call.groups()
                counts[name] = counts.get(name, 0) + 1
                if holds is None and folder in arguments:
                    holds = "old"
                if holds is not None:
                    steps.append((name, counts[name], holds))
                if "unlink" in name:
                    self.unlinked[(name, counts[name])] = named(arguments)[0]
                if "unlink" in name and named(arguments)[0] == index:
                    holds = "none"
                elif "rename" in name and re.search(staged("slovar.nnn"), named(arguments)[0]):
                    holds = "new"
        self.assertEqual(holds, "new", "no replacement seen in " + log)
        return steps

    def test_every_failed_or_killed_step_leaves_the_old_dictionary_the_new_one_or_a_clean_stop(self):
        steps = self.replacement_steps()
        # A sync of the folder, the 18 record files renamed, a sync, the index renamed.
        self.assertGreaterEqual(len([step for step in steps if step[2] == "none"]), 21)
        answers = {"old": self.old_answer, "none": ("stop", 2), "new": self.new_answer}
        for (call, n, holds), fault in ((step, fault) for step in steps for fault in ("error", "kill")):
            with self.subTest(call=call, n=n, fault=fault, holds=holds):
                folder = self.copy(self.old, f"{call}-{n}-{fault}")
                tampering = f"error={FAULTS[call]}" if fault == "error" else "signal=SIGKILL"
                result = build(folder, NEW_WORDS, ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + TRACED,
                                                   "-e", f"inject={call}:{tampering}:when={n}"])
                stderr = result.stderr.decode(errors="replace")
                self.assertEqual(harness.read_printer(folder), PRINTOUT)
                leftovers = staging_folders(folder)
                self.assertLessEqual(set(os.listdir(folder)) - set(leftovers), set(DICTIONARY_FILES + ["LPT1", LOCK_FILE]))
                if fault == "error":
                    self.assertIn(result.returncode, (0, 1) if holds == "new" else (1,), stderr)
                    if result.returncode == 1:
                        # One message, naming the file and the reason; the build cleans up after itself.
                        self.assertRegex(stderr, r"\Aslovar-dict: [^\n]*(%s|standard output)[^\n]*: %s[^\n]*\n\Z"
                                         % (re.escape(self.scratch), REASONS[FAULTS[call]]))
                        self.assertEqual(leftovers, [])

                self.assertEqual(self.ask_the_game(folder), answers[holds], stderr)
                checked = check(folder)
                report = checked.stdout.decode()
                if leftovers:
                    self.assertIn(": left by an interrupted build: " + ", ".join(leftovers) + "; ", report)
                if holds == "none":
                    self.assertEqual(checked.returncode, 1, report)
                    self.assertTrue(report.endswith(f"{folder}: {INCOMPLETE}\n"), report)
                else:
                    words = len(OLD_WORDS) if holds == "old" else len(NEW_WORDS)
                    self.assertEqual(checked.returncode, 0, report)
                    self.assertTrue(report.endswith(f"{folder}: the dictionary is fine, {words} words\n"), report)

                printed = harness.read_printer(folder)
                again = build(folder, NEW_WORDS)
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertEqual(harness.read_printer(folder), printed)
                self.assertEqual(sorted(os.listdir(folder)), sorted(DICTIONARY_FILES + ["LPT1"]))
                self.assertEqual(dictionary_of(folder), dictionary_of(self.new))
                self.assertEqual(self.ask_the_game(folder), self.new_answer)

    def test_of_two_overlapping_builds_either_may_be_killed_at_every_step(self):
        """Build A is stopped at each step in turn, build B of another list started beside it: B waits,
        saying so, exactly while A holds the lock, and touches nothing meanwhile. Then either A is killed
        and B's dictionary is the one in place, or B is stopped with Ctrl-C and A goes on: A's is, unless
        B ran after A had finished. Either way the folder holds one whole dictionary and nothing else."""
        other = self.folder("other", words=OTHER_WORDS)
        steps = self.replacement_steps()
        lock = os.path.join(self.scratch, "traced", LOCK_FILE)
        calls = [(call, n) for call, n, _ in steps]
        # A stopped signal stops a build once its call is made: it holds the lock from its flock until it
        # has removed the lock file.
        locked_from = calls.index(("flock", 1))
        locked_to = max(k for k, (call, n) in enumerate(calls) if call.startswith("unlink")
                        and self.unlinked_in_trace(call, n) == lock) - 1
        for k, (call, n, _) in enumerate(steps):
            for kill in ("A", "B"):
                with self.subTest(call=call, n=n, kill=kill):
                    folder = self.copy(self.old, f"overlap-{call}-{n}-{kill}")
                    log = os.path.join(self.scratch, f"overlap-{call}-{n}-{kill}.log")
                    a = subprocess.Popen(["strace", "-f", "-qq", "-o", log, "-e", "trace=" + TRACED,
                                          "-e", f"inject={call}:signal=SIGSTOP:when={n}", TOOL, "build", "-o", folder],
                                         stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    a.stdin.write(word_list(NEW_WORDS))
                    a.stdin.close()
                    stopped = stopped_child(a, log)
                    self.assertIsNotNone(stopped, "build A ended before its step")
                    before = sorted(os.listdir(folder)), dictionary_of(folder)
                    with open(log + ".b", "wb") as messages:
                        b = subprocess.Popen([TOOL, "build", "-o", folder], stdin=subprocess.PIPE,
                                             stdout=subprocess.DEVNULL, stderr=messages)
                    b.stdin.write(word_list(OTHER_WORDS))
                    b.stdin.close()
                    said = said_before_it_waits_or_ends(b, log + ".b")
                    waits = locked_from <= k <= locked_to
                    if waits:
                        self.assertEqual(said, WAITING % folder)
                        self.assertIsNone(b.poll())
                        self.assertEqual((sorted(os.listdir(folder)), dictionary_of(folder)), before)
                    else:
                        self.assertEqual(said, "")
                    if kill == "A":
                        os.kill(stopped, signal.SIGKILL)
                        self.assertEqual(b.wait(timeout=harness.DEFAULT_TIMEOUT), 0)
                        a.wait(timeout=harness.DEFAULT_TIMEOUT)
                        expected = other
                    else:
                        # Ctrl-C ends the wait; a build that did not wait has ended already.
                        b.send_signal(signal.SIGINT)
                        self.assertEqual(b.wait(timeout=harness.DEFAULT_TIMEOUT), -signal.SIGINT if waits else 0)
                        os.kill(stopped, signal.SIGCONT)
                        self.assertEqual(a.wait(timeout=harness.DEFAULT_TIMEOUT), 0)
                        # The build that ran last wins: A, unless it had put its dictionary in place already.
                        expected = self.new if k <= locked_to else other
                    self.assertEqual(dictionary_of(folder), dictionary_of(expected))
                    self.assertEqual(sorted(os.listdir(folder)), sorted(DICTIONARY_FILES + ["LPT1"]))
                    self.assertEqual(harness.read_printer(folder), PRINTOUT)
                    self.assertEqual(self.ask_the_game(folder), self.ask_the_game(expected))

    def unlinked_in_trace(self, call, n):
        """The file that the n-th call of its kind removed in the trace of replacement_steps."""
        return self.unlinked[(call, n)]

    def test_each_file_reaches_the_disk_before_it_replaces_the_old_one(self):
        folder = self.copy(self.old, "synced")
        log = os.path.join(self.scratch, "sync.log")
        # -y names the file of each descriptor.
        traced = build(folder, NEW_WORDS, ["strace", "-f", "-qq", "-y", "-o", log, "-e", "trace=" + TRACED])
        self.assertEqual(traced.returncode, 0, traced.stderr)
        events = []
        with open(log, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                if call := re.match(r"(?:\d+ +)?(\w+)\((.*)\) += (-?\d+)", line):
                    events.append((call.group(1), call.group(2), int(call.group(3))))

        def place(description, test):
            found = [k for k, event in enumerate(events) if test(*event)]
            self.assertEqual(len(found), 1, description)
            return found[0]

        def synced(path):
            return lambda name, arguments, result: name in ("fsync", "fdatasync") and f"<{path}>" in arguments

        def renamed(name):
            return lambda call, arguments, result: ("rename" in call and re.search(staged(name), named(arguments)[0])
                                                    and result == 0)

        index_gone = place("the old index removed", lambda name, arguments, result: "unlink" in name and
                           named(arguments)[0] == os.path.join(folder, "slovar.nnn") and result == 0)
        folder_syncs = [k for k, event in enumerate(events) if synced(folder)(*event)]
        records_placed = [place(name, renamed(name)) for name in DICTIONARY_FILES[:-1]]
        index_placed = place("slovar.nnn", renamed("slovar.nnn"))
        for name in DICTIONARY_FILES:
            with self.subTest(name=name):
                self.assertLess(place(name + " synced", lambda call, arguments, result: call in ("fsync", "fdatasync") and
                                      re.search(staged(name)[:-2] + ">", arguments)), index_gone)
        # The old index is gone on the disk before any record is replaced, the records are in place before
        # the new index, and the new index is on the disk at the end.
        self.assertTrue(any(index_gone < k < min(records_placed) for k in folder_syncs), folder_syncs)
        self.assertTrue(any(max(records_placed) < k < index_placed for k in folder_syncs), folder_syncs)
        self.assertTrue(any(index_placed < k for k in folder_syncs), folder_syncs)


if __name__ == "__main__":
    unittest.main()

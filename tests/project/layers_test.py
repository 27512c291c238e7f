"""The shape of the house, read off the sources: every include runs down the layers or within one, the
includes make no cycle, and only src/platform/posix/ calls the operating system. The build refuses an
include of a layer it does not link; this finds what the link graph would let through (a layer that
links one it should not), and says which file breaks the rule."""

import os
import pathlib
import re
import unittest

SOURCE = pathlib.Path(os.environ["SLOVAR_SOURCE_DIR"])
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)

# Bottom to top; a folder includes its own rank and those below, and nothing of another folder of its rank.
# The platform's implementations and the programs' mains stand apart: only a main composes them.
RANKS = {
    "src/platform": 0,
    "src/io": 1,
    "src/dictionary": 2,
    "src/wordgame": 3, "src/frequency": 3, "src/dictbuild": 3, "src/challenge": 3,
    # The programs' tops: the tool's queries before the game's shell, which holds their folder.
    "src/shell/queries": 4, "src/shell": 4,
}
IMPLEMENTATIONS = ("src/platform/posix", "src/platform/memory")
PROGRAMS = ("src/main.cpp", "src/program_options", "tools", "challenge")

# What calls the operating system: its headers, and the C and C++ library's calls of it.
SYSTEM_HEADERS = re.compile(r'^#include <(unistd|fcntl|poll|iconv|dirent|termios|spawn|signal|langinfo|sys/[a-z_]+)\.h>'
                            r'|^#include <(csignal|ctime|fstream|iostream|thread)>', re.MULTILINE)
SYSTEM_CALLS = re.compile(r'(?<![.>:\w])(open|openat|read|write|pread|close|flock|mkdir|mkdirat|rmdir|rename|renameat|unlink'
                          r'|unlinkat|fsync|ioctl|isatty|poll|iconv_open|iconv|posix_spawn|localtime_r|fopen|fread'
                          r'|fwrite|fgetc|fputs|getpid|getenv|setlocale|bindtextdomain|nanosleep)\s*\('
                          r'|std::(cout|cerr|cin|this_thread|filesystem::(exists|is_directory|create_directory'
                          r'|create_directories|rename|remove|remove_all|file_size|status|symlink_status'
                          r'|read_symlink|directory_iterator|current_path|temp_directory_path))\b')


def production_sources():
    """The program's own sources, by path from the root: no test, microbenchmark or fuzz target."""
    for folder in ("src", "tools", "challenge"):
        for path in sorted((SOURCE / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and not path.stem.endswith(("_test", "_perftest")):
                yield path.relative_to(SOURCE).as_posix()


def folder_of(path):
    """The layer, implementation or program that a source belongs to."""
    for name in IMPLEMENTATIONS + PROGRAMS:
        if path == name or path.startswith(name + "/") or path.startswith(name + "."):
            return name
    return next(name for name in RANKS if path.startswith(name + "/"))


def includes(path):
    return INCLUDE.findall((SOURCE / path).read_text(encoding="utf-8"))


def code_of(text):
    """The text without its comments and string literals, which name calls without making them."""
    return re.sub(r'"(\\.|[^"\\\n])*"', '""', re.sub(r"//[^\n]*", "", text))


class LayersTest(unittest.TestCase):
    def test_every_include_runs_down_the_layers(self):
        wrong = []
        for path in production_sources():
            source = folder_of(path)
            for header in includes(path):
                target = folder_of(header)
                if source in PROGRAMS:
                    # A main composes the layers and the real platform; no program includes another's.
                    allowed = target not in PROGRAMS or target == source or (source == "src/main.cpp" and
                                                                                target == "src/program_options")
                elif source in IMPLEMENTATIONS:
                    allowed = target == source or target == "src/platform"
                elif target in IMPLEMENTATIONS or target in PROGRAMS:
                    allowed = False
                else:
                    allowed = target == source or RANKS[target] < RANKS[source]
                if not allowed:
                    wrong.append(f"{path} includes {header}")
        self.assertEqual(wrong, [])

    def test_the_includes_make_no_cycle(self):
        graph = {path: [header for header in includes(path) if (SOURCE / header).exists()]
                 for path in production_sources()}
        state = {}
        cycles = []

        def visit(path, trail):
            state[path] = "open"
            for header in graph.get(path, []):
                if state.get(header) == "open":
                    cycles.append(" -> ".join(trail[trail.index(header):] + [header]))
                elif header not in state:
                    visit(header, trail + [header])
            state[path] = "done"

        for path in graph:
            if path not in state:
                visit(path, [path])
        self.assertEqual(cycles, [])

    def test_only_the_posix_platform_calls_the_operating_system(self):
        calling = []
        for path in production_sources():
            if folder_of(path) == "src/platform/posix":
                continue
            text = code_of((SOURCE / path).read_text(encoding="utf-8"))
            for found in (SYSTEM_HEADERS.search(text), SYSTEM_CALLS.search(text)):
                if found:
                    calling.append(f"{path}: {found.group(0).strip()}")
        self.assertEqual(calling, [])

    def test_the_programs_folders_hold_their_command_lines_and_mains_alone(self):
        for folder in ("tools", "challenge"):
            with self.subTest(folder):
                units = sorted({path.stem for path in (SOURCE / folder).glob("*.cpp")
                                if not path.stem.endswith("_test")})
                self.assertEqual(len(units), 2, units)
                self.assertTrue(any(unit.endswith("_main") for unit in units), units)
                self.assertTrue(any(unit.endswith("command_line") for unit in units), units)


if __name__ == "__main__":
    unittest.main()

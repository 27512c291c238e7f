"""What the program must print and count over the dictionary on disk, worked out from its files by the
program's rules, independently of its code.

    cp866(text)                 text as CP866 bytes.
    parse_number(token)         the value of a number token (bytes), or None when it is no whole number.
    parse_index(data)           the entries 1 to 22 of "slovar.nnn" (element 0 unused), or None when one
                                is no whole number.
    accepts(base, word)         the sub-word test over CP866 bytes: whether word can be spelled from the
                                characters of base, each used at most once.
    spells(base, word)          the same test for text (str).
    printed_words(words)        accepted words as a listing prints them: a blank after each, 8 to a line.
    heading(base)               the heading a listing of base begins with.
    Walk(directory, base=b"", refused=None)
                                a walk over the dictionary of directory: .printed (the listing for base),
                                .letters (the characters read), .words (the total of the word counts),
                                .counts (the entries loaded) and .error (what stops it, or None).
    big_dictionary()            200,000 words that one base word spells, far more than a pipe holds.
"""

import functools
import os
import random

import harness
import screens

CRLF = b"\r\n"


def cp866(text):
    return text.encode("cp866")


def parse_number(token):
    """The value of a number token, or None when it is no whole number."""
    negative = token[:1] == b"-"
    if token[:1] in (b"+", b"-"):
        token = token[1:]
    if token[:1] == b"$":
        digits = token[1:]
        if not digits or any(chr(c) not in "0123456789abcdefABCDEF" for c in digits) or int(digits, 16) >> 32:
            return None
        bits = -int(digits, 16) & 0xFFFFFFFF if negative else int(digits, 16)
        return bits - (1 << 32) if bits >> 31 else bits
    if not token or not token.isdigit():
        return None
    value = -int(token) if negative else int(token)
    return value if -2 ** 31 <= value < 2 ** 31 else None


def parse_index(data):
    """The entries 1 to 22 of slovar.nnn (element 0 unused), or None when one is no whole number."""
    end_of_text = data.find(b"\x1a")
    if end_of_text >= 0:
        data = data[:end_of_text]
    entries, at = [0], 0
    for _ in range(harness.COUNT_ENTRIES):
        while at < len(data) and data[at] <= 0x20:
            at += 1
        start = at
        while at < len(data) and data[at] > 0x20 and at - start < 32:
            at += 1
        value = parse_number(data[start:at]) if at > start else 0
        if value is None:
            return None
        entries.append(value)
        line_end = data.find(b"\r", at)
        at = len(data) if line_end < 0 else line_end + 1
        if data[at:at + 1] == b"\n":
            at += 1
    return entries


def accepts(base, word):
    """The sub-word test: each character of the word uses up a position of the base word, marked "0"."""
    work = bytearray(base)
    for character in word:
        at = work.find(character)
        if at < 0:
            return False
        work[at] = ord("0")
    return True


def spells(base, word):
    """The sub-word test for text: whether the letters of base spell word."""
    return accepts(cp866(base), cp866(word))


def printed_words(words):
    """Accepted words as a listing prints them: each followed by a blank, 8 to a line."""
    out = bytearray()
    for number, word in enumerate(words, 1):
        out += word + b" "
        if number % 8 == 0:
            out += CRLF
    return bytes(out)


def heading(base):
    return CRLF * 2 + cp866(screens.BASE_WORD_PROMPT) + base + CRLF * 2


class Walk:
    """What a walk over the dictionary of a directory gives: the listing for a base word (CP866), the
    number of characters read, the total of the word counts, and the error that stops the walk (None
    when it runs to the end). `refused` maps names to the error their opening fails with."""

    def __init__(self, directory, base=b"", refused=None):
        with open(os.path.join(directory, "slovar.nnn"), "rb") as f:
            self.counts = parse_index(f.read())
        self.printed = heading(base)
        self.letters = 0
        self.error = None
        for n in range(harness.FIRST_LENGTH, harness.LAST_LENGTH + 1):
            name = "slovar.%d" % n
            self.error = (refused or {}).get(name)
            if self.error is None and not os.path.exists(os.path.join(directory, name)):
                self.error = 2
            if self.error is not None:
                return
            # Read only when counted: whatever stands in a file's place is then never read.
            data = b""
            if self.counts[n] > 0:
                with open(os.path.join(directory, name), "rb") as f:
                    data = f.read()
            hits = []
            for k in range(self.counts[n]):
                record = data[k * harness.RECORD_SIZE:(k + 1) * harness.RECORD_SIZE]
                if len(record) < harness.RECORD_SIZE:
                    self.printed += printed_words(hits)
                    self.error = 100
                    return
                word = record[1:1 + min(record[0], 21)]
                self.letters += len(word)
                if accepts(base, word):
                    hits.append(word)
            if hits:
                self.printed += printed_words(hits) + CRLF * 2

    @property
    def words(self):
        total = sum(self.counts[harness.FIRST_LENGTH:harness.LAST_LENGTH + 1]) & 0xFFFFFFFF
        return total - (1 << 32) if total >> 31 else total


@functools.lru_cache(maxsize=None)
def big_dictionary():
    """200,000 words of six different letters of its base word, all in slovar.6, so that every one of
    them is listed: the base word, the words (CP866), the records and the listing."""
    letters = "абвгдежзийклмнопрсту"
    chooser = random.Random(6)
    words = [cp866("".join(chooser.sample(letters, 6))) for _ in range(200000)]
    records = b"".join(bytes([len(w)]) + w + bytes(harness.RECORD_SIZE - 1 - len(w)) for w in words)
    listing = heading(cp866(letters)) + printed_words(words) + CRLF * 2
    return letters, words, records, listing

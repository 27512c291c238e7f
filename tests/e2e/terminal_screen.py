"""What a terminal of a given size shows after the bytes a program sent it: a small VT100, of the commands
the programs send (the cursor moved, saved and put back, the screen and the rest of it erased, colours,
which it ignores) and of lines that wrap and scroll as a terminal's do.

    TerminalScreen(rows, columns)   an empty screen.
    .feed(text)                     takes text (str) as the terminal shows it, commands and all.
    .lines()                        the rows, without the blanks at their ends.
    .text()                         the rows joined by line ends, the empty ones at the end left out.
"""

import re

_COMMAND = re.compile(r"\x1b(?:\[([0-9;?]*)([A-Za-z])|([78]))")


class TerminalScreen:
    def __init__(self, rows, columns):
        self.rows, self.columns = rows, columns
        self._cells = [[" "] * columns for _ in range(rows)]
        self._row = self._column = 0
        self._saved = (0, 0)
        # A character in the last column leaves the cursor there until the next one wraps.
        self._wrap_next = False

    def feed(self, text):
        at = 0
        for match in _COMMAND.finditer(text):
            self._characters(text[at:match.start()])
            self._command(*match.groups())
            at = match.end()
        self._characters(text[at:])
        return self

    def lines(self):
        return ["".join(row).rstrip() for row in self._cells]

    def text(self):
        return "\n".join(self.lines()).rstrip("\n")

    def _characters(self, text):
        for c in text:
            if c == "\r":
                self._column, self._wrap_next = 0, False
            elif c == "\n":
                self._line_feed()
            elif c == "\b":
                self._column, self._wrap_next = max(0, self._column - 1), False
            elif c >= " ":
                if self._wrap_next:
                    self._column, self._wrap_next = 0, False
                    self._line_feed()
                self._cells[self._row][self._column] = c
                if self._column + 1 == self.columns:
                    self._wrap_next = True
                else:
                    self._column += 1

    def _line_feed(self):
        self._wrap_next = False
        if self._row + 1 < self.rows:
            self._row += 1
        else:
            self._cells = self._cells[1:] + [[" "] * self.columns]

    def _command(self, parameters, final, escape):
        self._wrap_next = False
        if escape == "7":
            self._saved = (self._row, self._column)
        elif escape == "8":
            self._row, self._column = self._saved
        elif final == "H":
            row, _, column = (parameters or "1;1").partition(";")
            self._row = min(self.rows, max(1, int(row or 1))) - 1
            self._column = min(self.columns, max(1, int(column or 1))) - 1
        elif final == "J":
            cleared = range(self.rows) if parameters == "2" else range(self._row + 1, self.rows)
            if parameters != "2":
                self._cells[self._row][self._column:] = [" "] * (self.columns - self._column)
            for row in cleared:
                self._cells[row] = [" "] * self.columns
        elif final == "K":
            self._cells[self._row][self._column:] = [" "] * (self.columns - self._column)

"""A honeycomb laid cell by cell from its middle outwards. Nothing in the
file is padding: every comb cell is reached with cursor moves (up, down,
forward, back) from the one laid before it."""

import math
import random

from .ansi import ESC, ansi_file, Writer
from .canvas import BROWN, DARKGREY, FULL, LIGHTCYAN, LOWER, UPPER, WHITE, YELLOW, attr

ROWS = 25
# one comb cell, 8 columns by 3 rows; None is a cell the sprite leaves alone
SHAPE = [[None, LOWER, FULL, FULL, FULL, FULL, LOWER, None],
         [FULL] * 8,
         [None, UPPER, FULL, FULL, FULL, FULL, UPPER, None]]
KINDS = [attr(YELLOW), attr(YELLOW), attr(BROWN), attr(DARKGREY)]


def comb_cells():
    """Top-left corners of the comb cells: rows of cells, every other row shifted."""
    for band in range(8):
        shift = 0 if band % 2 == 0 else 4
        for k in range(9):
            col = 1 + shift + 9 * k
            if col + 8 <= 79:
                yield 3 * band, col


class Cursor:
    """Emits the shortest relative moves from where the cursor is to a cell."""

    def __init__(self, writer):
        self.w, self.row, self.col = writer, 0, 0

    def move(self, row, col):
        for delta, up, down in ((row - self.row, 'A', 'B'), (col - self.col, 'D', 'C')):
            if delta:
                n = abs(delta)
                self.w.raw(ESC + (b'%d' % n if n > 1 else b'') + (up if delta < 0 else down).encode())
        self.row, self.col = row, col

    def put(self, ch, a):
        self.w.cell(ch, a)
        self.col += 1


def build():
    rng = random.Random(1609)
    w = Writer()
    cur = Cursor(w)
    # Stake out the picture's depth first: the cursor stands on the last row.
    cur.move(ROWS - 1, 0)
    cells = sorted(comb_cells(), key=lambda rc: (math.hypot((rc[1] + 4 - 40) / 2.0, rc[0] + 1 - 12),
                                                  math.atan2(rc[0] + 1 - 12, rc[1] + 4 - 40)))
    for row, col in cells:
        kind = rng.choice(KINDS)
        for dy, line in enumerate(SHAPE):
            for dx, ch in enumerate(line):
                if ch is None:
                    continue
                if (cur.row, cur.col) != (row + dy, col + dx):
                    cur.move(row + dy, col + dx)
                cur.put(ch, kind if ch != FULL or dy != 1 or dx not in (3, 4) or kind != attr(BROWN)
                        else attr(YELLOW, BROWN))
    # A bee or two, flying across the comb.
    for row, col in ((5, 60), (16, 14)):
        cur.move(row, col)
        for ch, a in ((b'\\'[0], attr(WHITE)), (0xDB, attr(YELLOW)), (0xDB, attr(DARKGREY)),
                      (0xDB, attr(YELLOW)), (b'/'[0], attr(WHITE))):
            cur.put(ch, a)
    # The caption goes last, on the bottom row, from its first column: the
    # picture then ends at the end of what was written, as a line should.
    cur.move(cur.row, 0)
    cur.move(ROWS - 1, 0)
    for ch in b'  honeycomb: each comb cell is placed with ESC[nA/B/C/D, never with blanks':
        cur.put(ch, attr(LIGHTCYAN))
    w.reset()
    w.raw(b'\r\n')
    return ansi_file(bytes(w.out), 'Honeycomb by cursor moves', ROWS)

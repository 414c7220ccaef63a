"""Writes a Page as an ANSI stream the way art editors of the BBS days did:
CR LF line ends, colour changes only where the colour changes, and the
record that names the piece at the end of the file."""

import struct

from .canvas import FULL

ESC = b'\x1b['
# PC colour number -> the digit of ESC[3xm / ESC[4xm (red and blue swap places).
ANSI_DIGIT = [0, 4, 2, 6, 1, 5, 3, 7]


def sgr_full(a):
    codes = ['0']
    if a & 0x08:
        codes.append('1')
    if a & 0x80:
        codes.append('5')
    codes.append('3%d' % ANSI_DIGIT[a & 7])
    codes.append('4%d' % ANSI_DIGIT[(a >> 4) & 7])
    return ESC + ';'.join(codes).encode() + b'm'


class Writer:
    """Keeps track of the colour in force so each change costs one short SGR.

    Bright and blink can only be switched off by a reset, so any change of
    those two flags restates the whole colour.
    """

    def __init__(self):
        self.out = bytearray(ESC + b'0m')
        self.current = 0x07

    def reset(self):
        if self.current != 0x07:
            self.out += ESC + b'0m'
            self.current = 0x07

    def colour(self, a):
        cur = self.current
        if a == cur:
            return
        if (a ^ cur) & 0x88:
            self.out += sgr_full(a)
        else:
            codes = []
            if (a ^ cur) & 0x07:
                codes.append('3%d' % ANSI_DIGIT[a & 7])
            if (a ^ cur) & 0x70:
                codes.append('4%d' % ANSI_DIGIT[(a >> 4) & 7])
            self.out += ESC + ';'.join(codes).encode() + b'm'
        self.current = a

    def cell(self, ch, a):
        # What a blank or a full block shows does not depend on one of its
        # colours; keeping the colour in force there saves most changes.
        cur = self.current
        if ch == 0x20 and (a & 0xF0) == (cur & 0xF0):
            a = cur
        elif ch == FULL and (a & 0x8F) == (cur & 0x8F):
            a = cur
        self.colour(a)
        self.out.append(ch)

    def raw(self, data):
        self.out += data


def is_blank(cell):
    ch, a = cell
    return ch == 0x20 and (a & 0xF0) == 0


def page_stream(page):
    """The page as ANSI: each line up to its last visible cell, then CR LF.

    A line that uses all 80 columns is not followed by CR LF, because the
    cursor has already wrapped to the next line by then.
    """
    w = Writer()
    for row in page.rows:
        last = max((i for i, c in enumerate(row) if not is_blank(c)), default=-1)
        for ch, a in row[:last + 1]:
            w.cell(ch, a)
        if last + 1 < page.width:
            w.reset()
            w.raw(b'\r\n')
    w.reset()
    return bytes(w.out)


def sauce(title, lines, *, author='Tessera developers', group='Tessera', date='20261222',
          size, datatype=1, filetype=1, columns=80, ice=False):
    """The 128-byte record, preceded by the Ctrl-Z that ends the text."""
    def field(s, n):
        b = s.encode('cp437')
        assert len(b) <= n, s
        return b.ljust(n, b' ')
    flags = 0x01 if ice else 0x00
    record = (b'SAUCE00' + field(title, 35) + field(author, 20) + field(group, 20)
              + field(date, 8) + struct.pack('<IBBHHHHBB', size, datatype, filetype,
                                             columns, lines, 0, 0, 0, flags)
              + field('IBM VGA', 22))
    assert len(record) == 128
    return b'\x1a' + record


def ansi_file(stream, title, lines, ice=False):
    return stream + sauce(title, lines, size=len(stream), ice=ice)

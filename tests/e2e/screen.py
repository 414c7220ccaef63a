#!/usr/bin/env python3
"""Reads what tmux shows (capture-pane -p -e -N) back into PC text cells:
the CP437 character and the attribute byte of every cell.

Commands, each on a capture file:
  text FILE ROW COL TEXT           whether the screen shows TEXT there; prints
                                   what it shows in its place
  colours FILE ROW COL1 COL2 ATTR  whether every cell of the span shows attribute
                                   ATTR (hex); a blank only shows its background
  compare FILE ANS TOPLINE ROWS [normal|grayscale|ascii|negative] [extended]
                                   screen rows 1..ROWS against the file's cells
                                   from line TOPLINE (0-based); lists differences
  compare-bin FILE BIN ROWS [bright]
                                   screen rows 1..ROWS against a .BIN image of
                                   80 cells a row; "bright" when bit 7 is a
                                   bright background rather than blinking
  compare-text FILE TXT TOPLINE ROWS
                                   screen rows 1..ROWS against the text file's
                                   lines from TOPLINE: tabs expanded, cut at 80,
                                   white on black
  check FILE CHECK...              several of the checks above at once, each CHECK
                                   "text ROW COL TEXT" or "colours ROW COL1 COL2 ATTR"
  bin FILE OUT                     the screen as a .BIN image (character, attribute)
Rows and columns are 1-based.
"""

import os
import re
import sys

sys.dont_write_bytecode = True   # nothing to leave behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cells  # noqa: E402

# The VGA palette, PC colour order.
PALETTE = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
           (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
           (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
# The glyphs the PC shows for the control codes 01h-1Fh and 7Fh.
CONTROL_GLYPHS = '☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼'
BLANKS = (0x00, 0x20, 0xFF)


def glyph_table():
    table = {bytes([b]).decode('cp437'): b for b in range(0x80, 0x100)}
    table.update({chr(b): b for b in range(0x20, 0x7F)})
    table.update({g: i + 1 for i, g in enumerate(CONTROL_GLYPHS)})
    table['⌂'] = 0x7F
    table['\u00a0'] = 0xFF
    return table


GLYPH_TO_BYTE = glyph_table()
BYTE_TO_GLYPH = {b: g for g, b in GLYPH_TO_BYTE.items()}
BYTE_TO_GLYPH[0] = ' '


def xterm_rgb(n):
    if n < 16:
        return PALETTE[ANSI_TO_PC[n % 8] + (8 if n >= 8 else 0)]
    if n < 232:
        n -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return steps[n // 36], steps[(n // 6) % 6], steps[n % 6]
    level = 8 + 10 * (n - 232)
    return level, level, level


def nearest(rgb):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], rgb)))


def parse_sgr(params, state):
    codes = [int(p) if p else 0 for p in params.split(';')] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg=None, bg=None, reverse=False)
        elif c == 7:
            state['reverse'] = True
        elif c == 27:
            state['reverse'] = False
        elif 30 <= c <= 37:
            state['fg'] = ANSI_TO_PC[c - 30]
        elif 90 <= c <= 97:
            state['fg'] = ANSI_TO_PC[c - 90] + 8
        elif 40 <= c <= 47:
            state['bg'] = ANSI_TO_PC[c - 40]
        elif 100 <= c <= 107:
            state['bg'] = ANSI_TO_PC[c - 100] + 8
        elif c == 39:
            state['fg'] = None
        elif c == 49:
            state['bg'] = None
        elif c in (38, 48) and i + 1 < len(codes):
            key = 'fg' if c == 38 else 'bg'
            if codes[i + 1] == 2 and i + 4 < len(codes):
                state[key] = nearest(codes[i + 2:i + 5])
                i += 4
            elif codes[i + 1] == 5 and i + 2 < len(codes):
                state[key] = nearest(xterm_rgb(codes[i + 2]))
                i += 2
        i += 1


def parse(text, width=80):
    """Rows of (character byte, attribute byte); SGR state runs on across lines."""
    state = {'fg': None, 'bg': None, 'reverse': False}
    rows = []
    for line in text.split('\n'):
        row = []
        for m in re.finditer(r'\x1b\[([0-9;]*)m|(.)', line):
            if m.group(1) is not None:
                parse_sgr(m.group(1), state)
                continue
            fg = 7 if state['fg'] is None else state['fg']
            bg = 0 if state['bg'] is None else state['bg']
            if state['reverse']:
                fg, bg = bg, fg
            row.append((GLYPH_TO_BYTE.get(m.group(2), ord('?')),
                        (fg & 15) | ((bg & 7) << 4) | (0x80 if bg > 7 else 0)))
        rows.append((row + [(0x20, 0x07)] * width)[:width])
    if rows and not any(rows[-1]):
        rows.pop()
    return rows


def load(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return parse(f.read().rstrip('\n'))


def same_cell(shown, wanted, bright_backgrounds):
    """A blank, or a character in its own background colour, shows only its
    background. With blinking on, bit 7 cannot be seen but as the blinking
    itself, and a blinking cell may be caught in either phase."""
    (sc, sa), (wc, wa) = shown, wanted
    colour_bits = 0xFF if bright_backgrounds else 0x7F
    background = 0xF0 if bright_backgrounds else 0x70
    fg, bg = wa & 0x0F, (wa >> 4) & (0x0F if bright_backgrounds else 0x07)
    if wc in BLANKS or fg == bg:
        return (sc in BLANKS or sc == wc) and (sa & background) == (wa & background)
    if wa & 0x80 and not bright_backgrounds:
        return (sc in BLANKS or sc == wc) and (sa & background) == (wa & background)
    return sc == wc and (sa & colour_bits) == (wa & colour_bits)


def shows_colour(cell, wanted):
    ch, a = cell
    if ch in BLANKS:
        return (a & 0xF0) == (wanted & 0xF0)
    return a == wanted


def compare(rows, data, topline, count, mode, extended):
    image = cells.interpret(data, mode, extended)
    bright_backgrounds = extended or mode in (cells.NEGATIVE, cells.GRAYSCALE)
    return differences(rows, image[topline * 80:], count, bright_backgrounds)


def compare_bin(rows, data, count, bright_backgrounds):
    image = [(data[i], data[i + 1]) for i in range(0, len(data) - 1, 2)]
    return differences(rows, image, count, bright_backgrounds)


def differences(rows, image, count, bright_backgrounds):
    """Screen rows 1..count against image cells, 80 to a row; past the
    image's end the screen must be blank."""
    problems = []
    for r in range(count):
        for c in range(80):
            i = r * 80 + c
            wanted = image[i] if i < len(image) else (0x20, 0x00)
            shown = rows[r][c] if r < len(rows) else (0x20, 0x07)
            if not same_cell(shown, wanted, bright_backgrounds):
                problems.append('row %d col %d: shows %02X/%02X, file has %02X/%02X'
                                % (r + 1, c + 1, shown[0], shown[1], wanted[0], wanted[1]))
    return problems


def text_lines(data):
    """Lines as the text view shows them: CR LF, a lone CR or a lone LF ends one."""
    lines, line, i = [], bytearray(), 0
    while i < len(data):
        b = data[i]
        if b in (13, 10):
            lines.append(bytes(line))
            line = bytearray()
            if b == 13 and i + 1 < len(data) and data[i + 1] == 10:
                i += 1
        else:
            line.append(b)
        i += 1
    if line:
        lines.append(bytes(line))
    return lines


def text_cells(line):
    row = []
    for b in line:
        if b == 9:
            row.extend([(0x20, 0x0F)] * (8 - len(row) % 8))
        else:
            row.append((b, 0x0F))
    return (row + [(0x20, 0x0F)] * 80)[:80]


def compare_text(rows, data, topline, count):
    lines = text_lines(data)
    problems = []
    for r in range(count):
        k = topline + r
        wanted_row = text_cells(lines[k] if k < len(lines) else b'')
        for c in range(80):
            shown = rows[r][c] if r < len(rows) else (0x20, 0x07)
            if not same_cell(shown, wanted_row[c], True):
                problems.append('row %d col %d: shows %02X/%02X, file has %02X/%02X'
                                % (r + 1, c + 1, shown[0], shown[1], *wanted_row[c]))
    return problems


def report(problems):
    for p in problems[:10]:
        print(p)
    if len(problems) > 10:
        print('... %d differences in all' % len(problems))
    return 1 if problems else 0


def check_text(rows, row, col, wanted):
    """None when the screen shows `wanted` at the place, else what it shows."""
    line = rows[row - 1] if row <= len(rows) else []
    shown = ''.join(BYTE_TO_GLYPH.get(ch, '?') for ch, _ in line[col - 1:col - 1 + len(wanted)])
    return None if shown == wanted else shown


def check_colours(rows, row, c1, c2, wanted):
    line = rows[row - 1] if row <= len(rows) else []
    problems = ['col %d: %02X' % (c, line[c - 1][1] if c <= len(line) else 0)
                for c in range(c1, c2 + 1) if c > len(line) or not shows_colour(line[c - 1], wanted)]
    return ' '.join(problems) or None


def check(rows, line):
    kind, rest = line.split(" ", 1)
    if kind == 'text':
        row, col, wanted = rest.split(' ', 2)
        shown = check_text(rows, int(row), int(col), wanted)
        return shown and 'row %s col %s: expected "%s", shows "%s"' % (row, col, wanted, shown)
    row, c1, c2, attr = rest.split()
    shown = check_colours(rows, int(row), int(c1), int(c2), int(attr, 16))
    return shown and 'row %s cols %s-%s: expected %s, differs at %s' % (row, c1, c2, attr, shown)


def main(argv):
    cmd, rows = argv[1], load(argv[2])
    if cmd == 'text':
        shown = check_text(rows, int(argv[3]), int(argv[4]), argv[5])
        print(argv[5] if shown is None else shown)
        return 0 if shown is None else 1
    elif cmd == 'colours':
        shown = check_colours(rows, int(argv[3]), int(argv[4]), int(argv[5]), int(argv[6], 16))
        print(shown or '')
        return 1 if shown else 0
    elif cmd == 'check':
        problems = [p for p in (check(rows, c) for c in argv[3:]) if p]
        for p in problems:
            print(p)
        return 1 if problems else 0
    elif cmd == 'compare':
        ans, topline, count = argv[3], int(argv[4]), int(argv[5])
        mode = {'normal': cells.NORMAL, 'grayscale': cells.GRAYSCALE, 'ascii': cells.ASCII,
                'negative': cells.NEGATIVE}[argv[6] if len(argv) > 6 else 'normal']
        extended = len(argv) > 7 and argv[7] == 'extended'
        with open(ans, 'rb') as f:
            return report(compare(rows, f.read(), topline, count, mode, extended))
    elif cmd == 'compare-bin':
        with open(argv[3], 'rb') as f:
            return report(compare_bin(rows, f.read(), int(argv[4]),
                                      len(argv) > 5 and argv[5] == 'bright'))
    elif cmd == 'compare-text':
        txt, topline, count = argv[3], int(argv[4]), int(argv[5])
        with open(txt, 'rb') as f:
            return report(compare_text(rows, f.read(), topline, count))
    elif cmd == 'bin':
        with open(argv[3], 'wb') as f:
            for row in rows:
                for ch, a in row:
                    f.write(bytes([ch, a]))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

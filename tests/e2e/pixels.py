#!/usr/bin/env python3
"""Screenshots of a terminal window beside the pictures they should show,
both as binary PPM files (ImageMagick's `convert X ppm:Y`).

Commands:
  differ SHOT REF       how many pixels of the picture differ from the
                        window's top left by more than a terminal's rounding
                        of colours: a wrong glyph or colour shows, a sixel
                        colour register's percent does not
  leftover SHOT         how many pixels are of neither of the window's two
                        commonest colours: a screen given back to the shell
                        shows its text in the terminal's own colours, and
                        nothing of the program's
  blink BIN SHOWN HIDDEN
                        the cells of a .BIN as the two phases of their
                        blinking: SHOWN with the blinking characters, HIDDEN
                        with blanks in their place; neither blinks any more
  sauce BIN             appends a SAUCE record to a .BIN of 80 columns: the
                        picture is then 80 cells wide, 8 pixels a letter, and
                        bit 7 a bright background
"""

import struct
import sys


# A sixel colour is a percentage per channel, and terminals keep fewer bits
# than eight; the nearest two PC colours are 85 apart.
TOLERANCE = 24


def load(path):
    """(width, height, bytes of RGB) of a binary PPM."""
    with open(path, 'rb') as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b'#':
            at = data.index(b'\n', at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b'P6' or fields[3] != b'255':
        raise SystemExit('%s: not an 8-bit binary PPM' % path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height * 3]


def differ(shot, ref):
    """Pixels of the picture that the window's top left does not show."""
    (width, height, a), (ref_width, ref_height, b) = shot, ref
    if width < ref_width or height < ref_height:
        raise SystemExit('the window is %dx%d, smaller than the picture (%dx%d)'
                         % (width, height, ref_width, ref_height))
    count = 0
    for y in range(ref_height):
        row = a[y * width * 3:(y * width + ref_width) * 3]
        wanted = b[y * ref_width * 3:(y + 1) * ref_width * 3]
        if row != wanted:
            count += sum(1 for i in range(0, len(row), 3)
                         if max(abs(row[i] - wanted[i]), abs(row[i + 1] - wanted[i + 1]),
                                abs(row[i + 2] - wanted[i + 2])) > TOLERANCE)
    return count


def leftover(shot):
    data = shot[2]
    counts = {}
    for i in range(0, len(data), 3):
        pixel = bytes(data[i:i + 3])
        counts[pixel] = counts.get(pixel, 0) + 1
    return sum(sorted(counts.values(), reverse=True)[2:])


def blink(path, shown, hidden):
    with open(path, 'rb') as f:
        cells = bytearray(f.read())
    blanked = bytearray(cells)
    for i in range(0, len(cells) - 1, 2):
        if cells[i + 1] & 0x80:
            cells[i + 1] &= 0x7F
            blanked[i], blanked[i + 1] = 0x20, cells[i + 1]
    for out, data in ((shown, cells), (hidden, blanked)):
        with open(out, 'wb') as f:
            f.write(data)


def sauce(path):
    with open(path, 'rb') as f:
        size = len(f.read())
    # a BIN's file type is half its width; flags: bright backgrounds, 8-pixel letters
    record = b'SAUCE00' + b' ' * 75 + b'20270101' + struct.pack('<IBB4HBB', size, 5, 40, 0, 0, 0, 0, 0,
                                                                  0x03) + bytes(22)
    with open(path, 'ab') as f:
        f.write(b'\x1a' + record)


def main(argv):
    cmd = argv[1] if len(argv) > 1 else ''
    if cmd == 'differ' and len(argv) == 4:
        print(differ(load(argv[2]), load(argv[3])))
    elif cmd == 'leftover' and len(argv) == 3:
        print(leftover(load(argv[2])))
    elif cmd == 'blink' and len(argv) == 5:
        blink(argv[2], argv[3], argv[4])
    elif cmd == 'sauce' and len(argv) == 3:
        sauce(argv[2])
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the PC's glyphs as X bitmap fonts, for a terminal to draw the
text screen with the very glyphs the pictures are drawn with:

  pc_font.py PSF FOLDER SCALE...
                            for each SCALE a font of the glyphs drawn that many
                            pixels wide and tall, FOLDER/pcSCALE.bdf, and the
                            FOLDER/fonts.dir that names them all, for an X
                            server's font path

The glyph of each CP437 byte is the one the picture writer draws for it; it
is encoded as the character the program puts on a terminal for that byte.
A font is called -tessera-pc-medium-r-normal--H-...-iso10646-1 (H its
height)."""

import gzip
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen import BYTE_TO_GLYPH  # noqa: E402


def glyphs(path):
    """(width, height, [bytes of each of the first 256 glyphs])."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:2] == b'\x1f\x8b':
        data = gzip.decompress(data)
    if data[:2] == b'\x36\x04':
        height = data[3]
        return 8, height, [data[4 + i * height:4 + (i + 1) * height] for i in range(256)]
    magic, _, header, _, _, size, height, width = struct.unpack('<8I', data[:32])
    if magic != 0x864AB572:
        raise SystemExit('%s: not a PSF font' % path)
    return width, height, [data[header + i * size:header + (i + 1) * size] for i in range(256)]


def scaled(width, height, bitmaps, scale):
    """The glyphs with every pixel made scale x scale."""
    row_bytes = (width + 7) // 8
    out = []
    for glyph in bitmaps:
        rows = []
        for r in range(height):
            bits = int.from_bytes(glyph[r * row_bytes:(r + 1) * row_bytes], 'big') >> (row_bytes * 8 - width)
            wide = 0
            for x in range(width):
                lit = bits >> (width - 1 - x) & 1
                wide = (wide << scale) | (((1 << scale) - 1) if lit else 0)
            wide_bytes = (width * scale + 7) // 8
            rows += [(wide << (wide_bytes * 8 - width * scale)).to_bytes(wide_bytes, 'big')] * scale
        out.append(b''.join(rows))
    return width * scale, height * scale, out


def bdf(width, height, bitmaps):
    name = '-tessera-pc-medium-r-normal--%d-%d-75-75-c-%d-iso10646-1' % (height, height * 10, width * 10)
    row_bytes = (width + 7) // 8
    chars = {}
    for byte in range(256):
        code = ord(BYTE_TO_GLYPH.get(byte, ' '))
        chars.setdefault(code, bitmaps[byte])
    out = ['STARTFONT 2.1', 'FONT ' + name, 'SIZE %d 75 75' % height,
           'FONTBOUNDINGBOX %d %d 0 %d' % (width, height, -(height // 4)),
           'STARTPROPERTIES 3', 'FONT_ASCENT %d' % (height - height // 4),
           'FONT_DESCENT %d' % (height // 4), 'DEFAULT_CHAR 32', 'ENDPROPERTIES',
           'CHARS %d' % len(chars)]
    for code in sorted(chars):
        rows = chars[code]
        out += ['STARTCHAR U+%04X' % code, 'ENCODING %d' % code, 'SWIDTH 500 0',
                'DWIDTH %d 0' % width, 'BBX %d %d 0 %d' % (width, height, -(height // 4)), 'BITMAP']
        out += [rows[r * row_bytes:(r + 1) * row_bytes].hex().upper() for r in range(height)]
        out.append('ENDCHAR')
    out.append('ENDFONT')
    return name, '\n'.join(out) + '\n'


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    font = glyphs(argv[1])
    names = []
    for scale in argv[3:]:
        name, text = bdf(*scaled(*font, int(scale)))
        with open(os.path.join(argv[2], 'pc%s.bdf' % scale), 'w') as f:
            f.write(text)
        names.append('pc%s.bdf %s' % (scale, name))
    with open(os.path.join(argv[2], 'fonts.dir'), 'w') as f:
        f.write('%d\n%s\n' % (len(names), '\n'.join(names)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

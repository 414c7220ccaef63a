#!/usr/bin/env python3
"""Tessera's pictures beside ansilove's, pixel by pixel.

    scripts/compare-pictures.py TESSERA FILE...

Each FILE is drawn by both (the same letter spacing and iCE colours, the
piece's SAUCE record read by both), decoded, and compared: the share of
identical pixels over the pieces whose pictures have the same size, the
cells of block and box characters (B0h to DFh) that differ, and the
characters whose cells differ, which are where the two fonts differ when
the cells agree. ansilove draws a SAUCE record that no Ctrl-Z precedes as
rows of text at the bottom; those rows are left out, as the view leaves
them out. Pure Python: zlib is the only decoder needed.
"""
import collections
import struct
import subprocess
import sys
import tempfile
import zlib


def decode(png):
    """The pixels of a PNG as rows of (r, g, b), for the colour types both write."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, palette = 8, b"", []
    while at < len(png):
        (length,) = struct.unpack(">I", png[at:at + 4])
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    channels = {3: 1, 2: 3, 6: 4}[colour]
    bpp = max(1, depth * channels // 8)
    stride = (width * channels * depth + 7) // 8
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up, corner = previous[i], previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if colour == 3:
            per = 8 // depth
            pixels = [palette[(line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1)]
                      for x in range(width)]
        else:
            pixels = [tuple(line[x * channels:x * channels + 3]) for x in range(width)]
        rows.append(pixels)
    return width, height, rows


def sauce_flags(path):
    data = open(path, "rb").read()
    if len(data) >= 128 and data[-128:-121] == b"SAUCE00":
        return data[-128 + 105]
    return 0


def sauce_font(path):
    data = open(path, "rb").read()
    if len(data) >= 128 and data[-128:-121] == b"SAUCE00":
        return data[-22:].rstrip(b"\0 ").decode("latin-1")
    return ""


def run(command):
    return subprocess.run(command, check=True, capture_output=True).stdout


def compare(tessera, path, scratch):
    flags = sauce_flags(path)
    nine = flags & 0x06 == 0x04
    ice = flags & 0x01 != 0
    # Tessera draws the font the record names in its height and code page;
    # ansilove, without being told, its 8x16 one of code page 437.
    if sauce_font(path) not in ("", "IBM VGA", "IBM VGA 437"):
        return "its record names another font than the VGA's"
    # Tessera's test for ANSI art: an escape and a bracket near the start.
    if b"\x1b[" not in open(path, "rb").read(1000):
        return "Tessera reads it as plain text"
    ours = decode(run([tessera, "--print", "--ansi", "full", "--format", "png", path]))
    cells = run([tessera, "--print", "--ansi", "full", "--format", "bin", path])
    command = ["ansilove", "-q", "-S", "-o", scratch, path] + ["-b", "9" if nine else "8"]
    if ice:
        command.append("-i")
    run(command)
    theirs = decode(open(scratch, "rb").read())
    width, height, our_rows = ours
    cell_width = 9 if nine else 8
    # The record's text rows at the bottom of theirs are no part of the piece.
    if theirs[0] != width or not 0 <= theirs[1] - height <= 3 * 16:
        return "the pictures differ in size"
    columns = width // cell_width
    same = total = 0
    differing = collections.Counter()
    blocks_differing = 0
    for row in range(height // 16):
        for column in range(columns):
            at = 2 * (row * columns + column)
            character = cells[at] if at < len(cells) else 32
            ours_here, theirs_here = set(), set()
            alike = True
            for y in range(row * 16, row * 16 + 16):
                a = our_rows[y][column * cell_width:(column + 1) * cell_width]
                b = theirs[2][y][column * cell_width:(column + 1) * cell_width]
                hits = sum(p == q for p, q in zip(a, b))
                same += hits
                total += len(a)
                alike = alike and hits == len(a)
                ours_here.update(a)
                theirs_here.update(b)
            # A colour of theirs that the cell has not is a cell read
            # otherwise, not a glyph drawn otherwise.
            if not theirs_here <= ours_here | {(0, 0, 0)} and not alike:
                return "the two read its cells otherwise"
            if not alike:
                differing[character] += 1
                blocks_differing += 0xB0 <= character <= 0xDF
    return same, total, differing, blocks_differing


def main():
    tessera, paths = sys.argv[1], sys.argv[2:]
    same = total = blocks = 0
    differing = collections.Counter()
    with tempfile.NamedTemporaryFile(suffix=".png") as scratch:
        for path in paths:
            result = compare(tessera, path, scratch.name)
            if isinstance(result, str):
                print(f"left out ({result}): {path}")
                continue
            s, t, d, b = result
            print(f"{100 * s / t:8.3f}%  {path}")
            same, total, blocks = same + s, total + t, blocks + b
            differing.update(d)
    print(f"identical pixels: {same} of {total} ({100 * same / max(total, 1):.3f}%)")
    print(f"block and box cells (B0h-DFh) that differ: {blocks}")
    print("characters whose cells differ: " +
          " ".join(f"{c:02X}h({n})" for c, n in sorted(differing.items())))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes small pieces of every binary format ansilove reads (BIN at 80 and
160 columns, XBin plain and packed with a palette and a font, ArtWorx,
iCE Draw, TundraDraw) and PCBoard, with random cells from a fixed seed, and
compares per 8x16 cell what ansilove draws of each with what it draws of
the cells, colours and font our full interpreter made of it (as an XBin).
The corpus's pieces in those formats follow, where it is there.

    scripts/compare-generated-with-ansilove.py [--generated] [--cells] [--keep DIR]

Needs a build (build/ansi_cells, or ANSI_CELLS), ansilove and Pillow; skips
without them. --generated leaves the corpus out; --cells lists the first
differing cells of each piece; --keep leaves the generated pieces in DIR.
Fails when a cell of a generated piece differs for no known reason.
"""
import os
import random
import shutil
import struct
import sys
import tempfile

from ansilove_cells import ROOT, differing_cells, our_cells, render, require_tools

require_tools()

SEED = 25
# The sixteen colours in the six bits a DAC register holds.
VGA_DAC = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42),
           (42, 21, 0), (42, 42, 42), (21, 21, 21), (21, 21, 63), (21, 63, 21),
           (21, 63, 63), (63, 21, 21), (63, 21, 63), (63, 63, 21), (63, 63, 63)]
# The DAC registers ArtWorx's text colours show.
ADF_REGISTERS = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63]


def eight_bits(six):
    return six << 2 | six >> 4


def sauce(data_type, file_type, width=0, flags=0, font=b""):
    record = bytearray(b"SAUCE00" + b"generated".ljust(35) + b"tessera".ljust(20) + bytes(20))
    record += b"20270104" + bytes(4)
    record += bytes([data_type, file_type]) + struct.pack("<HHHH", width, 0, 0, 0)
    record += bytes([0, flags]) + font.ljust(22, b"\0")
    assert len(record) == 128
    return b"\x1a" + bytes(record)


def random_cells(rng, count, blink=True):
    """Every character, every colour; bit 7 only where the piece may blink."""
    cells = bytearray()
    for _ in range(count):
        cells += bytes([rng.randrange(256), rng.randrange(256 if blink else 128)])
    return bytes(cells)


def random_palette(rng):
    return [tuple(rng.randrange(64) for _ in range(3)) for _ in range(16)]


def random_font(rng, height):
    return bytes(rng.randrange(256) for _ in range(256 * height))


def xbin(width, height, cells, palette=None, font=None, font_height=16, packed=False,
         non_blink=False):
    flags = (1 if palette else 0) | (2 if font else 0) | (4 if packed else 0) | \
        (8 if non_blink else 0)
    data = b"XBIN\x1a" + struct.pack("<HHBB", width, height, font_height, flags)
    if palette:
        data += bytes(v for colour in palette for v in colour)
    if font:
        data += font
    return data + (pack_xbin(cells, width) if packed else cells)


def pack_xbin(cells, width):
    """Runs of every kind, never across a row: both alike, the character
    alike, the attribute alike, and none."""
    out = bytearray()
    for row in range(0, len(cells), 2 * width):
        line = [(cells[i], cells[i + 1]) for i in range(row, min(row + 2 * width, len(cells)), 2)]
        at = 0
        while at < len(line):
            both, char, attr = same_at(line, at)
            if both >= 3:
                out += bytes([0xC0 | both - 1, *line[at]])
                at += both
            elif char >= 3:
                out += bytes([0x40 | char - 1, line[at][0]])
                out += bytes(c[1] for c in line[at:at + char])
                at += char
            elif attr >= 3:
                out += bytes([0x80 | attr - 1, line[at][1]])
                out += bytes(c[0] for c in line[at:at + attr])
                at += attr
            else:
                n = 1
                while at + n < len(line) and n < 64 and max(same_at(line, at + n)) < 3:
                    n += 1
                out += bytes([n - 1]) + bytes(v for c in line[at:at + n] for v in c)
                at += n
    return bytes(out)


def same_at(line, at):
    """How far the cell at `at` repeats: whole, in character, in attribute."""
    def run(key):
        n = 1
        while at + n < len(line) and n < 64 and key(line[at + n]) == key(line[at]):
            n += 1
        return n
    return run(lambda c: c), run(lambda c: c[0]), run(lambda c: c[1])


def runny_cells(rng, count):
    """Cells with runs in them, so that packing has each kind to use."""
    cells = bytearray()
    while len(cells) < 2 * count:
        kind = rng.randrange(4)
        n = rng.randrange(1, 70)
        char, attr = rng.randrange(256), rng.randrange(256)
        for _ in range(n):
            cells += bytes([char if kind in (1, 3) else rng.randrange(256),
                            attr if kind in (2, 3) else rng.randrange(256)])
    return bytes(cells[:2 * count])


def artworx(rng, rows):
    dac = [tuple(rng.randrange(64) for _ in range(3)) for _ in range(64)]
    font = random_font(rng, 16)
    data = b"\x01" + bytes(v for colour in dac for v in colour) + font
    palette = [dac[r] for r in ADF_REGISTERS]
    return data + random_cells(rng, 80 * rows), palette, font


def ice_draw(rng, width, rows):
    palette = random_palette(rng)
    font = random_font(rng, 16)
    data = bytearray(b"\x041.4" + struct.pack("<HHHH", 0, 0, width - 1, rows - 1))
    left = width * rows
    while left > 0:
        if rng.randrange(4) == 0:
            n = min(rng.randrange(2, 200), left)
            data += b"\x01\x00" + struct.pack("<H", n) + bytes([rng.randrange(256),
                                                                 rng.randrange(256)])
        else:
            n = 1
            char = rng.randrange(256)
            data += bytes([char if char != 1 else 2, rng.randrange(256)])
        left -= n
    return bytes(data) + font + bytes(v for colour in palette for v in colour), palette, font


def tundra(rng, rows):
    """Characters among colour changes and moves, in fourteen colours beside
    the grey on black it starts in, each of six bits a primary: the sixteen
    a text screen holds, which an XBin's palette can hold as they are."""
    colours = [bytes([0] + [eight_bits(rng.randrange(64)) for _ in range(3)])
               for _ in range(14)]
    data = bytearray(b"\x18TUNDRA24")
    for row in range(rows):
        data += b"\x01" + struct.pack(">II", row, 0)
        for _ in range(80):
            char = rng.randrange(32, 256)
            kind = rng.randrange(6)
            if kind == 0:
                data += b"\x02" + bytes([char]) + rng.choice(colours)
            elif kind == 1:
                data += b"\x04" + bytes([char]) + rng.choice(colours)
            else:
                data += bytes([char])
    return bytes(data)


# Text without the signs that start PCBoard's codes.
PRINTABLE = "".join(chr(c) for c in range(0x20, 0x7F) if chr(c) not in "@|")


def pcboard(rng, rows):
    hexd = "0123456789ABCDEF"
    text = ""
    for _ in range(rows):
        for _ in range(rng.randrange(1, 12)):
            text += "@X" + rng.choice(hexd[:8]) + rng.choice(hexd)
            text += "".join(rng.choice(PRINTABLE) for _ in range(rng.randrange(1, 8)))
        text += "\r\n"
    return text.encode("latin-1")


def pieces(rng):
    """(name, bytes, ansilove's options, the font our side is drawn in, its
    height)."""
    yield "BIN80.BIN", random_cells(rng, 80 * 25) + sauce(5, 40), ["-c", "80"], None, 16
    yield "ICE80.BIN", random_cells(rng, 80 * 10) + sauce(5, 40, flags=1), ["-c", "80", "-i"], \
        None, 16
    yield "BIN160.BIN", random_cells(rng, 160 * 25), ["-c", "160"], None, 16
    palette, font = random_palette(rng), random_font(rng, 16)
    yield "PLAIN.XB", xbin(80, 20, random_cells(rng, 80 * 20), palette, font), [], font, 16
    palette, font = random_palette(rng), random_font(rng, 16)
    yield "PACKED.XB", xbin(80, 20, runny_cells(rng, 80 * 20), palette, font, packed=True), \
        [], font, 16
    palette, font = random_palette(rng), random_font(rng, 8)
    yield "WIDE.XB", xbin(120, 10, runny_cells(rng, 120 * 10), palette, font, font_height=8,
                          packed=True, non_blink=True), [], font, 8
    yield "BARE.XB", xbin(80, 10, random_cells(rng, 80 * 10)), [], None, 16
    data, _, font = artworx(rng, 20)
    yield "ART.ADF", data, [], font, 16
    data, _, font = ice_draw(rng, 80, 20)
    yield "ICE.IDF", data, [], font, 16
    yield "TUNDRA.TND", tundra(rng, 10), [], None, 16
    yield "BOARD.PCB", pcboard(rng, 20), [], None, 16


def explain(differ, cells, width, bright, their_rows):
    """The differing cells ansilove's known limits account for: cells that
    blink, which it draws in a bright background in a bare cell image where
    the still picture has them without bit 7; and rows it leaves out (the
    last of a TundraDraw piece that a position command leads to, an
    incomplete last row of a BIN). The rest are unexplained."""
    blinking = unshown = 0
    for col, row in differ:
        at = (row * width + col) * 2
        if row >= their_rows:
            unshown += 1
        elif not bright and at + 1 < len(cells) and cells[at + 1] & 0x80:
            blinking += 1
    return blinking, unshown, len(differ) - blinking - unshown


CORPUS = os.environ.get("CORPUS", os.path.join(ROOT, "..", "shared", "corpus"))
FORMATS = (".bin", ".xb", ".adf", ".idf", ".tnd", ".pcb")


def xbin_font(data):
    """An XBin's own font and its height, or none."""
    width, height, font_height, flags = struct.unpack_from("<HHBB", data, 5)
    if not flags & 2:
        return None, 16
    at = 11 + (48 if flags & 1 else 0)
    return data[at:at + 256 * (2 if flags & 0x10 else 1) * font_height], font_height


def corpus_pieces():
    if not os.path.isdir(CORPUS):
        return
    for folder, _, files in sorted(os.walk(CORPUS)):
        for name in sorted(files):
            extension = os.path.splitext(name)[1].lower()
            if extension not in FORMATS:
                continue
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            options, font, font_height = [], None, 16
            if extension == ".bin":
                record = data[-128:] if data[-128:-121] == b"SAUCE00" else b""
                columns = 2 * record[95] if record and record[94] == 5 and record[95] else 160
                options = ["-c", str(columns)]
            elif extension == ".xb":
                font, font_height = xbin_font(data)
            elif extension in (".adf", ".idf"):
                at = 193 if extension == ".adf" else len(data) - 48 - 4096
                font = data[at:at + 4096]
            yield "CORPUS" + extension.upper(), data, options, font, font_height, \
                os.path.relpath(os.path.join(folder, name), CORPUS)


def main():
    show_cells = "--cells" in sys.argv
    keep = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None
    rng = random.Random(SEED)
    total = differing = unexplained = 0
    print(f"{'piece':40} {'width':>5} {'rows':>7} {'cells':>7} {'differ':>7} "
          f"{'blinking':>8} {'unshown':>8} {'other':>6}")
    with tempfile.TemporaryDirectory() as work:
        generated = ((*piece, piece[0]) for piece in pieces(rng))
        corpus = () if "--generated" in sys.argv else corpus_pieces()
        for name, data, options, font, font_height, shown in (*generated, *corpus):
            with open(os.path.join(work, name), "wb") as f:
                f.write(data)
            if keep:
                os.makedirs(keep, exist_ok=True)
                shutil.copyfile(os.path.join(work, name), os.path.join(keep, name))
            width, count, bright, palette = our_cells("full", name, work)
            with open(os.path.join(work, "cells.bin"), "rb") as f:
                cells = f.read()
            six_bits = [tuple(v >> 2 for v in colour) for colour in palette] if palette else None
            ours_xb = xbin(width, count // width, cells, six_bits, font, font_height,
                           non_blink=bright)
            with open(os.path.join(work, "OURS.XB"), "wb") as f:
                f.write(ours_xb)
            theirs = render([*options, name], work)
            ours = render(["OURS.XB"], work)
            differ, cell_count = differing_cells(ours, theirs)
            total += 1
            differing += bool(differ)
            rows = f"{count // width}/{theirs.height // font_height}"
            blinking, unshown, other = explain(differ, cells, width, bright, theirs.height // 16)
            print(f"{shown:40} {width:5} {rows:>7} {cell_count:7} {len(differ):7} "
                  f"{blinking:8} {unshown:8} {other:6}")
            if shown == name:
                unexplained += other
            if show_cells:
                for col, row in differ[:8]:
                    at = (row * width + col) * 2
                    cell = cells[at:at + 2].hex() if at + 2 <= len(cells) else "--"
                    print(f"    column {col + 1} row {row + 1}: ours {cell}")
    print(f"{differing} of {total} pieces differ in at least one cell; "
          f"{unexplained} cells of the generated ones for no known reason")
    return 1 if unexplained else 0


sys.exit(main())

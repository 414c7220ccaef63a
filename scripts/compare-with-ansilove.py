#!/usr/bin/env python3
"""Renders every ANSI piece of the shared corpus twice with ansilove, an
independent renderer: the original file, and the cells one of our
interpreters made of it (as a bare image of 2-byte cells), then counts the
8x16 character cells whose pixels differ.

    scripts/compare-with-ansilove.py [full|classic] [--cells] [PIECE...]

Needs a build (build/ansi_cells), ansilove and Pillow; skips without them or
without the corpus (../shared/corpus from the project's root). --cells lists
the first differing cells of each piece, with the cell bytes on both sides.
"""
import os
import shutil
import sys
import tempfile

from ansilove_cells import CELL_H, CELL_W, ROOT, differing_cells, our_cells, render, \
    require_tools, skip

CORPUS = os.environ.get("CORPUS", os.path.join(ROOT, "..", "shared", "corpus"))

require_tools()
from PIL import Image  # noqa: E402
if not os.path.isdir(CORPUS):
    skip(f"no corpus at {CORPUS}")


def is_ansi(path):
    """The program's own rule: ESC [ within the first 1000 bytes."""
    with open(path, "rb") as f:
        return b"\x1b[" in f.read(1000)


def pieces():
    for folder, _, files in os.walk(CORPUS):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith((".md", ".tsv")) or not is_ansi(path):
                continue
            yield os.path.relpath(path, CORPUS), path


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    mode = args.pop(0) if args and args[0] in ("full", "classic") else "full"
    show_cells = "--cells" in sys.argv
    chosen = set(args)
    total_pieces = total_differ = 0
    print(f"{'piece':60} {'width':>5} {'rows':>11} {'cells':>7} {'differ':>7}")
    with tempfile.TemporaryDirectory() as work:
        for name, path in pieces():
            if chosen and name not in chosen:
                continue
            shutil.copyfile(path, os.path.join(work, "IN.ANS"))
            width, count, bright, _ = our_cells(mode, "IN.ANS", work)
            ice = ["-i"] if bright else []
            if not bright:
                # ansilove draws blinking text of an ANSI file as if it did
                # not blink, but takes bit 7 of a bare cell image for a bright
                # background even without -i: the still picture of a cell that
                # blinks is the cell without the bit.
                cells_path = os.path.join(work, "cells.bin")
                with open(cells_path, "rb") as f:
                    data = bytearray(f.read())
                data[1::2] = bytes(a & 0x7F for a in data[1::2])
                with open(cells_path, "wb") as f:
                    f.write(data)
            theirs = render(["-S", *ice, "IN.ANS"], work)
            if count == 0:
                ours = Image.new("RGB", (width * CELL_W, 0))
            else:
                ours = render(["-t", "bin", "-c", str(width), *ice, "cells.bin"], work)
            differ, cells = differing_cells(ours, theirs)
            total_pieces += 1
            total_differ += bool(differ)
            rows = f"{ours.height // CELL_H}/{theirs.height // CELL_H}"
            print(f"{name:60} {width:5} {rows:>11} {cells:7} {len(differ):7}")
            if show_cells and differ:
                with open(os.path.join(work, "cells.bin"), "rb") as f:
                    data = f.read()
                for col, row in differ[:8]:
                    at = (row * width + col) * 2
                    cell = data[at:at + 2].hex() if at + 2 <= len(data) else "--"
                    print(f"    column {col + 1} row {row + 1}: ours {cell}")
    print(f"{total_differ} of {total_pieces} pieces differ in at least one cell")


main()

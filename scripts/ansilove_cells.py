"""What the comparisons with ansilove share: the checks that the tools are
there, a picture rendered by ansilove, and the 8x16 character cells in which
two pictures differ."""
import importlib.util
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOL = os.environ.get("ANSI_CELLS", os.path.join(ROOT, "build", "ansi_cells"))
CELL_W, CELL_H = 8, 16


def skip(why):
    print(f"skipped: {why}")
    sys.exit(0)


def require_tools():
    """Ends the run as skipped without Pillow, ansilove or a build."""
    if importlib.util.find_spec("PIL") is None:
        skip("Pillow is not installed (apt-get install python3-pil)")
    if shutil.which("ansilove") is None:
        skip("ansilove is not installed (apt-get install ansilove)")
    if not os.access(TOOL, os.X_OK):
        skip(f"no {TOOL}: build first")


def our_cells(mode, name, work):
    """Our interpreter's cells of the file `name` in `work`, written to
    cells.bin there: the line width, the cell count, whether the picture asks
    for bright backgrounds, and its own sixteen colours (8-bit red, green,
    blue) or None."""
    info = subprocess.run([TOOL, mode, name, "cells.bin"], cwd=work, check=True,
                          capture_output=True, text=True, timeout=120).stdout.split()
    palette = None
    if info[3] != "-":
        raw = bytes.fromhex(info[3])
        palette = [tuple(raw[i:i + 3]) for i in range(0, 48, 3)]
    return int(info[0]), int(info[1]), info[2] == "1", palette


def render(args, work):
    from PIL import Image
    out = os.path.join(work, "out.png")
    if os.path.exists(out):
        os.remove(out)
    subprocess.run(["ansilove", "-q", *args, "-o", out], cwd=work, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return Image.open(out).convert("RGB")


def differing_cells(ours, theirs):
    """Cells (column, row) whose 8x16 pixels differ; where one picture is
    taller or wider, its extra cells differ from nothing."""
    width = max(ours.width, theirs.width) // CELL_W
    height = max(ours.height, theirs.height) // CELL_H
    a, b = ours.load(), theirs.load()
    differ = []
    for row in range(height):
        for col in range(width):
            x0, y0 = col * CELL_W, row * CELL_H
            inside_a = x0 + CELL_W <= ours.width and y0 + CELL_H <= ours.height
            inside_b = x0 + CELL_W <= theirs.width and y0 + CELL_H <= theirs.height
            if inside_a != inside_b:
                differ.append((col, row))
                continue
            if not inside_a:
                continue
            if any(a[x, y] != b[x, y] for y in range(y0, y0 + CELL_H)
                   for x in range(x0, x0 + CELL_W)):
                differ.append((col, row))
    return differ, width * height

"""The title piece: TESSERA laid in small square tiles over a tiled floor,
a band of harlequin diamonds, and on its second page a rosette."""

import math
import random

from . import font
from .ansi import ansi_file, page_stream
from .canvas import (BLACK, BLUE, BROWN, CYAN, DARKGREY, GREY, LIGHTBLUE, LIGHTCYAN, LIGHTMAGENTA,
                     LIGHTRED, MAGENTA, RED, SQUARE, WHITE, YELLOW, LIGHT, FULL, Page, Pixels, attr)

ROWS = 44
LETTER_ROWS = [YELLOW, YELLOW, YELLOW, LIGHTRED, LIGHTRED, RED, MAGENTA]


def tiled_floor(page, rows, rng):
    """Dim tiles in rings around the logo's centre, as a floor is laid."""
    for r in range(rows):
        for c in range(page.width):
            ring = int(math.hypot((c - 39.5) / 2.0, r - 7) / 2.5)
            colour = [BLUE, DARKGREY, BLUE, BLUE, DARKGREY, BLUE, DARKGREY][ring % 7]
            if rng.random() < 0.06:
                colour = DARKGREY
            page.put(r, c, SQUARE, attr(colour))


def logo(page, top, rng):
    """Each dot of the font is a tile two cells wide; letters 11 cells apart."""
    word = 'TESSERA'
    left = (page.width - (11 * len(word) - 1)) // 2
    lit = [(left + 11 * i + 2 * x, y) for i, letter in enumerate(word)
           for x, y in font.dots(letter)]
    for col, y in lit:
        # the shadow first, so the letters' own tiles cover it
        for dx in (1, 2):
            page.put(top + y + 1, col + dx, LIGHT, attr(DARKGREY))
    for col, y in lit:
        colour = LETTER_ROWS[y]
        if rng.random() < 0.2:
            colour = LETTER_ROWS[min(6, y + 1)]
        for dx in (0, 1):
            page.put(top + y, col + dx, FULL, attr(colour))


def diamonds(page, top, rows):
    """Harlequin diamonds in half blocks, two colours per diamond row."""
    px = Pixels(page.width, rows * 2)
    size = 5
    for y in range(px.height):
        for x in range(px.width):
            cx, cy = x % (2 * size), y % (2 * size)
            inside = abs(cx - size + 0.5) + abs(cy - size + 0.5) <= size
            tile = (x // (2 * size) + y // (2 * size)) % 2
            if inside:
                colour = [RED, BROWN][tile]
            else:
                colour = [CYAN, BLUE][tile]
            # a thin dark seam where two diamonds meet
            if abs(abs(cx - size + 0.5) + abs(cy - size + 0.5) - size) < 0.6:
                colour = BLACK
            px.set(x, y, colour)
    px.draw_onto(page, top)


def rosette(page, top, rows):
    """A floor medallion: rings of tiles around a centre, cut by seams."""
    ring_colours = [YELLOW, YELLOW, LIGHTRED, RED, MAGENTA, LIGHTMAGENTA, LIGHTBLUE, BLUE,
                    CYAN, LIGHTCYAN, GREY, DARKGREY]
    px = Pixels(42, rows * 2)
    cx, cy = 20.5, rows - 0.5
    for y in range(px.height):
        for x in range(px.width):
            d = math.hypot(x - cx, y - cy) / 1.9
            ring = int(d)
            if ring >= len(ring_colours):
                continue
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
            tiles = max(1, 4 * ring)
            seam = (angle * tiles / 360.0) % 1.0
            if d - ring < 0.22 or (ring and seam < 0.12):
                px.set(x, y, BLACK)
            else:
                px.set(x, y, ring_colours[ring])
    px.draw_onto(page, top)


def credits(page, top):
    lines = [
        ('TESSERA', attr(YELLOW)),
        ('', 0),
        ('A viewer for ANSI art', attr(LIGHTCYAN)),
        ('and plain ASCII text', attr(LIGHTCYAN)),
        ('', 0),
        ('These samples were', attr(GREY)),
        ('drawn for it by the', attr(GREY)),
        ('Tessera developers.', attr(GREY)),
        ('', 0),
        ('PgUp PgDn  Home End', attr(WHITE)),
        ('Up Down    scroll', attr(WHITE)),
        ('Esc        back to the list', attr(WHITE)),
    ]
    for i, (text, a) in enumerate(lines):
        page.text(top + i, 46, text, a)


def build():
    rng = random.Random(1701)
    page = Page(ROWS)
    tiled_floor(page, 15, rng)
    page.fill(2, 1, 10, 78, 0x20, attr(BLACK))
    logo(page, 3, rng)
    page.centre(13, '  a viewer for ANSI art and ASCII text  ', attr(LIGHTCYAN))
    diamonds(page, 16, 9)
    rosette(page, 27, 17)
    credits(page, 29)
    return ansi_file(page_stream(page), 'Tessera', page.height)

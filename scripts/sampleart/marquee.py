"""A cinema front at night: a marquee whose bulbs chase round it and
stars that twinkle, by blinking cells."""

import random

from . import font
from .ansi import ansi_file, page_stream
from .canvas import (BLACK, BLUE, BROWN, DARKGREY, FULL, GREY, LIGHTCYAN, LIGHTRED,
                     LOWER, MAGENTA, RED, UPPER, WHITE, YELLOW, Page, attr)

ROWS = 25
BULB = 0x0F   # the sun-like glyph: a lamp with rays


def sky(page, rng):
    for r in range(0, 9):
        for c in range(page.width):
            roll = rng.random()
            if roll < 0.03:
                page.put(r, c, '*', attr(WHITE, blink=rng.random() < 0.5))
            elif roll < 0.07:
                page.put(r, c, 0xFA, attr(GREY, blink=rng.random() < 0.3))


def skyline(page, rng):
    """Houses either side of the cinema, with a few lit windows."""
    c = 0
    while c < page.width:
        w = rng.randint(5, 9)
        h = rng.randint(6, 11)
        for r in range(ROWS - 2 - h, ROWS - 2):
            for x in range(c, min(c + w, page.width)):
                lit = (r % 2 == 0 and (x - c) % 2 == 1 and rng.random() < 0.35)
                page.put(r, x, FULL if lit else 0x20,
                         attr(YELLOW if lit else BLACK, BLUE if (c // 7) % 2 else BLACK))
        c += w + 1


def cinema(page, rng):
    left, right, top = 14, 65, 6
    # the building
    page.fill(top, left, ROWS - 2 - top, right - left + 1, 0x20, attr(BLACK, RED))
    # bulbs round the sign; every other one blinks, so the light seems to run
    for c in range(left, right + 1, 2):
        for r in (top, top + 10):
            page.put(r, c, BULB, attr(YELLOW, RED, blink=(c // 2) % 2 == 0))
    for r in range(top + 1, top + 10):
        for c in (left, right):
            page.put(r, c, BULB, attr(YELLOW, RED, blink=r % 2 == 0))
    # the sign board and the lettering
    page.fill(top + 1, left + 1, 9, right - left - 1, 0x20, attr(BLACK, BLACK))
    word = 'TESSERA'
    x0 = left + (right - left + 1 - font.width(word)) // 2
    for x, y in font.dots(word):
        page.put(top + 2 + y, x0 + x, FULL, attr(LIGHTRED))
    page.centre(top + 12, ' NOW SHOWING: ', attr(WHITE, MAGENTA))
    page.centre(top + 13, '   ANSI ART ALL NIGHT   ', attr(YELLOW, BLACK, blink=True))
    # doors and the canopy
    page.fill(top + 11, left, 1, right - left + 1, UPPER, attr(DARKGREY, RED))
    for c in range(left + 6, right - 4, 9):
        page.fill(ROWS - 5, c, 3, 5, 0x20, attr(BLACK, BROWN))
        page.fill(ROWS - 5, c + 2, 3, 1, 0xB3, attr(YELLOW, BROWN))
    page.fill(ROWS - 2, 0, 1, page.width, LOWER, attr(DARKGREY))
    page.fill(ROWS - 1, 0, 1, page.width, 0xB1, attr(DARKGREY))
    page.centre(ROWS - 1, ' blinking cells: the bulbs and the stars ', attr(LIGHTCYAN))


def build():
    rng = random.Random(1895)
    page = Page(ROWS)
    sky(page, rng)
    skyline(page, rng)
    cinema(page, rng)
    return ansi_file(page_stream(page), 'Marquee lights (blinking)', page.height)

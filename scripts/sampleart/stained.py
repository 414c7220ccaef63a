"""A stained-glass window in bright colours. Its panes need bright
backgrounds: without Extended colors they blink instead."""

import math
import random

from .ansi import ansi_file, page_stream
from .canvas import (BLACK, BLUE, BROWN, DARKGREY, GREY, LIGHTBLUE, LIGHTCYAN, LIGHTGREEN,
                     LIGHTMAGENTA, LIGHTRED, WHITE, YELLOW, Page, Pixels, attr)

ROWS = 25
GLASS = [LIGHTRED, YELLOW, LIGHTBLUE, LIGHTGREEN, LIGHTMAGENTA, LIGHTCYAN, LIGHTBLUE, LIGHTRED, WHITE]


def inside_window(x, y, left, right, top, bottom):
    """A pointed arch: a rectangle under two circle arcs that meet at the top."""
    if x < left or x > right or y > bottom:
        return False
    width = right - left
    spring = top + width * 0.9
    if y >= spring:
        return True
    # each side of the arch is a circle centred on the opposite jamb
    r = width
    return (math.hypot(x - left, y - spring) <= r and math.hypot(x - right, y - spring) <= r)


def window(px, left, right, top, bottom, rng):
    seeds = [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(64)]
    colour_of = [GLASS[i % len(GLASS)] for i in range(len(seeds))]
    rng.shuffle(colour_of)

    def nearest(x, y):
        return min(range(len(seeds)),
                   key=lambda i: (x - seeds[i][0]) ** 2 + (y - seeds[i][1]) ** 2)

    owner = {}
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if inside_window(x, y, left, right, top, bottom):
                owner[x, y] = nearest(x, y)
    for (x, y), i in owner.items():
        edge = any(owner.get((x + dx, y + dy), -1) != i for dx, dy in ((1, 0), (0, 1)))
        rim = any((x + dx, y + dy) not in owner for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        px.set(x, y, DARKGREY if rim else BLACK if edge else colour_of[i])


def stone_wall(page, rows):
    """Courses of stone around the window, in dark backgrounds."""
    for r in range(rows):
        for c in range(page.width):
            joint = (c + (r % 2) * 4) % 8 == 0
            page.put(r, c, 0xB3 if joint else 0x20, attr(BLACK, BROWN if r % 3 else DARKGREY))


def light_on_floor(px, rng):
    for y in range(px.height - 6, px.height):
        for x in range(px.width):
            if rng.random() < 0.5:
                px.set(x, y, [YELLOW, WHITE, LIGHTCYAN][rng.randrange(3)])
            else:
                px.set(x, y, GREY)


def build():
    rng = random.Random(1248)
    page = Page(ROWS)
    stone_wall(page, ROWS - 4)
    px = Pixels(page.width, ROWS * 2)
    window(px, 24, 55, 1, 40, rng)
    light_on_floor(px, rng)
    px.draw_onto(page, ice=True)
    page.fill(ROWS - 1, 0, 1, page.width, 0x20, attr(WHITE, BLUE))
    page.centre(ROWS - 1, 'bright backgrounds: choose View mode > Extended colors', attr(WHITE, BLUE))
    return ansi_file(page_stream(page), 'Stained glass window', page.height, ice=True)

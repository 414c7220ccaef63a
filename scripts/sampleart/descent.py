"""A tall scroller, from the sky down to the sea floor, far longer than one
screen (and than the cells Tessera keeps in memory)."""

import math
import random

from . import font
from .ansi import ansi_file, page_stream
from .canvas import (BLACK, BLUE, BROWN, CYAN, DARKGREY, DARK, FULL, GREEN, GREY, LIGHT,
                     LIGHTCYAN, LIGHTGREEN, LIGHTMAGENTA, LIGHTRED, MAGENTA, MEDIUM,
                     RED, WHITE, YELLOW, Page, Pixels, attr)

ROWS = 480
SURFACE = 150          # the row where the sea begins
BED = 462              # the row where the sea floor begins
# Water colours by depth and the shade characters that blend one into the next.
WATER = [(SURFACE, CYAN), (230, BLUE), (360, BLACK)]
FISH = ['..##...#', '.######.', '########', '.######.', '..##...#']


def gradient(page, colours, blend=4):
    """Fills rows from each (row, colour) to the next, blending over `blend` rows."""
    for i, (start, colour) in enumerate(colours):
        end = colours[i + 1][0] if i + 1 < len(colours) else page.height
        for r in range(start, end):
            page.fill(r, 0, 1, page.width, 0x20, attr(BLACK, colour))
        if i + 1 < len(colours):
            nxt = colours[i + 1][1]
            for k, ch in enumerate((LIGHT, MEDIUM, DARK)):
                r = end - blend + 1 + k
                page.fill(r, 0, 1, page.width, ch, attr(nxt, colour))


def title(page):
    word = 'DESCENT'
    x0 = (page.width - (11 * len(word) - 1)) // 2
    for i, letter in enumerate(word):
        for x, y in font.dots(letter):
            page.put(1 + y, x0 + 11 * i + 2 * x, FULL, attr(WHITE))
            page.put(1 + y, x0 + 11 * i + 2 * x + 1, FULL, attr(LIGHTCYAN))
    page.centre(10, ' from the sky to the sea floor ', attr(WHITE, BLUE))
    page.centre(12, ' PgDn, End, Down -- or Scroll > Auto scroll ', attr(LIGHTCYAN, BLUE))


def clouds(px, rng, top, bottom):
    for _ in range(9):
        cx, cy = rng.uniform(0, 80), rng.uniform(top, bottom)
        w, h = rng.uniform(8, 16), rng.uniform(2.5, 4)
        for y in range(int(cy - h), int(cy + h) + 1):
            for x in range(int(cx - w), int(cx + w) + 1):
                if ((x - cx) / w) ** 2 + ((y - cy) / h) ** 2 <= 1:
                    px.set(x, y, WHITE if y < cy + h / 3 else GREY)


def mountains(px, top, bottom):
    """Snow-capped peaks, then wooded hills in front of them down to `bottom`."""
    for x in range(px.width):
        ridge = top + 14 + 10 * math.sin(x / 7.0) + 6 * math.sin(x / 3.1 + 1)
        hill = top + 40 + 5 * math.sin(x / 5.0 + 2)
        for y in range(int(ridge), int(hill)):
            snow = y < ridge + 4 and ridge < top + 12
            px.set(x, y, WHITE if snow else GREY if y < ridge + 8 else DARKGREY)
        for y in range(int(hill), bottom):
            px.set(x, y, LIGHTGREEN if (x + 2 * y) % 9 == 0 else GREEN)


def trees(page, rng, row):
    for c in range(1 + row % 3, 79, 3):
        if rng.random() < 0.7:
            page.put(row, c, 0x1E, attr(LIGHTGREEN, GREEN))
            page.put(row + 1, c, 0xB3, attr(BROWN, GREEN))


def beach(page, top):
    page.fill(top, 0, 3, page.width, MEDIUM, attr(YELLOW, BROWN))
    page.fill(top + 3, 0, 1, page.width, DARK, attr(YELLOW, BROWN))
    for c in range(page.width):
        page.put(SURFACE, c, 0xF7, attr(WHITE, CYAN))   # the surf: a double tilde


def fish(px, x0, y0, colour, facing_left):
    for y, line in enumerate(FISH):
        for x, mark in enumerate(line):
            if mark == '#':
                px.set(x0 + (7 - x if facing_left else x), y0 + y, colour)
    px.set(x0 + (1 if facing_left else 6), y0 + 1, BLACK)


def sea_life(page, rng):
    px = Pixels(page.width, page.height * 2)
    for _ in range(34):
        y = rng.randrange((SURFACE + 6) * 2, (BED - 6) * 2)
        depth = y / 2
        colours = [YELLOW, LIGHTRED, LIGHTMAGENTA, WHITE] if depth < 330 else [DARKGREY, MAGENTA]
        fish(px, rng.randrange(2, 66), y, rng.choice(colours), rng.random() < 0.5)
    px.draw_onto(page)
    for _ in range(120):
        r = rng.randrange(SURFACE + 2, BED - 2)
        c = rng.randrange(0, 68)
        _, a = page.get(r, c)
        if page.get(r, c)[0] == 0x20:
            page.put(r, c, rng.choice('o.\xf8'.encode('latin-1')), (a & 0xF0) | LIGHTCYAN)
    for _ in range(6):
        r, c = rng.randrange(SURFACE + 20, 340), rng.randrange(4, 64)
        _, a = page.get(r, c)
        page.text(r, c, b'\xdc\xdb\xdb\xdc', (a & 0xF0) | LIGHTMAGENTA)
        page.text(r + 1, c, b')()(', (a & 0xF0) | MAGENTA)
        page.text(r + 2, c, b'(  (', (a & 0xF0) | MAGENTA)
    # the lantern fish of the deep: a lamp and nothing else
    for _ in range(12):
        r, c = rng.randrange(380, BED - 2), rng.randrange(4, 70)
        page.put(r, c, 0x0F, attr(YELLOW))
        page.put(r, c + 1, '>', attr(DARKGREY))


def seaweed(page, rng):
    for c in range(3, 77, 7):
        height = rng.randint(5, 14)
        for k in range(height):
            r = BED - 1 - k
            col = c + (1 if (k // 2) % 2 else 0)
            _, a = page.get(r, col)
            page.put(r, col, ')' if (k // 2) % 2 else '(', (a & 0xF0) | GREEN)


def depth_marks(page):
    for r in range(SURFACE + 10, BED, 20):
        metres = (r - SURFACE) * 10
        label = '\xc4\xc4 %d m' % metres
        _, a = page.get(r, 70)
        page.text(r, 70, label.encode('latin-1'), (a & 0xF0) | GREY)


def sea_floor(page, rng):
    for r in range(BED, ROWS):
        for c in range(page.width):
            page.put(r, c, rng.choice([LIGHT, MEDIUM, 0x20, 0x20]), attr(YELLOW if r > BED else BROWN, BROWN if r > BED else BLACK))
    # a chest: what every sea floor keeps
    page.fill(BED + 3, 36, 3, 9, 0x20, attr(BLACK, RED))
    page.fill(BED + 3, 36, 1, 9, 0xCD, attr(YELLOW, RED))
    page.put(BED + 4, 40, 0x0F, attr(YELLOW, RED))
    page.centre(ROWS - 3, ' the end -- Home goes back up to the sky ', attr(YELLOW, BLACK))


def build():
    rng = random.Random(1960)
    page = Page(ROWS)
    gradient(page, [(0, BLACK), (8, BLUE)] + WATER)
    sky = Pixels(page.width, SURFACE * 2)
    clouds(sky, rng, 34, 150)
    mountains(sky, 196, 2 * (SURFACE - 4))
    sky.draw_onto(page)
    title(page)
    for row in range(SURFACE - 18, SURFACE - 6, 4):
        trees(page, rng, row)
    beach(page, SURFACE - 4)
    sea_life(page, rng)
    seaweed(page, rng)
    depth_marks(page)
    sea_floor(page, rng)
    return ansi_file(page_stream(page), 'Descent: sky to sea floor', page.height)

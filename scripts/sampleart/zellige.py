"""Eight-pointed stars and crosses, the tiling of a glazed-tile wall."""

import math

from .ansi import ansi_file, page_stream
from .canvas import (BLUE, BROWN, CYAN, GREEN, GREY, LIGHTCYAN, WHITE, YELLOW, Page,
                     Pixels, attr)

ROWS = 25
PERIOD = 16


def star(dx, dy, r):
    """Inside an eight-pointed star: a square and the same square turned 45 degrees."""
    return max(abs(dx), abs(dy)) <= r or abs(dx) + abs(dy) <= r * math.sqrt(2)


def build():
    page = Page(ROWS)
    px = Pixels(page.width, (ROWS - 2) * 2)
    for y in range(px.height):
        for x in range(px.width):
            cx, cy = x % PERIOD - PERIOD / 2 + 0.5, y % PERIOD - PERIOD / 2 + 0.5
            tile = (x // PERIOD + y // PERIOD) % 2
            if star(cx, cy, 4.2):
                colour = [GREEN, BLUE][tile]
                if star(cx, cy, 1.6):
                    colour = YELLOW
            elif star(cx, cy, 5.4):
                colour = WHITE
            else:
                # the crosses left between the stars
                ex, ey = (x + PERIOD // 2) % PERIOD - PERIOD / 2 + 0.5, (y + PERIOD // 2) % PERIOD - PERIOD / 2 + 0.5
                colour = BROWN if min(abs(ex), abs(ey)) < 1.6 else CYAN
            px.set(x, y, colour)
    px.draw_onto(page)
    page.fill(ROWS - 2, 0, 2, page.width, 0x20, attr(GREY))
    page.centre(ROWS - 1, 'zellige: stars and crosses, a tiling from glazed clay', attr(LIGHTCYAN))
    return ansi_file(page_stream(page), 'Zellige star tiles', page.height)

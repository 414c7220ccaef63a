"""A page of PC text cells, and a half-block pixel layer drawn onto it.

A cell is (character byte, attribute byte) exactly as text video memory
holds it: bits 0-3 foreground, 4-6 background, bit 7 blink or bright
background.
"""

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = range(8)
DARKGREY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE = range(8, 16)

FULL, UPPER, LOWER = 0xDB, 0xDF, 0xDC
LIGHT, MEDIUM, DARK = 0xB0, 0xB1, 0xB2
SQUARE = 0xFE

BLANK = (0x20, 0x00)


def attr(fg, bg=BLACK, blink=False):
    """Attribute byte; a background of 8-15 sets bit 7 (bright background)."""
    return (fg & 15) | ((bg & 7) << 4) | (0x80 if blink or bg > 7 else 0)


class Page:
    def __init__(self, rows, width=80):
        self.width = width
        self.rows = [[BLANK] * width for _ in range(rows)]

    @property
    def height(self):
        return len(self.rows)

    def put(self, row, col, ch, a):
        if 0 <= row < self.height and 0 <= col < self.width:
            self.rows[row][col] = (ch if isinstance(ch, int) else ord(ch), a)

    def get(self, row, col):
        if 0 <= row < self.height and 0 <= col < self.width:
            return self.rows[row][col]
        return BLANK

    def text(self, row, col, s, a):
        """Writes a string given as CP437 text (str is encoded, bytes kept)."""
        data = s.encode('cp437') if isinstance(s, str) else s
        for i, b in enumerate(data):
            self.put(row, col + i, b, a)

    def centre(self, row, s, a):
        self.text(row, (self.width - len(s)) // 2, s, a)

    def fill(self, row, col, rows, cols, ch, a):
        for r in range(row, row + rows):
            for c in range(col, col + cols):
                self.put(r, c, ch, a)


class Pixels:
    """Square-ish pixels, two to a cell (upper and lower half block).

    None is transparent: the page's cell stays as it was when both halves of
    a cell are transparent, and a transparent half takes the cell's
    background when only one is.
    """

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[None] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return None

    def draw_onto(self, page, top_row=0, left_col=0, ice=False):
        """Renders pixel rows 2r and 2r+1 into page row top_row + r.

        Without ice colours a background must be one of the eight dark
        colours, so a cell whose two halves are both bright shows the lower
        half in its dark counterpart.
        """
        for r in range(self.height // 2):
            for x in range(self.width):
                top, bottom = self.px[2 * r][x], self.px[2 * r + 1][x]
                if top is None and bottom is None:
                    continue
                behind = (page.get(top_row + r, left_col + x)[1] >> 4) & 7
                top = behind if top is None else top
                bottom = behind if bottom is None else bottom
                page.put(top_row + r, left_col + x, *half_block_cell(top, bottom, ice))


def half_block_cell(top, bottom, ice):
    if top == bottom:
        if top < 8 or ice:
            return 0x20, attr(GREY, top)
        return FULL, attr(top)
    if ice or bottom < 8:
        return UPPER, attr(top, bottom)
    if top < 8:
        return LOWER, attr(bottom, top)
    return UPPER, attr(top, bottom & 7)

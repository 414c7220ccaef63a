"""What an ANSI file should look like on screen: the cells, 80 to a line,
that the viewer's interpreter makes of it, for comparing with what the
terminal shows. It understands what the interpreter understands: cursor
up, down, forward and back, colours (0, 1, 5, 30-39, 40-49), tab, CR with
the byte after it as a line break, and Ctrl-Z as the end of the text."""

WIDTH = 80
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7, 8, 9]
NORMAL, ASCII, NEGATIVE, GRAYSCALE = 0, 2, 3, 4
BRIGHT, BLINK = 1, 4


def grey_attribute(fg, bg, flags, extended):
    f = fg + 8 if flags & BRIGHT else fg
    blink = bool(flags & BLINK)
    if bg == 0:
        g = 8 if blink and extended else 0
    elif bg == 7:
        g = 15 if blink and extended else 7
    else:
        g = 7 if blink else 8
    if flags & BRIGHT:
        h = 8 if f == 8 else 15 if f == 15 else 7
    else:
        h = 0 if f == 0 else 7 if f == 7 else 8
    return (g * 16 + h) & 0xFF


def compose(fg, bg, flags, mode, extended):
    if mode == ASCII:
        return 0x0F
    if mode == NEGATIVE:
        return 0xF0
    if mode == GRAYSCALE:
        return grey_attribute(fg, bg, flags, extended)
    f = fg + 8 if flags & BRIGHT else fg
    a = (f | (bg * 16)) & 0xFF
    return a | 0x80 if flags & BLINK else a


def interpret(data, mode=NORMAL, extended=False):
    cells = []
    state = {'cur': 0, 'fg': 15, 'bg': 0, 'flags': 0}

    def put(ch, fg=None, bg=None):
        a = compose(state['fg'] if fg is None else fg, state['bg'] if bg is None else bg,
                    state['flags'], mode, extended)
        cur = state['cur']
        if cur < len(cells):
            cells[cur] = (ch, a)
        else:
            cells.append((ch, a))
        state['cur'] = cur + 1

    def move(d):
        target = state['cur'] + d
        if target < 0:
            return
        if target <= len(cells):
            state['cur'] = target
            return
        state['cur'] = len(cells)
        while len(cells) < target:
            put(32, 0, 0)

    def column():
        return state['cur'] % WIDTH + 1

    pos, n = 0, len(data)
    while pos < n:
        b = data[pos]
        if b == 26:
            break
        if b == 9:
            for _ in range(8 - (column() - 1) % 8):
                put(32)
        elif b == 13:
            pos += 1
            if state['cur'] == len(cells):
                for _ in range(WIDTH - column() + 1):
                    put(32, 0, 0)
            else:
                move(WIDTH - column() + 1)
        elif b == 27:
            pos += 2
            start = pos
            while pos < n and data[pos] in b'0123456789;':
                pos += 1
            params = data[start:pos].decode()
            final = chr(data[pos]) if pos < n else ''
            if final in 'ABCD' and final:
                count = 1 if (not params or ';' in params) else int(params)
                count = ((count & 0xFFFF) ^ 0x8000) - 0x8000
                move({'A': -count * WIDTH, 'B': count * WIDTH, 'C': count, 'D': -count}[final])
            elif final == 'm':
                for p in params.split(';'):
                    if p == '0':
                        state.update(fg=7, bg=0, flags=0)
                    elif p == '1':
                        state['flags'] |= BRIGHT
                    elif p == '5':
                        state['flags'] |= BLINK
                    elif len(p) == 2 and p[0] == '3':
                        state['fg'] = ANSI_TO_PC[int(p[1])]
                    elif len(p) == 2 and p[0] == '4':
                        state['bg'] = ANSI_TO_PC[int(p[1])]
        else:
            put(b)
        pos += 1
    if state['cur'] == len(cells) and column() != 1:
        for _ in range(WIDTH - column() + 1):
            put(32, 0, 0)
    return cells

"""The plain text samples: a welcome letter, a release note in the NFO
manner (CP437 box drawing), and a note in the subfolder. Tabs are real
tabs; line ends are CR LF, as DOS editors wrote them."""

WELCOME = """\
Welcome to Tessera
==================

Tessera shows ANSI art and plain text, one screen at a time, the way a PC
of the early nineties showed it: 80 columns, 16 colours, block graphics.

This folder holds a few pieces drawn for Tessera by its developers:

\tTESSERA.ANS\tthe title piece, two screens tall
\tSTAINED.ANS\ta window in bright colours: try Extended colors
\tMARQUEE.ANS\ta cinema front with blinking bulbs
\tHONEY.ANS\ta honeycomb drawn only with cursor moves
\tDESCENT.ANS\ta long scroller, from the sky down to the sea floor
\tWELCOME.TXT\tthis letter
\tTESSERA.NFO\ta release note with box-drawing characters
\tMORE\\\t\ta folder with two more files

Moving around the list
----------------------

\tUp, Down\tmove the highlight
\tPgUp, PgDn\tmove a page of nine entries
\tHome, End\tgo to the first or the last entry
\tEnter\t\topen the highlighted file, folder or drive
\tF1\t\thelp

The menu bar
------------

Every menu has an Alt key; the capital letters of its title name it:

\tAlt-V\tView mode\tNormal, Grayscale, Ascii, Negative, Extended
\tAlt-S\tScreen size\t25, 28 or 50 rows while viewing
\tAlt-P\tSpeed\t\ta modem line from 2400 to 33600 bit/s, or off
\tAlt-R\tScroll\t\tAuto scroll, and how fast the view scrolls
\tAlt-M\tMask\t\twhich files the list shows (*.ANS at the start)
\tAlt-D\tPath\t\ttype a folder to list
\tAlt-H\tHelp
\tAlt-A\tAbout
\tAlt-X\tExit

In a menu, Left and Right go to the next menu, Up and Down move the
highlight, Enter chooses and Esc closes the menu without a choice.

Viewing a file
--------------

\tUp, Down\tscroll by one line
\tPgUp, PgDn\tscroll by one screen
\tHome, End\tgo to the top or the bottom
\tEsc\t\tback to the list

The mouse works too: click a menu title, drag onto an item and let go;
click a file to highlight it. While viewing, resting the pointer on the top
or the bottom row scrolls, and a click goes back to the list.

Text files like this one are shown line by line, in white on black. Lines
that are too long for the screen are cut at the right edge; tabs stop at
every eighth column:

\tone\ttwo\tthree\tfour\tfive
\t1\t2\t3\t4\t5
\t.\t..\t...\t....\t.....

The settings last until you leave Tessera; nothing is written to disk
except one temporary file while a piece of ANSI art is on the screen.

Have fun, and draw something of your own.

\t\t\t\t\t\t-- the Tessera developers
"""

NOTES = """\
Notes from the subfolder
------------------------

This text lives in MORE\\, beside ZELLIGE.ANS.

To come here from the main screen, open the folder MORE in the list, or
choose Path (Alt-D) and type the folder's name. To see this file in the
list, choose Mask (Alt-M) and *.TXT.

\t..\t\tback to the folder above
\tZELLIGE.ANS\tstars and crosses
\tNOTES.TXT\tthis note
"""

# The release note is written in CP437 box drawing; each line below is the
# text between the frame's sides, and the frame is added by `nfo`.
NFO_BODY = [
    ('title', 'T E S S E R A'),
    ('title', 'a viewer for ANSI art and ASCII text'),
    ('rule', ''),
    ('text', 'Release\t1.0'),
    ('text', 'Date\t\t2026-12-22'),
    ('text', 'Made by\tthe Tessera developers'),
    ('text', 'Runs on\tany terminal with 80 x 25 or more'),
    ('rule', ''),
    ('text', 'What it does'),
    ('text', ''),
    ('text', '\xfe lists a folder, with the titles of the pieces'),
    ('text', '\xfe shows ANSI art in its own colours or in grey,'),
    ('text', '  as plain ASCII, or in negative'),
    ('text', '\xfe pages plain text such as this note'),
    ('text', '\xfe can pretend to be a modem, 2400 bit/s and up'),
    ('rule', ''),
    ('text', 'Greetings to everyone who ever drew with blocks.'),
]


def crlf(text):
    return text.replace('\n', '\r\n').encode('cp437')


def expand(s):
    """Width of a line once its tabs are expanded to every eighth column."""
    col = 0
    for ch in s:
        col = (col // 8 + 1) * 8 if ch == '\t' else col + 1
    return col


MARGIN = ' ' * 6


def nfo():
    inner = 60
    lines = ['\xc9' + '\xcd' * inner + '\xbb']
    for kind, text in NFO_BODY:
        if kind == 'rule':
            lines.append('\xc7' + '\xc4' * inner + '\xb6')
            continue
        if kind == 'title':
            pad = inner - len(text)
            body = ' ' * (pad // 2) + text + ' ' * (pad - pad // 2)
        else:
            # the text is tab-aligned from column 5; blanks fill the line
            # up to the right side, so the frame stays straight
            body = '   ' + text
            body += ' ' * (len(MARGIN) + 1 + inner - expand(MARGIN + '\xba' + body))
        lines.append('\xba' + body + '\xba')
    lines.append('\xc8' + '\xcd' * inner + '\xbc')
    lines = [MARGIN + line for line in lines]
    text = '\r\n'.join(lines) + '\r\n'
    return text.encode('latin-1')


def welcome():
    return crlf(WELCOME)


def notes():
    return crlf(NOTES)

#!/usr/bin/env python3
"""Draws the sample art and text into samples/ (run from anywhere).

The pieces are generated so that they can be changed and redrawn; the files
they produce are kept in the repository, so nobody needs Python to try
Tessera.
"""

import os
import sys

sys.dont_write_bytecode = True   # nothing to leave behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sampleart import descent, honey, logo, marquee, stained, texts, zellige  # noqa: E402

PIECES = {
    'tessera.ans': logo.build,
    'stained.ans': stained.build,
    'marquee.ans': marquee.build,
    'honey.ans': honey.build,
    'descent.ans': descent.build,
    'more/zellige.ans': zellige.build,
    'welcome.txt': texts.welcome,
    'tessera.nfo': texts.nfo,
    'more/notes.txt': texts.notes,
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'samples')
    for name, build in PIECES.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = build()
        with open(path, 'wb') as f:
            f.write(data)
        print('%-18s %7d bytes' % (name, len(data)))


if __name__ == '__main__':
    main()

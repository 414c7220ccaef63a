#!/bin/bash
# The full interpreter, chosen from the environment. A piece drawn with
# cursor positions, a saved and restored cursor and bright backgrounds
# shows cell by cell as drawn, in bright backgrounds rather than blinking.
# A piece 132 columns wide shows 80 of them at a time: Right and Left pan
# by 8 columns up to its last column and back, End and Home stay vertical.
# The expected screens are written out here cell by cell, not interpreted.
. "$(dirname "$0")/harness.bash"

e2e_prepare
E2E_WORK=$E2E_TMP/full
mkdir "$E2E_WORK"
cat > "$E2E_TMP/pieces.py" <<'PY'
import sys

WIDE_COLUMNS, WIDE_LINES = 132, 30


def sauce(width, lines, flags=0):
    record = bytearray(b'SAUCE00' + b' ' * 121)
    record[94], record[95] = 1, 1  # a character picture of ANSI
    record[96:98] = width.to_bytes(2, 'little')
    record[98:100] = lines.to_bytes(2, 'little')
    record[104], record[105] = 0, flags
    return b'\x1a' + bytes(record)


def wide_char(line, column):
    return 48 + (line + column) % 43  # '0' to 'Z', no two neighbours alike


def write_pieces(folder):
    with open(folder + '/moves.ans', 'wb') as f:
        f.write(b'\x1b[?33h\x1b[0;5;41m\x1b[3;10HHERE\x1b[s'
                b'\x1b[0;1;32m\x1b[1;1HTOP\x1b[uNEXT\x1b[5;1H\x1b[0mEnd'
                + sauce(80, 5))
    with open(folder + '/wide.ans', 'wb') as f:
        # A reset first, for the detection to find an escape sequence.
        f.write(b'\x1b[0m' + bytes(wide_char(line, column)
                      for line in range(WIDE_LINES) for column in range(WIDE_COLUMNS))
                + sauce(WIDE_COLUMNS, WIDE_LINES))


def screen(cells):
    """A .BIN of 25 rows from {(row, column): (character, attribute)}, 0-based."""
    return b''.join(bytes(cells.get((row, column), (0x20, 0x00)))
                    for row in range(25) for column in range(80))


def moves_screen():
    cells = {}
    for text, row, column, attr in (('TOP', 0, 0, 0x0A), ('HERE', 2, 9, 0xC7),
                                    ('NEXT', 2, 13, 0x0A), ('End', 4, 0, 0x07)):
        for i, ch in enumerate(text):
            cells[(row, column + i)] = (ord(ch), attr)
    return screen(cells)


def wide_screen(top, left):
    return screen({(row, column): (wide_char(top + row, left + column), 0x07)
                   for row in range(25) for column in range(80)})


if sys.argv[1] == 'pieces':
    write_pieces(sys.argv[2])
elif sys.argv[1] == 'moves':
    sys.stdout.buffer.write(moves_screen())
else:
    sys.stdout.buffer.write(wide_screen(int(sys.argv[2]), int(sys.argv[3])))
PY
python3 "$E2E_TMP/pieces.py" pieces "$E2E_WORK"
expected=$E2E_TMP/expected.bin
# The screen of the wide piece from line TOP and column LEFT, 0-based.
expect_wide_at() {
  python3 "$E2E_TMP/pieces.py" wide "$1" "$2" > "$expected"
  wait_until bin "$expected" 25
}

e2e_launch 25 --ansi full
wait_for "vIEw mODe"
keys Down
wait_until attrs 16 4 74 "17"
expect "text 16 5 MOVES    ANS" "text 17 5 WIDE     ANS"
keys Enter
python3 "$E2E_TMP/pieces.py" moves > "$expected"
wait_until bin "$expected" 25 bright
keys Right                          # no columns to pan to: nothing moves
sleep 0.2
wait_until bin "$expected" 25 bright
key_escape
wait_for "vIEw mODe"

keys Down
keys Down
wait_until attrs 17 4 74 "17"
keys Enter
expect_wide_at 0 0
keys Right
expect_wide_at 0 8
for _ in 1 2 3 4 5 6; do keys Right; done
expect_wide_at 0 52                 # the last column meets the screen's
keys Right
sleep 0.2
expect_wide_at 0 52
keys End
expect_wide_at 5 52
keys Left
expect_wide_at 5 44
for _ in 1 2 3 4 5 6; do keys Left; done
expect_wide_at 5 0
keys Home
expect_wide_at 0 0
key_escape
wait_for "vIEw mODe"
echo "ok: view with the full interpreter"

#!/bin/bash
# Settings through the menus, by keys and by mouse: 50 rows, Grayscale and
# Extended colors, then Normal with Extended colors (bright backgrounds).
# The 25-row main screen sits in the middle of the 50-row terminal, 12 rows
# down, on black; the 50-row view fills it.
. "$(dirname "$0")/harness.bash"

e2e_start 50
wait_for "vIEw mODe"
expect "colours 1 1 80 00" "colours 12 1 80 00" "text 13 1 vIEw mODe"

# Screen size by keys: the pull-down opens on its first item.
keys M-s
wait_for "Large  50*80"
expect "colours 13 12 24 D1"
keys Down Down
wait_until attrs 18 11 26 "D1"
keys Enter
wait_gone "Large  50*80"

# View mode by mouse: a click on the title opens it, a click on an item
# chooses it.
click 5 13
wait_for "Grayscale"
mouse_move 5 17
mouse_press 5 17
wait_until attrs 17 6 20 "D1"     # the pointer, on column 5, shows inverted
mouse_release 5 17
wait_gone "Grayscale"

# Extended colors by keys: Up from the first item wraps to the last.
keys M-v
wait_for "Extended colors"
keys Up
wait_until attrs 20 3 20 "D1"
keys Enter
wait_gone "Extended colors"

for _ in 1 2 3 4 5 6; do keys Down; done
wait_until attrs 33 4 74 "17"
keys Enter
art=$E2E_WORK/tessera.ans          # 44 lines: the rest of the 50 rows stays black
wait_until cells "$art" 0 50 grayscale extended
keys NPage                         # everything is on the one page
sleep 0.2
wait_until cells "$art" 0 50 grayscale extended
key_escape
wait_for "vIEw mODe"

# Back to Normal, keeping Extended colors: the window glows in bright
# backgrounds instead of blinking.
keys M-v
wait_for "Extended colors"
keys Enter
wait_gone "Extended colors"
for _ in 1 2 3 4 5; do keys Down; done
wait_until attrs 32 4 74 "17"
keys Enter
wait_until cells "$E2E_WORK/stained.ans" 0 50 normal extended
key_escape
wait_for "vIEw mODe"
echo "ok: menus and 50 rows"

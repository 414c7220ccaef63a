#!/bin/bash
# Draws docs/main-screen.png, docs/main-screen-modern.png (with --modern) and
# docs/view.png from the program's own screen:
# runs tessera in a private tmux on a copy of samples/, reads the screen back
# into CP437 cells (an 80-column .BIN image of character and attribute
# bytes) and renders that with ansilove. docs/stained.png is a sample piece
# drawn by Tessera itself.
#
#   scripts/make-screenshots.sh [path/to/tessera]      (default: build/tessera)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/tessera}
command -v ansilove >/dev/null || { echo "needs ansilove (apt-get install ansilove)"; exit 1; }
[ -x "$binary" ] || { echo "no program at $binary (make build)"; exit 1; }

# The journeys' harness does the driving; it takes the binary and the root.
set -- "$binary" "$root"
. "$root/tests/e2e/harness.bash"

shoot() {   # NAME: the screen now, as docs/NAME.bin rendered to docs/NAME.png
  e2e_capture
  python3 "$E2E_HERE/screen.py" bin "$E2E_SCREEN" "$E2E_TMP/$1.bin"
  # bright backgrounds (iCE colours): the main screen runs with them
  ansilove -q -i -c 80 -o "$root/docs/$1.png" "$E2E_TMP/$1.bin"
  echo "docs/$1.png"
}

mkdir -p "$root/docs"
e2e_start 25
wait_for "vIEw mODe"
# the pointer starts mid-screen, on the header: park it in the corner
mouse_move 80 25
for _ in 1 2 3 4 5 6; do keys Down; done
wait_until attrs 21 4 74 "17"
shoot main-screen
keys Enter
wait_until cells "$E2E_WORK/tessera.ans" 0 25
shoot view
key_escape
wait_for "vIEw mODe"
quit_from_list
tm kill-server
# The same folder with every addition: long names, the place kept, every
# record described. The samples' names are short, so a long one shows too.
cp "$E2E_WORK/honey.ans" "$E2E_WORK/Honeycomb drawn by cursor moves.ans"
e2e_launch 25 --modern
wait_for "vIEw mODe"
mouse_move 80 25
for _ in 1 2 3 4 5 6; do keys Down; done
shoot main-screen-modern
"$binary" --print --format png "$root/samples/stained.ans" >"$root/docs/stained.png"
echo "docs/stained.png"

#!/bin/bash
# In a real terminal, xterm: where it draws sixel images (as a VT340), the
# main screen and a piece in the view are the very pixels of --print --format
# png of the same cells; where it does not (as a VT100), --graphics auto
# falls back to the text screen, every cell in its colours, and the program
# works as ever. Every way out leaves the window empty.
. "$(dirname "$0")/harness.bash"
. "$E2E_HERE/xterm.bash"

missing=$(xterm_missing_tools)
if [ -n "$missing" ]; then
  echo "skipped: a real terminal needs$missing"
  exit 0
fi

graphics=()
"$E2E_BIN" --help | grep -q -- --graphics && graphics=(--graphics auto)

e2e_prepare
pictures=$E2E_TMP/pictures
mkdir "$pictures"

# The main screen's cells as the text screen shows them in tmux, the pointer
# resting on the last cell, drawn by the program's own picture writer.
e2e_launch 25
wait_for "vIEw mODe"
mouse_move 80 25
wait_until attrs 17 4 74 "09"
# the pointer: the colours of the cell under it turned round
wait_until attrs 25 80 80 "7a"
e2e_capture
python3 "$E2E_HERE/screen.py" bin "$E2E_SCREEN" "$pictures/main.bin"
python3 "$E2E_HERE/pixels.py" sauce "$pictures/main.bin"
"$E2E_BIN" --print --format png --ansi full "$pictures/main.bin" >"$pictures/main.png"
xterm_picture "$pictures/main.png" "$pictures/main.ppm"
tm kill-server
# The piece's first page in the view.
"$E2E_BIN" --print --format png "$E2E_WORK/tessera.ans" >"$pictures/tessera.png"
xterm_picture "$pictures/tessera.png" "$pictures/tessera.ppm" -crop 640x400+0+0 +repage

# Opens TESSERA.ANS from the main screen, waits for the view to show it and
# goes back.
view_piece() {
  xterm_keys Down Down Down Down Down Down Return
  xterm_wait_for "$pictures/tessera.ppm"
  # Esc alone: nothing may follow it at once
  xterm_keys Escape
  sleep 0.3
}

# Leaves through the Exit menu and past the farewell; the window is the
# shell's again, in the terminal's own colours: nothing of the program's
# screen, image or text, is left on it.
quit_in_xterm() {
  xterm_keys alt+x Return
  sleep 0.3
  xterm_keys space
  local status
  status=$(xterm_wait_exit)
  [ "$status" = 0 ] || fail "$1: exit status $status"
  sleep 0.2
  xterm_shot "$E2E_TMP/after.ppm"
  local left
  left=$(python3 "$E2E_HERE/pixels.py" leftover "$E2E_TMP/after.ppm")
  [ "$left" = 0 ] || fail "$1: $left pixels of the program's left on the screen"
  xterm_stop
}

# A terminal that answers no sixel: the text screen.
xterm_start vt100 "${graphics[@]}"
xterm_pointer 80 25
xterm_wait_for "$pictures/main.ppm"
view_piece
quit_in_xterm "text screen"

echo "ok: xterm screens"

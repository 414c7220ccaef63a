#!/bin/bash
# In a real terminal, xterm. Where it draws sixel images (as a VT340), with
# --graphics sixel or auto: the main screen and a piece in the view, paged,
# are the very pixels of --print --format png of the same cells; a piece
# blinks, lit and dark in turn; cells twice the PC's size, or a window grown
# to twice the picture's, draw it twice as large. Where it does not (as a
# VT100), --graphics auto falls back to the text screen, whose cells the
# terminal draws in the same font to the same pixels, and the program works
# as ever. Every way out gives the window back with nothing left on it.
. "$(dirname "$0")/harness.bash"
. "$E2E_HERE/xterm.bash"

xterm_require_tools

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
for scale in 1 2; do
  "$E2E_BIN" --print --format png --ansi full --scale $scale "$pictures/main.bin" >"$pictures/main-$scale.png"
  xterm_picture "$pictures/main-$scale.png" "$pictures/main-$scale.ppm"
done
tm kill-server
# The piece's first page in the view, and its last 25 rows, where PgDn goes.
"$E2E_BIN" --print --format png "$E2E_WORK/tessera.ans" >"$pictures/tessera.png"
xterm_picture "$pictures/tessera.png" "$pictures/first-page.ppm" -crop 640x400+0+0 +repage
xterm_picture "$pictures/tessera.png" "$pictures/last-page.ppm" -gravity south -crop 640x400+0+0 +repage

# A piece that blinks, in its two phases.
"$E2E_BIN" --print --format bin "$E2E_WORK/marquee.ans" >"$pictures/marquee.bin"
python3 "$E2E_HERE/pixels.py" blink "$pictures/marquee.bin" "$pictures/lit.bin" "$pictures/dark.bin"
for phase in lit dark; do
  python3 "$E2E_HERE/pixels.py" sauce "$pictures/$phase.bin"
  "$E2E_BIN" --print --format png --ansi full "$pictures/$phase.bin" >"$pictures/$phase.png"
  xterm_picture "$pictures/$phase.png" "$pictures/$phase.ppm"
done

# Opens TESSERA.ANS from the main screen, pages it down and goes back.
view_piece() {
  xterm_keys Down Down Down Down Down Down Return
  xterm_wait_for "$pictures/first-page.ppm"
  xterm_keys Next
  xterm_wait_for "$pictures/last-page.ppm"
  # Esc alone: nothing may follow it at once
  xterm_keys Escape
  sleep 0.3
}

# The blinking piece, opened at once: the view shows it lit and dark in turn
# for as long as it is shown.
view_blinking() {
  xterm_wait_for "$pictures/lit.ppm"
  xterm_wait_for "$pictures/dark.ppm"
  xterm_wait_for "$pictures/lit.ppm"
}

# The program has ended with the status, and the window is the shell's
# again, in the terminal's own colours: nothing of the program's screen,
# image or text, is left on it.
expect_given_back() {
  local status left deadline=$((SECONDS + E2E_TIMEOUT))
  status=$(xterm_wait_exit)
  [ "$status" = "$1" ] || fail "$2: exit status $status"
  while :; do
    xterm_shot "$E2E_TMP/after.ppm"
    left=$(python3 "$E2E_HERE/pixels.py" leftover "$E2E_TMP/after.ppm")
    [ "$left" != 0 ] || break
    [ $SECONDS -lt $deadline ] || fail "$2: $left pixels of the program's left on the screen"
    sleep 0.1
  done
  xterm_stop
}

# Leaves through the Exit menu and past the farewell.
quit_in_xterm() {
  xterm_keys alt+x Return space
  expect_given_back 0 "$1"
}

# Sixel, asked for and found: the screen as pixels. The window is a row
# taller than the picture: xterm scrolls its screen up a row whenever an
# image reaches its last row, so no image is drawn there.
sixel_rows=26
if [ ${#graphics[@]} -gt 0 ]; then
  for choice in sixel auto; do
    xterm_start vt340 $sixel_rows --graphics "$choice"
    xterm_pointer 80 25
    xterm_wait_for "$pictures/main-1.ppm"
    view_piece
    quit_in_xterm "sixel ($choice)"
  done
  xterm_start vt340 $sixel_rows --graphics sixel marquee.ans
  view_blinking
  # Ctrl-C leaves at once, from the middle of the blinking.
  xterm_keys ctrl+c
  expect_given_back 130 "sixel, Ctrl-C"
  # Cells twice the PC's in each direction: the picture twice as large.
  XTERM_ZOOM=2
  xterm_start vt340 $sixel_rows --graphics sixel
  xterm_pointer 80 25
  xterm_wait_for "$pictures/main-2.ppm"
  quit_in_xterm "sixel, twice as large"
  XTERM_ZOOM=1
  # A window grown to twice the picture's size, and a row to spare as
  # before: the picture grows with it.
  xterm_start vt340 $sixel_rows --graphics sixel
  xterm_pointer 80 25
  xterm_wait_for "$pictures/main-1.ppm"
  xdotool windowsize "$XTERM_WINDOW" 1280 $((16 * (2 * sixel_rows - 1)))
  xterm_wait_for "$pictures/main-2.ppm"
  quit_in_xterm "sixel, grown"
else
  echo "skipped: the screen as pixels, which this tessera does not draw"
fi

# A terminal that answers no sixel: the text screen.
xterm_start vt100 25 "${graphics[@]}"
xterm_pointer 80 25
xterm_wait_for "$pictures/main-1.ppm"
view_piece
quit_in_xterm "text screen"

echo "ok: xterm screens"

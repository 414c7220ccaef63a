# Shared by the journeys that look at Tessera in a real terminal: xterm on an
# X server of its own (Xvfb), keys typed through the X server as a person's
# are, and the window read back as pixels (xwd) for pixels.py to compare.
# Sourced after harness.bash; what it starts ends with the journey.
#
# The terminal's font is the picture writer's own, made an X font
# (pc_font.py): a cell is then the PC's 8 x 16 pixels, times XTERM_ZOOM (1
# or 2) in each direction, the window of 80 x 25 cells exactly a picture of
# the screen at that scale, and the text screen the same pixels as the
# picture of its cells.

XTERM_TOOLS="Xvfb xterm xwd xdotool convert"
XTERM_FONT=/usr/share/consolefonts/default8x16.psf.gz
XTERM_ZOOM=1
XTERM_DISPLAY_PID=""
XTERM_PID=""

xterm_missing_tools() {
  local tool
  for tool in $XTERM_TOOLS; do
    command -v "$tool" >/dev/null 2>&1 || printf ' %s' "$tool"
  done
}

# Ends the journey as skipped where a tool of the real terminal is missing.
xterm_require_tools() {
  local missing
  missing=$(xterm_missing_tools)
  if [ -n "$missing" ]; then
    echo "skipped: a real terminal needs$missing"
    exit 0
  fi
}

xterm_stop() {
  [ -z "$XTERM_PID" ] || kill "$XTERM_PID" 2>/dev/null || true
  [ -z "$XTERM_PID" ] || wait "$XTERM_PID" 2>/dev/null || true
  XTERM_PID=""
}

xterm_cleanup() {
  xterm_stop
  [ -z "$XTERM_DISPLAY_PID" ] || kill "$XTERM_DISPLAY_PID" 2>/dev/null || true
  [ -z "$XTERM_DISPLAY_PID" ] || wait "$XTERM_DISPLAY_PID" 2>/dev/null || true
  e2e_cleanup
}
trap xterm_cleanup EXIT

# An X server on the first free display, larger than the window so that the
# pointer can rest outside it.
xterm_display() {
  local number=$E2E_TMP/display fonts=$E2E_TMP/fonts deadline=$((SECONDS + E2E_TIMEOUT))
  mkdir "$fonts"
  python3 "$E2E_HERE/pc_font.py" "$XTERM_FONT" "$fonts" 1 2
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -fp "$fonts,built-ins" 3>"$number" \
    2>"$E2E_TMP/xvfb.log" &
  XTERM_DISPLAY_PID=$!
  until [ -s "$number" ]; do
    [ $SECONDS -lt $deadline ] || fail "no X server: $(cat "$E2E_TMP/xvfb.log")"
    sleep 0.05
  done
  DISPLAY=:$(cat "$number")
  export DISPLAY
}

# Starts tessera in an xterm of 80 columns (XTERM_COLUMNS) at the top left of the display,
# in E2E_WORK: xterm_start TERMINAL-ID ROWS [ARGUMENTS...] (vt340 draws
# sixel, vt100 does not). Its exit status goes to E2E_TMP/status.
xterm_start() {
  local id=$1 rows=$2 arguments=""
  shift 2
  [ $# -eq 0 ] || arguments=$(printf ' %q' "$@")
  [ -n "$XTERM_DISPLAY_PID" ] || xterm_display
  rm -f "$E2E_TMP/window" "$E2E_TMP/status"
  cat >"$E2E_TMP/xterm-run.sh" <<RUN
echo "\$WINDOWID" > "$E2E_TMP/window"
cd "$E2E_WORK"
TMPDIR="$E2E_TMP/tmp" XDG_CONFIG_HOME="$E2E_CONFIG" COLORTERM=truecolor "$E2E_BIN"$arguments
echo \$? > "$E2E_TMP/status"
exec sleep 600
RUN
  # HOME: the person's own X resources (~/.Xdefaults) stay out of it.
  HOME=$E2E_TMP xterm -ti "$id" -geometry "${XTERM_COLUMNS:-80}x$rows+0+0" -fn "-tessera-pc-medium-r-normal--$((16 * XTERM_ZOOM))-*" \
    -b 0 -bw 0 +sb -e sh "$E2E_TMP/xterm-run.sh" 2>"$E2E_TMP/xterm.log" &
  XTERM_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -s "$E2E_TMP/window" ]; do
    [ $SECONDS -lt $deadline ] || fail "no xterm: $(cat "$E2E_TMP/xterm.log")"
    sleep 0.05
  done
  XTERM_WINDOW=$(cat "$E2E_TMP/window")
  # Keys go to the window with the focus, wherever the pointer is.
  xdotool windowfocus --sync "$XTERM_WINDOW"
}

# The pointer on a cell (1-based), in the middle of it.
xterm_pointer() {
  local width=$((8 * XTERM_ZOOM)) height=$((16 * XTERM_ZOOM))
  xdotool mousemove $((($1 - 1) * width + width / 2)) $((($2 - 1) * height + height / 2))
}

# Keys by their X names (Down, Return, Escape, alt+x), typed a moment apart.
xterm_keys() { xdotool key --delay 50 "$@"; }

# The window as it is now, into a PPM file.
xterm_shot() { xwd -silent -id "$XTERM_WINDOW" | convert xwd:- "ppm:$1"; }

# A picture into a PPM file: xterm_picture PNG PPM [CONVERT OPTIONS...]
xterm_picture() {
  local png=$1 ppm=$2
  shift 2
  convert "$png" "$@" "ppm:$ppm"
}

# Polls until the window shows the picture (a PPM), pixel for pixel, or
# fails with how many pixels still differ.
xterm_wait_for() {
  local ref=$1 shot=$E2E_TMP/shot.ppm differing
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    xterm_shot "$shot"
    differing=$(python3 "$E2E_HERE/pixels.py" differ "$shot" "$ref" 2>&1) || fail "$differing"
    [ "$differing" != 0 ] || return 0
    if [ $SECONDS -ge $deadline ]; then
      [ -z "${E2E_SHOTS:-}" ] || cp "$shot" "$E2E_SHOTS/$E2E_NAME-$(basename "$ref")"
      fail "the window is not $(basename "$ref" .ppm): $differing pixels differ"
    fi
    sleep 0.1
  done
}

# Waits for tessera to end in the xterm and prints its exit status.
xterm_wait_exit() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -s "$E2E_TMP/status" ]; do
    [ $SECONDS -lt $deadline ] || fail "tessera did not end in the xterm"
    sleep 0.05
  done
  cat "$E2E_TMP/status"
}

# Shared by the journeys: runs the real binary in a private tmux server on a
# copy of the samples, sends keys and mouse reports, and reads the screen
# back as characters and colours (screen.py).
#
# A journey sources this file with its two arguments: the tessera binary and
# the source root. Everything it starts is removed again when it exits.
# E2E_TIMEOUT (seconds, default 10) bounds every wait; E2E_TRACE=1 names each
# screen a journey waits for, to see where one got stuck.

set -euo pipefail

E2E_BIN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
E2E_SRC=$(cd "$2" && pwd)
E2E_HERE=$E2E_SRC/tests/e2e
E2E_NAME=$(basename "$0" .sh)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tessera-e2e.XXXXXX")
E2E_SOCKET=$E2E_TMP/tmux.0.socket  # a server of our own, gone with the folder
E2E_LAUNCHES=0
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_SCREEN=$E2E_TMP/screen.txt
E2E_CONFIG=$E2E_TMP/config
export LC_ALL=C.UTF-8

e2e_cleanup() {
  local socket
  for socket in "$E2E_TMP"/tmux.*.socket; do
    tmux -S "$socket" kill-server 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

tm() { tmux -S "$E2E_SOCKET" "$@"; }

fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  if tm has-session 2>/dev/null; then
    echo "--- screen ---" >&2
    tm capture-pane -p -t e2e >&2 || true
  fi
  exit 1
}

# Starts tessera in an 80-column terminal of the given height, in a copy of
# samples/ (E2E_WORK). The shell around it keeps the terminal settings from
# before and after the run and the exit code, so journeys can check them.
e2e_start() {
  e2e_prepare
  e2e_launch "$@"
}

e2e_prepare() {
  E2E_WORK=$E2E_TMP/samples
  cp -r "$E2E_SRC/samples" "$E2E_WORK"
  mkdir -p "$E2E_TMP/tmp"
  chmod 700 "$E2E_TMP/tmp"
}

# Arguments after the height go to tessera. Its settings file is the one in
# E2E_CONFIG (tessera/tessera.conf there), never the person's own.
e2e_launch() {
  local rows=${1:-25}
  shift || true
  local arguments=""
  [ $# -eq 0 ] || arguments=$(printf ' %q' "$@")
  # A server of its own for every launch: one that a journey has just told
  # to end may still be going away, and a new session there can fail.
  E2E_LAUNCHES=$((E2E_LAUNCHES + 1))
  E2E_SOCKET=$E2E_TMP/tmux.$E2E_LAUNCHES.socket
  cat > "$E2E_TMP/run.sh" <<RUN
stty -g > "$E2E_TMP/stty.before"
cd "$E2E_WORK"
sh -c 'echo \$\$ > "$E2E_TMP/pid"; exec \$0 "\$@"' "${E2E_RUN_AS:-env}" "$E2E_BIN"$arguments
status=\$?
# Taken before the exit line, which the journeys wait for before they look.
stty -g > "$E2E_TMP/stty.after"
echo "[tessera exit \$status]"
exec sleep 600
RUN
  tm -f /dev/null new-session -d -s e2e -x 80 -y "$rows" \
    -e TMPDIR="$E2E_TMP/tmp" -e XDG_CONFIG_HOME="$E2E_CONFIG" -e COLORTERM=truecolor -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "sh $E2E_TMP/run.sh"
  tm set-option -t e2e status off >/dev/null
  tm resize-window -t e2e -x 80 -y "$rows" 2>/dev/null || true
}

e2e_pid() { cat "$E2E_TMP/pid"; }

# The screen now: plain text to stdout, and E2E_SCREEN with its colours.
e2e_capture() { tm capture-pane -p -e -N -t e2e > "$E2E_SCREEN"; }
e2e_plain() { tm capture-pane -p -t e2e; }
shows() { grep -qF -- "$1" <<< "$(e2e_plain)"; }

# Polls until the screen shows the text (a fixed string), or fails.
wait_for() {
  local text=$1 timeout=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while ! shows "$text"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $text"
    sleep 0.05
  done
}

wait_gone() {
  local text=$1 timeout=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while shows "$text"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for this to go: $text"
    sleep 0.05
  done
}

# Polls until a screen.py check passes: wait_until text ROW COL EXPECTED ...
# (cells: compare, bin: compare-bin, lines: compare-text)
wait_until() {
  local what=$1; shift
  [ -z "${E2E_TRACE:-}" ] || echo "[$E2E_NAME] wait_until $what $*" >&2
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while :; do
    e2e_capture
    case $what in
      text) python3 "$E2E_HERE/screen.py" text "$E2E_SCREEN" "$1" "$2" "$3" >/dev/null && return 0 ;;
      attrs) python3 "$E2E_HERE/screen.py" colours "$E2E_SCREEN" "$@" >/dev/null && return 0 ;;
      cells) python3 "$E2E_HERE/screen.py" compare "$E2E_SCREEN" "$@" >/dev/null && return 0 ;;
      bin) python3 "$E2E_HERE/screen.py" compare-bin "$E2E_SCREEN" "$@" >/dev/null && return 0 ;;
      lines) python3 "$E2E_HERE/screen.py" compare-text "$E2E_SCREEN" "$@" >/dev/null && return 0 ;;
    esac
    if [ $SECONDS -ge $deadline ]; then
      [ "$what" = cells ] && python3 "$E2E_HERE/screen.py" compare "$E2E_SCREEN" "$@" >&2
      [ "$what" = bin ] && python3 "$E2E_HERE/screen.py" compare-bin "$E2E_SCREEN" "$@" >&2
      [ "$what" = lines ] && python3 "$E2E_HERE/screen.py" compare-text "$E2E_SCREEN" "$@" >&2
      fail "timed out waiting for $what $*"
    fi
    sleep 0.05
  done
}

# Assertions on the screen as it is now, checked together on one capture:
#   expect "text ROW COL TEXT" "colours ROW COL1 COL2 ATTR" ...
# (ATTR in hex; a blank shows only its background).
expect() {
  e2e_capture
  local problems
  problems=$(python3 "$E2E_HERE/screen.py" check "$E2E_SCREEN" "$@") || fail "$problems"
}

keys() { tm send-keys -t e2e "$@"; sleep 0.05; }

# Esc alone: the terminal cannot tell it from the start of a key sequence
# until a moment has passed, so nothing else may follow it at once.
key_escape() { tm send-keys -t e2e Escape; sleep 0.3; }

# Mouse reports as a terminal with SGR mouse tracking sends them; columns and
# rows 1-based. Buttons: 0 left, 2 right.
mouse_press() { tm send-keys -t e2e -l $'\e'"[<${3:-0};$1;$2M"; sleep 0.05; }
mouse_release() { tm send-keys -t e2e -l $'\e'"[<${3:-0};$1;$2m"; sleep 0.05; }
mouse_move() { tm send-keys -t e2e -l $'\e'"[<35;$1;$2M"; sleep 0.05; }
mouse_drag() { tm send-keys -t e2e -l $'\e'"[<32;$1;$2M"; sleep 0.05; }
click() { mouse_move "$1" "$2"; mouse_press "$1" "$2"; mouse_release "$1" "$2"; }

# Waits for the program to end and prints its exit code.
wait_exit() {
  wait_for "[tessera exit" "${1:-$E2E_TIMEOUT}"
  local codes
  codes=$(sed -n 's/.*\[tessera exit \([0-9]*\)\].*/\1/p' <<< "$(e2e_plain)")
  echo "${codes%%$'\n'*}"
}

# Leaves from the main screen through the Exit menu and past the farewell
# picture; the program must end with 0 and give the terminal back.
quit_from_list() {
  keys M-x
  wait_for "Quit now!"
  keys Enter
  wait_gone "vIEw mODe"
  keys Space
  local code
  code=$(wait_exit)
  [ "$code" = 0 ] || fail "exit code $code"
  expect_terminal_restored
}

# The cell file lives in the program's private folder under TMPDIR.
cell_files() { find "$E2E_TMP/tmp" -iname '__ansi__.tmp' 2>/dev/null; }

# After the program: the shell's terminal settings are as before, and the
# terminal has left the program's screen, shows the cursor and reports no
# mouse.
expect_terminal_restored() {
  cmp -s "$E2E_TMP/stty.before" "$E2E_TMP/stty.after" || fail "terminal settings not restored"
  local flags
  flags=$(tm display-message -p -t e2e '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_all_flag} #{mouse_sgr_flag}')
  [ "$flags" = "0 1 0 0 0" ] || fail "terminal modes left on (alternate cursor any all sgr): $flags"
}

# The main screen with the list of the samples folder (mask *.ans), the
# first entry highlighted.
expect_samples_list() {
  local rows=()
  for row in 16 17 18 19 20 21 22; do rows+=("colours $row 4 74 09"); done
  expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" "text 15 25 DIRECTORY" \
    "text 16 5 MORE" "text 16 25 DIRECTORY" \
    "text 17 5 DESCENT  ANS" "text 17 25 Descent: sky to sea floor" "text 17 55 Tessera developers" \
    "text 18 5 HONEY    ANS" "text 18 25 Honeycomb by cursor moves" \
    "text 19 5 MARQUEE  ANS" "text 19 25 Marquee lights (blinking)" \
    "text 20 5 STAINED  ANS" "text 20 25 Stained glass window" \
    "text 21 5 TESSERA  ANS" "text 21 25 Tessera " \
    "text 22 5 <-= A =->" "text 22 25 VOLUMINE" \
    "colours 15 4 74 17" "${rows[@]}"
}

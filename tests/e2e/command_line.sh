#!/bin/bash
# The command line before any screen: --help and --version answer and end
# with 0; a wrong option, a wrong settings line and a missing PATH each end
# with one line on standard error and status 2, the terminal untouched.
. "$(dirname "$0")/harness.bash"

out=$E2E_TMP/out err=$E2E_TMP/err
run() {
  local status=0
  XDG_CONFIG_HOME=$E2E_CONFIG "$E2E_BIN" "$@" > "$out" 2> "$err" < /dev/null || status=$?
  echo $status
}

[ "$(run --help)" = 0 ] || fail "--help did not end with 0"
grep -q '^Usage: tessera \[OPTIONS\] \[PATH\]' "$out" || fail "no usage: $(head -3 "$out")"
for option in --rows --mode --extended --speed --auto-scroll --mask --ansi --early-page --keep-place --long-names --describe-all --modern --print \
  --format --colors --settings --no-settings --help --version; do
  grep -q -- "  $option" "$out" || fail "the usage leaves out $option"
done
[ ! -s "$err" ] || fail "--help wrote to standard error"

[ "$(run --version)" = 0 ] || fail "--version did not end with 0"
grep -qx 'tessera [0-9][0-9.]*' "$out" || fail "version: $(cat "$out")"

one_line_fault() {
  local expected=$1; shift
  [ "$(run "$@")" = 2 ] || fail "$* did not end with 2"
  [ ! -s "$out" ] || fail "$* wrote to standard output"
  [ "$(wc -l < "$err")" = 1 ] || fail "$* wrote more than one line: $(cat "$err")"
  grep -qF -- "$expected" "$err" || fail "$*: $(cat "$err")"
}
one_line_fault "unknown option '--colour' (see tessera --help)" --colour
one_line_fault "bad value '24' for --rows (25|28|50)" --rows 24
one_line_fault "cannot open '$E2E_TMP/none': No such file or directory" "$E2E_TMP/none"
mkdir -p "$E2E_CONFIG/tessera"
printf 'rows = 50\nmode = sepia\n' > "$E2E_CONFIG/tessera/tessera.conf"
one_line_fault "$E2E_CONFIG/tessera/tessera.conf:2: bad value 'sepia' for mode" "$E2E_TMP"
rm "$E2E_CONFIG/tessera/tessera.conf"

# On a terminal: the message, and the terminal as it was (no alternate
# screen, no raw mode, no mouse reports).
e2e_prepare
e2e_launch 25 --speed 1200
wait_for "[tessera exit"
[ "$(wait_exit)" = 2 ] || fail "a bad option on a terminal did not end with 2"
shows "tessera: bad value '1200' for --speed" || fail "no message on the terminal"
expect_terminal_restored
echo "ok: command line"

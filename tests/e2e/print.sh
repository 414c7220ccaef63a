#!/bin/bash
# --print: the interpreted rows on standard output, into a pipe, with no
# terminal at all, and on a terminal that it leaves as it was; a missing
# file among good ones is named and the others still print (status 1).
. "$(dirname "$0")/harness.bash"

e2e_prepare
cd "$E2E_WORK"
out=$E2E_TMP/out err=$E2E_TMP/err

status=0
"$E2E_BIN" --print stained.ans < /dev/null 2> "$err" | cat > "$out" || status=$?
[ "$status" = 0 ] || fail "into a pipe: status $status"
[ ! -s "$err" ] || fail "into a pipe: $(cat "$err")"
rows=$(wc -l < "$out")
[ "$rows" -ge 20 ] || fail "only $rows rows"
[ "$(grep -c $'\e\\[0m$' "$out")" = "$rows" ] || fail "a row without its reset at the end"
grep -q $'\e\\[[0-9;]*38;2;' "$out" || fail "no 24-bit colours into a pipe"

# A reader that stops early: printing ends quietly, its working files gone.
statuses=$(TMPDIR=$E2E_TMP/tmp "$E2E_BIN" --print $(printf "stained.ans %.0s" {1..20}) 2> "$err" |
  head -c 10 > /dev/null; echo "${PIPESTATUS[0]}")
[ "$statuses" = 0 ] || fail "a closed pipe: status $statuses"
[ ! -s "$err" ] || fail "a closed pipe: $(cat "$err")"
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "working files left: $(ls -A "$E2E_TMP/tmp")"

# No controlling terminal, no terminal on any stream: the same bytes.
status=0
setsid -w "$E2E_BIN" --print stained.ans < /dev/null > "$out.alone" 2> "$err" || status=$?
[ "$status" = 0 ] || fail "with no terminal: status $status: $(cat "$err")"
cmp -s "$out" "$out.alone" || fail "with no terminal the output differs"

status=0
"$E2E_BIN" --print --colors 16 honey.ans missing.ans welcome.txt > "$out" 2> "$err" || status=$?
[ "$status" = 1 ] || fail "a missing file: status $status"
[ "$(cat "$err")" = "tessera: cannot open 'missing.ans': No such file or directory" ] ||
  fail "the failure: $(cat "$err")"
! grep -q $'\e\\[[0-9;]*38;' "$out" || fail "--colors 16 wrote other colours"
grep -q $'\e\\[[0-9;]*9[0-7]' "$out" || fail "--colors 16 wrote no bright colours"
grep -q '^Have fun, and draw something of your own\.$' "$out" || fail "the text after the failure"

"$E2E_BIN" --print --format bin stained.ans > "$out"
[ $(($(wc -c < "$out") % 160)) = 0 ] || fail "--format bin is not whole rows of 80 cells"

# On a terminal: the rows on the screen, and the terminal's modes as before.
e2e_launch 30 --print stained.ans
[ "$(wait_exit)" = 0 ] || fail "on a terminal: status"
expect_terminal_restored
echo "ok: print"

#!/bin/bash
# --print: the interpreted rows on standard output, into a pipe, with no
# terminal at all, and on a terminal that it leaves as it was; a missing
# file among good ones is named and the others still print (status 1);
# pictures as PNG.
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

# Pictures: one to standard output, 80 columns of 8 pixels by 25 rows of
# 16; several into a folder; several with nowhere to go, or a font that is
# not there, end at once with one line and status 2.
"$E2E_BIN" --print --format png stained.ans > "$out" 2> "$err" || fail "png: $(cat "$err")"
[ "$(head -c 8 "$out" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "png: no PNG"
[ "$(od -An -j16 -N8 -tu1 "$out" | tr -s ' ')" = " 0 0 2 128 0 0 1 144" ] ||
  fail "png: not 640x400: $(od -An -j16 -N8 -tu1 "$out")"
"$E2E_BIN" --print --format png welcome.txt > "$out" 2> "$err" || fail "png of a text: $(cat "$err")"
[ "$(od -An -j16 -N4 -tu1 "$out" | tr -s ' ')" = " 0 0 2 128" ] || fail "png of a text: not 640 wide"
mkdir "$E2E_TMP/pictures"
"$E2E_BIN" --print --format png --output "$E2E_TMP/pictures" stained.ans honey.ans 2> "$err" ||
  fail "png into a folder: $(cat "$err")"
[ -s "$E2E_TMP/pictures/stained.png" ] && [ -s "$E2E_TMP/pictures/honey.png" ] ||
  fail "png into a folder: $(ls "$E2E_TMP/pictures")"
status=0
"$E2E_BIN" --print --format png stained.ans honey.ans > "$out" 2> "$err" || status=$?
[ "$status" = 2 ] && [ ! -s "$out" ] || fail "png of two files to standard output: status $status"
[ "$(cat "$err")" = "tessera: pictures of several files need --output DIR" ] ||
  fail "png of two files: $(cat "$err")"
status=0
"$E2E_BIN" --print --format png --font "$E2E_TMP/none.psf" stained.ans > "$out" 2> "$err" ||
  status=$?
[ "$status" = 2 ] && [ "$(wc -l < "$err")" = 1 ] || fail "a missing font: status $status"
grep -q "^tessera: cannot read the font '.*none.psf': " "$err" || fail "a missing font: $(cat "$err")"

# On a terminal: the rows on the screen, and the terminal's modes as before.
e2e_launch 30 --print stained.ans
[ "$(wait_exit)" = 0 ] || fail "on a terminal: status"
expect_terminal_restored
echo "ok: print"

#!/bin/bash
# Start in the samples folder, read the main screen, leave through the Exit
# menu: the farewell picture waits for a key, then the shell shows the three
# farewell lines and the exit code is 0.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
expect "text 1 1 vIEw mODe * sCREEn sIZe * sPEEd * sCROLl * mASk  * pATh  * hELp  * aBOUt *  eXIt" \
  "colours 1 1 80 5D" "text 12 8 File :" "text 12 25 Sauce:" "text 13 25 Name:" \
  "text 13 55 Author:" "colours 12 8 13 09" "colours 12 25 30 09" "colours 13 55 61 09"
expect_samples_list

keys M-x
wait_for "Quit now!"
expect "colours 1 75 80 D1" "colours 4 66 78 D1"
keys Enter
wait_gone "vIEw mODe"
sleep 0.3
! shows "[tessera exit" || fail "the farewell picture did not wait for a key"
keys Space
code=$(wait_exit)
[ "$code" = 0 ] || fail "exit code $code"

# The shell's screen: the title, the dedication, an empty line, the thanks,
# three empty lines, and then the shell goes on.
out=$(e2e_plain)
line() { printf '%s\n' "$out" | sed -n "$1p"; }
[ "$(line 4)" = "Thanks for using my program!" ] || fail "line 4 is not the thanks: $(line 4)"
[ -n "$(line 1)" ] || fail "no title line"
[ -n "$(line 2)" ] || fail "no dedication line"
[ -z "$(line 3)" ] || fail "no empty line before the thanks"
for k in 5 6 7; do [ -z "$(line $k)" ] || fail "line $k after the thanks is not empty"; done
[ "$(line 8)" = "[tessera exit 0]" ] || fail "the shell does not go on right after the empty lines"
expect_terminal_restored
echo "ok: start and quit"

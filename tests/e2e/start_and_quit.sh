#!/bin/bash
# Start in the samples folder, read the main screen, leave through the Exit
# menu: the farewell picture waits for a key, then the shell shows the three
# farewell lines and the exit code is 0.
. "$(dirname "$0")/lib.sh"

e2e_start 25
wait_for "vIEw mODe"
expect_text 1 1 "vIEw mODe * sCREEn sIZe * sPEEd * sCROLl * mASk  * pATh  * hELp  * aBOUt *  eXIt"
expect_attrs 1 1 80 "5D"
expect_text 12 8 "File :"
expect_text 12 25 "Sauce:"
expect_text 13 25 "Name:"
expect_text 13 55 "Author:"
expect_attrs 12 8 13 "09"
expect_samples_list

keys M-x
wait_for "Quit now!"
expect_attrs 1 75 80 "D1"
expect_attrs 4 66 78 "D1"
keys Enter
wait_gone "vIEw mODe"
sleep 0.2
[ -z "$(tm display-message -p -t e2e '#{?pane_dead,dead,}')" ] || fail "program ended before a key was pressed"
shows "[tessera exit" && fail "the farewell picture did not wait for a key"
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

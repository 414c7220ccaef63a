#!/bin/bash
# Ctrl-C in a view leaves at once: the terminal restored, the cell file and
# the private folder gone, the farewell lines on the console, status 130.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
keys Down Down
wait_until attrs 17 4 74 "17"
keys Enter
wait_gone "vIEw mODe"
[ -n "$(cell_files)" ] || fail "no cell file while viewing (looked under TMPDIR)"
keys C-c
code=$(wait_exit)
[ "$code" = 130 ] || fail "exit code $code after Ctrl-C, not 130"
expect_terminal_restored
wait_for "Thanks for using my program!"
shows "Dedicated to the artists of the text-mode scene" || fail "farewell lines missing"
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind in TMPDIR: $(ls -A "$E2E_TMP/tmp")"
echo "ok: Ctrl-C"

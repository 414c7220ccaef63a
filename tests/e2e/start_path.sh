#!/bin/bash
# tessera DIR lists that folder from the start.
. "$(dirname "$0")/harness.bash"

e2e_prepare
e2e_launch 25 "$E2E_WORK/more"
wait_for "vIEw mODe"
wait_for "ZELLIGE  ANS"
expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" "text 16 5 ZELLIGE  ANS"
keys Enter                          # the parent entry leads to the samples
wait_for "DESCENT  ANS"
keys M-x
wait_for "Quit now!"
keys Enter
wait_gone "vIEw mODe"
keys Space
[ "$(wait_exit)" = 0 ] || fail "exit code"
expect_terminal_restored
echo "ok: start path"

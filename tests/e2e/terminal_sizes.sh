#!/bin/bash
# Terminals as they come: an 80 x 24 window that does not grow keeps the
# notice on its last row; grown to 80 x 25 it shows the whole screen; larger
# still, the screen sits in the middle on black, and the mouse counts from
# its corner.
. "$(dirname "$0")/harness.bash"

e2e_start 24
wait_for "Tessera needs a terminal of 80 x 25; this one is 80 x 24"
tm resize-window -t e2e -x 80 -y 25
wait_gone "Tessera needs a terminal"
expect_samples_list

tm resize-window -t e2e -x 100 -y 31
wait_until text 4 11 "vIEw mODe"
expect "colours 1 1 80 00" "colours 4 1 10 00"
click 12 4                        # the View mode title, ten columns and three rows in
wait_for "Grayscale"
keys C-c
code=$(wait_exit)
[ "$code" = 130 ] || fail "exit code $code after Ctrl-C, not 130"
expect_terminal_restored
echo "ok: terminal sizes"

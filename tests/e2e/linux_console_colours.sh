#!/bin/bash
# TERM=linux, whose terminfo entry has eight colours: the screen comes in
# the ANSI colours, never in 256-colour or 24-bit codes.
. "$(dirname "$0")/harness.bash"

e2e_prepare
printf '#!/bin/sh\nexec env -u COLORTERM TERM=linux "$@"\n' > "$E2E_TMP/linux"
chmod +x "$E2E_TMP/linux"
E2E_RUN_AS=$E2E_TMP/linux
e2e_launch 25
wait_for "vIEw mODe"
wait_until attrs 15 4 74 "17"
e2e_capture
! grep -qE '\[([0-9;]*;)?[34]8;[25];' "$E2E_SCREEN" || fail "256-colour or 24-bit codes on TERM=linux"
keys C-c
wait_exit > /dev/null
expect_terminal_restored
echo "ok: linux console colours"

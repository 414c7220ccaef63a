#!/bin/bash
# SIGTERM while a picture is on the screen: the terminal gets its settings
# and modes back, and the cell file is gone.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
for _ in 1 2 3 4 5 6; do keys Down; done
wait_until attrs 21 4 74 "17"
keys Enter
wait_until cells "$E2E_WORK/tessera.ans" 0 25
[ -n "$(cell_files)" ] || fail "no cell file while viewing (looked under TMPDIR)"
kill -TERM "$(e2e_pid)"
code=$(wait_exit)
[ "$code" != 0 ] || fail "exit code 0 after SIGTERM"
expect_terminal_restored
[ -z "$(cell_files)" ] || fail "cell file left behind: $(cell_files)"
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind in TMPDIR: $(ls -A "$E2E_TMP/tmp")"
echo "ok: SIGTERM (exit code $code)"

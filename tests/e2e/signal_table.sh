#!/bin/bash
# Every signal whose default action ends the process, sent during a view:
# the terminal is restored, nothing is left in TMPDIR, and the exit status
# is 128 + the signal's number.
. "$(dirname "$0")/harness.bash"

e2e_prepare
printf '#!/bin/sh\nulimit -c 0\nexec "$@"\n' > "$E2E_TMP/no-core"
chmod +x "$E2E_TMP/no-core"
E2E_RUN_AS=$E2E_TMP/no-core
for signal in HUP INT QUIT ILL ABRT FPE SEGV BUS PIPE ALRM TERM USR1 USR2 XCPU XFSZ VTALRM PROF SYS; do
  rm -f "$E2E_TMP/pid"
  e2e_launch 25
  wait_for "vIEw mODe"
  keys Down Down
  wait_until attrs 17 4 74 "17"
  keys Enter
  wait_gone "vIEw mODe"
  [ -n "$(cell_files)" ] || fail "$signal: no cell file while viewing"
  kill -"$signal" "$(e2e_pid)"
  code=$(wait_exit)
  expected=$((128 + $(kill -l "$signal")))
  [ "$code" = "$expected" ] || fail "$signal: exit code $code, not $expected"
  expect_terminal_restored
  [ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "$signal: left behind in TMPDIR: $(ls -A "$E2E_TMP/tmp")"
  tm kill-server
done
echo "ok: signal table"

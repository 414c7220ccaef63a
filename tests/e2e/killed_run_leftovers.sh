#!/bin/bash
# A run killed outright removes nothing: its private folder stays with the
# cell file's storage. The next start removes it, and leaves alone the folder
# of a run still going beside it.
. "$(dirname "$0")/harness.bash"

view_tessera_ans() {
  wait_for "vIEw mODe"
  for _ in 1 2 3 4 5 6; do keys Down; done
  wait_until attrs 21 4 74 "17"
  keys Enter
  wait_until cells "$E2E_WORK/tessera.ans" 0 25
}

e2e_start 25
view_tessera_ans
killed=$(cell_files)
[ -n "$killed" ] || fail "no cell file while viewing"
pid=$(e2e_pid)
kill -KILL "$pid"
deadline=$((SECONDS + E2E_TIMEOUT))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "still running after SIGKILL"
  sleep 0.05
done
[ -e "$killed" ] || fail "the killed run's cell file went with it"

tm kill-server
e2e_launch 25
view_tessera_ans
[ ! -e "$(dirname "$killed")" ] || fail "the next start left the killed run's folder"
live=$(cell_files)
[ -n "$live" ] || fail "no cell file for the live run"

TMPDIR=$E2E_TMP/tmp "$E2E_BIN" --print "$E2E_WORK/welcome.txt" > /dev/null
[ -e "$live" ] || fail "a start beside a live run took its cell file"
key_escape
quit_from_list
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind: $(ls -A "$E2E_TMP/tmp")"
echo "ok: killed run leftovers"

#!/bin/bash
# A text of one 5 GB line without a line end (sparse, so it takes no room):
# opening it keeps the view searching for the line's end, and meanwhile Esc
# goes back to the list at once, and SIGTERM ends the run at once, with the
# terminal restored. Opening it whole takes a couple of seconds: from the
# Enter that opens it, either is done well within one and a half.
. "$(dirname "$0")/harness.bash"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
soon_after() {
  local took=$(($(now_ms) - $1))
  [ "$took" -lt 1500 ] || fail "$2 took $took ms from the Enter"
}

e2e_prepare
truncate -s 5G "$E2E_WORK/ahuge.ans"
e2e_launch 25
wait_until text 17 5 "AHUGE    ANS"
keys Down Down
wait_until attrs 17 4 74 "17"
start=$(now_ms)
keys Enter
wait_gone "vIEw mODe"
keys Escape
wait_for "vIEw mODe" 3
soon_after "$start" "Esc"
wait_until text 17 5 "AHUGE    ANS"

keys Down Down                      # the list starts again at its first entry
wait_until attrs 17 4 74 "17"
start=$(now_ms)
keys Enter
wait_gone "vIEw mODe"
sleep 0.2
kill -TERM "$(e2e_pid)"
code=$(wait_exit 3)
soon_after "$start" "SIGTERM"
[ "$code" != 0 ] || fail "exit code 0 after SIGTERM"
expect_terminal_restored
echo "ok: Esc and SIGTERM during a search through a 5 GB line (exit code $code)"

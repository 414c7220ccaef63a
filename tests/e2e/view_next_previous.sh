#!/bin/bash
# From a piece in the view, N shows the next piece of the list and P the
# previous one, folders left out, without the main screen in between; at
# either end the view stays. Esc returns to the list on the piece last shown.
# A piece named on the command line goes by its folder's list the same way.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
for row in 16 17; do
  keys Down
  wait_until attrs $row 4 74 "17"
done
keys Enter
pieces=(descent honey marquee stained tessera)
wait_until cells "$E2E_WORK/descent.ans" 0 25
for piece in "${pieces[@]:1}"; do
  keys N
  wait_until cells "$E2E_WORK/$piece.ans" 0 25
  shows "vIEw mODe" && fail "the main screen showed between two pieces"
done
keys N                              # the last piece: the view stays
sleep 0.3
wait_until cells "$E2E_WORK/tessera.ans" 0 25
for ((i = ${#pieces[@]} - 2; i >= 0; i--)); do
  keys P
  wait_until cells "$E2E_WORK/${pieces[i]}.ans" 0 25
done
keys P                              # the first piece: the view stays
sleep 0.3
wait_until cells "$E2E_WORK/descent.ans" 0 25

keys N
wait_until cells "$E2E_WORK/honey.ans" 0 25
key_escape
wait_for "vIEw mODe"
expect "text 18 5 HONEY    ANS" "colours 18 4 74 17" "colours 17 4 74 09"
[ -z "$(cell_files)" ] || fail "a cell file was left behind"
quit_from_list
tm kill-server

e2e_launch 25 stained.ans
wait_until cells "$E2E_WORK/stained.ans" 0 25
keys P
wait_until cells "$E2E_WORK/marquee.ans" 0 25
key_escape
wait_for "vIEw mODe"
expect "text 19 5 MARQUEE  ANS" "colours 19 4 74 17" "colours 15 4 74 09"
quit_from_list
echo "ok: next and previous piece"

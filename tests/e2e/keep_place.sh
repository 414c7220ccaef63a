#!/bin/bash
# With --keep-place the list comes back on the entry it left: the piece
# after a view, the folder after leaving it through its parent entry, each
# in the window row it had. Without it the bar goes to the top after a view.
. "$(dirname "$0")/harness.bash"

# The bar five rows down, on STAINED.ANS; the piece viewed and left.
view_stained_and_back() {
  wait_for "vIEw mODe"
  for row in 16 17 18 19 20; do
    keys Down
    wait_until attrs $row 4 74 "17"
  done
  keys Enter
  wait_until cells "$E2E_WORK/stained.ans" 0 25
  key_escape
  wait_for "vIEw mODe"
}

e2e_start 25 --keep-place
view_stained_and_back
expect "text 20 5 STAINED  ANS" "colours 20 4 74 17" "colours 15 4 74 09"

keys Home Down
wait_until attrs 16 4 74 "17"
keys Enter
wait_for "ZELLIGE  ANS"
keys Home Enter
wait_for "DESCENT  ANS"
expect "text 16 5 MORE" "colours 16 4 74 17" "colours 15 4 74 09"
quit_from_list

e2e_launch 25
view_stained_and_back
expect_samples_list
echo "ok: keep the place"

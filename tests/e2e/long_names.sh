#!/bin/bash
# With --long-names the list shows the host's names: three pieces whose
# names share the start of their 8.3 aliases (UNGENA~1 to ~3) are told
# apart by their ends, the folder's host path shows on the panel's bottom
# row, the search finds a piece by its long name, and the Path editor takes
# a host path longer than a DOS path. --modern turns it on
# with the record of every file, whatever its extension.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && for n in 1 2 3; do cp descent.ans "Ungenannte Skizze Nummer $n.ans"; done &&
  cp honey.ans "Honey Comb.ice")
far="$E2E_TMP/A folder whose name alone is longer than any path a DOS program could take"
mkdir "$far" && cp "$E2E_WORK/descent.ans" "$far/Far Descent.ans"
e2e_launch 25 --long-names --mask '*.*'
wait_for "/samples"
keys End
wait_for "Ungenannte»er 3.ans"
expect "text 24 4 $E2E_WORK " \
  "text 18 5 Ungenannte»er 1.ans Descent: sky to sea floor" \
  "text 19 5 Ungenannte»er 2.ans Descent: sky to sea floor" \
  "text 20 5 Ungenannte»er 3.ans Descent: sky to sea floor"
shows "HONEYC~1" && fail "a long name left as its alias"
shows "Honey Comb.ice      Honeycomb" && fail "an .ICE piece described without --describe-all"

# The search looks at the long names too.
keys /
tm send-keys -t e2e -l "nummer 2"
keys Enter
wait_gone "Ungenannte»er 3.ans"
expect "text 16 5 Ungenannte»er 2.ans" "text 14 4 Find: nummer 2"

# The Path editor takes a host path longer than a DOS path, scrolling.
keys M-d
wait_for "pATh"
keys Enter End
for _ in $(seq 67); do tm send-keys -t e2e BSpace; done
tm send-keys -t e2e -l "$far"
keys Enter
wait_for "Far Descent.ans"
quit_from_list

e2e_launch 25 --modern --mask '*.*'
wait_for "Honey Comb.ice      Honeycomb by cursor moves"
expect "text 17 5 descent.ans " "text 24 4 $E2E_WORK "
quit_from_list

# Without them the list is as it always was.
e2e_launch 25 --mask '*.*'
wait_for "HONEYC~1 ICE"
expect "text 19 5 HONEYC~1 ICE$(printf '%30s' '')" "text 24 4 $(printf '%40s' '')"
quit_from_list
echo "ok: long names"

#!/bin/bash
# Open an ANSI file: the first page shows the cells the file describes,
# colours included; paging moves by whole lines and pages; Esc returns to
# the same list. Then the long scroller, which is paged from the cell file on
# disk rather than from memory.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
for _ in 1 2 3 4 5 6; do keys Down; done
wait_until attrs 21 4 74 "17"
keys Enter
art=$E2E_WORK/tessera.ans          # 44 lines
wait_until cells "$art" 0 25
keys NPage
wait_until cells "$art" 19 25       # less than a page left: the last page
keys PPage
wait_until cells "$art" 0 25
keys Down
wait_until cells "$art" 1 25
keys Down
wait_until cells "$art" 2 25
keys Up
wait_until cells "$art" 1 25
keys End
wait_until cells "$art" 19 25
keys Down                           # at the end: nothing moves
sleep 0.2
wait_until cells "$art" 19 25
keys Home
wait_until cells "$art" 0 25
key_escape
wait_for "vIEw mODe"
expect_samples_list

for _ in 1 2; do keys Down; done
wait_until attrs 17 4 74 "17"
keys Enter
long=$E2E_WORK/descent.ans         # 480 lines
wait_until cells "$long" 0 25
keys NPage
wait_until cells "$long" 25 25
keys NPage
wait_until cells "$long" 50 25
keys End
wait_until cells "$long" 455 25
keys PPage
wait_until cells "$long" 430 25
keys Up
wait_until cells "$long" 429 25
keys Home
wait_until cells "$long" 0 25
key_escape
wait_for "vIEw mODe"
expect "text 17 5 DESCENT  ANS"
echo "ok: view ANSI"

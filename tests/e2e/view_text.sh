#!/bin/bash
# A plain text file, chosen through the Mask menu, paged to its end and back:
# one file line per row, tabs expanded, white on black.
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
keys M-m
wait_for "*.TXT"
keys Down Down Down
keys Enter
wait_for "WELCOME  TXT"
expect "text 17 5 WELCOME  TXT"
keys Down Down
wait_until attrs 17 4 74 "17"
keys Enter
text=$E2E_WORK/welcome.txt         # 70 lines: the last page starts at line 45
wait_until lines "$text" 0 25
keys NPage
wait_until lines "$text" 25 25
keys NPage
wait_until lines "$text" 45 25
keys Down                           # at the end: nothing moves
sleep 0.2
wait_until lines "$text" 45 25
keys Up
wait_until lines "$text" 44 25
keys PPage
wait_until lines "$text" 19 25
keys End
wait_until lines "$text" 45 25
keys Home
wait_until lines "$text" 0 25
keys Down
wait_until lines "$text" 1 25
key_escape
wait_for "vIEw mODe"
expect "text 17 5 WELCOME  TXT"
echo "ok: view text"

#!/bin/bash
# The list follows the mask and the path: *.TXT, then the subfolder typed in
# the path editor (in lower case; the editor makes it upper case).
. "$(dirname "$0")/harness.bash"

e2e_start 25
wait_for "vIEw mODe"
keys M-m
wait_for "*.NFO"
keys Down Down Down
wait_until attrs 7 42 50 "D1"
keys Enter
wait_for "WELCOME  TXT"
expect "text 16 5 MORE" "text 17 5 WELCOME  TXT" "text 18 5 <-= A =->"

keys M-d
wait_until text 4 14 "C:\\"
keys Enter
tm send-keys -t e2e -l '\more'
wait_for "\\MORE"
keys Enter
wait_for "NOTES    TXT"
expect "text 15 25 DIRECTORY" "text 16 5 NOTES    TXT" "text 17 5 <-= A =->"

# Mask *.ANS again: the piece in the subfolder, with its title.
keys M-m
wait_for "*.NFO"
keys Down
keys Enter
wait_for "ZELLIGE  ANS"
expect "text 16 25 Zellige star tiles"

# The parent entry leads back up.
keys Home Enter
wait_for "DESCENT  ANS"
expect "text 16 5 MORE"
echo "ok: mask and path"

#!/bin/bash
# tessera DIR lists that folder from the start; tessera FILE shows the file
# at once, and Esc returns to the list of its folder, however deep it is;
# tessera PACK lists the art pack.
. "$(dirname "$0")/harness.bash"

e2e_prepare
e2e_launch 25 "$E2E_WORK/more"
wait_for "ZELLIGE  ANS"
expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" "text 16 5 ZELLIGE  ANS"
keys Enter                          # the parent entry leads to the samples
wait_for "DESCENT  ANS"
quit_from_list
tm kill-server

# A relative path, from the folder the shell is in.
e2e_launch 25 more/zellige.ans
wait_until cells "$E2E_WORK/more/zellige.ans" 0 25
! shows "vIEw mODe" || fail "the list came before the view"
key_escape
wait_for "ZELLIGE  ANS"
expect "text 16 5 ZELLIGE  ANS"
quit_from_list
tm kill-server

# A file in a folder too deep for a DOS path: its folder is a drive of its own.
deep=$E2E_WORK/$(printf 'a%.0s' {1..40})/$(printf 'b%.0s' {1..40})
mkdir -p "$deep"
cp "$E2E_WORK/more/zellige.ans" "$deep/deep piece.ans"
e2e_launch 25 "$deep/deep piece.ans"
wait_until cells "$deep/deep piece.ans" 0 25
key_escape
wait_for "DEEPPI~1 ANS"
quit_from_list
tm kill-server

# An art pack is a folder: tessera PACK lists its members.
(cd "$E2E_WORK" && python3 -c '
import zipfile
with zipfile.ZipFile("pack.zip", "w") as z:
    z.write("more/zellige.ans", "ZELLIGE.ANS")
')
e2e_launch 25 pack.zip
wait_for "ZELLIGE  ANS"
expect "text 16 5 ZELLIGE  ANS"
quit_from_list
echo "ok: start path"

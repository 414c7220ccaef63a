#!/bin/bash
# An art pack opens as a folder: Enter on the ZIP in the list shows its
# members with their SAUCE titles, a member opens in the view, and the
# parent entry leads back to the folder that holds the pack.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import zipfile
with zipfile.ZipFile("pack.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for source, member in (("tessera.ans", "TESSERA.ANS"), ("honey.ans", "honey.ans"),
                           ("more/zellige.ans", "Zellige.ans"), ("welcome.txt", "art/welcome.txt")):
        z.write(source, member)
')
e2e_launch 25
wait_for "PACK     ZIP"
expect "text 17 5 PACK     ZIP" "text 17 25 DIRECTORY"
for row in 16 17; do
  keys Down
  wait_until attrs $row 4 74 "17"
done
keys Enter
wait_for "ZELLIGE  ANS"
expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" \
  "text 16 5 ART" "text 16 25 DIRECTORY" \
  "text 17 5 HONEY    ANS" "text 17 25 Honeycomb by cursor moves" \
  "text 18 5 TESSERA  ANS" "text 18 25 Tessera " \
  "text 19 5 ZELLIGE  ANS" "text 19 25 Zellige star tiles"

for row in 16 17 18; do
  keys Down
  wait_until attrs $row 4 74 "17"
done
keys Enter
wait_until cells "$E2E_WORK/tessera.ans" 0 25
key_escape
wait_for "ZELLIGE  ANS"
expect "text 18 5 TESSERA  ANS" "colours 15 4 74 17"

keys Home Enter
wait_for "DESCENT  ANS"
expect "text 17 5 PACK     ZIP" "text 18 5 DESCENT  ANS"

# The path editor takes a folder inside the pack: it starts on the folder
# of the piece last viewed, the pack's root with its backslash, and a name
# typed on leads into it.
keys M-d
wait_until text 4 14 "C:\\"
keys Enter
tm send-keys -t e2e -l 'art'
wait_for "\\PACK.ZIP\\ART"
keys Enter
keys M-m
wait_for "*.NFO"
keys Down Down Down
wait_until attrs 7 42 50 "D1"
keys Enter
wait_for "WELCOME  TXT"
expect "text 15 25 DIRECTORY" "text 16 5 WELCOME  TXT"
echo "ok: enter an archive"

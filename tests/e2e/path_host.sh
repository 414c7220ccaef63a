#!/bin/bash
# The Path editor takes the host's own paths: an absolute one with long
# names, one relative to the folder listed that leads into a pack. One that
# cannot be listed says why on the panel's bottom row and the editor stays
# open; Enter on a member that cannot be unpacked says why as well.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && mkdir "My Art Folder" && cp more/zellige.ans "My Art Folder/" && python3 -c '
import zipfile
with zipfile.ZipFile("Art Pack.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.write("honey.ans", "HONEY.ANS")
    z.writestr("SPOILT.ANS", bytes(range(256)) * 64)
data = bytearray(open("Art Pack.zip", "rb").read())
start = data.index(b"SPOILT.ANS") + len("SPOILT.ANS")
for k in range(start, start + 300): data[k] = 0xFF
open("Art Pack.zip", "wb").write(data)
')

# Replaces the editor's text with the one given and presses Enter.
edit_path() {
  keys M-d
  wait_for "pATh"
  keys Enter
  keys End
  for _ in $(seq 67); do tm send-keys -t e2e BSpace; done
  tm send-keys -t e2e -l "$1"
  keys Enter
}

e2e_launch 25
wait_for "DESCENT  ANS"
edit_path "$E2E_WORK/My Art Folder"
wait_for "ZELLIGE  ANS"
expect "text 16 25 Zellige star tiles"

edit_path "../Art Pack.zip"
wait_for "SPOILT   ANS"
expect "text 16 5 HONEY    ANS" "text 16 25 Honeycomb by cursor moves"

# A member that cannot be unpacked: the list stays and says why.
keys Down Down
wait_until attrs 17 4 74 "17"
keys Enter
wait_for "SPOILT.ANS cannot be unpacked: damaged, encrypted or an unknown method"
keys Up
wait_gone "cannot be unpacked"

# A path that cannot be listed: the message, the editor still open on it.
edit_path "/no/such/folder"
wait_for "No such folder: /no/such/folder"
expect "text 4 14 /no/such/folder "
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
tm send-keys -t e2e -l "$E2E_WORK/more"
wait_gone "No such folder"
keys Enter
wait_for "ZELLIGE  ANS"
keys M-d
wait_for "SAMPLES\\MORE"
key_escape
quit_from_list
echo "ok: host paths in the Path editor"

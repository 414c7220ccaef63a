#!/bin/bash
# F2 opens the information window on the current entry: a piece's whole
# SAUCE record in words with its comment lines, scrolled with the page keys;
# Esc gives back the screen underneath as it was, on the list and in the
# view alike. On a pack it shows the pack's FILE_ID.DIZ.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import struct, zipfile
def sauce(title, comments):
    record = b"SAUCE00" + title.ljust(35).encode() + b"Ann Artist".ljust(20) + b"Tiles".ljust(20)
    record += b"19960731" + struct.pack("<IBBHHHHBB", 1234, 1, 1, 80, 25, 0, 0, len(comments), 0x05)
    record += b"IBM VGA".ljust(22, b"\0")
    block = b"COMNT" + b"".join(c.ljust(64).encode() for c in comments)
    return block + record
art = b"\x1b[1;33mnotes\r\n" * 3 + b"\x1a"
lines = ["comment line %02d" % n for n in range(1, 31)]
open("notes.ans", "wb").write(art + sauce("Notes in the margin", lines))
with zipfile.ZipFile("pack.zip", "w") as z:
    z.writestr("FILE_ID.DIZ", "The pack of the month\r\nninety-six\r\n")
    z.writestr("NOTES.ANS", art + sauce("Packed notes", ["inside"]))
')
e2e_launch 25
wait_for "NOTES    ANS"
for row in 16 17 18 19 20 21; do
  keys Down
  wait_until attrs $row 4 74 "17"
done
e2e_capture
python3 "$E2E_HERE/screen.py" bin "$E2E_SCREEN" "$E2E_TMP/list.bin"
keys F2
wait_for "Information"
expect "text 4 7 Listed as NOTES.ANS" "text 5 7 DOS path: C:" \
  "text 10 7 Author:   Ann Artist" "text 11 7 Group:    Tiles" "text 12 7 Date:     1996-07-31" \
  "text 13 7 Size:     1234 bytes without the record" "text 14 7 Type:     character, ANSi" \
  "text 15 7 Width:    80 characters" "text 16 7 Lines:    25" \
  "text 17 7 Flags:    iCE colours, 9-pixel letters, no aspect ratio asked" \
  "text 18 7 Font:     IBM VGA" "text 19 7 Comments:" "text 20 7 comment line 01" \
  "colours 4 7 74 1e"
shows "Host:     $E2E_WORK/notes.ans" || fail "no host path"
keys NPage
wait_for "comment line 20"
keys End
wait_for "comment line 30"
expect "text 22 7 comment line 30" "text 4 7 comment line 12"
shows " 28-46 of 46  Esc closes " || fail "no place in the frame"
keys Up
wait_until text 22 7 "comment line 29"
key_escape
wait_until bin "$E2E_TMP/list.bin" 25 bright

keys Enter
wait_until cells "$E2E_WORK/notes.ans" 0 25
keys F2
wait_for "Information"
expect "text 9 7 Title:    Notes in the margin"
key_escape
wait_gone "Information"
wait_until cells "$E2E_WORK/notes.ans" 0 25
key_escape
wait_for "vIEw mODe"
expect "text 21 5 NOTES    ANS"

keys Home Down Down
wait_until attrs 17 4 74 "17"
expect "text 17 5 PACK     ZIP"
keys F2
wait_for "Information"
expect "text 4 7 Listed as PACK.ZIP, a folder" "text 8 7 FILE_ID.DIZ" \
  "text 9 7 The pack of the month" "text 10 7 ninety-six"
key_escape
wait_gone "Information"
keys Enter
wait_for "Packed notes"
keys Down
wait_until attrs 16 4 74 "17"
keys F2
wait_for "Information"
expect "text 10 7 Title:    Packed notes" "text 21 7 inside"
expect "text 7 7 Inside:   NOTES.ANS"
shows "Pack:     $E2E_WORK/pack.zip" || fail "no pack named"
key_escape
wait_gone "Information"
quit_from_list
echo "ok: information window"

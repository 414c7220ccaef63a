#!/bin/bash
# With the full reading an XBin piece is a picture, not a page of text: its
# cells show at its own width, and F2 names its format and says that its
# own font cannot show here.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import struct
header = b"XBIN\x1a" + struct.pack("<HHBB", 12, 2, 16, 0x02)
font = b"\x55" * (256 * 16)
cells = b"".join(bytes([ord(c), 0x1e]) for c in "binary cells") + \
        b"".join(bytes([ord(c), 0x4f]) for c in "second row!!")
open("tiles.xb", "wb").write(header + font + cells)
')
e2e_launch 25 --ansi full "$E2E_WORK/tiles.xb"
wait_for "binary cells"
expect "text 1 1 binary cells" "text 2 1 second row!!" "colours 1 1 12 1e" "colours 2 1 12 4f"
keys F2
wait_for "Information"
wait_for "Format:   XBin"
shows "its own font (256 characters, 16 rows): not shown here" ||
  fail "the window does not tell of the font"
key_escape
wait_gone "Information"
key_escape
wait_for "vIEw mODe"
quit_from_list

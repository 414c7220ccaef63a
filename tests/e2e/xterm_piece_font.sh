#!/bin/bash
# In a real terminal, xterm drawing sixel images: with the full reading, an
# XBin piece with a font of 512 glyphs of its own and a record that asks for
# 9-pixel letter spacing shows in the view as the very pixels of its
# --print --format png: its glyphs, attribute bit 3 picking the second 256,
# in columns of nine, 720 pixels wide.
. "$(dirname "$0")/harness.bash"
. "$E2E_HERE/xterm.bash"

xterm_require_tools

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import struct
# Non-blink, a font of 512 glyphs: every glyph a pattern of its own.
header = b"XBIN\x1a" + struct.pack("<HHBB", 80, 25, 16, 0x02 | 0x08 | 0x10)
font = bytes((g * 37 + r * 11 + (g >> 3)) & 0xFF for g in range(512) for r in range(16))
cells = b"".join(bytes([(i * 7 + 1) & 0xFF, (i * 37 + 11) & 0xFF]) for i in range(80 * 25))
# The record: an XBin of 80 x 25 whose flags ask for 9-pixel letter spacing.
record = (b"SAUCE00" + b"Own font".ljust(35) + b" " * 40 + b"20270104" +
          struct.pack("<IBBHHHHBB", len(header + font + cells), 6, 0, 80, 25, 0, 0, 0, 0x04) +
          b"\0" * 22)
open("glyphs.xb", "wb").write(header + font + cells + b"\x1a" + record)
')
"$E2E_BIN" --print --format png --ansi full "$E2E_WORK/glyphs.xb" >"$E2E_TMP/glyphs.png"
xterm_picture "$E2E_TMP/glyphs.png" "$E2E_TMP/glyphs.ppm"
size=$(python3 -c 'import sys; d = open(sys.argv[1], "rb").read(24); print(int.from_bytes(d[16:20], "big"), int.from_bytes(d[20:24], "big"))' "$E2E_TMP/glyphs.png")
[ "$size" = "720 400" ] || fail "the picture is $size, not 720 400"

# 90 columns of 8 pixels: the picture's 720 at a scale of one, and a row to
# spare below it for sixel.
XTERM_COLUMNS=90
xterm_start vt340 26 --graphics sixel --ansi full glyphs.xb
xterm_wait_for "$E2E_TMP/glyphs.ppm"
xterm_keys ctrl+c
status=$(xterm_wait_exit)
[ "$status" = 130 ] || fail "exit status $status after Ctrl-C"
xterm_stop
echo "ok: a piece's own font in a real terminal"

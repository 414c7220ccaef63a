#!/bin/bash
# A pack of 300 members named as packs, each unpacking to 60 MiB: entering
# it lists them at once, and Ctrl-C right after Enter ends the run within a
# second, with the terminal restored and nothing left under TMPDIR. The
# same members named as art list at once too, without descriptions.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import struct, zlib
data = bytes(60 << 20)
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = packer.compress(data) + packer.flush()
crc = zlib.crc32(data)
for pack, ext in (("many.zip", b"zip"), ("arts.zip", b"ans")):
  central = b""
  with open(pack, "wb") as out:
    for n in range(300):
        name, offset = b"part%03d." % n + ext, out.tell()
        out.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0x21, crc, len(packed),
                              len(data), len(name), 0) + name + packed)
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0x21, crc,
                               len(packed), len(data), len(name), 0, 0, 0, 0, 0, offset) + name
    start = out.tell()
    out.write(central + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 300, 300, len(central),
                                    start, 0))
')

# Started in the pack, the list of its members shows well within a second.
e2e_launch 25 --mask '*.*' many.zip
wait_for "PART000  ZIP" 2
expect "text 16 5 PART000  ZIP" "text 23 5 PART007  ZIP"
quit_from_list
e2e_launch 25 --mask '*.*' arts.zip
wait_for "PART000  ANS" 2
quit_from_list
rm "$E2E_WORK/arts.zip"

e2e_launch 25
wait_for "MANY     ZIP"
keys Down
wait_until attrs 16 4 74 "17"
keys Enter C-c
started=$SECONDS
code=$(wait_exit 2)
[ "$code" = 130 ] || fail "exit code $code after Ctrl-C, not 130"
[ $((SECONDS - started)) -le 1 ] || fail "Ctrl-C took $((SECONDS - started)) s to end the run"
expect_terminal_restored
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind in TMPDIR: $(ls -A "$E2E_TMP/tmp")"
echo "ok: Ctrl-C while entering a pack"

#!/bin/bash
# Without a libarchive that loads, the program still starts, and an art pack
# is a file like any other: one the mask (*.ans) leaves out of the list.
. "$(dirname "$0")/harness.bash"

e2e_prepare
(cd "$E2E_WORK" && python3 -c '
import zipfile
with zipfile.ZipFile("pack.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.write("tessera.ans", "TESSERA.ANS")
')
mkdir "$E2E_TMP/lib"
: > "$E2E_TMP/lib/libarchive.so.13"
E2E_RUN_AS="env LD_LIBRARY_PATH=$E2E_TMP/lib" e2e_launch 25
wait_for "DESCENT  ANS"
expect "text 16 5 MORE" "text 17 5 DESCENT  ANS"
shows "PACK     ZIP" && fail "the pack is listed as a folder"
quit_from_list
echo "ok: an archive without the library"

#!/bin/bash
# The settings file sets the start values: 50 rows and Grayscale from the
# first view on, as if chosen from the menus; the command line wins over it.
. "$(dirname "$0")/harness.bash"

mkdir -p "$E2E_CONFIG/tessera"
cat > "$E2E_CONFIG/tessera/tessera.conf" <<'CONF'
# the evening look
rows = 50
mode = grayscale
mask = *.*        # every file
CONF

e2e_prepare
e2e_launch 50 --mask '*.ans'
wait_for "vIEw mODe"
wait_for "TESSERA  ANS"
! shows "WELCOME  TXT" || fail "the command line's mask did not win"
for _ in 1 2 3 4 5 6; do keys Down; done
wait_until attrs 33 4 74 "17"      # the 25-row main screen sits 12 rows down
keys Enter
wait_until cells "$E2E_WORK/tessera.ans" 0 50 grayscale
key_escape
wait_for "vIEw mODe"
quit_from_list
echo "ok: settings file"

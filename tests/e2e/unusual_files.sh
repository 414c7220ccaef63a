#!/bin/bash
# A file the user may read but not write opens and shows; a file that was
# removed after the list was drawn shows nothing, and the list comes back
# without it.
. "$(dirname "$0")/harness.bash"

# Permissions mean nothing to root, so root runs the program as nobody.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  E2E_RUN_AS="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
e2e_prepare
chmod 444 "$E2E_WORK/honey.ans"
if [ -n "${E2E_RUN_AS:-}" ]; then
  chmod 755 "$E2E_TMP"
  chown -R 65534:65534 "$E2E_TMP/tmp" "$E2E_WORK"
  # The build folder may lie where nobody cannot reach it.
  cp "$E2E_BIN" "$E2E_TMP/tessera"
  chmod 755 "$E2E_TMP/tessera"
  E2E_BIN=$E2E_TMP/tessera
fi
e2e_launch 25
wait_for "vIEw mODe"

for _ in 1 2 3; do keys Down; done
wait_until attrs 18 4 74 "17"
keys Enter
wait_until cells "$E2E_WORK/honey.ans" 0 25
key_escape
wait_for "vIEw mODe"

rm "$E2E_WORK/marquee.ans"
for _ in 1 2 3 4; do keys Down; done
wait_until attrs 19 4 74 "17"
expect "text 19 5 MARQUEE  ANS"
keys Enter
wait_until text 19 5 "STAINED  ANS"
expect "text 1 1 vIEw mODe" "text 18 5 HONEY    ANS" "colours 15 4 74 17"
echo "ok: unusual files"

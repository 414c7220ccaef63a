#!/bin/bash
# The cell file's place on a disk with no room left: a TMPDIR on a full disk
# is passed over for XDG_RUNTIME_DIR; with no place that has room the view
# says so in one line and goes back to the list, and --print names the cause
# and fails, instead of an empty picture passed off as the piece. Full disks
# are small tmpfs mounts in a mount namespace of their own, which takes root.
. "$(dirname "$0")/harness.bash"

if [ "$(id -u)" != 0 ] || ! unshare -m sh -c 'mount -t tmpfs -o size=64k probe /mnt' 2>/dev/null; then
  echo "skipped: making a full disk needs root and mount namespaces"
  exit 0
fi

# Runs a command with a full 64 KB tmpfs on FULL (a folder or /tmp) that only
# it sees, and its TMPDIR there. The journey's own folder stays in sight
# where it was, should the tmpfs cover it.
cat > "$E2E_TMP/on-full-disk" <<SH
full=\$1
shift
case "$E2E_TMP" in "\$full"/*) mount --bind "$E2E_TMP" /mnt || exit 97 ;; esac
mount -t tmpfs -o size=64k tessera-full "\$full" || exit 97
case "$E2E_TMP" in "\$full"/*) mkdir -p "$E2E_TMP" && mount --move /mnt "$E2E_TMP" || exit 97 ;; esac
dd if=/dev/zero of="\$full/fill" bs=4k 2>/dev/null
exec env TMPDIR="\$full" "\$@"
SH

open_tessera_ans() {
  wait_for "vIEw mODe"
  for _ in 1 2 3 4 5 6; do keys Down; done
  wait_until attrs 21 4 74 "17"
  keys Enter
}

e2e_prepare
# The binary may lie under /tmp too (a build in a clone there): a copy in the
# journey's folder stays in sight when the tmpfs covers /tmp.
cp "$E2E_BIN" "$E2E_TMP/tessera"
E2E_BIN=$E2E_TMP/tessera
mkdir "$E2E_TMP/full"
E2E_RUN_AS="unshare -m sh $E2E_TMP/on-full-disk $E2E_TMP/full env XDG_RUNTIME_DIR=$E2E_TMP/tmp" \
  e2e_launch 25
open_tessera_ans
wait_until cells "$E2E_WORK/tessera.ans" 0 25
[ -n "$(cell_files)" ] || fail "no cell file in XDG_RUNTIME_DIR while viewing"
key_escape
wait_for "vIEw mODe"
quit_from_list
[ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind: $(ls -A "$E2E_TMP/tmp")"

tm kill-server
E2E_RUN_AS="unshare -m sh $E2E_TMP/on-full-disk /tmp env -u XDG_RUNTIME_DIR" e2e_launch 25
open_tessera_ans
wait_for "no room for the cell file in /tmp (it needs 32 KB free)"
key_escape
wait_for "vIEw mODe"
expect_samples_list
quit_from_list

set +e
unshare -m sh "$E2E_TMP/on-full-disk" /tmp env -u XDG_RUNTIME_DIR "$E2E_BIN" --print \
  "$E2E_WORK/tessera.ans" > "$E2E_TMP/out" 2> "$E2E_TMP/err"
code=$?
set -e
[ "$code" = 1 ] || fail "--print exit code $code"
[ ! -s "$E2E_TMP/out" ] || fail "--print wrote $(wc -c < "$E2E_TMP/out") bytes"
grep -qF "no room for the cell file" "$E2E_TMP/err" || fail "--print said: $(cat "$E2E_TMP/err")"
echo "ok: full disk"

#!/bin/bash
# A paste larger than the keyboard holds is taken whole: 4,200 Down keys
# and Enter, pasted at once into a list of 4,200 files, open the last one.
# A pipe where the settings file should be ends the start at once.
. "$(dirname "$0")/harness.bash"

# The list waits for the retrace at every step, some seventy a second.
E2E_TIMEOUT=90
e2e_prepare
many=$E2E_TMP/many
mkdir "$many"
for i in $(seq -w 1 4200); do echo "piece $i" > "$many/p$i.txt"; done
e2e_launch 25 --mask '*.*' "$many"
wait_for "P0001    TXT"
tm send-keys -t e2e -N 4200 Down
tm send-keys -t e2e Enter
wait_for "piece 4200"
key_escape
wait_for "vIEw mODe"
quit_from_list

mkdir -p "$E2E_CONFIG/tessera"
mkfifo "$E2E_CONFIG/tessera/tessera.conf"
err=$E2E_TMP/err
status=0
XDG_CONFIG_HOME=$E2E_CONFIG timeout 5 "$E2E_BIN" "$E2E_TMP" > /dev/null 2> "$err" < /dev/null || status=$?
[ "$status" = 2 ] || fail "a pipe as the settings file gave status $status"
[ "$(wc -l < "$err")" = 1 ] || fail "more than one line: $(cat "$err")"
grep -qF "cannot read settings file '$E2E_CONFIG/tessera/tessera.conf': not a file" "$err" ||
  fail "the line: $(cat "$err")"
echo "ok: pasted keys"

#!/bin/bash
# Started in a folder whose path is 85 characters long (too long for a DOS
# path), Tessera lists that folder as drive D:'s root with its pieces, opens
# one, and the parent entry walks back up through the folders above it.
. "$(dirname "$0")/harness.bash"

e2e_prepare
deep=$E2E_TMP
while [ $((${#deep} + 10)) -lt 85 ]; do deep=$deep/level-$((${#deep} % 10))a; done
# The last folder takes the 1 to 9 characters left, as a valid DOS name.
room=$((85 - ${#deep} - 1))
if [ $room -le 8 ]; then
  last=abcdefgh; last=${last:0:$room}; listed=${last^^}
else
  last=abcde.ijk; listed="ABCDE    IJK"
fi
deep=$deep/$last
[ ${#deep} -eq 85 ] || fail "the start folder is ${#deep} characters long, not 85"
mkdir -p "$deep"
cp "$E2E_WORK/descent.ans" "$E2E_WORK/honey.ans" "$deep/"
E2E_WORK=$deep
e2e_launch 25
wait_for "HONEY    ANS"
expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" \
  "text 16 5 DESCENT  ANS" "text 16 25 Descent: sky to sea floor" "text 17 5 HONEY    ANS" \
  "text 20 5 <-= D =->"

# The path editor shows where the list is: the root of the new drive.
keys M-d
wait_until text 4 14 "D:\\"
key_escape
wait_for "DESCENT  ANS"

# A piece of the deep folder opens, and Esc comes back to its list.
keys Down Enter
wait_until cells "$deep/descent.ans" 0 25
key_escape
wait_for "DESCENT  ANS"
expect "text 16 5 DESCENT  ANS" "text 20 5 <-= D =->"

# Up: the folder above lists the start folder among its own folders.
keys Home Enter
wait_for "$listed"
expect "text 15 5 $(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')" "text 16 5 $listed"

# Up again and again: every step has its parent entry until the host's root,
# drive C:\ (the first list without one); the drives made on the way stay.
up_dir=$(printf '\u25b2\u25b2 UP DIR \u25b2\u25b2')
for step in $(seq 1 30); do
  e2e_capture
  python3 "$E2E_HERE/screen.py" text "$E2E_SCREEN" 15 5 "$up_dir" >/dev/null || break
  [ "$step" -lt 30 ] || fail "no root after 30 steps up"
  keys Home Enter
  sleep 0.2
done
keys End
wait_for "<-= E =->"
expect "text 22 5 <-= D =->" "text 23 5 <-= E =->"

keys M-x
wait_for "Quit now!"
keys Enter
sleep 0.3
keys Space
code=$(wait_exit)
[ "$code" = 0 ] || fail "exit code $code"
echo "ok: deep start folder"

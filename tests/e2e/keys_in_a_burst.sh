#!/bin/bash
# Keys that come faster than the program takes them all arrive, in order: a
# path pasted into the path editor whole, ten Down keys sent together as ten
# lines in a view.
. "$(dirname "$0")/harness.bash"

e2e_prepare
mkdir -p "$E2E_WORK/aaaaaaaa/bbbbbbbb/cccccccc/dd"
cp "$E2E_WORK/tessera.ans" "$E2E_WORK/aaaaaaaa/bbbbbbbb/cccccccc/dd/found.ans"
e2e_launch 25
wait_for "vIEw mODe"
keys M-d
wait_until text 4 14 "C:\\"
keys Enter
tm send-keys -t e2e -l '\aaaaaaaa\bbbbbbbb\cccccccc\dd'   # 30 characters at once
keys Enter
wait_for "FOUND    ANS"

keys Down
wait_until attrs 16 4 74 "17"
keys Enter
art=$E2E_WORK/aaaaaaaa/bbbbbbbb/cccccccc/dd/found.ans
wait_until cells "$art" 0 25
tm send-keys -t e2e Down Down Down Down Down Down Down Down Down Down
wait_until cells "$art" 10 25
echo "ok: keys in a burst"

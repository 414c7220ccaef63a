#!/bin/bash
# A folder of 100,000 pieces lists whole: End shows the last name in sorted
# order just above the drive entries, however the host happened to store
# the names.
. "$(dirname "$0")/harness.bash"

e2e_prepare
read -r first last < <(python3 - "$E2E_WORK/big" <<'PY'
import os, random, sys
folder = sys.argv[1]
os.mkdir(folder)
rng = random.Random(7)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
names = set()
while len(names) < 100000:
    names.add("".join(rng.choice(letters) for _ in range(8)) + ".ANS")
for name in rng.sample(sorted(names), len(names)):
    open(os.path.join(folder, name), "w").close()
print(min(names), max(names))
PY
)
e2e_launch 25 big
wait_for "${first%.ANS} ANS" 60
keys End
wait_until text 21 5 "${last%.ANS} ANS"
expect "text 22 5 <-= A =->" "text 23 5 <-= C =->" "colours 23 4 74 17"
quit_from_list
echo "ok: End in a folder of 100,000 pieces"

#!/bin/bash
# A pack of 100,000 pieces lists whole: End shows the last name in sorted
# order just above the drive entries, whatever order the pack stores them in.
. "$(dirname "$0")/harness.bash"

e2e_prepare
read -r first last < <(python3 - "$E2E_WORK/big.zip" <<'PY'
import random, sys, zipfile
rng = random.Random(11)
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
names = set()
while len(names) < 100000:
    names.add("".join(rng.choice(letters) for _ in range(8)) + ".ANS")
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_STORED) as pack:
    for name in rng.sample(sorted(names), len(names)):
        pack.writestr(name, b"")
print(min(names), max(names))
PY
)
e2e_launch 25 big.zip
wait_for "${first%.ANS} ANS" 60
keys End
wait_until text 21 5 "${last%.ANS} ANS"
expect "text 22 5 <-= A =->" "text 23 5 <-= C =->" "colours 23 4 74 17"
quit_from_list
echo "ok: End in a pack of 100,000 pieces"

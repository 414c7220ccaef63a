#!/bin/bash
# The list arranged from the keyboard: letters move the bar by the names'
# starts, / narrows the list until Esc, F3 orders it by author.
. "$(dirname "$0")/harness.bash"

e2e_prepare
# Two more pieces whose authors sort before and after the samples' own.
python3 - "$E2E_WORK" <<'PY'
import sys
for name, title, author in (("alpha.ans", "First letter", "Zed Zimmer"),
                            ("omega.ans", "Last letter", "Ann Archer")):
    record = (b"SAUCE00" + title.encode().ljust(35) + author.encode().ljust(20)).ljust(128, b"\0")
    open(f"{sys.argv[1]}/{name}", "wb").write(b"\x1b[1mart\x1a" + record)
PY
e2e_launch 25
wait_for "OMEGA    ANS"
expect "text 17 5 ALPHA    ANS" "colours 15 4 74 17"

# Letters typed together go on; after a pause a new start is looked for.
keys s t
wait_until attrs 22 4 74 17
expect "text 22 5 STAINED  ANS" "text 14 4 $(printf '%73s')"
sleep 1.2
keys h
wait_until attrs 19 4 74 17
expect "text 19 5 HONEY    ANS"

# The search field narrows the list as it is typed; Enter keeps it shown.
keys /
wait_for "Find:"
tm send-keys -t e2e -l "letter"
wait_until text 17 5 "OMEGA    ANS"
keys Enter
expect "text 14 4 Find: letter" "text 16 5 ALPHA    ANS" "text 18 5 <-= A =->"
keys /
key_escape
wait_gone "Find:"
expect "text 17 5 ALPHA    ANS" "text 24 4 $(printf '%73s')"

# F3 twice: by author, folders first, the order named on the panel.
keys F3 F3
wait_for "Order: author"
expect "text 16 5 MORE" "text 17 5 OMEGA    ANS" "text 18 5 DESCENT  ANS" "text 23 5 ALPHA    ANS"
keys S-F3
wait_for "Order: author, reversed"
expect "text 17 5 ALPHA    ANS" "text 23 5 OMEGA    ANS"
quit_from_list
echo "ok: list arranged"

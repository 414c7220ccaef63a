#!/bin/bash
# A long piece opened with --early-page: its first page shows, the rest of
# it converts behind it, and the view pages on to its last line as ever; Esc
# returns to the list.
. "$(dirname "$0")/harness.bash"

e2e_prepare
long=$E2E_WORK/long.ans  # 10000 numbered lines, more than a source window
python3 -c 'import sys; sys.stdout.buffer.write(b"\x1b[0m" + b"".join(b"L%05d\r\n" % n for n in range(1, 10001)))' > "$long"
e2e_launch 25 --early-page long.ans
wait_until cells "$long" 0 25
keys End
wait_until cells "$long" 9975 25
keys Home
wait_until cells "$long" 0 25
key_escape
wait_for "vIEw mODe"
echo "ok: early page"

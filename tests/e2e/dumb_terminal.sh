#!/bin/bash
# A terminal that cannot place the cursor gets a clear message and status 2,
# and its settings stay as they were.
. "$(dirname "$0")/harness.bash"

e2e_prepare
printf '#!/bin/sh\nTERM=dumb exec "$@"\n' > "$E2E_TMP/dumb"
chmod +x "$E2E_TMP/dumb"
E2E_RUN_AS=$E2E_TMP/dumb
e2e_launch 25
code=$(wait_exit)
[ "$code" = 2 ] || fail "exit code $code with TERM=dumb, not 2"
shows "cannot place the cursor" || fail "no message"
expect_terminal_restored
echo "ok: dumb terminal"

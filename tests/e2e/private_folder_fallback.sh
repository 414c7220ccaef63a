#!/bin/bash
# A TMPDIR that cannot hold the private folder (relative here, then a plain
# file) is passed over for XDG_RUNTIME_DIR: a picture still converts, its cell
# file lives there while it is shown, and nothing is left after the run.
. "$(dirname "$0")/harness.bash"

view_and_leave() {
  wait_for "vIEw mODe"
  for _ in 1 2 3 4 5 6; do keys Down; done
  wait_until attrs 21 4 74 "17"
  keys Enter
  wait_until cells "$E2E_WORK/tessera.ans" 0 25
  [ -n "$(cell_files)" ] || fail "no cell file in XDG_RUNTIME_DIR while viewing ($1)"
  key_escape
  wait_for "vIEw mODe"
  keys M-x
  wait_for "Quit now!"
  keys Enter
  sleep 0.3
  keys Space
  code=$(wait_exit)
  [ "$code" = 0 ] || fail "exit code $code ($1)"
  [ -z "$(ls -A "$E2E_TMP/tmp")" ] || fail "left behind: $(ls -A "$E2E_TMP/tmp") ($1)"
}

e2e_prepare
E2E_RUN_AS="env TMPDIR=not/absolute XDG_RUNTIME_DIR=$E2E_TMP/tmp" e2e_launch 25
view_and_leave "a relative TMPDIR"

tm kill-server
touch "$E2E_TMP/a-file"
E2E_RUN_AS="env TMPDIR=$E2E_TMP/a-file XDG_RUNTIME_DIR=$E2E_TMP/tmp" e2e_launch 25
view_and_leave "TMPDIR a plain file"
echo "ok: private folder fallback"

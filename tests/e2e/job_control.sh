#!/bin/bash
# Ctrl-Z and SIGTSTP from outside stop Tessera with the terminal given back;
# `fg` brings raw mode, the screen modes and the whole picture back, and keys
# work again.
. "$(dirname "$0")/harness.bash"

# A shell with job control runs Tessera as its foreground job and, once it
# has stopped, brings it back as `fg` does when the journey says so.
cat > "$E2E_TMP/job-shell" <<SHELL
#!/bin/bash
set -m
"\$@"
status=\$?
while [ \$status = 148 ]; do  # stopped by SIGTSTP
  while [ ! -e "$E2E_TMP/fg" ]; do sleep 0.05; done
  rm -f "$E2E_TMP/fg"
  fg %1 > /dev/null
  status=\$?
done
exit \$status
SHELL
chmod +x "$E2E_TMP/job-shell"
E2E_RUN_AS=$E2E_TMP/job-shell

tessera_pid() { ps -o pid=,comm= --ppid "$(e2e_pid)" | awk '$2 == "tessera" { print $1 }'; }
stopped() { [ "$(ps -o stat= -p "$(tessera_pid)" | cut -c1)" = T ]; }
wait_stopped() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until stopped; do
    [ $SECONDS -lt $deadline ] || fail "not stopped"
    sleep 0.05
  done
}
screen_modes() { tm display-message -p -t e2e '#{alternate_on} #{mouse_any_flag}'; }

e2e_prepare
for stop in ctrl-z sigtstp; do
  e2e_launch 25
  wait_for "vIEw mODe"
  if [ $stop = ctrl-z ]; then keys C-z; else kill -TSTP "$(tessera_pid)"; fi
  wait_stopped
  [ "$(screen_modes)" = "0 0" ] || fail "$stop: screen modes left on while stopped: $(screen_modes)"
  wait_gone "vIEw mODe"
  touch "$E2E_TMP/fg"
  wait_for "vIEw mODe"
  [ "$(screen_modes)" = "1 1" ] || fail "$stop: screen modes not back: $(screen_modes)"
  expect_samples_list
  keys Down
  wait_until attrs 16 4 74 "17"
  keys Up
  wait_until attrs 15 4 74 "17"
  kill -TERM "$(tessera_pid)"
  wait_exit > /dev/null
  expect_terminal_restored
  tm kill-server
done
echo "ok: job control"

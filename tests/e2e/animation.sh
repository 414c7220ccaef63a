#!/bin/bash
# An animation on the emulated line at 9600 bit/s with the full reading: a
# counter redrawn in place by cursor moves counts up on the screen as its
# bytes arrive, its lines below not there yet; a key stops it and shows the
# finished picture's first page at once, PgDn pages on at the line's pace,
# and Esc returns to the list.
. "$(dirname "$0")/harness.bash"

e2e_prepare
# 2000 counts of ten bytes each, about 21 seconds at 960 bytes a second,
# then 60 numbered lines below the last count.
python3 -c 'import sys; sys.stdout.buffer.write(b"".join(b"\x1b[1;1H%04d" % n for n in range(2000)) + b"\r\n" + b"".join(b"L%02d\r\n" % n for n in range(1, 61)))' > "$E2E_WORK/anim.ans"
e2e_launch 25 --ansi full --speed 9600 anim.ans

# The count shown now, once the screen shows one with nothing below it.
count_shown() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) screen
  while :; do
    screen=$(e2e_plain)
    if [[ $(sed -n 1p <<< "$screen") =~ ^([0-9]{4})\ *$ ]] && [ -z "$(sed -n '2p' <<< "$screen" | tr -d ' ')" ]; then
      echo "$((10#${BASH_REMATCH[1]}))"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || fail "no count on the screen"
    sleep 0.05
  done
}
first=$(count_shown)
sleep 1
second=$(count_shown)
[ "$second" -gt "$first" ] || fail "the count stood still: $first, then $second"
[ "$second" -lt 1999 ] || fail "the playback ended too soon: $second"

keys Space
wait_until text 1 1 "1999"
wait_until text 25 1 "L24"
expect "text 2 1 L01"
keys PageDown
wait_until text 25 1 "L49"
expect "text 1 1 L25"
key_escape
wait_for "vIEw mODe"
echo "ok: animation"

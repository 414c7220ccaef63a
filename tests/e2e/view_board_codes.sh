#!/bin/bash
# The full reading shows a piece in a board's colour codes in its colours,
# a long line of text going on in the next row, a UTF-8 character as its
# glyph; the classic reading pages the same file as the text it is.
. "$(dirname "$0")/harness.bash"

e2e_prepare
printf '@X1EPC@X4Fred\r\n|14|17pipe\r\n\x16\x01\x1eAvatar\r\n%0100d\r\ncaf\xc3\xa9\r\n' 0 \
  > "$E2E_WORK/boards.ans"
zeros=$(printf '%080d' 0)

e2e_launch 25 --ansi full "$E2E_WORK/boards.ans"
wait_until text 1 1 "PCred"
expect "colours 1 1 2 1E" "colours 1 3 5 4F" "text 2 1 pipe" "colours 2 1 4 1E" \
  "text 3 1 Avatar" "colours 3 1 6 1E" "text 4 1 $zeros" "text 5 1 ${zeros:0:20} " \
  "text 6 1 café"
key_escape
wait_for "BOARDS   ANS"
quit_from_list
tm kill-server

e2e_launch 25 "$E2E_WORK/boards.ans"
wait_until text 1 1 "@X1EPC@X4Fred"
expect "text 2 1 |14|17pipe" "text 5 1 caf"
key_escape
wait_for "BOARDS   ANS"
quit_from_list
echo "ok: board codes in the view"

#!/bin/bash
# --print with the full reading, as --modern chooses it: a board's colour
# codes print in their colours, a UTF-8 text in its own characters, and a
# line of 200 characters in rows of 80, as the view and --format bin have it.
. "$(dirname "$0")/harness.bash"

e2e_prepare
cd "$E2E_TMP"
out=$E2E_TMP/out

printf '@X1EPC|14|17pipe\x16\x01\x1eAvatar\r\n' > boards.ans
"$E2E_BIN" --print --colors 16 --modern boards.ans > "$out" || fail "boards: status $?"
[ "$(cat "$out")" = $'\e[93;44mPCpipeAvatar\e[0m' ] || fail "boards: $(cat -v "$out")"
"$E2E_BIN" --print --colors 16 boards.ans > "$out" || fail "boards, classic: status $?"
grep -q '@X1EPC|14|17pipe' "$out" || fail "the classic reading read the codes: $(cat -v "$out")"

printf 'caf\xc3\xa9 \xe2\x94\x80 \xe2\x82\xac\n' > today.txt
"$E2E_BIN" --print --colors 16 --modern today.txt > "$out" || fail "UTF-8: status $?"
[ "$(cat "$out")" = $'\e[37;40mcafé ─ ?\e[0m' ] || fail "UTF-8: $(cat -v "$out")"

printf '%0200d\r\n' 0 > long.txt
"$E2E_BIN" --print --colors 16 --modern long.txt > "$out" || fail "a long line: status $?"
[ "$(wc -l < "$out")" = 3 ] || fail "a long line: $(wc -l < "$out") rows"
"$E2E_BIN" --print --format bin --modern long.txt > "$out" || fail "a long line, bin: status $?"
[ "$(wc -c < "$out")" = $((3 * 160)) ] || fail "a long line, bin: $(wc -c < "$out") bytes"
echo "ok: print with the full reading"

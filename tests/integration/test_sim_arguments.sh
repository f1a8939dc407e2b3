#!/bin/sh
# SPDX-License-Identifier: MIT
# The simulator's command line and input scripts: --help is not an error, and a
# malformed script line is refused with its line number instead of being half read.
. "$(dirname "$0")/lib.sh"
SIM="$(dirname "$GAME")/zorvak-sim"
make_run_dir
cd "$WORK/run" || fail "no run directory"

"$SIM" --help >"$WORK/help.txt" 2>&1 || fail "--help ended with status $?"
grep -q "^usage: zorvak-sim --frames N --seed S" "$WORK/help.txt" || fail "--help printed no usage"
echo "ok: --help prints the usage with status 0"

# Each case: the script's lines ('|' between them), then the message expected.
while IFS='|' read -r first second third want; do
    printf '%s\n%s\n%s\n' "$first" "$second" "$third" >"$WORK/input.txt"
    "$SIM" --frames 1 --seed 1 --input "$WORK/input.txt" >"$WORK/out.txt" 2>&1
    status=$?
    [ "$status" = 2 ] || fail "'$first|$second|$third' gave status $status, expected 2"
    grep -qF "$want" "$WORK/out.txt" || fail "'$first|$second|$third': no '$want' in: $(cat "$WORK/out.txt")"
done <<'CASES'
70x1 A|||input.txt:1: bad frame range '70x1'
1 A|# a comment|12-x A|input.txt:3: bad frame range '12-x'
1 A|9-3 A||input.txt:2: bad frame range '9-3'
-4 A|||input.txt:1: bad frame range '-4'
1 A|2 Fire||input.txt:2: unknown button 'Fire'
CASES
echo "ok: malformed lines are refused with their line numbers"

mkdir "$WORK/folder"
"$SIM" --frames 1 --seed 1 --input "$WORK/folder" >"$WORK/out.txt" 2>&1
[ $? = 2 ] && grep -q "a folder" "$WORK/out.txt" || fail "a folder as input: $(cat "$WORK/out.txt")"
printf '1-3 A Left # held together\n\n4 none\n' >"$WORK/input.txt"
"$SIM" --frames 5 --seed 1 --input "$WORK/input.txt" >"$WORK/out.txt" 2>&1 || fail "a good script was refused"
echo "ok: a folder is refused, a good script runs"

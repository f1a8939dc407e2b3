#!/bin/sh
# SPDX-License-Identifier: MIT
# The replay runner on small replays cut from a real one (its first 701 frames):
# the cut itself passes, and so does a repeat that presses the same buttons; a
# changed hash, a run that ends early and every kind of bad line fail, naming the
# frame or the line.
#
#   runner_refuses.sh SIM REPLAY     (run where data/ is)
set -u
SIM=$1
REPLAY=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

hash_at() { awk -v f="$1" '$1 == "hash" && $2 == f { print $3 }' "$REPLAY"; }
h1=$(hash_at 1)
h700=$(hash_at 700)
h701=$(hash_at 701)
[ -n "$h1" ] && [ -n "$h700" ] && [ -n "$h701" ] || { echo "no hashes for frames 1, 700, 701 in $REPLAY"; exit 1; }

# case NAME STATUS TEXT LINE... : the replay of these lines ends with STATUS and says TEXT.
case_of() {
    name=$1 want_status=$2 want_text=$3
    shift 3
    printf '%s\n' "$@" > "$work/replay.txt"
    out=$("$SIM" --replay "$work/replay.txt" 2>&1)
    status=$?
    if [ "$status" -ne "$want_status" ] || ! printf '%s\n' "$out" | grep -qF -- "$want_text"; then
        echo "FAIL $name: status $status, wanted $want_status and '$want_text'; it said:"
        printf '%s\n' "$out" | tail -5
        failed=1
    else
        echo "ok   $name"
    fi
}

case_of "the cut plays as recorded" 0 "all 3 hashes as expected" \
    "seed 1" "frames 701" "hash 1 $h1" "hash 700 $h700" "hash 701 $h701" "701 A"
case_of "a repeat that presses A in frame 701 (and in 1 and 351, still unread)" 0 \
    "all 3 hashes as expected" \
    "seed 1" "frames 701" "hash 1 $h1" "hash 700 $h700" "hash 701 $h701" "1-701 every 350 for 1 A"
case_of "a repeat that misses frame 701 by one" 1 "1 of 3 hashes differ, the first after frame 701" \
    "seed 1" "frames 701" "hash 1 $h1" "hash 700 $h700" "hash 701 $h701" "1-700 every 350 for 1 A"
case_of "a changed hash" 1 "1 of 3 hashes differ, the first after frame 700" \
    "seed 1" "frames 701" "hash 1 $h1" "hash 700 0123456789abcdef" "hash 701 $h701" "701 A"
case_of "Select ends the run before a checkpoint" 1 "the run ended before frame 701" \
    "seed 1" "frames 701" "hash 1 $h1" "hash 701 $h701" "600 Select"
case_of "a hash that is not 16 hex digits" 2 "replay.txt:3:" \
    "seed 1" "frames 701" "hash 700 ${h700}0" "701 A"
case_of "a bad button line keeps its line number" 2 "replay.txt:4:" \
    "seed 1" "frames 701" "hash 700 $h700" "701 Fire"
case_of "a repeat held longer than its period" 2 "replay.txt:3: bad repeat" \
    "seed 1" "frames 701" "701-800 every 4 for 5 A" "hash 700 $h700"
case_of "a word the runner does not know" 2 "replay.txt:2:" \
    "seed 1" "frame 701" "hash 700 $h700"
case_of "no hash to check" 2 "at least one hash" \
    "seed 1" "frames 701" "701 A"
case_of "a hash past the last frame" 2 "within frames 1..701" \
    "seed 1" "frames 701" "hash 702 $h701"
case_of "no seed" 2 "needs its seed" \
    "frames 701" "hash 700 $h700"
exit $failed

#!/bin/sh
# SPDX-License-Identifier: MIT
# Two runs of one seed must play the same game, frame for frame, and the music
# playing beside it must change nothing: compares the final state hashes of
# simulator runs through the attract cycle and demos, silent and with sound.
set -eu
SIM=$1
INPUT=$2
run() { "$SIM" --frames 30000 --seed 7 --input "$INPUT" --endless-demo --stats "$@" | awk '/final_hash/ { print $4 }'; }
silent=$(run)
again=$(run)
with_music=$(run --audio)
echo "final hashes: silent $silent, again $again, with music $with_music"
[ -n "$silent" ] && [ "$silent" = "$again" ] && [ "$silent" = "$with_music" ]

#!/bin/sh
# Two runs of one seed must play the same game, frame for frame: compares the
# final state hashes of two simulator runs through the attract cycle and demos.
set -eu
SIM=$1
INPUT=$2
run() { "$SIM" --frames 30000 --seed 7 --input "$INPUT" --endless-demo --stats | awk '/final_hash/ { print $4 }'; }
first=$(run)
second=$(run)
echo "final hashes: $first $second"
[ -n "$first" ] && [ "$first" = "$second" ]

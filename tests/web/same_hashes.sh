#!/bin/sh
# SPDX-License-Identifier: MIT
# The simulator compiled for the browser's machine, run under node, must play the
# same games as the x86-64 one: the per-mode hashes and counts of its --stats for
# a few seeds and input scripts, the whole table word for word.
# Usage: same_hashes.sh X86_SIM NODE_SIM_JS DATA_DIR SCRIPT...
set -eu
x86=$1
wasm=$2
data=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The pictures the x86-64 simulator opens; a table either run saves is removed
# before the next, so that both start from the built-in one.
mkdir "$work/data"
for f in graphics.bmp splash.bmp splash2.bmp; do ln -s "$data/$f" "$work/data/$f"; done
cd "$work"
status=0
for script in "$@"; do
    for seed in 1 7 2026; do
        stats() { "$@" --frames 6000 --seed "$seed" --input "$script" --stats | sed 's/  wall_fps.*//'; }
        rm -f data/scores.lst*
        stats "$x86" >x86.txt
        rm -f data/scores.lst*
        stats node "$wasm" >wasm.txt
        if cmp -s x86.txt wasm.txt; then
            echo "ok: seed $seed, $(basename "$script"): $(awk '/final_hash/ { print $4 }' x86.txt) on both"
        else
            echo "FAIL: seed $seed, $(basename "$script"): x86-64 and node differ"
            diff x86.txt wasm.txt || true
            status=1
        fi
    done
done
exit $status

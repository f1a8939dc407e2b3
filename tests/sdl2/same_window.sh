#!/bin/sh
# SPDX-License-Identifier: MIT
# The window of the SDL 2 build against the SDL 1.2 build's, pixel for pixel:
# both simulators play the same seed and buttons through the attract cycle (the
# splash, the title with its stars, the table, the demo) in 32-bit windows of two
# sizes, and write their windows at the same frames.
#   same_window.sh SIM_SDL1 SIM_SDL2 BUTTONS_FILE   (in a folder with data/)
set -u
sim_one=$1
sim_two=$2
buttons=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frames="100 700 1300 1700 2300 3400"
for sim in one two; do
    set --
    for frame in $frames; do
        set -- "$@" --window-snapshot "$frame:$work/$sim-$frame.bmp"
    done
    eval "binary=\$sim_$sim"
    "$binary" --frames 3500 --seed 3 --input "$buttons" --window 3x32 --window 2x32@2000 \
        "$@" >"$work/$sim.txt" 2>&1 || { echo "FAIL: $binary: $(cat "$work/$sim.txt")"; exit 1; }
done
for frame in $frames; do
    differ=$(compare -metric AE "$work/one-$frame.bmp" "$work/two-$frame.bmp" null: 2>&1)
    [ "$differ" = 0 ] || { echo "FAIL: frame $frame: $differ pixels differ"; exit 1; }
    echo "ok: frame $frame: the same window, $(identify -format %wx%h "$work/one-$frame.bmp")"
done

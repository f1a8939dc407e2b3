#!/bin/sh
# SPDX-License-Identifier: MIT
# Pictures of the game for the README, made by the headless simulator at 1x:
#   make-screenshots.sh BUILD_DIR OUT_DIR
# The simulator is deterministic for a seed and an input script, so the pictures
# change only when the look of the game does.
set -eu
build=$(cd "${1:?usage: make-screenshots.sh BUILD_DIR OUT_DIR}" && pwd)
out=$(mkdir -p "${2:?usage: make-screenshots.sh BUILD_DIR OUT_DIR}" && cd "$2" && pwd)
sim="$build/zorvak-sim"
[ -x "$sim" ] || { echo "make-screenshots: no simulator at $sim" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A run directory of our own: the simulator's table never lands in the build.
mkdir "$work/run"
cp -r "$build/data" "$work/run/data"
rm -f "$work/run/data/scores.lst"
cd "$work/run"

# The splash with its prompt, the title, and the score table that follows it.
echo "705-710 A" >"$work/attract.txt"
"$sim" --frames 1700 --seed 7731 --input "$work/attract.txt" \
    --snapshot 702:"$work/splash.bmp" --snapshot 900:"$work/title.bmp" \
    --snapshot 1690:"$work/scores.bmp" >/dev/null

# A game: start it from the title, wait out the intro, then move and fire a shot
# every eight frames (a held button fires only once).
{
    echo "705-710 A"
    echo "800-805 A"
    echo "1110-1150 Left"
    frame=1110
    while [ "$frame" -lt 1250 ]; do
        echo "$frame-$((frame + 2)) A"
        frame=$((frame + 8))
    done
} >"$work/play.txt"
"$sim" --frames 1251 --seed 7731 --input "$work/play.txt" --snapshot 1250:"$work/play.bmp" >/dev/null

for name in splash title play scores; do
    # No time stamps in the files, so that an unchanged picture is an unchanged file.
    convert "$work/$name.bmp" -strip -define png:exclude-chunks=date,time "$out/$name.png"
    echo "$out/$name.png"
done

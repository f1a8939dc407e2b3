#!/bin/sh
# SPDX-License-Identifier: MIT
# The simulator plays the same game on ARM as here: the seed and buttons of a
# stored replay, run by this machine's build and, under the emulator, by the
# armhf and arm64 builds, on past the replay's end; the state hash at every
# 5,000th frame up to 50,000, the statistics of each screen and two screenshots
# must agree byte for byte. This is what catches char being unsigned on ARM,
# long being 32 bits on armhf, shifts and overflow, layout, and a C library whose
# rand() differed, in the drawing and with the odd score table too.
#   same_game.sh REPLAY SIM DATA_DIR TREES
. "$(dirname "$0")/lib.sh"
REPLAY=$(realpath "$1")
SIM=$(realpath "$2")
DATA=$(realpath "$3")
TREES=$(realpath "$4")
NAME=$(basename "$REPLAY" .txt)
FRAMES=50000

# The replay's seed and switches as the simulator's options, its button lines as
# an input script; its hashes are for the replay runner (replays.sh).
# shellcheck disable=SC2046 # one option or value per word
set -- $(awk '$1 == "seed" { print "--seed", $2 }
    $1 == "mash" { print "--mash", $2 }
    $1 == "endless-demo" { print "--endless-demo" }' "$REPLAY")
grep '^[0-9]' "$REPLAY" >"$WORK/buttons.txt"
[ $# -ge 2 ] || fail "no seed in $REPLAY"

# One run in a directory of its own (a new entry writes the score table), with the
# odd table of scores so that the table screen draws bytes above 127. Prints the
# checkpoints and the statistics; the screenshots stay in the directory.
play() {
    name=$1
    dir=$WORK/$name
    shift
    mkdir -p "$dir"
    cp -r "$DATA" "$dir/data"
    rm -f "$dir"/data/scores.lst*
    write_odd_table "$dir/data/scores.lst"
    (cd "$dir" && "$@" --input "$WORK/buttons.txt" --frames "$FRAMES" --hash-every 5000 --stats \
        --snapshot 2000:early.bmp --snapshot 30000:late.bmp) >"$dir/out.txt" 2>"$dir/err.txt" ||
        { cat "$dir/err.txt"; fail "the $name run failed"; }
    sed 's/ *wall_fps .*//' "$dir/out.txt" >"$dir/compared.txt"
}

play here "$SIM" "$@"
echo "--- $NAME, x86-64:"
cat "$WORK/here/compared.txt"
for arch in armhf arm64; do
    tree=$TREES/build-$arch
    need_tree "$tree" "$arch"
    # shellcheck disable=SC2046 # the emulator command is several words
    play "$arch" $(emulator "$arch") "$tree/zorvak-sim" "$@"
    diff "$WORK/here/compared.txt" "$WORK/$arch/compared.txt" >"$WORK/diff.txt" ||
        { cat "$WORK/diff.txt"; fail "$arch plays another game than x86-64 ($NAME)"; }
    for shot in early.bmp late.bmp; do
        cmp "$WORK/here/$shot" "$WORK/$arch/$shot" || fail "$arch draws $shot differently ($NAME)"
    done
    echo "ok: $arch the same, $(sed 's/.*wall_fps/wall_fps/' "$WORK/$arch/out.txt" | tail -n 1) under the emulator"
done

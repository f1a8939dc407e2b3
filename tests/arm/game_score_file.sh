#!/bin/sh
# SPDX-License-Identifier: MIT
# The real game built for ARM starts under the emulator with SDL's dummy drivers,
# runs, exits with status 0 on SIGTERM and writes a 224-byte data/scores.lst that
# is byte for byte what this machine's build writes for the same odd table.
#   game_score_file.sh ARCH GAME DATA_DIR TREE
. "$(dirname "$0")/lib.sh"
ARCH=$1
GAME=$(realpath "$2")
DATA=$(realpath "$3")
need_tree "$4" "$ARCH"
TREE=$(realpath "$4")

# Runs one build in a directory of its own holding the assets and the odd table.
run() {
    name=$1
    shift
    mkdir -p "$WORK/$name"
    cp -r "$DATA" "$WORK/$name/data"
    rm -f "$WORK/$name"/data/scores.lst*
    start_game_with_table "$WORK/$name" "$WORK/odd_table.lst" "$@"
    quit_game
    size=$(stat -c %s "$WORK/$name/data/scores.lst")
    [ "$size" = 224 ] || fail "$name wrote a score table of $size bytes, expected 224"
}

write_odd_table "$WORK/odd_table.lst"
run here "$GAME"
# shellcheck disable=SC2046 # the emulator command is several words
run "$ARCH" $(emulator "$ARCH") "$TREE/zorvak7731"
cmp "$WORK/here/data/scores.lst" "$WORK/$ARCH/data/scores.lst" ||
    fail "the $ARCH build wrote another score table than x86-64"
echo "ok: $ARCH ran under the emulator, quit with status 0, wrote the same 224-byte table"

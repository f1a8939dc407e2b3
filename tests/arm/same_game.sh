#!/bin/sh
# SPDX-License-Identifier: MIT
# The simulator plays the same game on ARM as here: one script of buttons run by
# this machine's build and, under the emulator, by the armhf and arm64 builds;
# the state hash at every 5,000th frame up to 50,000, the statistics of each
# screen and two screenshots must agree byte for byte. This is what catches char
# being unsigned on ARM, long being 32 bits on armhf, shifts and overflow, layout,
# and a C library whose rand() differed.
#   same_game.sh SCENARIO SIM DATA_DIR TREES LEAVE_SPLASH
# SCENARIO: attract_cycle, played_game, endless_demo or random_buttons.
. "$(dirname "$0")/lib.sh"
SCENARIO=$1
SIM=$(realpath "$2")
DATA=$(realpath "$3")
TREES=$(realpath "$4")
LEAVE_SPLASH=$(realpath "$5")
FRAMES=50000

# The buttons of the level replay unit test, from the first frame: fire in bursts
# of four frames, sweep left, hold, right, hold, 90 frames each. They leave the
# splash screen, start games, enter initials and start again.
replay_buttons() {
    awk -v frames="$FRAMES" 'BEGIN {
        for (f = 1; f <= frames; f++) {
            phase = int(f / 90) % 4
            held = (int(f / 4) % 2 == 0 ? " A" : "") (phase == 0 ? " Left" : "") (phase == 2 ? " Right" : "")
            if (held != last || f == 1) {
                if (f > 1) print start "-" (f - 1) (last == "" ? " none" : last)
                start = f
                last = held
            }
        }
        print start "-" frames (last == "" ? " none" : last)
    }' >"$WORK/replay_buttons.txt"
}

case "$SCENARIO" in
    attract_cycle) set -- --seed 1 --input "$LEAVE_SPLASH" ;;
    played_game) replay_buttons && set -- --seed 20240611 --input "$WORK/replay_buttons.txt" ;;
    endless_demo) set -- --seed 31 --input "$LEAVE_SPLASH" --endless-demo ;;
    random_buttons) set -- --seed 5 --mash 5 ;;
    *) fail "unknown scenario $SCENARIO" ;;
esac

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
    (cd "$dir" && "$@" --frames "$FRAMES" --hash-every 5000 --stats \
        --snapshot 2000:early.bmp --snapshot 30000:late.bmp) >"$dir/out.txt" 2>"$dir/err.txt" ||
        { cat "$dir/err.txt"; fail "the $name run failed"; }
    sed 's/ *wall_fps .*//' "$dir/out.txt" >"$dir/compared.txt"
}

play here "$SIM" "$@"
echo "--- $SCENARIO, x86-64:"
cat "$WORK/here/compared.txt"
for arch in armhf arm64; do
    tree=$TREES/build-$arch
    need_tree "$tree" "$arch"
    # shellcheck disable=SC2046 # the emulator command is several words
    play "$arch" $(emulator "$arch") "$tree/zorvak-sim" "$@"
    diff "$WORK/here/compared.txt" "$WORK/$arch/compared.txt" >"$WORK/diff.txt" ||
        { cat "$WORK/diff.txt"; fail "$arch plays another game than x86-64 ($SCENARIO)"; }
    for shot in early.bmp late.bmp; do
        cmp "$WORK/here/$shot" "$WORK/$arch/$shot" || fail "$arch draws $shot differently ($SCENARIO)"
    done
    echo "ok: $arch the same, $(sed 's/.*wall_fps/wall_fps/' "$WORK/$arch/out.txt" | tail -n 1) under the emulator"
done

#!/bin/sh
# SPDX-License-Identifier: MIT
# The replay files play on ARM to the very state hashes they hold, which this
# machine's build recorded: zorvak-sim --replay under the emulator, one file after
# the other.
#   replays.sh ARCH TREE REPLAY_FILE...
. "$(dirname "$0")/lib.sh"
ARCH=$1
need_tree "$2" "$ARCH"
TREE=$(realpath "$2")
shift 2
for replay in "$@"; do
    # shellcheck disable=SC2046 # the emulator command is several words
    (cd "$TREE" && $(emulator "$ARCH") ./zorvak-sim --replay "$(realpath "$replay")") >"$WORK/out.txt" 2>&1 ||
        { cat "$WORK/out.txt"; fail "$(basename "$replay") differs on $ARCH"; }
    tail -n 1 "$WORK/out.txt"
done

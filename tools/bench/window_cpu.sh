#!/bin/sh
# SPDX-License-Identifier: MIT
# One desktop's cost of showing a game: the game and the X server's CPU over
# 20 s, and the game's peak memory, in an X server of its own.
#
#   tools/bench/window_cpu.sh BUILD_DIR zorvak FACTOR [VAR=value ...]
#       our title screen in a window at 3x or 1x (the desktop's size picks it);
#       BENCH_GAME names the tree's game to run (zorvak7731 unless set)
#   tools/bench/window_cpu.sh BUILD_DIR other COMMAND [ARG ...]
#       another game at its own size
# Prints "GAME% X% PEAK_RSS_KB".
set -u
BUILD=$(cd "$1" && pwd)
KIND=$2
shift 2
FACTOR=1
if [ "$KIND" = zorvak ]; then
    FACTOR=$1
    shift
fi
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
ARGS="$*"
set -- "$BUILD/${BENCH_GAME:-zorvak7731}" "$BUILD/data" "$ROOT/tests/integration"
. "$ROOT/tests/integration/lib.sh"
set -- $ARGS

SECONDS_MEASURED=20
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_rss() { awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status"; }

# The window starts at the largest factor that fits in 80% of the desktop.
[ "$FACTOR" = 1 ] && XVFB_SCREEN=640x480x24 || XVFB_SCREEN=1280x1024x24
start_xvfb
make_run_dir
if [ "$KIND" = other ]; then
    (cd "$WORK/run" && exec env HOME="$WORK/run" SDL_AUDIODRIVER=dummy "$@" >"$WORK/out.txt" 2>&1) &
    GAME_PID=$!
    sleep 5
else
    start_game SDL_AUDIODRIVER=dummy "$@"
    wait_until 20 has_window || fail "no game window"
    [ "$(window_size)" = "$((320 * FACTOR))x$((240 * FACTOR))" ] || fail "window is $(window_size)"
    sleep 10.5 # the splash reads no buttons before frame 701 (9.8 s)
    press_key ctrl
    sleep 1
fi
kill -0 "$GAME_PID" 2>/dev/null || fail "the game did not start"
game_before=$(ticks "$GAME_PID")
x_before=$(ticks "$XVFB_PID")
sleep "$SECONDS_MEASURED"
game_after=$(ticks "$GAME_PID")
x_after=$(ticks "$XVFB_PID")
awk -v g=$((game_after - game_before)) -v x=$((x_after - x_before)) -v hz="$hz" \
    -v s="$SECONDS_MEASURED" -v rss="$(peak_rss)" \
    'BEGIN { printf "%.2f %.2f %d\n", 100 * g / hz / s, 100 * x / hz / s, rss }'
kill -TERM "$GAME_PID"

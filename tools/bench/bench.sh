#!/bin/sh
# SPDX-License-Identifier: MIT
# The benchmark: instructions per frame counted by callgrind on the headless
# simulator, against the handheld's budget of 2.8 million cycles per frame
# (200 MHz x 14 ms); the simulator's speed in wall time; and the game's CPU use
# while it waits between frames on the title screen.
#
#   tools/bench/bench.sh BUILD_DIR
set -u
BUILD=$(cd "${1:-build}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SIM="$BUILD/zorvak-sim"
BUDGET=2800000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

command -v valgrind >/dev/null || { echo "bench: valgrind is missing (scripts/install-deps)"; exit 1; }
[ -x "$SIM" ] || { echo "bench: $SIM is missing; build first"; exit 1; }

# Inclusive instructions of one function in a callgrind profile (0 when absent).
inclusive() {
    awk -v name="$2" '
        { gsub(",", "", $1) }
        index($0, ":" name "(") || index($0, ":" name " ") { if ($1 + 0 > best) best = $1 + 0 }
        END { print best + 0 }' "$1"
}

percent() { awk -v n="$1" -v b="$BUDGET" 'BEGIN { printf "%5.1f%%", 100 * n / b }'; }

# scene, frames measured, description
measure() {
    scene=$1
    frames=$2
    out="$WORK/$scene.cg"
    (cd "$BUILD" && valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect=zorvak_bench_frame --callgrind-out-file="$out" \
        ./zorvak-sim --bench "$scene" --frames "$frames" --seed 1 >"$WORK/$scene.txt" 2>&1) ||
        { echo "bench: the simulator failed in scene $scene"; cat "$WORK/$scene.txt"; exit 1; }
    callgrind_annotate --inclusive=yes --threshold=100 "$out" >"$WORK/$scene.annotated" 2>/dev/null
    a="$WORK/$scene.annotated"
    whole=$(inclusive "$a" run_frame)
    step=$(inclusive "$a" step_mode)
    clear=$(inclusive "$a" clear_canvas)
    controls=$(inclusive "$a" read_controls)
    sounds=$(inclusive "$a" service_sounds)
    present=$(inclusive "$a" present_canvas)
    # The desktop window's copy of the screen (at 1x here) is no part of the
    # handheld's frame: it is measured apart.
    window=$(inclusive "$a" scale_pixel_rows)
    logic=$((step - clear + controls + sounds))
    logic_f=$((logic / frames))
    whole_f=$(((whole - window) / frames))
    present_f=$(((present - window) / frames))
    window_f=$((window / frames))
    printf "%-34s %10d %7s %10d %7s %10d %7s %8d\n" "$3" "$logic_f" "$(percent $logic_f)" \
        "$whole_f" "$(percent $whole_f)" "$present_f" "$(percent $present_f)" "$window_f"
    echo "$scene $logic_f $whole_f" >>"$WORK/figures"
    cp "$out" "$BUILD/bench-$scene.callgrind" 2>/dev/null
}

echo "Instructions per frame (callgrind), share of the handheld's 2,800,000 cycles per frame"
printf "%-34s %18s %18s %18s %8s\n" "" "logic (update)" "whole frame" "of it: present" "window"
measure title 50 "title screen"
measure level20 50 "level 20, full play (autopilot)"
measure burst 1 "ship bursts into sparks"
measure sparks 1 "frame after the burst, pool full"
echo "(logic: controls, sounds and the mode step without clearing the canvas; whole: the"
echo " frame as the loop runs it, drawing and presentation included; window: the desktop"
echo " build's extra copy of the screen into its window at 1x, apart from the handheld's"
echo " frame; profiles kept as $BUILD/bench-SCENE.callgrind for callgrind_annotate)"

worst_whole=$(awk 'BEGIN { m = 0 } { if ($3 > m) m = $3 } END { print m }' "$WORK/figures")
worst_logic=$(awk 'BEGIN { m = 0 } { if ($2 > m) m = $2 } END { print m }' "$WORK/figures")
verdict() { if [ "$1" -le "$2" ]; then echo "met"; else echo "MISSED"; fi; }
echo "goal: worst whole frame under 25% ($(percent "$worst_whole")): $(verdict "$worst_whole" $((BUDGET / 4)))"
echo "goal: worst logic frame under 5%  ($(percent "$worst_logic")): $(verdict "$worst_logic" $((BUDGET / 20)))"
echo

# Wall speed of the simulator, with drawing, on the attract cycle and on long demo games.
fps() {
    (cd "$BUILD" && "$SIM" --frames 100000 --stats "$@" | awk '/wall_fps/ { print $NF }')
}
echo "simulator speed: attract cycle $(fps --seed 1 --input "$ROOT/tests/soak/leave_splash.txt") frames/s," \
    "demo games $(fps --seed 2 --input "$ROOT/tests/soak/leave_splash.txt" --endless-demo) frames/s" \
    "(one frame is due every 14 ms: 71 frames/s)"

# The real game waiting between frames: CPU time over 20 s on the title screen.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "idle CPU: skipped (Xvfb or xdotool missing)"
    exit 0
fi
set -- "$BUILD/zorvak7731" "$BUILD/data" "$ROOT/tests/integration"
. "$ROOT/tests/integration/lib.sh"
start_xvfb
make_run_dir
start_game SDL_AUDIODRIVER=dummy
wait_until 20 has_window || fail "no game window"
sleep 10.5  # the splash reads no buttons before frame 701 (9.8 s)
press_key ctrl
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
hz=$(getconf CLK_TCK)
cpu_over_20s() {
    before=$(ticks)
    sleep 20
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / 20 }'
}
factor=$(($(window_size | cut -dx -f1) / 320))
scaled=$(cpu_over_20s)
# F9 steps the window down to the handheld's own size, where only the game's
# frames and its wait between them are left.
step=$factor
while [ "$step" -gt 1 ]; do
    press_key F9
    step=$((step - 1))
done
wait_until 10 sh -c "[ \"\$(xwininfo -id $(game_window) | awk '/Width:/ {print \$2}')\" = 320 ]" ||
    fail "F9 did not bring the window to 320x240"
sleep 1
plain=$(cpu_over_20s)
kill -TERM "$GAME_PID"
expect_exit 0
awk -v p="$plain" -v s="$scaled" -v k="$factor" 'BEGIN {
    printf "CPU on the title screen, the game running and waiting between frames, 20 s each:\n"
    printf "  window at 1x: %.1f%% of one core (goal under 5%%: %s)\n", p, p < 5 ? "met" : "MISSED"
    printf "  window at %dx (the desktop scaling, apart): %.1f%% of one core\n", k, s }'

#!/bin/sh
# SPDX-License-Identifier: MIT
# The benchmark: instructions per frame counted by callgrind on the headless
# simulator, against the handheld's budget of 2.8 million cycles per frame
# (200 MHz x 14 ms); the simulator's speed in wall time; and what showing the
# title screen costs a desktop without a GPU (the game and the X server's CPU,
# the game's peak memory) on classic SDL 1.2, on SDL 1.2 over SDL 2 and on SDL 2
# itself, beside another small SDL 1.2 shooter; and the web page against the
# browser's own floor for the same picture, and its Lighthouse scores.
#
#   tools/bench/bench.sh BUILD_DIR
set -u
BUILD=$(cd "${1:-build}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SIM="$BUILD/zorvak-sim"
BUDGET=2800000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

command -v valgrind >/dev/null || { echo "bench: valgrind is missing (scripts/install-deps test)"; exit 1; }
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
    # The desktop window's copy of the screen (at 1x here: finding the changes
    # and scaling them) is no part of the handheld's frame: it is measured apart.
    window=$(inclusive "$a" show_screen)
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
echo " build's copy of the changed parts of the screen into its window at 1x, apart from the handheld's"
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

# The real game on a desktop without a GPU, each case in an X server of its own.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "desktop cost: skipped (Xvfb or xdotool missing)"
    exit 0
fi
COMPAT_LIB_DIR=$(dirname "$(dpkg -L libsdl1.2-compat 2>/dev/null | grep 'libSDL-1.2.so.0$' | head -n 1)")
XSOLDIER=$(command -v xsoldier || ls /usr/games/xsoldier 2>/dev/null)
CPU="$ROOT/tools/bench/window_cpu.sh"
# The tree's game on each SDL: zorvak7731 is built on one, zorvak7731-sdl1 or
# zorvak7731-sdl2 (when built) on the other.
on_sdl2() { readelf -d "$BUILD/$1" 2>/dev/null | grep -q 'libSDL2-2\.0'; }
SDL1_GAME=zorvak7731
SDL2_GAME=zorvak7731-sdl2
if on_sdl2 zorvak7731; then
    SDL1_GAME=zorvak7731-sdl1
    SDL2_GAME=zorvak7731
fi
echo "Showing the title screen for 20 s under Xvfb (no GPU), sound off: share of one core"
echo "(${BENCH_ROUNDS:-3} rounds; BENCH_ROUNDS=N for another number)"
printf "%-40s %7s %9s %9s %10s\n" "" "game" "X server" "together" "peak RSS"
row() {
    label=$1
    shift
    figures=$("$CPU" "$BUILD" "$@" | tail -n 1)
    set -- $figures
    if [ $# -ne 3 ]; then
        printf "%-40s failed\n" "$label"
        return
    fi
    awk -v l="$label" -v g="$1" -v x="$2" -v r="$3" \
        'BEGIN { printf "%-40s %6.1f%% %8.1f%% %8.1f%% %7.1f MB\n", l, g, x, g + x, r / 1024 }'
    printf "%s\t%s\t%s\t%s\tok\n" "$label" "$1" "$2" "$3" >>"$WORK/desktop"
}
# One round: every case at 3x, and at 1x in the first round only. The rounds
# interleave the cases, so that a busy spell of the machine falls on all of them
# rather than on one; the goals compare the medians over the rounds.
one_round() {
    first=$1
    if [ -x "$BUILD/$SDL1_GAME" ]; then
        export BENCH_GAME="$SDL1_GAME"
        row "classic SDL 1.2, window 3x" zorvak 3
        [ "$first" = yes ] && row "classic SDL 1.2, window 1x" zorvak 1
        if [ -f "$COMPAT_LIB_DIR/libSDL-1.2.so.0" ]; then
            row "SDL 1.2 over SDL 2, window 3x" zorvak 3 LD_LIBRARY_PATH="$COMPAT_LIB_DIR"
            [ "$first" = yes ] && row "SDL 1.2 over SDL 2, window 1x" zorvak 1 LD_LIBRARY_PATH="$COMPAT_LIB_DIR"
        elif [ "$first" = yes ]; then
            echo "SDL 1.2 over SDL 2: left out (libsdl1.2-compat is missing: scripts/install-deps test)"
        fi
    elif [ "$first" = yes ]; then
        echo "SDL 1.2: left out (no $SDL1_GAME in $BUILD: built with -DZORVAK_SECOND_SDL=OFF)"
    fi
    if [ -x "$BUILD/$SDL2_GAME" ]; then
        export BENCH_GAME="$SDL2_GAME"
        row "SDL 2, window 3x" zorvak 3
        [ "$first" = yes ] && row "SDL 2, window 1x" zorvak 1
    elif [ "$first" = yes ]; then
        echo "SDL 2: left out (no $SDL2_GAME in $BUILD: built with -DZORVAK_SECOND_SDL=OFF)"
    fi
    if [ -n "$XSOLDIER" ]; then
        row "xsoldier (its own size, no sound)" other "$XSOLDIER"
    elif [ "$first" = yes ]; then
        echo "xsoldier: left out (not installed: scripts/install-deps test)"
    fi
}
. "$ROOT/tools/bench/figures.sh"
ROUNDS=${BENCH_ROUNDS:-3}
for round in $(seq 1 "$ROUNDS"); do
    echo "round $round of $ROUNDS"
    if [ "$round" = 1 ]; then one_round yes; else one_round no; fi
done

# Game + X server of a case, by the start of its label: the median over its
# rounds; and its largest peak memory.
sum() {
    awk -F '\t' -v l="$1" 'index($1, l) == 1 && $5 == "ok" { print $2 + $3 }' "$WORK/desktop" | median
}
rss() {
    awk -F '\t' -v l="$1" 'index($1, l) == 1 && $5 == "ok" && $4 > m { m = $4 } END { if (m) print m }' \
        "$WORK/desktop"
}
classic=$(sum "classic SDL 1.2, window 3x")
classic1=$(sum "classic SDL 1.2, window 1x")
compat=$(sum "SDL 1.2 over SDL 2, window 3x")
compat_rss=$(rss "SDL 1.2 over SDL 2, window 3x")
other=$(sum "xsoldier")
sdl2=$(sum "SDL 2, window 3x")
sdl2_rss=$(rss "SDL 2, window 3x")
if [ -n "$classic" ] && [ -n "$other" ]; then
    echo "goal: classic 3x at or below xsoldier, game + X server ($classic% against $other%, ratio $(ratio "$classic" "$other")): $(goal "$classic" "$other")"
fi
if [ -n "$classic" ] && [ -n "$compat" ]; then
    limit=$(awk -v c="$classic" 'BEGIN { print 1.5 * c }')
    echo "goal: over SDL 2 3x at most 1.5 x classic 3x ($compat% against $classic%, ratio $(ratio "$compat" "$classic")): $(goal "$compat" "$limit")"
    echo "goal: over SDL 2 peak RSS under 30 MB ($((compat_rss / 1024)) MB): $(goal "$compat_rss" 30719)"
fi
if [ -n "$sdl2" ] && [ -n "$other" ]; then
    echo "goal: SDL 2 3x at or below xsoldier, game + X server ($sdl2% against $other%, ratio $(ratio "$sdl2" "$other")): $(goal "$sdl2" "$other")"
fi
if [ -n "$classic" ] && [ -n "$sdl2" ]; then
    limit=$(awk -v c="$classic" 'BEGIN { print 1.2 * c }')
    echo "goal: SDL 2 3x at most 1.2 x classic 3x ($sdl2% against $classic%, ratio $(ratio "$sdl2" "$classic")): $(goal "$sdl2" "$limit")"
    echo "goal: SDL 2 peak RSS under 30 MB ($((sdl2_rss / 1024)) MB): $(goal "$sdl2_rss" 30719)"
fi
if [ -n "$classic1" ] && [ -n "$compat" ]; then
    echo "(over SDL 2 3x against classic 1x: ratio $(ratio "$compat" "$classic1"))"
fi

# --- The web page: what it transfers, what its tab costs on the title, Lighthouse --
# (make bench builds the page first), with the native classic build's cost on the
# title for the record.
BENCH_ROUNDS=$ROUNDS NATIVE_COST="$classic" "$ROOT/tools/bench/web_bench.sh"

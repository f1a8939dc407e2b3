#!/bin/sh
# SPDX-License-Identifier: MIT
# The web page's part of the benchmark, which make bench runs after the desktop's
# and which runs alone too: what the page transfers, what its tab costs on the
# title screen against the browser's own floor for the same picture, with the
# title's music and without, and its Lighthouse scores.
#
#   tools/bench/web_bench.sh        (BENCH_ROUNDS=N for another number of rounds
#                                    than 3; NATIVE_COST=% prints the page against
#                                    the native game's cost too)
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
ROUNDS=${BENCH_ROUNDS:-3}
classic=${NATIVE_COST:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

. "$ROOT/tools/bench/figures.sh"

# (the tab is measured as the desktop's rows, from its first frame, with the picture
# at 3x, against a floor page of our own.)
WEB_SITE="$ROOT/build-web/site"
if [ ! -f "$WEB_SITE/index.html" ]; then
    echo "web page: left out (make web builds it)"
    exit 0
fi
"$ROOT/web/report-size.sh" "$WEB_SITE" | sed -n 's/^web: what the page/goal: what the web page/p'
"$ROOT/tests/web/install-driver.sh" >/dev/null || { echo "web page: no browser driver"; exit 0; }
# The page against the floor any page pays for the same picture (floor.html: the
# game's size, scale and rate of changes, no game), with the title's music and
# without (the game's page then in a browser with no Web Audio, as with no sound
# device); and, for the record, the silent floor listening for pads. The cases
# interleave over the rounds; the goals take medians.
FLOOR="$WORK/floor"
mkdir -p "$FLOOR"
cp "$ROOT/tools/bench/floor.html" "$ROOT/build-web/stage/data/title.ogg" "$FLOOR/"
echo "Showing the title screen for 20 s in headless Chromium (no GPU), all its processes:"
echo "share of one core ($ROUNDS rounds, the five pages interleaved)"
for round in $(seq 1 "$ROUNDS"); do
    for kind in floor game-silent floor-sound game floor-pads; do
        dir=$WEB_SITE
        case $kind in floor*) dir=$FLOOR ;; esac
        value=$(node "$ROOT/tools/bench/web_cpu.js" "$dir" "$kind")
        [ -n "$value" ] && printf "%s\t%s\n" "$kind" "$value" >>"$WORK/web"
        printf "round %s: %-12s %s%%\n" "$round" "$kind" "${value:-failed}"
    done
done
web() { awk -F '\t' -v k="$1" '$1 == k { print $2 }' "$WORK/web" 2>/dev/null | median; }
floor=$(web floor)
floor_sound=$(web floor-sound)
floor_pads=$(web floor-pads)
game_silent=$(web game-silent)
game_sound=$(web game)
printf "%-48s %7s\n" "the floor, 3x, no sound" "$floor%" "the game's page, 3x, no sound" "$game_silent%" \
    "the floor, 3x, the title's music" "$floor_sound%" "the game's page, 3x, sound on" "$game_sound%" \
    "the floor, 3x, no sound, listening for pads" "$floor_pads%"
if [ -n "$floor" ] && [ -n "$game_silent" ]; then
    limit=$(awk -v f="$floor" 'BEGIN { print 1.15 * f }')
    echo "goal: the page without sound at most 1.15 x the floor ($game_silent% against $floor%, ratio $(ratio "$game_silent" "$floor")): $(goal "$game_silent" "$limit")"
fi
# For the record: what the browser's polling for pads costs any page that
# would see a pad plugged in later, and the page against that floor.
if [ -n "$floor_pads" ] && [ -n "$game_silent" ]; then
    echo "(the page without sound against the floor listening for pads: ratio $(ratio "$game_silent" "$floor_pads"))"
fi
if [ -n "$floor_sound" ] && [ -n "$game_sound" ]; then
    limit=$(awk -v f="$floor_sound" 'BEGIN { print 1.15 * f }')
    echo "goal: the page with sound at most 1.15 x the floor with music ($game_sound% against $floor_sound%, ratio $(ratio "$game_sound" "$floor_sound")): $(goal "$game_sound" "$limit")"
fi
if [ -n "$game_sound" ] && [ -n "$classic" ]; then
    echo "(the page with sound against the native game, classic SDL 1.2 3x + X server: $game_sound% against $classic%, ratio $(ratio "$game_sound" "$classic"))"
fi

# Lighthouse's four scores, the median of three runs each on mobile and desktop,
# with the page served as make serve-web serves it.
cp -r "$WEB_SITE" "$WORK/lighthouse"
"$ROOT/web/precompress.sh" "$WORK/lighthouse"
scores=$(node "$ROOT/tools/bench/lighthouse.js" "$WORK/lighthouse" 3)
if [ -z "$scores" ]; then
    echo "Lighthouse: could not be run"
    exit 0
fi
echo "Lighthouse (median of 3 runs): performance, accessibility, best practices, SEO"
echo "$scores"
echo "$scores" | awk '/^(mobile|desktop) / {
    all = ($2 == 100 && $3 == 100 && $4 == 100 && $5 == 100)
    printf "goal: Lighthouse 100 in all four categories on %s (%s %s %s %s): %s\n", $1, $2, $3, $4, $5, all ? "met" : "MISSED" }'

# SPDX-License-Identifier: MIT
# Screenshots of the game's window and checks on them, on top of the helpers of
# the integration tests. Usage: . "$(dirname "$0")/e2e_lib.sh" with the test's
# arguments: game binary, data dir, integration dir, screen_probe binary.
PROBE=$4
set -- "$1" "$2" "$3"
. "$3/lib.sh"
SHEET="$DATA/graphics.bmp"
SCALE=1

# Every run plays the same game: the clock would give each run another one, and
# now and then one in which the ship is lost or powered up before its shot can
# be seen. In this game's first wave the ship, anywhere from 32 units left to 26
# right of its start, outlives its first 12.5 seconds (the intro's 4.2 and 8.3
# more), which is when the checks take place. When the keys arrive does not
# change the game: the splash and title screens draw no random numbers.
export ZORVAK_SEED=87

# The window's whole-number zoom, from its size.
read_scale() {
    size=$(window_size)
    SCALE=$((${size%x*} / 320))
    [ "$SCALE" -ge 1 ] && [ "${size%x*}" -eq $((320 * SCALE)) ] && [ "${size#*x}" -eq $((240 * SCALE)) ] ||
        fail "window is $size, not a whole multiple of 320x240"
}

shoot() { import -window "$(game_window)" "bmp3:$WORK/shot.bmp" 2>/dev/null; }

# shows_text X Y ROW TEXT: a fresh screenshot has the text there.
shows_text() { shoot && "$PROBE" "$WORK/shot.bmp" "$SCALE" text "$SHEET" "$@"; }
shows_sprite() { shoot && "$PROBE" "$WORK/shot.bmp" "$SCALE" sprite "$SHEET" "$@"; }
shows_picture() { shoot && "$PROBE" "$WORK/shot.bmp" "$SCALE" picture "$1"; }
lacks_text() { ! shows_text "$@"; }
# find_sprite SX SY W H: prints the sprite's place in canvas pixels.
find_sprite() { shoot && "$PROBE" "$WORK/shot.bmp" "$SCALE" find "$SHEET" "$@"; }

# A short press, well under the 15 frames after an unpause in which button 2 is
# ignored: a longer hold would pause the game again once they are over.
tap_key() {
    window=$(game_window)
    xdotool keydown --window "$window" "$1" sleep 0.1 keyup --window "$window" "$1"
}

expect_text() {
    wait_until "${TIMEOUT:-10}" shows_text "$@" || fail "no '$4' at ($1, $2) in font row $3"
    echo "ok: '$4' at ($1, $2), row $3"
}

# A screen's checks, one a line, all held by ONE capture: on a slow machine a
# screen can end between two captures, so checks taken one capture each would
# see parts of two screens. Lines (shell words, text quoted):
#   text X Y ROW "TEXT"   no-text X Y ROW "TEXT"   sprite SX SY W H X Y   picture FILE
#   find SX SY W H (the sprite anywhere)
screen_holds() {
    shoot || return 1
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        eval "set -- $line"
        kind=$1
        shift
        case $kind in
            text) "$PROBE" "$WORK/shot.bmp" "$SCALE" text "$SHEET" "$@" ;;
            no-text) ! "$PROBE" "$WORK/shot.bmp" "$SCALE" text "$SHEET" "$@" ;;
            sprite) "$PROBE" "$WORK/shot.bmp" "$SCALE" sprite "$SHEET" "$@" ;;
            picture) "$PROBE" "$WORK/shot.bmp" "$SCALE" picture "$1" ;;
            find) "$PROBE" "$WORK/shot.bmp" "$SCALE" find "$SHEET" "$@" ;;
            *) echo "bad check: $line" >&2 && return 2 ;;
        esac >/dev/null 2>&1 || {
            echo "$line" >"$WORK/unmet.txt"
            return 1
        }
    done <<CHECKS
$SCREEN_CHECKS
CHECKS
}

# expect_screen WHAT SECONDS, the checks on standard input: waits for a capture
# that holds them all, taking fresh captures until the seconds run out.
expect_screen() {
    SCREEN_CHECKS=$(cat)
    : >"$WORK/unmet.txt"
    wait_until "$2" screen_holds ||
        fail "$1: no capture held all its checks; the last unmet: $(cat "$WORK/unmet.txt")"
    echo "ok: $1, every check on one capture"
}

# Ends the run and checks the status and the saved table.
expect_clean_exit() {
    expect_exit 0
    size=$(stat -c %s "$WORK/run/data/scores.lst" 2>/dev/null || echo none)
    [ "$size" = 224 ] || fail "data/scores.lst is $size bytes, not 224 ($1)"
    echo "ok: $1 ends the run with status 0 and a 224-byte data/scores.lst"
}

# press_until_screen KEY WHAT, the checks on standard input: presses KEY until a
# capture holds the checks, at most three times. Only for a key that is harmless
# to press again while its screen has not come, such as the one leaving the
# splash: a loaded machine can read a press and its release in one pass of the
# event pump, and the press is then lost.
press_until_screen() {
    SCREEN_CHECKS=$(cat)
    : >"$WORK/unmet.txt"
    for press in 1 2 3; do
        press_key "$1"
        if wait_until 4 screen_holds; then
            echo "ok: $2, every check on one capture"
            return 0
        fi
    done
    fail "$2: no capture held all its checks; the last unmet: $(cat "$WORK/unmet.txt")"
}

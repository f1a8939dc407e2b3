#!/bin/sh
# SPDX-License-Identifier: MIT
# The port's game on a device's screen: full screen at the screen's own size, the
# picture enlarged by the largest whole factor and centred on black. Run under
# the emulator with the port's libraries over Debian's SDL 2 for ARM, on an X
# server of the device's size.
#   full_screen.sh ARCH ZIP WIDTHxHEIGHT FACTOR
here=$(cd "$(dirname "$0")" && pwd)
ARCH=$1
ZIP=$2
SCREEN=$3
FACTOR=$4
set -- "$@" unused unused "$here/../integration"
shift 4
# shellcheck source=../integration/lib.sh
. "$here/../integration/lib.sh"
case "$ARCH" in
    aarch64) emulator=qemu-aarch64 ;;
    armhf) emulator=qemu-arm ;;
    *) fail "unknown architecture $ARCH" ;;
esac
[ -f "$ZIP" ] || fail "no port zip $ZIP: make portmaster"
unzip -q "$ZIP" -d "$WORK"
port=$WORK/zorvak7731
XVFB_SCREEN=${SCREEN}x24 start_xvfb
(cd "$port" && exec env LD_LIBRARY_PATH="$port/libs.$ARCH" SDL_AUDIODRIVER=dummy \
    "$emulator" ./zorvak."$ARCH" >"$WORK/out.txt" 2>&1) &
GAME_PID=$!

# The screen as the device would show it: black around a picture in which every
# game pixel is a FACTOR x FACTOR block.
shows_whole_factor() {
    import -window root -depth 8 "ppm:$WORK/screen.ppm" 2>/dev/null || return 1
    "$PYTHON" - "$WORK/screen.ppm" "$FACTOR" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
k = int(sys.argv[2])
fields = data.split(maxsplit=4)
w, h = int(fields[1]), int(fields[2])
pixels = fields[4][-w * h * 3:]
def at(x, y):
    return pixels[3 * (y * w + x):3 * (y * w + x) + 3]
pw, ph = 320 * k, 240 * k
left, top = (w - pw) // 2, (h - ph) // 2
black = b"\0\0\0"
border = [(x, y) for y in range(0, h, 7) for x in range(0, w, 7)
          if not (left <= x < left + pw and top <= y < top + ph)]
if any(at(x, y) != black for x, y in border):
    sys.exit("something outside the centred picture is not black")
lit = 0
for gy in range(240):
    for gx in range(320):
        x, y = left + gx * k, top + gy * k
        pixel = at(x, y)
        lit += pixel != black
        if any(at(x + dx, y + dy) != pixel for dy in range(k) for dx in range(k)):
            sys.exit(f"the game pixel ({gx}, {gy}) is not one {k}x{k} block")
if lit < 1000:
    sys.exit("the picture is (nearly) black")
PY
}
wait_until 60 shows_whole_factor || fail "the screen does not show the game at ${FACTOR}x, centred: $(shows_whole_factor 2>&1)"
kill -TERM "$GAME_PID"
expect_exit 0
echo "ok: the port on $ARCH fills a $SCREEN screen at ${FACTOR}x, centred on black"

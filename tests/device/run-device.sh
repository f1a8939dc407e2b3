#!/bin/sh
# SPDX-License-Identifier: MIT
# The port on the stand-in device: a real arm64 kernel under qemu-system-aarch64
# with KMS/DRM on virtio-gpu, ALSA on an HDA card recorded by qemu's wav back end,
# and evdev, booted into a root of Debian's packages (make-root.sh) with the zip
# unpacked on a card at /roms and a control folder of our own. The real launcher
# starts the game as a firmware's menu does. Checks:
#   - the screen shows the splash at FACTOR, centred on black, pixel for pixel the
#     desktop's window at that factor;
#   - a pad made in the device through /dev/uinput: its A starts a game from the title;
#   - SIGTERM ends the game with status 0 and leaves a 224-byte table; a second
#     start keeps it;
#   - the sound recorded is the music, not silence;
#   - nothing on the card is written outside the port folder (the root is read-only).
#   run-device.sh ROOT_DIR ZIP ARCH WIDTHxHEIGHT FACTOR HOST_BUILD PAD_TOOL [PICTURES_DIR]
# ARCH: aarch64, or armhf for a 32-bit game on the 64-bit kernel.
# PICTURES_DIR keeps the screens seen and the sound, as PNG and WAV files.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/scratch.sh
. "$here/../support/scratch.sh"
ROOT_DIR=$1
ZIP=$2
ARCH=$3
SCREEN=$4
FACTOR=$5
HOST=$(cd "$6" && pwd)
PAD=$7
PICTURES=${8:-}
# What the kept files are named by.
CASE=$(basename "$ROOT_DIR")-$ARCH-$SCREEN
width=${SCREEN%x*}
height=${SCREEN#*x}
started=$(date +%s)
for f in "$ROOT_DIR/root.img" "$ROOT_DIR/vmlinuz" "$ROOT_DIR/initrd.img"; do
    [ -f "$f" ] || fail "no $f: make test-device makes the stand-in's roots"
done
[ -f "$ZIP" ] || fail "no port zip $ZIP: make portmaster"
[ -x "$PAD" ] || fail "no pad tool $PAD"
say() { echo "$(($(date +%s) - started)) s: $*"; }

# The desktop's window at FACTOR on the two splash pictures, the second without
# its prompt and with it: the SDL 2 simulator draws through the same window code
# as the game. The first picture may be gone before the device shows a frame.
# It is zorvak-sim where the desktop game itself is on SDL 2 (Debian 13), and
# zorvak-sim-sdl2 beside it elsewhere; the build names it in ZORVAK_SIM_SDL2.
SIM_SDL2=${ZORVAK_SIM_SDL2:-$HOST/zorvak-sim-sdl2}
(cd "$HOST" && "$SIM_SDL2" --frames 710 --seed 1 --window "${FACTOR}x32" \
    --window-snapshot "10:$WORK/splash1.bmp" --window-snapshot "610:$WORK/splash2.bmp" \
    --window-snapshot "700:$WORK/splash3.bmp" >/dev/null) || fail "the simulator did not draw the window"
for picture in splash1 splash2 splash3; do
    convert "$WORK/$picture.bmp" -depth 8 "ppm:$WORK/$picture.ppm"
done

# The card: the ports folder with the zip and the stub control folder, and the
# check's own programs.
CARD=$WORK/card
mkdir -p "$CARD/ports" "$CARD/zorvak-check"
unzip -q "$ZIP" -d "$CARD/ports"
# As an installer's unzip may leave it: the launcher makes the game executable.
chmod a-x "$CARD/ports/zorvak7731/zorvak.$ARCH"
cp "$here/guest.sh" "$PAD" "$CARD/zorvak-check/"
echo "GAME_ARCH=$ARCH" >"$CARD/zorvak-check/arch.txt"
# The pad's mapping, as a firmware's get_controls gives it for the device's own
# pad: by its GUID (USB, vendor 7731, product 1, version 1).
mapping="03000000317700000100000001000000,Zorvak test pad,a:b0,b:b1,leftshoulder:b2,rightshoulder:b3,back:b4,start:b5,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,platform:Linux,"
CONTROL=$CARD/ports/PortMaster
mkdir -p "$CONTROL"
cat >"$CONTROL/control.txt" <<STUB
directory="roms"
ESUDO=""
GPTOKEYB="/roms/ports/PortMaster/gptokeyb"
get_controls() {
  ANALOGSTICKS=1
  sdl_controllerconfig="$mapping"
}
source /roms/ports/PortMaster/device_info.txt
source /roms/ports/PortMaster/funcs.txt
STUB
cat >"$CONTROL/device_info.txt" <<STUB
CFW_NAME=StubOS
DEVICE_NAME=Stub
DEVICE_ARCH=$ARCH
DISPLAY_WIDTH=$width
DISPLAY_HEIGHT=$height
STUB
cat >"$CONTROL/funcs.txt" <<'STUB'
pm_platform_helper() { :; }
pm_finish() { echo "$?" >/tmp/game_status; }
STUB
cat >"$CONTROL/gptokeyb" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >/tmp/gptokeyb
STUB
chmod 755 "$CONTROL/gptokeyb"
mkfs.ext4 -q -L card -d "$CARD" "$WORK/card.img" 64M || fail "cannot make the card's image"

# The machine.
[ -z "$PICTURES" ] || mkdir -p "$PICTURES"
mkfifo "$WORK/serial.in" "$WORK/serial.out"
# The serial console's lines, kept with the pictures when they are kept.
SERIAL=$WORK/serial.txt
[ -z "$PICTURES" ] || SERIAL=$PICTURES/$CASE-serial.txt
qemu-system-aarch64 -M virt -cpu cortex-a53 -smp 2 -m 1024 -no-reboot \
    -kernel "$ROOT_DIR/vmlinuz" -initrd "$ROOT_DIR/initrd.img" \
    -append "console=ttyAMA0 root=/dev/vda ro rootwait quiet panic=-1 video=$SCREEN init=/sbin/zinit" \
    -drive "file=$ROOT_DIR/root.img,format=raw,if=none,id=root,readonly=on" -device virtio-blk-pci,drive=root \
    -drive "file=$WORK/card.img,format=raw,if=none,id=card" -device virtio-blk-pci,drive=card \
    -device "virtio-gpu-pci,xres=$width,yres=$height" \
    -audiodev "wav,id=snd0,path=$WORK/out.wav" -device intel-hda -device hda-output,audiodev=snd0 \
    -nic none -display none -serial "pipe:$WORK/serial" \
    -monitor "unix:$WORK/monitor.sock,server=on,wait=off" >"$WORK/qemu.txt" 2>&1 &
QEMU_PID=$!
PIDS="$PIDS $QEMU_PID"
cat "$WORK/serial.out" >"$SERIAL" &
PIDS="$PIDS $!"
exec 9>"$WORK/serial.in"

# answer PATTERN SECONDS: waits for the guest's next line that starts with
# "zorvak: PATTERN" and sets ANSWER to it. Lines already read are not read again.
SEEN=0
answer() {
    tries=$(($2 * 10))
    while [ "$tries" -gt 0 ]; do
        line=$(tail -n "+$((SEEN + 1))" "$SERIAL" | tr -d '\r' | grep -n -m 1 "^zorvak: ")
        if [ -n "$line" ]; then
            SEEN=$((SEEN + ${line%%:*}))
            line=${line#*:}
            case "$line" in
                "zorvak: $1"*) ANSWER=$line && return 0 ;;
                *) fail "the device answered \"$line\", not \"zorvak: $1\"" ;;
            esac
        fi
        kill -0 "$QEMU_PID" 2>/dev/null || fail "the machine stopped: $(tail -n 20 "$SERIAL") $(cat "$WORK/qemu.txt")"
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "no \"zorvak: $1\" from the device within $2 s: $(tail -n 20 "$SERIAL")"
}
send() { echo "$*" >&9; }
# What the game said (its log.txt), for a failure's message.
game_log() {
    send log
    answer log 60
    echo "${ANSWER#zorvak: log }" | tr '|' '\n'
}

# shot NAME: the screen now, as WORK/NAME.ppm.
shot() { "$here/monitor.py" "$WORK/monitor.sock" "screendump $WORK/$1.ppm" && [ -s "$WORK/$1.ppm" ]; }
keep_shot() { [ -z "$PICTURES" ] || convert "$WORK/$1.ppm" "$PICTURES/$CASE-$1.png"; }
shows_splash() {
    shot screen && "$here/pictures.py" same "$WORK/screen.ppm" "$FACTOR" "$WORK"/splash[123].ppm
}
# probe CHECK...: the centred picture holds each check (screen_probe's text checks).
probe() {
    shot screen && "$here/pictures.py" crop "$WORK/screen.ppm" "$FACTOR" "$WORK/window.ppm" &&
        convert "$WORK/window.ppm" "bmp3:$WORK/window.bmp" || return 1
    for check in "$@"; do
        eval "set -- $check"
        if [ "$1" = no ]; then
            shift
            ! "$HOST/tests/e2e/screen_probe" "$WORK/window.bmp" "$FACTOR" text "$HOST/data/graphics.bmp" "$@" || return 1
        else
            "$HOST/tests/e2e/screen_probe" "$WORK/window.bmp" "$FACTOR" text "$HOST/data/graphics.bmp" "$@" || return 1
        fi
    done
}
shows_title() { probe '56 16 2 "ZORVAK 7731!"' '24 24 0 "PRESS BUTTON 1 TO START"'; }
# A game, not the demo: the HUD without "DEMO MODE!".
shows_game() { probe '0 0 1 "1UP"' 'no 88 112 2 "DEMO MODE!"'; }

answer ready 300
say "booted"
send pad
answer "pad ready" 60
send start
answer started 300
say "the game started"
wait_by_clock 600 shows_splash ||
    fail "the screen never showed the splash at ${FACTOR}x, centred: $(shows_splash 2>&1); the game said: $(game_log)"
keep_shot screen && mv "$WORK/screen.ppm" "$WORK/splash-seen.ppm"
say "the splash at ${FACTOR}x, centred on black, as the desktop's window"

# A from the pad: held until the screen moves on, from the splash to the title and
# from the title into a game.
send down a && answer "down a" 60
wait_by_clock 600 shows_title || fail "A on the pad did not bring the title; the game said: $(game_log)"
send up a && answer "up a" 60
say "the pad's A: the title"
send down a && answer "down a" 60
wait_by_clock 600 shows_game || fail "A on the pad did not start a game from the title; the game said: $(game_log)"
send up a && answer "up a" 60
keep_shot screen
say "the pad's A: a game"

send term
answer ended 300
case "$ANSWER" in
    "zorvak: ended 0, table 224 "*) ;;
    *) fail "after SIGTERM: $ANSWER" ;;
esac
first_table=${ANSWER##* }
say "SIGTERM: status 0, a 224-byte table"
send start
answer started 300
wait_by_clock 600 shows_splash || fail "the second start did not show the splash"
send term
answer ended 300
[ "$ANSWER" = "zorvak: ended 0, table 224 $first_table" ] || fail "the second start did not keep the table: $ANSWER"
say "the second start kept the table"
send written
answer written 60
[ "$ANSWER" = "zorvak: written " ] || fail "written on the card outside the port folder: ${ANSWER#zorvak: written }"
send log
answer log 60
game_said=$(echo "${ANSWER#zorvak: log }" | tr '|' '\n')
send cards
answer cards 60
cards=$(echo "${ANSWER#zorvak: cards }" | tr '|' '\n')
send off
answer off 60
wait "$QEMU_PID" || fail "qemu ended with status $?: $(cat "$WORK/qemu.txt")"
[ -z "$PICTURES" ] || cp "$WORK/out.wav" "$PICTURES/$CASE.wav"
"$here/pictures.py" sound "$WORK/out.wav" 5 || fail "the recording is not the music; the device's sound cards: $cards; the game said: $game_said"
echo "ok: the port on $ARCH on the stand-in device ($CASE): the splash at ${FACTOR}x as on the desktop, the pad's A starts a game, the music, status 0 and the table kept, nothing written outside the port folder ($(($(date +%s) - started)) s)"

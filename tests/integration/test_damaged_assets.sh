#!/bin/sh
# SPDX-License-Identifier: MIT
# Damaged pictures and sounds: refused from their headers before SDL or the mixer
# can allocate for them or crash on them. The game refuses a damaged start-up
# picture with its one-line message and status 1; a damaged sound is a silent one;
# a damaged or odd-sized second splash picture ends the run after its frame with
# the same message and status 0.
. "$(dirname "$0")/lib.sh"
SIM="$(dirname "$GAME")/zorvak-sim"
damage() { "$PYTHON" "$HERE/damage_asset.py" "$WORK/run/data/$1" "$2" ${3:-} ${4:-}; }

# Runs a program in the run directory under the dummy drivers; prints its status,
# its peak memory in MB and its output on one line.
run_measured() {
    (cd "$WORK/run" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$PYTHON" -c '
import resource, subprocess, sys
p = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
print(p.returncode, peak, p.stdout.decode(errors="replace").replace("\n", " | "))
' "$@")
}

# A picture whose header claims 16000 x 16000 pixels, on either SDL 1.2.
for lib in classic compat; do
    make_run_dir
    damage graphics.bmp huge
    if [ "$lib" = compat ]; then
        result=$(LD_LIBRARY_PATH="$COMPAT_LIB_DIR" run_measured "$GAME")
    else
        result=$(run_measured "$GAME")
    fi
    set -- $result
    [ "$1" = 1 ] || fail "$lib: status $1 for a huge graphics.bmp ($result)"
    [ "$2" -lt 100 ] || fail "$lib: a huge graphics.bmp took $2 MB ($result)"
    echo "$result" | grep -q "Cannot load data/graphics.bmp" ||
        fail "$lib: no message naming the picture ($result)"
done
echo "ok: a picture claiming 16000x16000 is refused in a few MB, status 1, with its message"

# Rows past the end of the file, or a canvas picture of another size than the
# screen: refused the same way.
for damaged in "truncated" "size 160 120"; do
    make_run_dir
    damage splash.bmp $damaged
    result=$(run_measured "$GAME")
    set -- $result
    [ "$1" = 1 ] || fail "status $1 for splash.bmp $damaged ($result)"
    echo "$result" | grep -q "Cannot load data/splash.bmp" || fail "splash.bmp $damaged: no message ($result)"
done
echo "ok: a start-up picture whose rows run past the end, or of another size, is refused with status 1"

# Sounds with an impossible header: the splash sound plays in frame 600. The
# run goes on, silently, to the frame asked for.
for damaged in "channels 0" "rate 0" "channels 7" "bits 12" "long-data"; do
    make_run_dir
    damage splash.wav $damaged
    result=$(run_measured "$SIM" --frames 650 --seed 1 --audio --stats)
    set -- $result
    [ "$1" = 0 ] || fail "splash.wav with $damaged: status $1 ($result)"
    echo "$result" | grep -q "frames 650 " || fail "splash.wav with $damaged: the run stopped ($result)"
done
echo "ok: a sound whose header is impossible plays as a missing one"

# The second splash picture, shown in frame 480: damaged, or of another size than
# the screen. Either way the run ends after that frame, status 0, with the message.
for damaged in "truncated" "size 160 120" "size 640 480"; do
    make_run_dir
    damage splash2.bmp $damaged
    result=$(run_measured "$SIM" --frames 900 --seed 1 --stats)
    set -- $result
    [ "$1" = 0 ] || fail "splash2.bmp $damaged: status $1 ($result)"
    echo "$result" | grep -q "Cannot load data/splash2.bmp" ||
        fail "splash2.bmp $damaged: no message naming it ($result)"
    echo "$result" | grep -q "frames 480 " || fail "splash2.bmp $damaged: not ended in frame 480 ($result)"
done
echo "ok: a damaged or odd-sized second splash picture ends the run in its frame, with its message"

#!/bin/sh
# SPDX-License-Identifier: MIT
# The same binary runs on SDL 1.2 as reimplemented over SDL 2.
. "$(dirname "$0")/lib.sh"
[ -f "$COMPAT_LIB_DIR/libSDL-1.2.so.0" ] || fail "libsdl1.2-compat is not installed"
start_xvfb
make_run_dir
start_game SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH="$COMPAT_LIB_DIR"
wait_until 20 has_window || fail "no window titled '$CAPTION' on the compatibility library"
sleep 0.5
# Check that the compatibility library is the one loaded.
grep -q sdl12-compat "/proc/$GAME_PID/maps" || fail "the classic library was loaded"
press_key Tab
expect_exit 0
echo "ok: runs and quits on SDL 1.2 over SDL 2 ($COMPAT_LIB_DIR)"

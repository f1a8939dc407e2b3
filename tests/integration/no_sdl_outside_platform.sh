#!/bin/sh
# SPDX-License-Identifier: MIT
# The game logic must never include SDL: only src/platform talks to it, and the
# platform's rule files (pacing, controls, sound slots, frame) stay free of it too.
top=$1
found=$(grep -rlE '#[[:space:]]*include[[:space:]]*[<"](SDL|SDL_mixer)[./]' \
    "$top/src/core" "$top/src/world" "$top/src/game" "$top/src/render" \
    "$top/src/platform/pacing.cpp" "$top/src/platform/controls.cpp" \
    "$top/src/platform/sound_slots.cpp" "$top/src/platform/frame.cpp" \
    "$top/src/platform/frame_loop.cpp" \
    $(ls "$top/src/platform"/*.h | grep -v '/sdl_[^/]*$') 2>/dev/null)
if [ -n "$found" ]; then
    echo "SDL included outside the platform layer:"
    echo "$found"
    exit 1
fi
echo "no SDL outside src/platform"

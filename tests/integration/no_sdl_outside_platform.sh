#!/bin/sh
# SPDX-License-Identifier: MIT
# The SDL boundary is a naming rule: only files named sdl_* (SDL 1.2) and sdl2_*
# (SDL 2) include SDL, and they live in src/platform. The build sorts the platform's files by the same rule, so
# every other file there lands in the SDL-free library with the game logic.
top=$1
includes_sdl='#[[:space:]]*include[[:space:]]*[<"](SDL2?|SDL_mixer)[./]'
found=$(find "$top/src" -type f \( -name '*.cpp' -o -name '*.h' \) ! -name 'sdl_*' ! -name 'sdl2_*' \
    -exec grep -lE "$includes_sdl" {} +)
if [ -n "$found" ]; then
    echo "SDL included in files not named sdl_* or sdl2_*:"
    echo "$found"
    exit 1
fi
misplaced=$(find "$top/src" -type f \( -name 'sdl_*' -o -name 'sdl2_*' \) ! -path "$top/src/platform/*")
if [ -n "$misplaced" ]; then
    echo "sdl_* or sdl2_* files outside src/platform:"
    echo "$misplaced"
    exit 1
fi
echo "SDL only in src/platform/sdl_* and sdl2_*"

#!/bin/sh
# SPDX-License-Identifier: MIT
# The source tree's boundaries, as rules about folders.
#
# The layers stand in one order, core, world, game, render, platform: a file in
# src/ includes headers of its own layer and the layers below it, and nothing
# from tools/ or tests/, which stand above them all.
#
# Under src/platform every backend is a folder, listed below with the libraries
# its files may include. No other folder includes SDL, SDL_mixer, emscripten or
# X11; X11 only in a backend's files named *_x11_*; a backend's headers are its
# own, so neither the SDL-free folders (the seam at the root, run, rules,
# window, posix) nor another backend include them.
#
# The deliberate exceptions are the last table, each with its reason.
#
#   source_boundaries.sh TOP     (TOP holds src/)
top=$1

# backend folder (under src/platform)   libraries it may include
backends='
sdl1    SDL
sdl2    SDL2
sdl     SDL SDL2
web     SDL emscripten
gp2x
null
'

# file (under src/)           header it may include               why
exceptions='
world/player.cpp              game/level_builder.h                the ship lost on level 1 comes back in a new game, which the level builder makes
game/play_mode.cpp            render/overlay.h                    after the game is over the play step draws its text under the entities
game/splash_mode.cpp          render/overlay.h                    the splash step draws its prompt into the picture, under the entities
platform/sdl1/sdl1_mixer.cpp  platform/sdl/sdl_mixer_calls.h      the mixer calls are one source for both SDL_mixer ABIs
platform/sdl2/sdl2_mixer.cpp  platform/sdl/sdl_mixer_calls.h      the mixer calls are one source for both SDL_mixer ABIs
platform/sdl1/sdl1_x11_puts.cpp platform/sdl/sdl_x11_puts.h       the X puts are one source for both SDLs
platform/sdl2/sdl2_x11_puts.cpp platform/sdl/sdl_x11_puts.h       the X puts are one source for both SDLs
platform/web/web_video.cpp    platform/sdl1/sdl1_handles.h        the page starts up as SDL 1.2 does, with its joystick handle
'

broken=$(cd "$top/src" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort |
    xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
    awk -v backends="$backends" -v exceptions="$exceptions" '
        BEGIN {
            rank["core"] = 1; rank["world"] = 2; rank["game"] = 3; rank["render"] = 4; rank["platform"] = 5
            n = split(backends, line, "\n")
            for (i = 1; i <= n; i++) {
                m = split(line[i], f, " ")
                if (m == 0)
                    continue
                backend[f[1]] = 1
                for (j = 2; j <= m; j++)
                    allows[f[1] " " f[j]] = 1
            }
            n = split(exceptions, line, "\n")
            for (i = 1; i <= n; i++)
                if (split(line[i], f, " ") >= 2)
                    allowed[f[1] " " f[2]] = 1
        }
        # The library a system header belongs to, or "" for any other.
        function library(header) {
            if (header ~ /^SDL2\//)
                return "SDL2"
            if (header ~ /^(SDL\/|SDL\.h$|SDL_mixer[.\/])/)
                return "SDL"
            if (header ~ /^emscripten(\.h$|\/)/)
                return "emscripten"
            if (header ~ /^X11\//)
                return "X11"
            return ""
        }
        {
            file = substr($0, 1, index($0, ":") - 1)
            header = $0
            sub(/^[^<"]*[<"]/, "", header)
            sub(/[>"].*/, "", header)
            split(file, a, "/")
            folder = (a[1] == "platform" && a[3] != "") ? a[2] : ""
            if ((file " " header) in allowed)
                next
            lib = library(header)
            if (lib == "X11") {
                if (!(folder in backend) || file !~ /_x11_[^\/]*$/)
                    print "src/" file " includes " header ": X11 only in a backend'"'"'s *_x11_* files"
                next
            }
            if (lib != "") {
                if (!((folder " " lib) in allows))
                    print "src/" file " includes " header ": " lib " only in the backends that name it"
                next
            }
            if ($0 ~ /include[[:space:]]*</)
                next  # the C and C++ libraries
            split(header, b, "/")
            if (!((b[1] in rank) && index(header, "/") > 0 && rank[b[1]] <= rank[a[1]])) {
                print "src/" file " includes " header ": against the layer order"
                next
            }
            if (b[1] == "platform" && b[3] != "" && (b[2] in backend) && b[2] != folder)
                print "src/" file " includes " header ": a backend'"'"'s header outside its folder"
        }')
if [ -n "$broken" ]; then
    echo "$broken"
    exit 1
fi
echo "Every include follows the layer order; SDL, emscripten and X11 only where the backends allow them"

#!/bin/sh
# SPDX-License-Identifier: MIT
# One pass of a module, rendered by libxmp's player and encoded as Ogg Vorbis,
# which the browser decodes itself; the page loops it as the desktop loops the
# module. Usage: render-music.sh MODULE.xm OUT.ogg
set -e
mkdir -p "$(dirname "$2")" # the copies of the other files may not have made it yet
wav="$2.wav"
trap 'rm -f "$wav"' EXIT
xmp --norc --quiet --frequency 22050 --output-file "$wav" "$1"
oggenc --quiet --quality -1 --downmix --output "$2" "$wav"

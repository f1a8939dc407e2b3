#!/bin/sh
# SPDX-License-Identifier: MIT
# Removes what `make install` put under a prefix (DESTDIR included by the caller):
#   uninstall.sh ROOT
# Players' folders under their homes, with their scores, are never touched.
set -eu
root=${1:?usage: uninstall.sh ROOT}
id=org.zorvak7731.zorvak7731

remove() {
    if [ -e "$1" ] || [ -L "$1" ]; then
        rm -f -- "$1"
        echo "-- Removed: $1"
    fi
}

remove "$root/games/zorvak7731"
remove "$root/lib/games/zorvak7731/zorvak7731"
# Only installed assets live here: the game writes into the player's folder.
for asset in "$root"/share/games/zorvak7731/data/*; do
    remove "$asset"
done
remove "$root/share/applications/$id.desktop"
for size in 32 64 128; do
    remove "$root/share/icons/hicolor/${size}x${size}/apps/zorvak7731.png"
done
remove "$root/share/man/man6/zorvak7731.6.gz"
remove "$root/share/metainfo/$id.metainfo.xml"
remove "$root/share/doc/zorvak7731/copyright"
for dir in lib/games/zorvak7731 share/games/zorvak7731/data share/games/zorvak7731 \
    share/doc/zorvak7731; do
    rmdir -- "$root/$dir" 2>/dev/null || true
done

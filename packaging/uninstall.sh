#!/bin/sh
# SPDX-License-Identifier: MIT
# Removes what `make install` put under a prefix (DESTDIR included by the caller):
#   uninstall.sh ROOT
# Players' folders under their homes, with their scores, are never touched.
set -eu
root=${1:?usage: uninstall.sh ROOT}
game_dir=$root/lib/zorvak7731

remove() {
    if [ -e "$1" ] || [ -L "$1" ]; then
        rm -f -- "$1"
        echo "-- Removed: $1"
    fi
}

remove "$root/bin/zorvak7731"
remove "$game_dir/zorvak7731"
# Only installed assets live here: the game writes into the player's folder.
for asset in "$game_dir"/data/*; do
    remove "$asset"
done
rmdir -- "$game_dir/data" "$game_dir" 2>/dev/null || true
remove "$root/share/applications/zorvak7731.desktop"
for size in 32 64 128; do
    remove "$root/share/icons/hicolor/${size}x${size}/apps/zorvak7731.png"
done
remove "$root/share/man/man6/zorvak7731.6"

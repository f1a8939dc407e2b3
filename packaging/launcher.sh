#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts Zorvak7731 from the player's own folder, so that every user keeps an own
# score table and nothing is ever written where the game is installed.
#
# The game and its read-only assets lie in ../lib/zorvak7731 beside this script,
# wherever the tree was installed or copied. The player's folder is
# ${XDG_DATA_HOME:-$HOME/.local/share}/zorvak7731; its data/ links to each
# installed asset and holds the player's own data/scores.lst.
set -eu

self=$(readlink -f -- "$0")
game_dir=$(dirname -- "$(dirname -- "$self")")/lib/zorvak7731
if [ ! -x "$game_dir/zorvak7731" ]; then
    echo "zorvak7731: the game is missing from $game_dir" >&2
    exit 1
fi

data_home=${XDG_DATA_HOME:-}
case "$data_home" in
    /*) ;;
    *)  # unset, empty or relative: the XDG default
        if [ -z "${HOME:-}" ]; then
            echo "zorvak7731: neither XDG_DATA_HOME nor HOME is set" >&2
            exit 1
        fi
        data_home=$HOME/.local/share ;;
esac
user_dir=$data_home/zorvak7731
mkdir -p -- "$user_dir/data"

for asset in "$game_dir"/data/*; do
    [ -f "$asset" ] || continue
    link=$user_dir/data/$(basename -- "$asset")
    # A file the player put there is theirs; only links are ours to renew.
    if [ -L "$link" ] || [ ! -e "$link" ]; then
        ln -sfn -- "$asset" "$link"
    fi
done
# Links left by an older installation that point at nothing any more.
for link in "$user_dir"/data/*; do
    if [ -L "$link" ] && [ ! -e "$link" ]; then
        rm -f -- "$link"
    fi
done

cd -- "$user_dir"
exec "$game_dir/zorvak7731" "$@"

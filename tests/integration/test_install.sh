#!/bin/sh
# SPDX-License-Identifier: MIT
# `make install` into a staging tree whose paths hold blanks, the installed menu
# entry's command run headless for each player's own folder, and uninstall.
. "$(dirname "$0")/lib.sh"
BUILD=$(dirname "$GAME")
SOURCE=$(cd "$HERE/../.." && pwd)
DEST="$WORK/stage area"
PREFIX="/opt/zorvak games"
ROOT="$DEST$PREFIX"

DESTDIR="$DEST" cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/out.txt" 2>&1 ||
    fail "cmake --install failed"

[ -x "$ROOT/bin/zorvak7731" ] || fail "no launcher in bin/"
head -n 1 "$ROOT/bin/zorvak7731" | grep -q '^#! */bin/sh' || fail "the launcher is no POSIX shell script"
[ -x "$ROOT/lib/zorvak7731/zorvak7731" ] || fail "no game in lib/zorvak7731/"
assets=$(cd "$DATA" && ls | grep -v '^scores\.lst$')
for asset in $assets; do
    cmp -s "$DATA/$asset" "$ROOT/lib/zorvak7731/data/$asset" || fail "asset $asset not installed"
done
[ -e "$ROOT/lib/zorvak7731/data/scores.lst" ] && fail "a score table was installed"
for size in 32 64 128; do
    icon="$ROOT/share/icons/hicolor/${size}x${size}/apps/zorvak7731.png"
    [ "$(identify -format '%m %wx%h %[opaque]' "$icon" 2>/dev/null)" = "PNG ${size}x${size} false" ] ||
        fail "icon $icon is not a ${size}x${size} PNG with transparency"
done
page="$ROOT/share/man/man6/zorvak7731.6"
grep -q '^\.TH ZORVAK7731 6' "$page" || fail "no manual page in section 6"
for text in F9 F10 F11 scores.lst XDG_DATA_HOME; do
    grep -q "$text" "$page" || fail "the manual page does not mention $text"
done
entry="$ROOT/share/applications/zorvak7731.desktop"
grep -qx 'Icon=zorvak7731' "$entry" || fail "the menu entry names no icon"
command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$command" = "$PREFIX/bin/zorvak7731" ] || fail "the menu entry runs '$command'"
echo "ok: installed under '$PREFIX': launcher, game, assets, icons, manual page, menu entry"
find "$ROOT" | sort >"$WORK/installed.txt"

# The menu entry's command, run from the staging tree, with only the environment
# pointing at a player's home.
run_player() {
    (exec env -u XDG_DATA_HOME HOME="$1" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        ${2:+XDG_DATA_HOME="$2"} "$DEST$command" >"$WORK/out.txt" 2>&1) &
    GAME_PID=$!
    runs_game() { [ "$(readlink "/proc/$GAME_PID/exe")" = "$ROOT/lib/zorvak7731/zorvak7731" ]; }
    wait_until 10 runs_game || fail "the launcher did not start the game"
    sleep 1.5
    kill -TERM "$GAME_PID"
    expect_exit 0
}
check_player_dir() {
    folder=$1
    [ "$(wc -c <"$folder/data/scores.lst" 2>/dev/null)" = 224 ] ||
        fail "no 224-byte scores.lst in '$folder/data'"
    [ -L "$folder/data/scores.lst" ] && fail "the player's scores.lst is a link"
    for asset in $assets; do
        [ "$(readlink "$folder/data/$asset")" = "$ROOT/lib/zorvak7731/data/$asset" ] ||
            fail "'$folder/data/$asset' does not link to the installed asset"
    done
}

home="$WORK/home of a player"
mkdir -p "$home"
run_player "$home"
check_player_dir "$home/.local/share/zorvak7731"
echo "ok: a player's folder under HOME with links and a 224-byte scores.lst"

other="$WORK/other player/data home"
mkdir -p "$other"
run_player "$home" "$other"
check_player_dir "$other/zorvak7731"
echo "ok: XDG_DATA_HOME chooses the player's folder"

find "$ROOT" | sort | cmp -s - "$WORK/installed.txt" || fail "running the game wrote under the prefix"

make -s -C "$SOURCE" uninstall DESTDIR="$DEST" PREFIX="$PREFIX" >"$WORK/out.txt" 2>&1 ||
    fail "make uninstall failed"
left=$(find "$ROOT" ! -type d)
[ -z "$left" ] || fail "uninstall left: $left"
[ -e "$ROOT/lib/zorvak7731" ] && fail "uninstall left lib/zorvak7731"
[ -s "$home/.local/share/zorvak7731/data/scores.lst" ] || fail "uninstall removed a player's scores"
echo "ok: uninstall removes every installed file and keeps the players' scores"

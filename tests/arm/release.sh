#!/bin/sh
# SPDX-License-Identifier: MIT
# The handheld release archive: one folder with the game, the twelve assets, the
# launcher and the players' README. Unpacked, the game starts from its folder
# under the emulator as the launcher would start it, quits on SIGTERM and leaves
# its score table beside itself. The launcher is checked by sh -n and, with a
# stand-in for the game, for starting it from its own folder.
#   release.sh ARCH ARCHIVE
. "$(dirname "$0")/lib.sh"
ARCH=$1
ARCHIVE=$2
[ -f "$ARCHIVE" ] || fail "no release archive $ARCHIVE: make handheld-release ARCH=$ARCH"
NAME=$(basename "$ARCHIVE" .tar.gz)

tar -tzf "$ARCHIVE" | sed 's|/$||' | sort >"$WORK/listed.txt"
sort >"$WORK/expected.txt" <<LIST
$NAME
$NAME/README.txt
$NAME/data
$NAME/data/die.wav
$NAME/data/fanfare.wav
$NAME/data/graphics.bmp
$NAME/data/helix.wav
$NAME/data/hit.wav
$NAME/data/score.xm
$NAME/data/shot.wav
$NAME/data/splash.bmp
$NAME/data/splash.wav
$NAME/data/splash2.bmp
$NAME/data/title.xm
$NAME/data/zorvak.xm
$NAME/zorvak7731
$NAME/zorvak7731.sh
LIST
diff "$WORK/expected.txt" "$WORK/listed.txt" || fail "the archive holds other files than expected"

mkdir "$WORK/card"
tar -xzf "$ARCHIVE" -C "$WORK/card"
FOLDER=$WORK/card/$NAME
for program in zorvak7731 zorvak7731.sh; do
    [ -x "$FOLDER/$program" ] || fail "$program is not executable"
done

# The README names the oldest C library that the binary's symbol versions allow.
floor=$("$(triplet "$ARCH")-objdump" -T "$FOLDER/zorvak7731" | grep -o 'GLIBC_[0-9][0-9.]*' |
    sed 's/^GLIBC_//' | sort -u -V | tail -n 1)
grep -q "GNU C library $floor or later" "$FOLDER/README.txt" ||
    fail "README.txt does not give the C library floor $floor"
grep -q "libSDL_mixer-1.2.so.0" "$FOLDER/README.txt" || fail "README.txt does not name the SDL libraries"

sh -n "$FOLDER/zorvak7731.sh" || fail "the launcher is not a valid shell script"
# Started from elsewhere by its full path, and by a relative one, the launcher runs
# the game in its own folder (a stand-in that prints its working directory).
mkdir "$WORK/probe" "$WORK/elsewhere"
cp "$FOLDER/zorvak7731.sh" "$WORK/probe/"
printf '#!/bin/sh\npwd\n' >"$WORK/probe/zorvak7731"
chmod +x "$WORK/probe/zorvak7731"
probe=$(cd "$WORK/probe" && pwd -P)
[ "$(cd / && sh "$WORK/probe/zorvak7731.sh")" = "$probe" ] || fail "the launcher did not change to its folder"
[ "$(cd "$WORK/elsewhere" && sh ../probe/zorvak7731.sh)" = "$probe" ] ||
    fail "the launcher, started by a relative path, did not change to its folder"

# The game itself, started from its folder as the launcher does; it writes back
# the table it loaded, as a file of its own beside itself.
write_odd_table "$WORK/odd_table.lst"
# shellcheck disable=SC2046 # the emulator command is several words
start_game_with_table "$FOLDER" "$WORK/odd_table.lst" $(emulator "$ARCH") ./zorvak7731
quit_game
[ -f "$FOLDER/data/scores.lst" ] || fail "no score table file beside the game"
cmp -s "$FOLDER/data/scores.lst" "$WORK/odd_table.lst" ||
    fail "the score table beside the game is not the one it was given"
echo "ok: $NAME unpacks, runs from its folder and keeps its scores there; needs GNU C library $floor"

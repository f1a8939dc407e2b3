#!/bin/sh
# SPDX-License-Identifier: MIT
# Packs the handheld release and says what the device must provide.
#   make-release.sh GAME DATA_DIR VERSION ARCH OBJDUMP STRIP OUT_DIR
# writes OUT_DIR/zorvak7731-VERSION-ARCH.tar.gz, one folder of that name holding
# the game, data/ with the twelve assets, zorvak7731.sh and README.txt.
set -eu
GAME=$1
DATA=$2
VERSION=$3
ARCH=$4
OBJDUMP=$5
STRIP=$6
OUT=$7
HERE=$(cd "$(dirname "$0")" && pwd)
NAME=zorvak7731-$VERSION-$ARCH

# The oldest C library that has every versioned symbol the game calls.
glibc=$("$OBJDUMP" -T "$GAME" | grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/^GLIBC_//' | sort -u -V | tail -n 1)
[ -n "$glibc" ] || { echo "make-release: no C library symbol versions in $GAME" >&2; exit 1; }
needed=$("$OBJDUMP" -p "$GAME" | awk '/NEEDED/ { printf "%s%s", sep, $2; sep = ", " }')
case "$ARCH" in
    armhf) cpu="32-bit ARM Linux, ARMv7 or later with hard float (armhf)" ;;
    arm64) cpu="64-bit ARM Linux (arm64, aarch64)" ;;
    *) cpu="Linux on $ARCH" ;;
esac

STAGE=$(mktemp -d)
trap 'rm -rf "$STAGE"' EXIT
FOLDER=$STAGE/$NAME
mkdir -p "$FOLDER/data"
"$STRIP" -o "$FOLDER/zorvak7731" "$GAME"
# The assets only: a score table left in the build's data/ by a test run stays out.
find "$DATA" -maxdepth 1 -type f ! -name 'scores.lst*' -exec cp {} "$FOLDER/data/" \;
cp "$HERE/zorvak7731.sh" "$FOLDER/"
chmod 755 "$FOLDER/zorvak7731" "$FOLDER/zorvak7731.sh"
chmod 644 "$FOLDER"/data/*
sed -e "s|@VERSION@|$VERSION|g" -e "s|@ARCH@|$ARCH|g" -e "s|@CPU@|$cpu|g" \
    -e "s|@GLIBC@|$glibc|g" -e "s|@NEEDED@|$needed|g" "$HERE/README.txt.in" >"$FOLDER/README.txt"

mkdir -p "$OUT"
tar -C "$STAGE" --sort=name --owner=0 --group=0 --numeric-owner -czf "$OUT/$NAME.tar.gz" "$NAME"
echo "$OUT/$NAME.tar.gz"
echo "  the device needs: $cpu; SDL 1.2 and SDL_mixer 1.2; GNU C library $glibc or later"
echo "  the game loads: $needed"

#!/bin/sh
# SPDX-License-Identifier: MIT
# The port's game and libraries load on the C library of Debian 11 (2.31, older
# than most firmwares'): its own dynamic loader, run under the emulator, binds
# every symbol at once and must find each one at a version it has.
#   old_c_library.sh ARCH ZIP TOOLCHAIN   (TOOLCHAIN: the port's Debian 11 toolchain)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../arm/lib.sh"
ARCH=$1
ZIP=$2
TOOLCHAIN=$3
case "$ARCH" in
    aarch64) lib=$TOOLCHAIN/usr/aarch64-linux-gnu/lib loader=ld-linux-aarch64.so.1 emulator=qemu-aarch64 ;;
    armhf) lib=$TOOLCHAIN/usr/arm-linux-gnueabihf/lib loader=ld-linux-armhf.so.3 emulator=qemu-arm ;;
    *) fail "unknown architecture $ARCH" ;;
esac
[ -f "$ZIP" ] || fail "no port zip $ZIP: make portmaster"
[ -x "$lib/$loader" ] || fail "no Debian 11 C library in $lib: make portmaster"
unzip -q "$ZIP" -d "$WORK"
port=$WORK/zorvak7731
"$emulator" -E LD_TRACE_LOADED_OBJECTS=1 -E LD_BIND_NOW=1 -E LD_WARN=yes "$lib/$loader" \
    --library-path "$port/libs.$ARCH:$lib" "$port/zorvak.$ARCH" >"$WORK/trace.txt" 2>&1 ||
    fail "the loader failed: $(cat "$WORK/trace.txt")"
if grep -E "not found|undefined symbol|error" "$WORK/trace.txt"; then
    fail "the port does not load on Debian 11's C library"
fi
for needed in libSDL-1.2.so.0 libSDL_mixer-1.2.so.0 libmikmod.so.3; do
    grep -q "$needed => $port/libs.$ARCH/$needed" "$WORK/trace.txt" || fail "$needed was not loaded from the port"
done
echo "ok: the port on $ARCH binds every symbol on the C library $(basename "$(readlink -f "$lib/libc.so.6")")"

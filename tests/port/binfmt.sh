# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# The port's launcher starts ./zorvak.ARCH itself, as a device would: here the
# kernel hands ARM programs to Debian's user-mode emulator through binfmt_misc.
# These machines may boot without it, so it is mounted and the emulator
# registered when missing (a registration stays for the machine's life, as
# Debian's qemu-user-binfmt would make it).

# need_binfmt ARCH: aarch64 or armhf.
need_binfmt() {
    case "$1" in
        aarch64)
            emulator=/usr/bin/qemu-aarch64
            magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
            ;;
        armhf)
            emulator=/usr/bin/qemu-arm
            magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x28\x00'
            ;;
        *) fail "unknown architecture $1" ;;
    esac
    mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    [ -x "$emulator" ] || fail "no $emulator: scripts/install-deps handheld installs qemu-user"
    binfmt=/proc/sys/fs/binfmt_misc
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt" ||
        fail "binfmt_misc is not mounted and cannot be"
    grep -qs "interpreter $emulator\$" "$binfmt"/* && return 0
    printf ':zorvak-%s:M::%s:%s:%s:\n' "${emulator##*/}" "$magic" "$mask" "$emulator" \
        >"$binfmt/register" 2>/dev/null || true
    grep -qs "interpreter $emulator\$" "$binfmt"/* || fail "cannot register $emulator with binfmt_misc"
}

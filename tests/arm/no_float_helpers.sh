#!/bin/sh
# SPDX-License-Identifier: MIT
# The game logic built for the FPU-less class calls no floating-point helper of the
# compiler's runtime (__aeabi_fadd, __aeabi_d2iz, __addsf3 and the like): on a CPU
# without FPU each costs dozens to hundreds of cycles, and the logic runs every
# frame. None at all is allowed, in any function of the library.
#   no_float_helpers.sh TREE     (build-armv5, compiled with -ffunction-sections)
. "$(dirname "$0")/lib.sh"
need_tree "$1" armv5
TREE=$(cd "$1" && pwd)
CROSS=arm-linux-gnueabi

# Prints "object: function -> helper" for each call of a floating-point helper in
# the objects of an archive. Each function has a section of its own, so the
# relocation records name the caller.
scan() {
    rm -rf "$WORK/objects"
    mkdir "$WORK/objects"
    (cd "$WORK/objects" && ar x "$1") || fail "cannot unpack $1"
    for obj in "$WORK/objects"/*.o; do
        "$CROSS-objdump" -r "$obj" | awk -v obj="$(basename "$obj")" '
            /^RELOCATION RECORDS FOR/ { section = $4; gsub(/[\[\]:]/, "", section); next }
            {
                helper = $3
                sub(/[+-]0x[0-9a-f]+$/, "", helper)
                if (helper ~ /^__aeabi_(c?[fd][a-z0-9]+|u?[il]2[fd])$/ ||
                    helper ~ /^__(add|sub|mul|div|neg)[sdt]f3$/ ||
                    helper ~ /^__(fix|fixuns)[sdt]f[sdt]i$/ ||
                    helper ~ /^__float(un)?[sdt]i[sdt]f$/ ||
                    helper ~ /^__(extend|trunc)[sdt]f[sdt]f2$/ ||
                    helper ~ /^__(eq|ne|lt|le|gt|ge|un|cmp)[sdt]f2$/) {
                    sub(/^\.text\./, "", section)
                    print obj ": " section " -> " helper
                }
            }'
    done | "$CROSS-c++filt"
}

# The scan itself, on a small fixture: one function with float arithmetic, one
# with an integer division (a helper too on ARMv5, but not a floating-point one).
cat >"$WORK/fixture.cpp" <<'CPP'
int scaled_speed(int speed) { return static_cast<int>(speed * 0.75f); }
int average(int sum, int count) { return sum / count; }
CPP
"$CROSS-g++" -march=armv5te -mfloat-abi=soft -ffunction-sections -O2 -c "$WORK/fixture.cpp" \
    -o "$WORK/fixture.o" || fail "cannot compile the fixture"
ar rc "$WORK/fixture.a" "$WORK/fixture.o"
found=$(scan "$WORK/fixture.a")
echo "the scan on a fixture: $found"
echo "$found" | grep -q 'scaled_speed(int) -> __aeabi_' || fail "the scan missed the fixture's float arithmetic: '$found'"
echo "$found" | grep -q 'average' && fail "the scan took an integer division for a floating-point helper: '$found'"

found=$(scan "$TREE/libzorvak_logic.a")
[ -z "$found" ] || fail "floating-point helpers called by the game logic:
$found"
echo "ok: no floating-point helper in $(find "$WORK/objects" -name '*.o' | wc -l) objects of the logic library"

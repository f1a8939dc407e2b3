# SPDX-License-Identifier: MIT
# 32-bit ARMv7 Linux with hard float (armhf), as most of today's handhelds run it.
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake -DZORVAK_HANDHELD=ON
set(ZORVAK_CROSS_TRIPLET arm-linux-gnueabihf)
set(ZORVAK_EMULATOR qemu-arm)
# SDL from the target's multiarch runtime, compiled against the build machine's headers.
set(ZORVAK_MULTIARCH_SDL ON)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# SPDX-License-Identifier: MIT
# 64-bit ARMv8 Linux (arm64), the other half of today's handhelds.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm64.cmake -DZORVAK_HANDHELD=ON
set(ZORVAK_CROSS_TRIPLET aarch64-linux-gnu)
set(ZORVAK_EMULATOR qemu-aarch64)
# SDL from the target's multiarch runtime, compiled against the build machine's headers.
set(ZORVAK_MULTIARCH_SDL ON)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

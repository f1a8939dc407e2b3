# SPDX-License-Identifier: MIT
# The class the game was designed for: an ARMv5TE CPU with no floating-point unit.
# Only the SDL-free game logic and its unit tests, linked statically, since there is
# no SDL for this target here; they run under qemu-arm -cpu arm926.
#   cmake -S . -B build-armv5 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armv5.cmake -DZORVAK_LOGIC_ONLY=ON
set(ZORVAK_CROSS_TRIPLET arm-linux-gnueabi)
set(ZORVAK_EMULATOR qemu-arm -cpu arm926)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# Each function in a section of its own, so that a floating-point helper found in
# an object can be traced to the function that calls it.
set(CMAKE_C_FLAGS_INIT "-march=armv5te -mfloat-abi=soft -ffunction-sections")
set(CMAKE_CXX_FLAGS_INIT "-march=armv5te -mfloat-abi=soft -ffunction-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

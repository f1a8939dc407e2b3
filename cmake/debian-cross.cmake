# SPDX-License-Identifier: MIT
# What the handheld toolchain files share: Debian's cross compiler for the
# triplet they name, the target's libraries where multiarch puts them, and Debian's
# user-mode emulator to run the results on the build machine.
#
# Set before including: ZORVAK_CROSS_TRIPLET (arm-linux-gnueabihf ...) and
# ZORVAK_EMULATOR (the qemu command).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER ${ZORVAK_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZORVAK_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZORVAK_CROSS_TRIPLET})
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVAK_EMULATOR})

# Headers and libraries of the target only; programs (pkg-config, qemu) of the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVAK_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A handheld's C++ runtime is often older than ours: carry our own, so that the
# device needs only its C library, SDL and SDL_mixer.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")

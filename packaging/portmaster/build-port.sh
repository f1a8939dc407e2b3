#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the port for the handhelds' port manager: the game for aarch64 and armhf
# with Debian 11's cross toolchains, so that every program and library in the port
# needs no newer C library than the oldest firmware has; SDL 1.2 over SDL 2 and
# SDL_mixer 1.2 with its module player from Debian's packages; and the zip.
#   build-port.sh SOURCE_DIR PORT_DIR HOST_BUILD_DIR DIST_DIR
# PORT_DIR keeps what was fetched and built, so that a second run only builds the
# game again. HOST_BUILD_DIR is the desktop build, for the assets and screenshot.
set -eu
SOURCE=$(cd "$1" && pwd)
PORT=$(mkdir -p "$2" && cd "$2" && pwd)
HOST=$(cd "$3" && pwd)
DIST=$(mkdir -p "$4" && cd "$4" && pwd)
HERE=$SOURCE/packaging/portmaster
JOBS=${JOBS:-$(nproc)}
started=$(date +%s)

# The port manager's names for the architectures, and Debian's.
ARCHS="aarch64 armhf"
debian_arch() { case "$1" in aarch64) echo arm64 ;; armhf) echo armhf ;; esac; }
triplet() { case "$1" in aarch64) echo aarch64-linux-gnu ;; armhf) echo arm-linux-gnueabihf ;; esac; }

# The C library of the oldest firmware the port manager serves.
GLIBC_FLOOR=2.30

step() { echo "build-port: $*"; }

# --- Debian 11's cross toolchains, unpacked into PORT/toolchain --------------------
# Debian 12's cross g++ links its own static runtime, which needs C library 2.35;
# Debian 11's needs 2.17 (aarch64) or 2.4 (armhf).
TOOLCHAIN=$PORT/toolchain
if [ ! -f "$TOOLCHAIN/.done" ]; then
    step "fetching Debian 11's cross toolchains"
    rm -rf "$TOOLCHAIN" "$PORT/debs-toolchain"
    packages=""
    for arch in $ARCHS; do
        t=$(triplet "$arch")
        d=$(debian_arch "$arch")
        packages="$packages g++-10-$t gcc-10-$t cpp-10-$t binutils-$t gcc-10-$t-base
            libstdc++-10-dev-$d-cross libgcc-10-dev-$d-cross libc6-dev-$d-cross libc6-$d-cross
            linux-libc-dev-$d-cross libgcc-s1-$d-cross libstdc++6-$d-cross libatomic1-$d-cross"
    done
    # shellcheck disable=SC2086 # a list of package names
    "$HERE/fetch-debian.sh" "$PORT/apt" bullseye binary "$PORT/debs-toolchain" $packages
    mkdir -p "$TOOLCHAIN"
    for deb in "$PORT"/debs-toolchain/*.deb; do dpkg -x "$deb" "$TOOLCHAIN"; done
    # Each tool through a wrapper that finds binutils' own libraries and, for the
    # compilers, this folder as the system root.
    mkdir -p "$TOOLCHAIN/wrap"
    for arch in $ARCHS; do
        t=$(triplet "$arch")
        for tool in gcc g++ cpp; do
            cat >"$TOOLCHAIN/wrap/$t-$tool" <<WRAP
#!/bin/sh
LD_LIBRARY_PATH="$TOOLCHAIN/usr/lib/x86_64-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" exec "$TOOLCHAIN/usr/bin/$t-$tool-10" --sysroot="$TOOLCHAIN" "\$@"
WRAP
        done
        for tool in ar ranlib nm strip objdump objcopy readelf ld; do
            cat >"$TOOLCHAIN/wrap/$t-$tool" <<WRAP
#!/bin/sh
LD_LIBRARY_PATH="$TOOLCHAIN/usr/lib/x86_64-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" exec "$TOOLCHAIN/usr/bin/$t-$tool" "\$@"
WRAP
        done
    done
    chmod 755 "$TOOLCHAIN"/wrap/*
    touch "$TOOLCHAIN/.done"
fi
PATH=$TOOLCHAIN/wrap:$PATH
export PATH

# --- The libraries the port carries -----------------------------------------------
# SDL 1.2 over SDL 2 comes as Debian 12's binary package; SDL_mixer 1.2 and its
# module player are built here from Debian 12's sources with the old toolchain.
if [ ! -f "$PORT/sources/.done" ]; then
    step "fetching the libraries' Debian packages and sources"
    rm -rf "$PORT/sources" "$PORT/debs-libs"
    "$HERE/fetch-debian.sh" "$PORT/apt" bookworm binary "$PORT/debs-libs" \
        libsdl1.2-compat:arm64 libsdl1.2-compat:armhf
    mkdir -p "$PORT/sources"
    (cd "$PORT/sources" && "$HERE/fetch-debian.sh" "$PORT/apt" bookworm source . \
        sdl-mixer1.2 libmikmod >/dev/null)
    touch "$PORT/sources/.done"
fi
MIXER_SRC=$(find "$PORT/sources" -maxdepth 1 -type d -name 'sdl-mixer1.2-*' | head -n 1)
MIKMOD_SRC=$(find "$PORT/sources" -maxdepth 1 -type d -name 'libmikmod-*' | head -n 1)
[ -n "$MIXER_SRC" ] && [ -n "$MIKMOD_SRC" ] || { echo "build-port: sources missing" >&2; exit 1; }

for arch in $ARCHS; do
    t=$(triplet "$arch")
    d=$(debian_arch "$arch")
    LIBS=$PORT/libs.$arch
    [ -f "$LIBS/.done" ] && continue
    step "building the libraries for $arch"
    rm -rf "$LIBS" "$PORT/stage-$arch" "$PORT/work-$arch"
    mkdir -p "$LIBS" "$PORT/stage-$arch" "$PORT/work-$arch"
    STAGE=$PORT/stage-$arch

    # SDL 1.2 over SDL 2: its three calls of the dynamic loader are bound to the
    # versions that every C library since 2.17 (2.4 on armhf) has.
    compat=$PORT/work-$arch/compat
    dpkg -x "$(ls "$PORT"/debs-libs/libsdl1.2-compat_*_"$d".deb)" "$compat"
    cp -L "$compat/usr/lib/$t/sdl12-compat/libSDL-1.2.so.0" "$LIBS/libSDL-1.2.so.0"
    python3 "$HERE/pin-glibc.py" "$LIBS/libSDL-1.2.so.0" "$GLIBC_FLOOR"

    # The module player, with no sound output of its own (SDL_mixer mixes).
    mkdir -p "$PORT/work-$arch/mikmod"
    (cd "$PORT/work-$arch/mikmod" && "$MIKMOD_SRC/configure" --host="$t" --prefix="$STAGE" \
        --disable-static --enable-shared --disable-alldrv --disable-dl --disable-simd \
        --disable-doc LD="$t-ld" CFLAGS="-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2" \
        LDFLAGS="-Wl,-z,relro -Wl,-z,now" >configure.log 2>&1 &&
        make -j "$JOBS" >make.log 2>&1 && make install >install.log 2>&1)
    cp -L "$STAGE/lib/libmikmod.so.3" "$LIBS/"

    # SDL_mixer 1.2 with WAV and the module player, nothing else. Its scripts
    # predate 64-bit ARM: Debian's current ones, as Debian's own build does.
    cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$MIXER_SRC/build-scripts/"
    mkdir -p "$PORT/work-$arch/mixer"
    (cd "$PORT/work-$arch/mixer" && "$MIXER_SRC/configure" --host="$t" --prefix="$STAGE" \
        --disable-static --enable-shared --enable-music-wave --enable-music-mod \
        --disable-music-mod-shared --disable-music-mod-modplug --disable-music-cmd \
        --disable-music-midi --disable-music-timidity-midi --disable-music-native-midi \
        --disable-music-fluidsynth-midi --disable-music-ogg --disable-music-flac \
        --disable-music-mp3 --disable-music-mp3-mad-gpl --disable-smpegtest --disable-sdltest \
        SDL_CFLAGS="-I/usr/include/SDL -D_GNU_SOURCE=1 -D_REENTRANT" SDL_LIBS="$LIBS/libSDL-1.2.so.0" \
        LD="$t-ld" LIBMIKMOD_CONFIG="$STAGE/bin/libmikmod-config" \
        CFLAGS="-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -I$STAGE/include" \
        LDFLAGS="-L$STAGE/lib -Wl,-rpath-link,$LIBS -Wl,-z,relro -Wl,-z,now" >configure.log 2>&1 &&
        make -j "$JOBS" >make.log 2>&1 && make install >install.log 2>&1)
    cp -L "$STAGE/lib/libSDL_mixer-1.2.so.0" "$LIBS/"
    # The game is compiled against SDL 1.2's headers, the same on every machine.
    find /usr/include/SDL -maxdepth 1 -name '*.h' ! -name SDL_mixer.h -exec cp {} "$STAGE/include/SDL/" \;
    "$t-strip" --strip-unneeded "$LIBS"/libmikmod.so.3 "$LIBS"/libSDL_mixer-1.2.so.0
    # Found through the launcher's library path, never through the build's folders.
    patchelf --remove-rpath "$LIBS"/libmikmod.so.3 "$LIBS"/libSDL_mixer-1.2.so.0
    touch "$LIBS/.done"
done

# --- The game ---------------------------------------------------------------------
for arch in $ARCHS; do
    t=$(triplet "$arch")
    step "building the game for $arch"
    cmake -S "$SOURCE" -B "$PORT/game-$arch" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$SOURCE/cmake/toolchain-port.cmake" \
        -DZORVAK_PORT_TRIPLET="$t" -DZORVAK_PORT_TOOLCHAIN="$TOOLCHAIN" \
        -DZORVAK_TARGET_LIBS="$PORT/libs.$arch" -DZORVAK_SDL_INCLUDE="$PORT/stage-$arch/include" \
        >"$PORT/game-$arch.log"
    cmake --build "$PORT/game-$arch" -j "$JOBS" --target zorvak7731 >>"$PORT/game-$arch.log"
done

# --- The zip ----------------------------------------------------------------------
step "packing the zip"
"$HERE/make-zip.sh" "$SOURCE" "$PORT" "$HOST" "$DIST" "$GLIBC_FLOOR"
echo "build-port: done in $(($(date +%s) - started)) s"

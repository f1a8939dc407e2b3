#!/bin/sh
# SPDX-License-Identifier: MIT
# Packs a built tree into a Debian package, with no root and no network:
#   make-deb.sh BUILD_DIR OUT_DIR    ->  OUT_DIR/zorvak7731_VERSION-1_ARCH.deb
# The tree is what `make install` puts under /usr, stripped, plus Debian's
# changelog; the Depends line comes from the libraries the game links, through
# dpkg-shlibdeps: SDL 1.2's (classic or the compatibility package) or SDL 2's.
set -eu
usage="usage: make-deb.sh BUILD_DIR OUT_DIR"
build=$(cd "${1:?$usage}" && pwd)
out=$(mkdir -p "${2:?$usage}" && cd "$2" && pwd)
die() { echo "make-deb: $*" >&2; exit 1; }

# Only the desktop release, built with Debian's hardening, goes into a package.
for setting in ZORVAK_HARDEN:BOOL=ON ZORVAK_HANDHELD:BOOL=OFF ZORVAK_SANITIZE:BOOL=OFF; do
    grep -qx "$setting" "$build/CMakeCache.txt" || die "$build is not built with $setting"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 022
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.txt" ||
    { cat "$work/install.txt" >&2; die "cmake --install failed"; }
game=usr/lib/games/zorvak7731/zorvak7731
# As Debian strips: every symbol, and the compiler's notes nobody reads.
strip --remove-section=.comment --remove-section=.note "$root/$game"
meta=$build/packaging/deb
gzip -9n <"$meta/changelog.Debian" >"$root/usr/share/doc/zorvak7731/changelog.Debian.gz"
mkdir -p "$root/usr/share/lintian/overrides"
cp "$(dirname "$0")/deb/lintian-overrides" "$root/usr/share/lintian/overrides/zorvak7731"
mkdir -p "$root/DEBIAN"
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k 2) >"$root/DEBIAN/md5sums"

# dpkg-shlibdeps reads the package's name from a debian/control of its own.
mkdir "$work/debian"
printf 'Source: zorvak7731\n\nPackage: zorvak7731\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "root/$game") ||
    die "dpkg-shlibdeps failed"
depends=${depends#shlibs:Depends=}
arch=$(dpkg --print-architecture)
size=$(du -sk --apparent-size "$root/usr" | cut -f 1)
{
    sed -n '/^Description:/q; p' "$meta/control"
    echo "Architecture: $arch"
    echo "Installed-Size: $size"
    echo "Depends: $depends"
    sed -n '/^Description:/,$p' "$meta/control"
} >"$root/DEBIAN/control"

version=$(sed -n 's/^Version: //p' "$meta/control")
deb=$out/zorvak7731_${version}_$arch.deb
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"

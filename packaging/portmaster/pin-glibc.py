#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Binds a library's calls of the dynamic loader to the C library's oldest versions.

Since C library 2.34, dlopen, dlsym, dlclose and dlerror live in libc.so.6 at
version GLIBC_2.34, and a library linked there needs that version. Every C library
still has them at the architecture's first version (2.17 on aarch64, 2.4 on armhf):
in libdl.so.2 before 2.34, and in libc.so.6 as well from then on. This rewrites
the library's version needs so that those calls ask for the first version, and
adds libdl.so.2 to the libraries it loads (an empty stub on new C libraries).
Any other need above the floor is an error: those calls have no older version.

    pin-glibc.py LIBRARY FLOOR
"""
import struct
import subprocess
import sys

LOADER_CALLS = {b"dlopen", b"dlsym", b"dlclose", b"dlerror", b"dladdr", b"dlvsym", b"dlinfo"}
SHT_DYNSYM, SHT_GNU_VERNEED, SHT_GNU_VERSYM = 11, 0x6FFFFFFE, 0x6FFFFFFF


def version_key(name):
    return tuple(int(p) for p in name.split(b"_", 1)[1].split(b"."))


class Elf:
    def __init__(self, data):
        if data[:4] != b"\x7fELF" or data[5] != 1:
            raise SystemExit("pin-glibc: not a little-endian ELF file")
        self.data = data
        self.wide = data[4] == 2
        if self.wide:
            shoff, = struct.unpack_from("<Q", data, 0x28)
            shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
        else:
            shoff, = struct.unpack_from("<I", data, 0x20)
            shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
        self.sections = []
        for i in range(shnum):
            at = shoff + i * shentsize
            if self.wide:
                _, kind, _, _, offset, size, link, _, _, entsize = struct.unpack_from("<IIQQQQIIQQ", data, at)
            else:
                _, kind, _, _, offset, size, link, _, _, entsize = struct.unpack_from("<IIIIIIIIII", data, at)
            self.sections.append((kind, offset, size, link, entsize))

    def section(self, kind):
        found = [s for s in self.sections if s[0] == kind]
        if len(found) != 1:
            raise SystemExit(f"pin-glibc: expected one section of type {kind:#x}")
        return found[0]

    def string(self, strtab, offset):
        start = strtab[1] + offset
        return bytes(self.data[start:self.data.index(b"\0", start)])


def pin(path, floor):
    elf = Elf(bytearray(open(path, "rb").read()))
    data = elf.data
    verneed = elf.section(SHT_GNU_VERNEED)
    strtab = elf.sections[verneed[3]]
    versym = elf.section(SHT_GNU_VERSYM)
    dynsym = elf.section(SHT_DYNSYM)

    # The C library's version needs: index -> (name, offset of the entry, offset of
    # the link that points at it, whether that link is the file's first).
    needs = {}
    at = verneed[1]
    while True:
        _, count, file_name, aux, following = struct.unpack_from("<HHIII", data, at)
        if elf.string(strtab, file_name) == b"libc.so.6":
            link, first = at + 8, True
            entry = at + aux
            for _ in range(count):
                _, _, index, name, step = struct.unpack_from("<IHHII", data, entry)
                needs[index] = (elf.string(strtab, name), entry, link, first, at)
                link, first = entry + 12, False
                entry += step
        if following == 0:
            break
        at += following
    glibc = {i: n for i, n in needs.items() if n[0].startswith(b"GLIBC_2.")}
    if not glibc:
        raise SystemExit("pin-glibc: no needs on the C library")
    oldest = min(glibc, key=lambda i: version_key(glibc[i][0]))
    too_new = {i for i, n in glibc.items() if version_key(n[0]) > floor}

    # Each symbol that needs a version above the floor must be a loader call.
    for k in range(dynsym[2] // dynsym[4]):
        index, = struct.unpack_from("<H", data, versym[1] + 2 * k)
        if index & 0x7FFF not in too_new:
            continue
        name_offset, = struct.unpack_from("<I", data, dynsym[1] + k * dynsym[4])
        name = elf.string(elf.sections[dynsym[3]], name_offset)
        if name not in LOADER_CALLS:
            raise SystemExit(f"pin-glibc: {name.decode()} needs {glibc[index & 0x7FFF][0].decode()}")
        struct.pack_into("<H", data, versym[1] + 2 * k, (index & 0x8000) | oldest)

    # Unlink the needs that no symbol uses any more, last first so the links hold.
    for index in sorted(too_new, key=lambda i: glibc[i][1], reverse=True):
        _, entry, link, first, file_at = glibc[index]
        step, = struct.unpack_from("<I", data, entry + 12)
        following = step if step else None
        current, = struct.unpack_from("<I", data, link)
        if following is None:
            struct.pack_into("<I", data, link, 0 if not first else current)
        else:
            struct.pack_into("<I", data, link, current + following)
        count, = struct.unpack_from("<H", data, file_at + 2)
        struct.pack_into("<H", data, file_at + 2, count - 1)
    open(path, "wb").write(data)
    return bool(too_new)


def main():
    path, floor = sys.argv[1], tuple(int(p) for p in sys.argv[2].split("."))
    if pin(path, floor):
        subprocess.run(["patchelf", "--add-needed", "libdl.so.2", path], check=True)


if __name__ == "__main__":
    main()

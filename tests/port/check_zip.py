#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The port's zip: its layout and names, its metadata as the port manager reads it,
the screenshot's size, a licence for every library it carries, and what each
program and library in it needs of the device.

    check_zip.py ZIP VERSION
"""
import io
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

FLOOR = (2, 30)
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "../../tools/assetgen/asset_names.txt"), encoding="ascii") as names:
    ASSETS = names.read().split()
BUNDLED = ["libSDL-1.2.so.0", "libSDL_mixer-1.2.so.0", "libmikmod.so.3"]
# What the device has: the C library and its parts, and SDL 2.
DEVICE_LIBS = {"libc.so.6", "libm.so.6", "libdl.so.2", "libpthread.so.0", "librt.so.1",
               "ld-linux-aarch64.so.1", "ld-linux-armhf.so.3", "libSDL2-2.0.so.0"}
# Each architecture: the ELF class and machine, and on ARM the hard-float ABI.
MACHINES = {"aarch64": (2, 183), "armhf": (1, 40)}
LICENCES = {"LICENSE.zorvak7731": "mit license", "copyright.sdl12-compat": "license: zlib",
            "copyright.sdl-mixer1.2": "license: zlib", "copyright.libmikmod": "lgpl",
            "COPYING.LIB.libmikmod": "library general public license",
            "copyright.gcc-10-runtime": "runtime library exception"}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def expected_names():
    names = {"Zorvak7731.sh", "zorvak7731/"}
    port = ["port.json", "gameinfo.xml", "screenshot.png", "README.md", "zorvak7731.gptk",
            "zorvak.aarch64", "zorvak.armhf", "data/", "licenses/"]
    port += ["data/" + a for a in ASSETS] + ["licenses/" + n for n in LICENCES]
    for arch in MACHINES:
        port += [f"libs.{arch}/"] + [f"libs.{arch}/{lib}" for lib in BUNDLED]
    return names | {"zorvak7731/" + n for n in port}


def elf_needs(data):
    """(class, machine, flags, NEEDED names, highest GLIBC version) of an ELF file."""
    with tempfile.NamedTemporaryFile() as f:
        f.write(data)
        f.flush()
        dynamic = subprocess.run(["objdump", "-p", f.name], capture_output=True, text=True, check=True).stdout
        symbols = subprocess.run(["objdump", "-T", f.name], capture_output=True, text=True, check=True).stdout
    wide = data[4]
    machine, = struct.unpack_from("<H", data, 18)
    flags, = struct.unpack_from("<I", data, 0x30 if wide == 2 else 0x24)
    needed = re.findall(r"^\s*NEEDED\s+(\S+)", dynamic, re.M)
    versions = [tuple(int(p) for p in v.split(".")) for v in re.findall(r"GLIBC_([0-9.]+)", symbols)]
    return wide, machine, flags, needed, max(versions)


def main():
    path, version = sys.argv[1], sys.argv[2]
    archive = zipfile.ZipFile(path)
    names = set(archive.namelist())
    check(names == expected_names(), "layout: missing " + str(sorted(expected_names() - names)) +
          ", unexpected " + str(sorted(names - expected_names())))
    check(not any(n.endswith("scores.lst") for n in names), "the zip holds a score table")
    # The port manager's names: a lowercase port name, a capitalised script.
    check(all(re.fullmatch(r"[a-z0-9][a-z0-9._]*", n.split("/")[0]) for n in names if "/" in n),
          "the port folder's name is not a port manager's port name")
    for name in ("Zorvak7731.sh", "zorvak7731/zorvak.aarch64", "zorvak7731/zorvak.armhf"):
        mode = archive.getinfo(name).external_attr >> 16
        check(mode & 0o111 == 0o111, f"{name} is not executable")

    port = json.loads(archive.read("zorvak7731/port.json"))
    check(port.get("version") == 2, "port.json: not format version 2")
    check(port.get("name") == "zorvak7731.zip", "port.json: name")
    check(port.get("items") == ["Zorvak7731.sh", "zorvak7731"], "port.json: items")
    attr = port.get("attr", {})
    check(attr.get("title") == "Zorvak7731", "port.json: title")
    check(sorted(attr.get("arch", [])) == ["aarch64", "armhf"], "port.json: arch")
    check(attr.get("rtr") is True, "port.json: not ready to run")
    check(attr.get("runtime") is None and attr.get("reqs") == [], "port.json: runtime or reqs")
    check(isinstance(attr.get("porter"), list) and attr["porter"], "port.json: porter")
    check(isinstance(attr.get("genres"), list) and attr["genres"], "port.json: genres")
    check(attr.get("desc") and attr.get("inst"), "port.json: desc or inst")
    check(attr.get("version") == version, "port.json: version")

    game = ElementTree.fromstring(archive.read("zorvak7731/gameinfo.xml")).find("game")
    check(game is not None and game.findtext("path") == "./Zorvak7731.sh", "gameinfo.xml: path")
    check(game is not None and game.findtext("name") == "Zorvak7731", "gameinfo.xml: name")
    check(game is not None and game.findtext("image") == "./zorvak7731/screenshot.png", "gameinfo.xml: image")

    png = archive.read("zorvak7731/screenshot.png")
    check(png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (640, 480),
          "screenshot.png is not a 640 x 480 PNG")
    for name, word in LICENCES.items():
        text = archive.read("zorvak7731/licenses/" + name).decode("utf-8", "replace")
        check(word in text.lower(), f"licenses/{name} does not name its licence ({word})")
    readme = archive.read("zorvak7731/README.md").decode()
    check("scores.lst" in readme and "Select" in readme, "README.md: scores or controls missing")
    gptk = archive.read("zorvak7731/zorvak7731.gptk").decode()
    mapping = dict(re.findall(r"^(\w+) = (\S+)$", gptk, re.M))
    wanted = {"back": "esc", "start": "backspace", "a": "leftctrl", "up": "up", "down": "down",
              "left": "left", "right": "right", "left_analog_up": "up", "left_analog_down": "down",
              "left_analog_left": "left", "left_analog_right": "right", "l1": "-", "r1": "="}
    check(all(mapping.get(k) == v for k, v in wanted.items()), "the pad mapping: " + str(mapping))

    # Every ELF: its architecture, what it loads, and the C library it needs.
    floor = (0,)
    for arch, (wide, machine) in MACHINES.items():
        for name in [f"zorvak7731/zorvak.{arch}"] + [f"zorvak7731/libs.{arch}/{lib}" for lib in BUNDLED]:
            cls, mach, flags, needed, glibc = elf_needs(archive.read(name))
            check((cls, mach) == (wide, machine), f"{name}: not {arch}")
            if arch == "armhf":
                check(flags & 0x400, f"{name}: not the hard-float ABI")
            extra = set(needed) - DEVICE_LIBS - set(BUNDLED)
            check(not extra, f"{name} loads {sorted(extra)}, which the device lacks")
            check(glibc <= FLOOR, f"{name} needs C library {'.'.join(map(str, glibc))}")
            floor = max(floor, glibc)
    check(attr.get("min_glibc") == ".".join(map(str, floor)),
          f"port.json: min_glibc {attr.get('min_glibc')} is not the measured {floor}")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"ok: {path}: layout, metadata, licences; every ELF needs C library "
          f"{'.'.join(map(str, floor))} at most and loads only what the device has")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Damages one of our generated asset files in place, for the tests of what the
# game does with such a file.
#   damage_asset.py FILE.bmp huge            header claims 16000 x 16000 pixels
#   damage_asset.py FILE.bmp truncated       half the pixel rows cut off
#   damage_asset.py FILE.bmp size W H        a whole, valid picture of W x H
#   damage_asset.py FILE.wav channels N | rate N | bits N | long-data
import struct
import sys

path, how = sys.argv[1], sys.argv[2]
data = bytearray(open(path, "rb").read())

if path.endswith(".bmp"):
    if how == "huge":
        struct.pack_into("<ii", data, 18, 16000, 16000)
    elif how == "truncated":
        data = data[: len(data) // 2]
    elif how == "size":
        w, h = int(sys.argv[3]), int(sys.argv[4])
        row = (w * 3 + 3) // 4 * 4
        data = bytearray(b"BM" + struct.pack("<IHHI", 54 + row * h, 0, 0, 54))
        data += struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, row * h, 2835, 2835, 0, 0)
        data += bytes(row * h)
    else:
        sys.exit("unknown damage " + how)
else:
    at = data.find(b"fmt ") + 8
    if how == "channels":
        struct.pack_into("<H", data, at + 2, int(sys.argv[3]))
    elif how == "rate":
        struct.pack_into("<I", data, at + 4, int(sys.argv[3]))
    elif how == "bits":
        struct.pack_into("<H", data, at + 14, int(sys.argv[3]))
    elif how == "long-data":
        struct.pack_into("<I", data, data.find(b"data") + 4, 0x7FFFFFF0)
    else:
        sys.exit("unknown damage " + how)

open(path, "wb").write(data)

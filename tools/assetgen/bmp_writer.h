// SPDX-License-Identifier: MIT
// Windows BMP output: uncompressed, 24 bits a pixel, bottom row first.
#pragma once

#include <string>

#include "image.h"

bool write_bmp(const std::string& path, const Image& image);

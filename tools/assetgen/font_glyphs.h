// SPDX-License-Identifier: MIT
// The letters: one 8 x 8 design per character, painted into the four font rows of
// the sheet, each row in its own colours.
#pragma once

#include "image.h"

constexpr int GLYPH_DESIGN_SIZE = 8;

// Whether design pixel (x, y) of the character is inked; never for a character
// the font lacks.
bool glyph_ink(char c, int x, int y);

void paint_font(Image& sheet);
